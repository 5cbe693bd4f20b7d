#include "lab_report_page.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <vector>

#include "convergence_chart.h"
#include "plot_vectors.h"
#include "print_pages.h"
#include "save_file.h"

namespace kalmerostin {

namespace {

enum ObjectType { plotObject = QTextFormat::UserObject + 1, chartObject };
constexpr int sizeProperty = QTextFormat::UserProperty + 1;

// The plot and the chart stand in the text as objects of a given size,
// which the text layout moves to the next page when the rest of a page is
// too short for them, and which paint themselves as vectors.
class ReportObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    ReportObjects(const LabReport& report, const ScreenMode& mode, const PlotDrawing& drawing)
        : report_(report), mode_(mode), drawing_(drawing) {
        for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i] = QString::fromStdString(report.rangeLabels[i]);
    }

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        return format.property(sizeProperty).toSizeF();
    }

    // The body of the page being painted, in the document's coordinates.
    void setPage(const QRectF& body) { page_ = body; }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override {
        // The layout moves an object that does not fit on what is left of
        // a page to the next one, but draws it with every page its block
        // starts on; the chart's series set a clip of their own, so the
        // painter's cannot keep them off the footer. An object is drawn
        // on the one page that holds it whole.
        // The layout's positions are in 1/64 of a pixel: a pixel's slack.
        if (rect.top() < page_.top() - 1 || rect.bottom() > page_.bottom() + 1) return;
        if (format.objectType() == plotObject) {
            paintPlotVectors(*painter, rect, mode_, drawing_, labels_);
        } else {
            paintConvergence(*painter, rect, report_.convergence);
        }
    }

private:
    const LabReport& report_;
    const ScreenMode& mode_;
    const PlotDrawing& drawing_;
    RangeLabelTexts labels_;
    QRectF page_;
};

QTextCharFormat textFormat(double points, bool bold = false) { return printTextFormat(points, bold); }

QTextBlockFormat blockFormat(Qt::Alignment alignment, double topMargin = 0, double bottomMargin = 0) {
    return printBlockFormat(alignment, topMargin, bottomMargin);
}

void insertObject(QTextCursor& cursor, ObjectType type, QSizeF size) {
    QTextCharFormat f;
    f.setObjectType(type);
    f.setProperty(sizeProperty, size);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

// `text` with a place to break a line after each operator of a formula
// between its operands (x^3-2*x-5+sin(x), not the sign of -x or of the
// exponent in 2e-3): the line breaking rules allow none in a formula
// without blanks, and would break one too long for its column anywhere,
// in the middle of a name. The zero-width space is drawn as nothing and
// written as no text, so the file is searched for the formula as typed.
QString breakableFormula(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        if (i == 0 || i + 1 == text.size() || !QStringView(u"+-*/,").contains(c)) continue;
        const QChar before = text[i - 1];
        const bool operand = before.isLetterOrNumber() || before == u')';
        const bool exponent =
            (before == u'e' || before == u'E') && i >= 2 && (text[i - 2].isDigit() || text[i - 2] == u'.');
        if (operand && !exponent) out += QChar(0x200B);
    }
    return out;
}

constexpr double mm = printMm;
constexpr double point = printPoint;

// `width` in the device's pixels, `formatWidth` the same in the formats'.
void insertTitleAndPlot(QTextCursor& cursor, const LabReport& report, const ScreenMode& mode, double width,
                        double formatWidth) {
    cursor.setBlockFormat(blockFormat(Qt::AlignLeft, 0, 5 * mm));
    cursor.insertText(QString::fromStdString(report.title), textFormat(16, true));

    // The plot on the left, what it shows on the right.
    const double plotWidth = 0.58 * width, gap = 6 * mm;
    QTextTableFormat side;
    side.setBorder(0);
    side.setCellPadding(0);
    side.setCellSpacing(0);
    side.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    side.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 0.58 * formatWidth + gap), QTextLength(QTextLength::VariableLength, 0)});
    QTextTable* table = cursor.insertTable(1, 2, side);
    QTextCursor plot = table->cellAt(0, 0).firstCursorPosition();
    insertObject(plot, plotObject, QSizeF(plotWidth, plotVectorsHeight(mode, plotWidth)));

    QTextCursor facts = table->cellAt(0, 1).firstCursorPosition();
    bool first = true;
    for (const LabReportFact& fact : report.facts) {
        if (!first) facts.insertBlock();
        facts.setBlockFormat(blockFormat(Qt::AlignLeft, first ? 0 : 3 * mm));
        facts.insertText(QString::fromStdString(fact.name), textFormat(9, true));
        facts.insertBlock(blockFormat(Qt::AlignLeft));
        facts.insertText(breakableFormula(QString::fromStdString(fact.value)), textFormat(10));
        first = false;
    }
    cursor.movePosition(QTextCursor::End);
}

