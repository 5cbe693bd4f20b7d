/*
 * Turns worksheet variants, their runs and check results into three kinds of PDF: a student's
 * sheet, the key with the answers, and the report on checked answers. The three public functions
 * share savePages, which opens the writer, prepares an empty text document on its pages, has a
 * lambda fill it and then paints it. The filling goes from top to bottom with a cursor kept at the
 * document's end, so the order of the insertions is the order on paper. Lengths come in two units:
 * margins, paddings and column widths in the formats' pixels (printMm, printPoint), the plot's
 * size in the device's own.
 */
#include "worksheet_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

#include <map>

#include "lab_report_page.h"
#include "plot_vectors.h"
#include "print_pages.h"
#include "save_file.h"
#include "worksheet_csv.h"
#include "worksheet_texts.h"

namespace kalmerostin {

namespace {

namespace texts = worksheet_texts;

// Ties the character that stands for the plot to the handler registered for it: insertPlot and
// registerHandler must use the same number. Qt leaves the object types from UserObject up to the
// application.
constexpr int plotObject = QTextFormat::UserObject + 1;
// The format property in which insertPlot leaves the plot's size and from which intrinsicSize
// reads it back, so the handler needs no size of its own.
constexpr int sizeProperty = QTextFormat::UserProperty + 1;

QString text(const std::string& s) { return QString::fromStdString(s); }

// The plot of a variant as the dialog shows it after "Zatwierdź": the
// curve, its axes and its range labels, no step.
class SheetPlot : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Replays the variant on a private dialog, so the picture comes from the same drawing code as
    // on screen. The range labels are copied out as text, each at the index of its LabelId,
    // because they are painted as text beside the curve.
    explicit SheetPlot(const WorksheetVariant& variant) : mode_(defaultScreenMode()), dialog_(mode_) {
        std::string why;
        // The variant was run already; a refusal now would leave the plot empty.
        (void)applyVariant(dialog_, variant, why);
        for (const LabelId id : {LabelId::XMin, LabelId::XMax, LabelId::YMax, LabelId::YMin})
            labels_[static_cast<std::size_t>(id)] = text(dialog_.window.labelText(id));
    }
    // The layout asks for this size when it places the object in its line. It is in the device's
    // pixels, unlike the margins and column widths around it.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        return format.property(sizeProperty).toSizeF();
    }
    // The layout hands over the rectangle it reserved, already in the document's coordinates; the
    // plot is painted into it as vectors.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) override {
        paintPlotVectors(*painter, rect, mode_, dialog_.window.picture().drawing(), labels_);
    }
    // The height that goes with a chosen width. It is needed before the plot is inserted, since
    // both are stored in the character's format.
    double height(double width) const { return plotVectorsHeight(mode_, width); }

private:
    // Must stay declared before dialog_: members are initialised in the order of their
    // declaration, and dialog_ is built from mode_.
    const ScreenMode& mode_;
    MemoryDialog dialog_;
    RangeLabelTexts labels_;
};

// A paragraph of running text, wrapped to the page's width.
QTextBlockFormat paragraph(double topMargin, double bottomMargin) {
    QTextBlockFormat f = printBlockFormat(Qt::AlignLeft, topMargin, bottomMargin);
    f.setNonBreakableLines(false);
    return f;
}

// The common ground of the tables: the full width of the text, no lines, no gaps between cells.
// The padding is in the formats' pixels, so callers multiply millimetres by printMm.
QTextTableFormat plainTable(double padding) {
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(padding);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return format;
}

