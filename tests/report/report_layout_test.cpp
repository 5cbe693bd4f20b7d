// The lab report laid out on the papers a printer offers, for the sessions
// that are hardest to lay out (the longest reasons and stop tests, a pole,
// values near the end of the doubles, the longest own function, in both
// languages), and read back as a reader of the file reads it: poppler's
// pdftotext -bbox gives the box of every word. Every word stands inside
// the page's margins, clear of every other, none cut to "...", and the
// convergence chart's magnitude axis is lettered in numbers, one under
// another, evenly spaced in decades.

#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actions.h"
#include "lab_report.h"
#include "lab_report_page.h"
#include "language.h"
#include "memory_window.h"

using namespace kalmerostin;

namespace {

struct Word {
    QRectF box;  // in points, from the page's top left corner
    QString text;
};

struct Page {
    QSizeF size;
    std::vector<Word> words;
};

std::vector<Page> pagesOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral(PDFTOTEXT), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    std::vector<Page> pages;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.back().words.push_back({box, xml.readElementText()});
        }
    }
    return pages;
}

QString describe(const Word& w) {
    return QStringLiteral("\"%1\" at (%2, %3)-(%4, %5)")
        .arg(w.text)
        .arg(w.box.left(), 0, 'f', 1)
        .arg(w.box.top(), 0, 'f', 1)
        .arg(w.box.right(), 0, 'f', 1)
        .arg(w.box.bottom(), 0, 'f', 1);
}

// A label of the magnitude axis: a power of ten as "%.0e" writes it
// ("1e-06", "1e+300"); the precision the report names is written with a
// three-digit exponent ("1e-006") and is none.
const QRegularExpression magnitudeLabel(QStringLiteral("^1e[-+](\\d\\d|[1-9]\\d\\d)$"));

// Everything wrong with the words of `pages`, one a line.
QStringList layoutFaults(const std::vector<Page>& pages, const QMarginsF& margins) {
    QStringList faults;
    // The glyphs' boxes are the font's, a little taller than the ink:
    // lines of one paragraph touch, and a box may reach a hair past
    // where its line was placed.
    constexpr double slack = 0.5;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        const QRectF body = QRectF(QPointF(0, 0), page.size)
                                .adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom())
                                .adjusted(-slack, -slack, slack, slack);
        for (std::size_t i = 0; i < page.words.size(); ++i) {
            const Word& w = page.words[i];
            if (!body.contains(w.box)) faults << where + describe(w) + QStringLiteral(" leaves the margins");
            if (w.text.contains(QLatin1String("...")) || w.text.contains(QChar(0x2026)))
                faults << where + describe(w) + QStringLiteral(" is cut short");
            for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                const Word& v = page.words[j];
                const QRectF both = w.box & v.box;
                if (both.width() > slack && both.height() > 0.25 * std::min(w.box.height(), v.box.height()))
                    faults << where + describe(w) + QStringLiteral(" overlaps ") + describe(v);
            }
        }
    }
    return faults;
}

// The chart's magnitude labels: at least two, right-aligned in one
// column, the greater higher up, decades apart in equal steps.
QStringList magnitudeFaults(const std::vector<Page>& pages) {
    std::vector<Word> labels;
    for (const Page& page : pages) {
        for (const Word& w : page.words) {
            if (magnitudeLabel.match(w.text).hasMatch()) labels.push_back(w);
        }
    }
    if (labels.size() < 2) return {QStringLiteral("%1 labels of the magnitude axis").arg(labels.size())};
    std::sort(labels.begin(), labels.end(), [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
    QStringList faults;
    const double step = labels[0].text.mid(2).toDouble() - labels[1].text.mid(2).toDouble();
    const double spacing = labels[1].box.center().y() - labels[0].box.center().y();
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const Word &above = labels[i - 1], &w = labels[i];
        if (std::abs(w.box.right() - labels[0].box.right()) > 1)
            faults << describe(w) + QStringLiteral(" is out of the column of ") + describe(labels[0]);
        if (above.text.mid(2).toDouble() - w.text.mid(2).toDouble() != step)
            faults << describe(above) + QStringLiteral(" and ") + describe(w) + QStringLiteral(" out of step");
        if (std::abs(w.box.center().y() - above.box.center().y() - spacing) > 1)
            faults << describe(w) + QStringLiteral(" is not evenly spaced");
    }
    if (step <= 0) faults << QStringLiteral("the magnitudes do not grow upwards");
    return faults;
}

// The longest own function the dialog takes, 256 characters without a
// blank: one word to the line breaker.
QString longestFunction() {
    QString f = QStringLiteral(
        "x^3-2*x-5+0.000001*(sin(x)+cos(x)+tan(x/10)+exp(x/100)+sqrt(abs(x))+ln(1+x*x)+log(2+x*x))"
        "+0.000002*(sin(2*x)+cos(3*x)+tan(x/20)+exp(x/200)+sqrt(abs(2*x))+ln(2+x*x)+log(3+x*x))"
        "+0.000003*(sin(4*x)+cos(5*x))");
    while (f.size() + 2 <= 256) f += QStringLiteral("+0");
    if (f.size() < 256) f += QLatin1Char('0');
    return f;
}

}  // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void staysInsideItsMarginsAndLettersItsChart_data();
    void staysInsideItsMarginsAndLettersItsChart();
};