// The step table's texts laid out for a body `width` device pixels wide:
// in the largest size from 9 points down to 6 at which its columns stand
// side by side unbroken, a number never split at its point. A text wider
// than a third of the body (a value of hundreds of digits) does not widen
// its column beyond what the others leave: it runs on in rows of its own
// under its step, a piece a row, so that a row is one line and the layout
// moves it to the next page whole.
struct StepTableLayout {
    double points = 9;
    // The header, then each step's rows; a cell a text.
    std::vector<std::vector<QString>> rows;
};

StepTableLayout layOutSteps(const LabReport& report, const QPaintDevice& device, double width, double padding) {
    const int columns = static_cast<int>(labReportColumns.size());
    std::vector<QString> header;
    for (const char* column : labReportColumns) header.push_back(QString::fromStdString(trText("Report", column)));
    std::vector<std::vector<QString>> steps;
    for (const LabReportRow& r : report.rows) {
        steps.push_back({});
        for (const std::string* text : {&r.step, &r.a, &r.b, &r.x, &r.fx, &r.xDigits, &r.width, &r.error})
            steps.back().push_back(QString::fromStdString(*text));
    }
    // A column's share of the body less its cells' padding, a little
    // short of it: the layout measures in 1/64 of a pixel.
    const double room = 0.98 * width - columns * 2 * padding;

    StepTableLayout layout;
    std::vector<double> widths(columns);
    std::vector<bool> runsOn(columns);
    for (layout.points = 9; layout.points >= 6; layout.points -= 0.5) {
        const QFontMetricsF bold(printTextFormat(layout.points, true).font(), &device);
        const QFontMetricsF numbers(printTextFormat(layout.points).font(), &device);
        for (int c = 0; c < columns; ++c) {
            widths[c] = bold.horizontalAdvance(header[c]);
            runsOn[c] = false;
            for (const std::vector<QString>& step : steps) {
                const double w = numbers.horizontalAdvance(step[c]);
                if (w > room / 3) {
                    runsOn[c] = true;
                } else {
                    widths[c] = std::max(widths[c], w);
                }
            }
        }
        double taken = 0;
        for (const double w : widths) taken += w;
        if (taken <= room) break;
    }
    layout.points = std::max(layout.points, 6.0);
    // What the columns leave goes to those that run on, in equal parts.
    double taken = 0;
    int running = 0;
    for (int c = 0; c < columns; ++c) {
        taken += widths[c];
        running += runsOn[c];
    }
    for (int c = 0; c < columns; ++c) {
        if (runsOn[c]) widths[c] = std::max(widths[c], (room - taken) / running + widths[c]);
    }

    const QFontMetricsF numbers(printTextFormat(layout.points).font(), &device);
    // The pieces of `text` from its start, each as long as `width` holds.
    auto pieces = [&numbers](const QString& text, double width) {
        std::vector<QString> out;
        qsizetype from = 0;
        while (from < text.size()) {
            qsizetype length = 1;
            while (from + length < text.size() && numbers.horizontalAdvance(text.mid(from, length + 1)) <= width)
                ++length;
            out.push_back(text.mid(from, length));
            from += length;
        }
        return out;
    };
    layout.rows.push_back(header);
    for (const std::vector<QString>& step : steps) {
        std::vector<std::vector<QString>> cells(columns);
        std::size_t height = 1;
        for (int c = 0; c < columns; ++c) {
            cells[c] = runsOn[c] && numbers.horizontalAdvance(step[c]) > widths[c] ? pieces(step[c], widths[c])
                                                                                   : std::vector<QString>{step[c]};
            height = std::max(height, cells[c].size());
        }
        for (std::size_t line = 0; line < height; ++line) {
            layout.rows.push_back({});
            for (int c = 0; c < columns; ++c)
                layout.rows.back().push_back(line < cells[c].size() ? cells[c][line] : QString());
        }
    }
    return layout;
}