// Gives one phrase per distinct tolerance, joined by semicolons. If a and b share a tolerance and
// a third column has another, the first phrase names "a, b" and the second the third column. The
// groups keep the order in which their first columns are asked. Empty when no column but Moved is
// asked.
QString toleranceLine(const WorksheetVariant& v) {
    // Columns with the same tolerance are named together: "a, b, xₖ".
    std::vector<std::pair<Tolerance, QString>> groups;
    for (const AnswerColumn c : v.task.columns) {
        // Moved takes no part in the rounding; the sheet explains that column with a hint of its
        // own.
        if (c == AnswerColumn::Moved) continue;
        const Tolerance& t = v.task.tolerances[static_cast<std::size_t>(c)];
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == t; });
        if (group == groups.end()) {
            groups.push_back({t, text(texts::said(texts::columnHeading(c)))});
        } else {
            group->second += QStringLiteral(", ") + text(texts::said(texts::columnHeading(c)));
        }
    }
    QStringList parts;
    for (const auto& [t, names] : groups) {
        if (t.kind == Tolerance::Kind::Significant) {
            parts << text(texts::said(texts::significant)).arg(names).arg(t.digits);
        } else {
            parts << text(texts::said(texts::decimals)).arg(names).arg(t.decimals());
        }
    }
    return parts.join(QStringLiteral("; "));
}

// Writes into the block the cursor stands in, which in a fresh table cell is the empty one the
// cell starts with. The number goes there and every fact after it opens a block, so no blank line
// is left at the top of the cell.
void insertFacts(QTextCursor& cursor, const WorksheetVariant& v, int students) {
    const std::pair<const char*, QString> facts[] = {
        {texts::function, QStringLiteral("f(x) = ") + text(v.function)},
        {texts::interval, text(texts::said(texts::intervalValue)).arg(text(v.task.start), text(v.task.end))},
        {texts::precision, text(v.task.precision)},
        {texts::method, text(methodName(v.task.method))},
        {texts::steps, QString::number(v.task.steps)},
    };
    cursor.insertText(text(texts::said(texts::number)) + QStringLiteral(" ") + text(studentId(v.student, students)),
                      printTextFormat(10, true));
    for (const auto& [name, value] : facts) {
        cursor.insertBlock(printBlockFormat(Qt::AlignLeft, 1.5 * printMm));
        cursor.insertText(text(texts::said(name)) + QStringLiteral(": "), printTextFormat(10, true));
        cursor.insertText(value, printTextFormat(10));
    }
}

// The table of the asked columns, one row a step: empty cells tall enough
// to write in, or the run's answers.
void insertAnswerTable(QTextCursor& cursor, const WorksheetVariant& v, const VariantRun* run) {
    // Without a run the cells are for handwriting: 3 mm of padding above and below add 6 mm to the
    // height of the text line. With a run the rows are tight, 0.8 mm, so that more answers fit on
    // a page.
    QTextTableFormat format = plainTable(run ? 0.8 * printMm : 3 * printMm);
    format.setBorder(0.8 * printPoint);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    // Neighbouring cells share one line instead of drawing two side by side.
    format.setBorderCollapse(true);
    // The first row is repeated at the top of the table on each page it goes on to.
    format.setHeaderRowCount(1);
    const int columns = static_cast<int>(v.task.columns.size()) + 1;
    // One row and one column more than the data, for the headings and the step numbers: 8 steps of
    // 3 columns make 9 rows of 4 cells. Hence the k - 1 and c - 1 when the data are read below.
    QTextTable* table = cursor.insertTable(v.task.steps + 1, columns, format);
    auto put = [&](int row, int column, const QString& value, bool bold) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        cell.setBlockFormat(printBlockFormat(column == 0 || row == 0 ? Qt::AlignCenter : Qt::AlignRight));
        cell.insertText(value, printTextFormat(run ? 9 : 11, bold));
    };
    put(0, 0, text(texts::said(texts::step)), true);
    for (int c = 1; c < columns; ++c) put(0, c, text(texts::said(texts::columnHeading(v.task.columns[c - 1]))), true);
    for (int k = 1; k <= v.task.steps; ++k) {
        put(k, 0, QString::number(k), false);
        for (int c = 1; c < columns; ++c) {
            // A run must hold at least task.steps results, as the index is not checked. The blank
            // of an empty cell carries the 11-point format, so the line keeps that height.
            put(k, c, run ? text(answerText(v, run->steps[k - 1], v.task.columns[c - 1])) : QStringLiteral(" "), false);
        }
    }
    // insertTable leaves the cursor in the first cell. Without this move the caller's next text
    // would land inside the table; it relies on the table being the last thing in the document.
    cursor.movePosition(QTextCursor::End);
}