void ReportLayoutTest::staysInsideItsMarginsAndLettersItsChart_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QPageLayout>("paper");
    QTest::addColumn<bool>("chart");

    struct Case {
        const char* name;
        QString script;
        bool english;
        bool chart;  // a run of more than one step has one
    };
    auto session = [](const char* function, const char* start, const char* end, const char* precision,
                      const char* method = "regula-falsi") {
        return QStringLiteral("expression %1\nstart %2\nend %3\nprecision %4\nauto on\nmethod %5\napply\ncompute\n")
            .arg(QLatin1String(function), QLatin1String(start), QLatin1String(end), QLatin1String(precision),
                 QLatin1String(method));
    };
    const QString longest = longestFunction();
    QCOMPARE(longest.size(), 256);
    const Case cases[] = {
        // 201 steps over five pages: the result and the stop tests are the
        // longest lines, the magnitudes span six decades.
        {"x^20-1", session("x^20-1", "0", "1.3", "0.000001"), false, true},
        {"x^20-1 en", session("x^20-1", "0", "1.3", "0.000001"), true, true},
        {"x^20-1 secant", session("x^20-1", "0", "1.3", "0.000001", "secant"), false, true},
        {"x^20-1 newton en", session("x^20-1", "0", "1.3", "0.000001", "newton"), true, false},
        {"x^20-1 steffensen", session("x^20-1", "0", "1.3", "0.000001", "steffensen"), false, false},
        // A pole: |f| from 0.1 to 1e8, and the reason why it is no zero.
        {"tan pole", session("tan(x)", "1", "2", "0.1"), false, true},
        {"tan pole en", session("tan(x)", "1", "2", "0.000001", "illinois"), true, true},
        {"tan pole bisection", session("tan(x)", "1", "2", "0.000001", "bisection"), false, true},
        // Values of 300 digits in the list, magnitudes up to 1e300.
        {"1e300", session("1e300*(x-0.3)", "0", "1", "0.000001"), false, true},
        // An overflow at the interval's end: no plot, one step.
        {"overflow", session("exp(1000*x)-1", "-1", "1", "0.000001"), false, false},
        {"longest own function", session(qPrintable(longest), "2", "3", "0.00001"), false, true},
        {"longest own function en", session(qPrintable(longest), "2", "3", "0.00001", "pegasus"), true, true},
    };
    const QMarginsF margins = labReportPageLayout().margins();
    struct Paper {
        const char* name;
        QPageSize::PageSizeId id;
        QPageLayout::Orientation orientation;
    };
    const Paper papers[] = {{"A4", QPageSize::A4, QPageLayout::Portrait},
                            {"Letter", QPageSize::Letter, QPageLayout::Portrait},
                            {"A5", QPageSize::A5, QPageLayout::Portrait},
                            {"A4 landscape", QPageSize::A4, QPageLayout::Landscape}};
    for (const Case& c : cases) {
        for (const Paper& p : papers) {
            QTest::addRow("%s, %s", c.name, p.name)
                << c.script << c.english
                << QPageLayout(QPageSize(p.id), p.orientation, margins, QPageLayout::Millimeter) << c.chart;
        }
    }
}

void ReportLayoutTest::staysInsideItsMarginsAndLettersItsChart() {
    QFETCH(QString, script);
    QFETCH(bool, english);
    QFETCH(QPageLayout, paper);
    QFETCH(bool, chart);

    // The language stays in force while the pages are painted: the
    // chart's texts and the footer are translated then.
    useLanguage(english ? Language::English : Language::Polish);
    const auto polishAgain = qScopeGuard([] { useLanguage(Language::Polish); });
    MemoryDialog dialog;
    batch::ScriptError error;
    const auto actions = batch::parseScript(script.toStdString(), error);
    QVERIFY2(actions, error.what.c_str());
    for (const batch::Action& action : *actions) batch::perform(dialog, action);
    const LabReport report = labReport(dialog.session, dialog.commands.members(), "01.01.2027");
    QCOMPARE(!report.convergence.empty(), chart);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const auto failed = saveLabReportPdf(pdf, report, defaultScreenMode(), dialog.window.picture().drawing(), paper);
    QVERIFY2(!failed, qPrintable(failed.value_or(QString())));

    const std::vector<Page> pages = pagesOf(pdf);
    QVERIFY2(!pages.empty(), "pdftotext read nothing");
    const QString footer = english ? QStringLiteral("Page") : QStringLiteral("Strona");
    QVERIFY(std::any_of(pages.back().words.begin(), pages.back().words.end(),
                        [&footer](const Word& w) { return w.text == footer; }));
    QStringList faults = layoutFaults(pages, paper.margins(QPageLayout::Point));
    if (chart) faults += magnitudeFaults(pages);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join(QLatin1Char('\n'))));
}

QTEST_MAIN(ReportLayoutTest)

#include "report_layout_test.moc"