void insertSteps(QTextCursor& cursor, const LabReport& report, const QPaintDevice& device, double width,
                 double deviceMm) {
    if (report.rows.empty()) return;
    cursor.setBlockFormat(blockFormat(Qt::AlignLeft, 5 * mm, 2 * mm));
    cursor.insertText(QString::fromStdString(trText("Report", "Kroki metody")), textFormat(11, true));

    // A rule under the header, which each page repeats, and none between
    // the rows: the columns align the numbers.
    constexpr double padding = 0.6;  // mm
    const StepTableLayout steps = layOutSteps(report, device, width, padding * deviceMm);
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellPadding(padding * mm);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    const int columns = static_cast<int>(labReportColumns.size());
    QTextTable* table = cursor.insertTable(static_cast<int>(steps.rows.size()), columns, format);

    // Numbers to the right, so their points stand one under another;
    // each on its line, as the layout above measured it.
    QTextBlockFormat cellBlock = blockFormat(Qt::AlignRight);
    cellBlock.setNonBreakableLines(true);
    auto put = [&](int row, int column, const QString& text, const QTextCharFormat& chars) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        cell.setBlockFormat(cellBlock);
        cell.insertText(text, chars);
    };
    const QTextCharFormat header = textFormat(steps.points, true), numbers = textFormat(steps.points);
    QTextTableCellFormat ruled;
    ruled.setBottomBorder(0.8 * point);
    ruled.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    ruled.setBottomBorderBrush(Qt::black);
    for (int c = 0; c < columns; ++c) {
        table->cellAt(0, c).setFormat(ruled);
        put(0, c, steps.rows[0][c], header);
    }
    for (std::size_t row = 1; row < steps.rows.size(); ++row) {
        for (int c = 0; c < columns; ++c) put(static_cast<int>(row), c, steps.rows[row][c], numbers);
    }
    cursor.movePosition(QTextCursor::End);
}

void insertResultAndChart(QTextCursor& cursor, const LabReport& report, double width) {
    cursor.insertBlock(blockFormat(Qt::AlignLeft, 4 * mm, 0));
    cursor.insertText(QString::fromStdString(report.result), textFormat(11, true));
    if (!report.warning.empty()) {
        cursor.insertBlock(blockFormat(Qt::AlignLeft, 2 * mm, 0));
        QTextCharFormat warning = textFormat(10, true);
        warning.setForeground(QColor(176, 0, 0));
        cursor.insertText(QString::fromStdString(report.warning), warning);
    }
    if (!report.convergence.empty()) {
        cursor.insertBlock(blockFormat(Qt::AlignLeft, 3 * mm, 0));
        insertObject(cursor, chartObject, QSizeF(width, 0.36 * width));
    }
    // Under the chart, whose dashed lines they name.
    for (const std::string* line : {&report.reference, &report.stopTests}) {
        if (line->empty()) continue;
        cursor.insertBlock(blockFormat(Qt::AlignLeft, 1 * mm, 0));
        cursor.insertText(QString::fromStdString(*line), textFormat(8));
    }
    if (report.exercise.empty()) return;
    cursor.insertBlock(blockFormat(Qt::AlignLeft, 5 * mm, 2 * mm));
    cursor.insertText(QString::fromUtf8(labReportExerciseHeading), textFormat(11, true));
    for (const std::string& line : report.exercise) {
        QTextBlockFormat wrapped = blockFormat(Qt::AlignLeft, 0.8 * mm, 0);
        wrapped.setNonBreakableLines(false);
        cursor.insertBlock(wrapped);
        cursor.insertText(QString::fromStdString(line), textFormat(9));
    }
}

}  // namespace

QPageLayout labReportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

std::string labReportDate() {
    return QDate::currentDate().toString(QString::fromStdString(trText("Report", "dd.MM.yyyy"))).toStdString();
}

int printLabReport(QPagedPaintDevice& device, const LabReport& report, const ScreenMode& mode,
                   const PlotDrawing& drawing) {
    const PrintBody body = printBody(device);
    const double width = body.width;
    QTextDocument document;
    preparePrintDocument(document, device, body);
    ReportObjects objects(report, mode, drawing);
    document.documentLayout()->registerHandler(plotObject, &objects);
    document.documentLayout()->registerHandler(chartObject, &objects);

    QTextCursor cursor(&document);
    // Laid out once when complete, not again after every cell.
    cursor.beginEditBlock();
    insertTitleAndPlot(cursor, report, mode, width, width / body.deviceMm * mm);
    insertSteps(cursor, report, device, width, body.deviceMm);
    insertResultAndChart(cursor, report, width);
    cursor.endEditBlock();

    return paintPrintPages(device, document, body, QString::fromStdString(report.title),
                           [&](const QRectF& page) { objects.setPage(page); });
}

std::optional<QString> saveLabReportPdf(const QString& path, const LabReport& report, const ScreenMode& mode,
                                        const PlotDrawing& drawing, const QPageLayout& layout) {
    return saveFile(path, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPageLayout(layout);
        writer.setTitle(QString::fromStdString(report.title));
        writer.setCreator(QStringLiteral("Kalmerostin"));
        return printLabReport(writer, report, mode, drawing) > 0;
    });
}

}  // namespace kalmerostin

#include "lab_report_page.moc"
#include "translation.h"