// Takes width and height in the device's pixels. The object replacement character is what Qt's
// layout swaps for the registered object; the format says which object and how large.
void insertPlot(QTextCursor& cursor, double width, double height) {
    QTextCharFormat f;
    f.setObjectType(plotObject);
    f.setProperty(sizeProperty, QSizeF(width, height));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

bool hasColumn(const WorksheetVariant& v, AnswerColumn column) {
    return std::find(v.task.columns.begin(), v.task.columns.end(), column) != v.task.columns.end();
}

// Writes a PDF whose pages `fill` lays out on the document it is given.
std::optional<QString> savePages(const QString& path, const QString& title,
                                 const std::function<void(QTextDocument&, const PrintBody&)>& fill) {
    // The answer tells saveFile whether the pages were written: paintPrintPages gives 0 when
    // painting could not begin, which becomes false here.
    return saveFile(path, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPageLayout(labReportPageLayout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kalmerostin"));
        // Measured after the page layout is set, because the margins decide the writer's width and
        // height.
        const PrintBody body = printBody(writer);
        // Declared after the writer, so it is destroyed first: its layout holds a pointer to the
        // writer as its paint device.
        QTextDocument document;
        preparePrintDocument(document, writer, body);
        fill(document, body);
        return paintPrintPages(writer, document, body, title) > 0;
    });
}

}  // namespace

std::optional<QString> saveWorksheetPdf(const QString& path, const WorksheetVariant& variant, int students) {
    // Outlives the document, which lives inside savePages. The layout merely borrows the handler
    // and calls it both when laying out and when painting.
    SheetPlot plot(variant);
    return savePages(path, text(texts::said(texts::sheetTitle)), [&](QTextDocument& document, const PrintBody& body) {
        // Registered before the plot is inserted, so that the layout can already ask for its size.
        document.documentLayout()->registerHandler(plotObject, &plot);
        QTextCursor cursor(&document);
        // Groups the insertions into one edit, so the layout is brought up to date once, at
        // endEditBlock, and not after each of them. The edit has to be closed before the lambda
        // returns, as the painting starts by counting pages.
        cursor.beginEditBlock();
        // A new document already has one empty block. The title takes it over; insertBlock here
        // would leave an empty line above.
        cursor.setBlockFormat(printBlockFormat(Qt::AlignLeft, 0, 4 * printMm));
        cursor.insertText(text(texts::said(texts::sheetTitle)), printTextFormat(16, true));
        cursor.insertBlock(printBlockFormat(Qt::AlignLeft, 0, 5 * printMm));
        cursor.insertText(text(texts::said(texts::name)) + QStringLiteral(" ") + QString(48, QChar(u'_')),
                          printTextFormat(11));

        // The plot on the left, the exercise on the right.
        const double formatWidth = body.width / body.deviceMm * printMm;
        // In the device's pixels, for the object, while formatWidth is the same page width in the
        // formats' pixels, for the column.
        const double plotWidth = 0.55 * body.width;
        cursor.insertBlock(printBlockFormat(Qt::AlignLeft));
        QTextTableFormat side = plainTable(0);
        // On A4 with 15 mm margins the text is 180 mm wide: the plot takes 99 mm, its column 105
        // mm with the 6 mm gap, and the facts get the remaining 75 mm.
        side.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 0.55 * formatWidth + 6 * printMm),
                                        QTextLength(QTextLength::VariableLength, 0)});
        QTextTable* table = cursor.insertTable(1, 2, side);
        QTextCursor left = table->cellAt(0, 0).firstCursorPosition();
        insertPlot(left, plotWidth, plot.height(plotWidth));
        QTextCursor right = table->cellAt(0, 1).firstCursorPosition();
        insertFacts(right, variant, students);
        // Out of the side-by-side table: the cells were filled through cursors of their own, so
        // this one still stands in the first cell.
        cursor.movePosition(QTextCursor::End);

        cursor.insertBlock(paragraph(5 * printMm, 1 * printMm));
        cursor.insertText(
            text(texts::said(texts::task)).arg(text(methodName(variant.task.method))).arg(variant.task.steps),
            printTextFormat(10));
        const QString tolerance = toleranceLine(variant);
        // Empty when Moved is the only column asked; the sentence on rounding is then left out.
        if (!tolerance.isEmpty()) {
            cursor.insertBlock(paragraph(1 * printMm, 1 * printMm));
            cursor.insertText(text(texts::said(texts::rounding)).arg(tolerance), printTextFormat(10));
        }
        if (hasColumn(variant, AnswerColumn::Moved)) {
            cursor.insertBlock(paragraph(1 * printMm, 1 * printMm));
            cursor.insertText(text(texts::said(texts::movedHint)), printTextFormat(10));
        }
        cursor.insertBlock(printBlockFormat(Qt::AlignLeft, 3 * printMm));
        insertAnswerTable(cursor, variant, nullptr);
        cursor.endEditBlock();
    });
}

// The two lists run in parallel: runs[s] must be the run of variants[s], and runs must be at least
// as long. The number printed is the variant's own student, not its place in the list.
std::optional<QString> saveWorksheetKeyPdf(const QString& path, const std::vector<WorksheetVariant>& variants,
                                           const std::vector<VariantRun>& runs) {
    const int students = static_cast<int>(variants.size());
    return savePages(path, text(texts::said(texts::keyTitle)), [&](QTextDocument& document, const PrintBody&) {
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.setBlockFormat(printBlockFormat(Qt::AlignLeft, 0, 3 * printMm));
        cursor.insertText(text(texts::said(texts::keyTitle)), printTextFormat(16, true));
        for (std::size_t s = 0; s < variants.size(); ++s) {
            const WorksheetVariant& v = variants[s];
            cursor.insertBlock(printBlockFormat(Qt::AlignLeft, 4 * printMm, 1 * printMm));
            cursor.insertText(text(texts::said(texts::number)) + QStringLiteral(" ") +
                                  text(studentId(v.student, students)) + QStringLiteral(": "),
                              printTextFormat(10, true));
            cursor.insertText(QStringLiteral("f(x) = ") + text(v.function) + QStringLiteral(", ") +
                                  text(texts::said(texts::intervalValue)).arg(text(v.task.start), text(v.task.end)) +
                                  QStringLiteral(", ") + text(texts::said(texts::precision)).toLower() +
                                  QStringLiteral(" ") + text(v.task.precision) + QStringLiteral(", ") +
                                  text(methodName(v.task.method)),
                              printTextFormat(10));
            cursor.insertBlock(printBlockFormat(Qt::AlignLeft));
            // The table ends with the cursor behind it, so the next student's heading follows on
            // directly.
            insertAnswerTable(cursor, v, &runs[s]);
        }
        cursor.endEditBlock();
    });
}

// One row per scored student, then the rows that could not be used, if there are any. The variants
// serve here for their number alone, which studentId is given with the student.
std::optional<QString> saveCheckReportPdf(const QString& path, const CheckResult& result,
                                          const std::vector<WorksheetVariant>& variants) {
    const int students = static_cast<int>(variants.size());
    return savePages(path, text(texts::said(texts::reportTitle)), [&](QTextDocument& document, const PrintBody&) {
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.setBlockFormat(printBlockFormat(Qt::AlignLeft, 0, 3 * printMm));
        cursor.insertText(text(texts::said(texts::reportTitle)), printTextFormat(16, true));

        // Sorts the mistakes by student once, so the rows below need not search the whole list
        // each time. The pointers go into result.wrong, which stays unchanged while the report is
        // filled.
        std::map<int, std::vector<const WrongEntry*>> wrongOf;
        for (const WrongEntry& w : result.wrong) wrongOf[w.student].push_back(&w);
        auto kindText = [](MistakeKind kind) {
            switch (kind) {
                case MistakeKind::WrongEnd: return text(texts::said(texts::wrongEnd));
                case MistakeKind::Midpoint: return text(texts::said(texts::midpoint));
                case MistakeKind::Sign: return text(texts::said(texts::sign));
                case MistakeKind::Rounding: return text(texts::said(texts::roundingMistake));
                case MistakeKind::Other: return text(texts::said(texts::other));
            }
            // Reached for a value outside the enumeration. With no default case, a compiler can
            // warn when a new kind is added without a text.
            return QString();
        };

        QTextTableFormat format = plainTable(0.8 * printMm);
        format.setHeaderRowCount(1);
        // The shares add up to 100. On 180 mm of text the mistakes get about 122 mm, as they are
        // the one column that grows long.
        format.setColumnWidthConstraints(
            {QTextLength(QTextLength::PercentageLength, 8), QTextLength(QTextLength::PercentageLength, 10),
             QTextLength(QTextLength::PercentageLength, 14), QTextLength(QTextLength::PercentageLength, 68)});
        // The heading row and one row per student: 30 students make 31 rows, and the counter below
        // starts at 1.
        const int rows = static_cast<int>(result.students.size()) + 1;
        QTextTable* table = cursor.insertTable(rows, 4, format);
        auto put = [&](int row, int column, const QString& value, bool bold) {
            QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
            // The mistakes wrap; a number stays whole.
            cell.setBlockFormat(column == 3 ? paragraph(0, 0) : printBlockFormat(Qt::AlignLeft));
            cell.insertText(value, printTextFormat(9, bold));
        };
        const char* headings[] = {texts::student, texts::right, texts::missing, texts::mistakes};
        for (int c = 0; c < 4; ++c) put(0, c, text(texts::said(headings[c])), true);
        int row = 1;
        for (const StudentScore& score : result.students) {
            put(row, 0, text(studentId(score.student, students)), false);
            put(row, 1, QStringLiteral("%1 / %2").arg(score.right).arg(score.total), false);
            QStringList missing;
            for (const int k : score.missingSteps) missing << QString::number(k);
            put(row, 2, missing.isEmpty() ? QStringLiteral("—") : missing.join(QStringLiteral(", ")), false);
            QStringList mistakes;
            // For a student without mistakes the lookup adds an empty list, and the cell gets the
            // dash.
            for (const WrongEntry* w : wrongOf[score.student]) {
                // The step fills the lowest marker first. The four texts then go in with a single
                // call, which replaces their markers in one pass, so a percent sign followed by a
                // digit in a student's answer is not taken for a marker.
                mistakes << text(texts::said(texts::mistakeEntry))
                                .arg(w->step)
                                .arg(text(texts::said(texts::columnHeading(w->column))), text(w->given),
                                     text(w->expected), kindText(w->kind));
            }
            put(row, 3, mistakes.isEmpty() ? QStringLiteral("—") : mistakes.join(QStringLiteral("; ")), false);
            ++row;
        }
        // The cells were filled through cursors of their own; without this move the list of bad
        // rows would be written into the first heading cell.
        cursor.movePosition(QTextCursor::End);
        if (!result.bad.empty()) {
            cursor.insertBlock(printBlockFormat(Qt::AlignLeft, 5 * printMm, 1 * printMm));
            cursor.insertText(text(texts::said(texts::badRows)), printTextFormat(11, true));
            for (const BadRow& bad : result.bad) {
                cursor.insertBlock(printBlockFormat(Qt::AlignLeft, 0.5 * printMm));
                // The line number is filled in before the row's text is appended, so markers that
                // happen to occur in that text are printed as they are.
                cursor.insertText(
                    text(texts::said(texts::row)) + QStringLiteral(" %1: ").arg(bad.line) + text(bad.text),
                    printTextFormat(9));
            }
        }
        cursor.endEditBlock();
    });
}

}  // namespace kalmerostin

#include "worksheet_pages.moc"
