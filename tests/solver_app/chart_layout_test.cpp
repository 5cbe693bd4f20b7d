// The convergence chart laid out at a table of window sizes, from a small
// screen to a 4K projector, and at every text scale, and its saved picture
// at a table of sizes: every text of the chart (the title, the legend, the
// axes, the labels over the plot) is whole, never shortened with "...",
// and within the chart; every entry of the legend says all it has to say
// and lies beside the plot, not over it; and no label over the plot covers
// a point of any series.

#include <QAbstractAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QLogValueAxis>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QXYSeries>
#include <QtTest>

#include <limits>
#include <memory>
#include <typeinfo>

#include "box_answerer.h"
#include "convergence_chart.h"
#include "convergence_window.h"
#include "own_function_dialog.h"
#include "program_settings.h"
#include "solver_dialog.h"
#include "text_zoom.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

// A text as the chart shows it, lines joined by a blank.
QString plain(QString text) {
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    return text.simplified();
}

struct ShownText {
    QString text;
    QRectF box;  // in the chart's coordinates
    QGraphicsItem* item;
};

std::vector<ShownText> shownTexts(QChart& chart) {
    std::vector<ShownText> out;
    for (QGraphicsItem* item : chart.scene()->items()) {
        if (!item->isVisible() || !chart.isAncestorOf(item)) continue;
        QString text;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item)) {
            text = t->toPlainText();
        } else if (auto* s = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            text = s->text();
        } else {
            continue;
        }
        if (!plain(text).isEmpty())
            out.push_back({plain(text), chart.mapRectFromScene(item->sceneBoundingRect()), item});
    }
    return out;
}

QString describe(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// The boxes of the marks over the plot: the stop tests' labels and their
// backdrops, ε and "0".
std::vector<std::pair<QString, QRectF>> markBoxes(QChart& chart) {
    std::vector<std::pair<QString, QRectF>> out;
    for (QGraphicsItem* group : chart.childItems()) {
        const QString kind = group->data(0).toString();
        if (kind != QLatin1String("stopMarks") && kind != QLatin1String("levelMarks") &&
            kind != QLatin1String("infinityMarks"))
            continue;
        for (QGraphicsItem* item : group->childItems()) {
            if (!item->isVisible()) continue;
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                out.emplace_back(text->text(), chart.mapRectFromScene(item->sceneBoundingRect()));
            } else if (dynamic_cast<QGraphicsRectItem*>(item)) {
                out.emplace_back(QStringLiteral("backdrop"), chart.mapRectFromScene(item->sceneBoundingRect()));
            }
        }
    }
    return out;
}

// Every point of every series, as far round it as its marker reaches.
std::vector<QRectF> points(QChart& chart) {
    std::vector<QRectF> out;
    for (QAbstractSeries* s : chart.series()) {
        auto* xy = qobject_cast<QXYSeries*>(s);
        const double reach = xy->pointsVisible() ? xy->markerSize() / 2 : 0.5;
        for (const QPointF& p : xy->points()) {
            const QPointF at = chart.mapToPosition(p, xy);
            out.emplace_back(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach);
        }
    }
    return out;
}

// Fails the test, saying where, unless the chart is laid out whole.
void expectWhole(QChart& chart, const QString& where) {
    const QRectF area = chart.rect().adjusted(-1, -1, 1, 1);
    const QRectF plot = chart.plotArea();
    QVERIFY2(plot.width() > 20 && plot.height() > 20, qPrintable(where + ": plot " + describe(plot)));
    const std::vector<ShownText> texts = shownTexts(chart);
    for (const ShownText& t : texts) {
        QVERIFY2(!t.text.contains(QLatin1String("...")) && !t.text.contains(QChar(0x2026)),
                 qPrintable(where + ": \"" + t.text + "\" (" + typeid(*t.item).name() + ") shortened, at " +
                            describe(t.box) + " in the chart " + describe(chart.rect()) + ", plot " + describe(plot)));
        QVERIFY2(area.contains(t.box), qPrintable(where + ": \"" + t.text + "\" at " + describe(t.box) +
                                                  " leaves the chart " + describe(chart.rect())));
    }
    // Each series' entry, all of it, beside the plot and apart from the
    // other entries.
    std::vector<QRectF> entries;
    for (QAbstractSeries* s : chart.series()) {
        const QString expected = plain(QTextDocumentFragment::fromHtml(s->name()).toPlainText());
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const ShownText& t) {
            return t.text == expected && !dynamic_cast<QGraphicsSimpleTextItem*>(t.item);
        });
        QVERIFY2(found != texts.end(), qPrintable(where + ": no whole entry \"" + expected + "\""));
        QVERIFY2(!found->box.intersects(plot.adjusted(1, 1, -1, -1)),
                 qPrintable(where + ": \"" + expected + "\" over the plot " + describe(plot)));
        for (const QRectF& other : entries) {
            QVERIFY2(!found->box.intersected(other).isValid() || found->box.intersected(other).height() < 1,
                     qPrintable(where + ": \"" + expected + "\" over another entry"));
        }
        entries.push_back(found->box);
    }
    // The labels over the plot cover no point and lie within it.
    const std::vector<QRectF> dots = points(chart);
    for (const auto& [what, box] : markBoxes(chart)) {
        QVERIFY2(plot.adjusted(-1, -1, 1, 1).contains(box),
                 qPrintable(where + ": " + what + " at " + describe(box) + " leaves the plot " + describe(plot)));
        for (const QRectF& dot : dots) {
            QVERIFY2(!box.intersects(dot), qPrintable(where + ": " + what + " at " + describe(box) +
                                                      " covers the point at " + describe(dot)));
        }
    }
}

// Lets the window's layout and then the chart's settle: until the chart
// and its plot keep their place.
void settle(const QChart& chart) {
    QRectF geometry, plot;
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        // Qt Charts lets go of an axis' labels later, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i > 2 && chart.geometry() == geometry && chart.plotArea() == plot) return;
        geometry = chart.geometry();
        plot = chart.plotArea();
    }
}

}  // namespace

class ChartLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowKeepsEveryTextWhole_data();
    void windowKeepsEveryTextWhole();
    void pictureKeepsEveryTextWhole_data();
    void pictureKeepsEveryTextWhole();
    void anInfiniteValueIsMarkedNotScaled();

private:
    // Makes the run of row `run` of the tables.
    void makeRun(const QString& run);

    std::unique_ptr<CSolverDialog> dialog_;
};

void ChartLayoutTest::init() {
    // Each row from the window's first scale, not the last row's.
    writeSetting(QStringLiteral("convergence/scale"), 1.0);
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void ChartLayoutTest::cleanup() { dialog_.reset(); }

void ChartLayoutTest::makeRun(const QString& run) {
    const SolverControls& c = dialog_->controls();
    struct Run {
        const char* name;
        const char* own;  // an own function, or none for item `function`
        int function;
        const char *start, *end, *precision;
    };
    static constexpr Run runs[] = {
        {"worked example", nullptr, 1, "0", "5", "0.001"},
        // 69 steps to the limit of single precision: the longest entry.
        {"x^10-1 at 1e-6", "x^10-1", 0, "0", "1.3", "0.000001"},
        // A pole: every bracketing method's entry names it.
        {"tan on 1..2", "tan(x)", 0, "1", "2", "0.001"},
    };
    const Run* r = std::find_if(std::begin(runs), std::end(runs), [&](const Run& x) { return run == x.name; });
    QVERIFY(r != std::end(runs));
    if (r->own) {
        QTimer::singleShot(0, dialog_.get(), [r] {
            auto* d = qobject_cast<OwnFunctionDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->expressionBox()->lineEdit()->setText(QString::fromUtf8(r->own));
            d->accept();
        });
        dialog_->chooseOwnFunction();
    } else {
        c.function->setCurrentIndex(r->function - 1);
    }
    typeInto(c.start, QString::fromUtf8(r->start));
    typeInto(c.end, QString::fromUtf8(r->end));
    typeInto(c.precision, QString::fromUtf8(r->precision));
    if (!c.autoRun->isChecked()) QTest::mouseClick(c.autoRun, Qt::LeftButton);
    BoxAnswerer closer(dialog_.get());
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QVERIFY(dialog_->session().steps().size() > 1);
}

void ChartLayoutTest::windowKeepsEveryTextWhole_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("compare");
    for (const char* run : {"worked example", "x^10-1 at 1e-6", "tan on 1..2"}) {
        for (const bool compare : {false, true})
            QTest::addRow("%s%s", run, compare ? ", compared" : "") << QString::fromUtf8(run) << compare;
    }
}

void ChartLayoutTest::windowKeepsEveryTextWhole() {
    QFETCH(QString, run);
    QFETCH(bool, compare);
    makeRun(run);
    dialog_->openConvergence();
    ConvergenceWindow* window = dialog_->convergenceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (window->compareBox()->isChecked() != compare) window->compareBox()->click();
    auto* zoom = window->findChild<TextZoom*>();
    QVERIFY(zoom);
    QChart& chart = *window->chart();
    settle(chart);

    // The window as it first opens, then at each size.
    const QSize first = window->size();
    for (const QSize size : {first, QSize(800, 600), QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080),
                             QSize(3840, 2160), QSize(600, 900)}) {
        double plainHeight = 0;
        for (const double scale : {1.0, 1.5, 2.5, 4.0}) {
            window->resize(size);
            zoom->setScale(scale);
            settle(chart);
            const QString where =
                QStringLiteral("%1 at %2x%3, %4 %").arg(run).arg(size.width()).arg(size.height()).arg(scale * 100);
            expectWhole(chart, where);
            if (QTest::currentTestFailed()) return;
            // Its text at the window's scale: the legend grows with it.
            const std::vector<LaidOutEntry> legend = laidOutLegend(chart);
            QVERIFY(!legend.empty());
            const QString firstLine = legend.front().text.section(QLatin1Char('\n'), 0, 0);
            const double height = QFontMetricsF(chart.legend()->font()).height();
            if (scale == 1) plainHeight = height;
            QVERIFY2(height >= plainHeight * scale * 0.9, qPrintable(where + ": the legend's text unscaled"));
            QVERIFY2(legend.front().box.height() >= height, qPrintable(where + ": " + firstLine));
        }
    }
    // ε stands on the |f| axis.
    bool epsilon = false;
    for (const auto& [what, box] : markBoxes(chart)) epsilon |= what == QStringLiteral("ε");
    QVERIFY(epsilon);
}

void ChartLayoutTest::pictureKeepsEveryTextWhole_data() {
    QTest::addColumn<QString>("run");
    for (const char* run : {"worked example", "x^10-1 at 1e-6", "tan on 1..2"}) QTest::newRow(run) << QString(run);
}

void ChartLayoutTest::pictureKeepsEveryTextWhole() {
    QFETCH(QString, run);
    makeRun(run);
    for (const bool compare : {false, true}) {
        const std::vector<ConvergenceSeries> series = dialog_->session().convergence(compare);
        for (const ChartQuantity quantity : {ChartQuantity::Residual, ChartQuantity::Width}) {
            const ConvergenceView view{quantity, dialog_->session().convergenceCaption(compare)};
            // Saved and copied at full HD unless a size is chosen.
            QCOMPARE(convergencePicture(series, view).size(), QSize(1920, 1080));
            for (const QSize size : {QSize(1920, 1080), QSize(1200, 750), QSize(800, 600), QSize(3840, 2160),
                                     QSize(600, 900), QSize(1280, 720)}) {
                QGraphicsScene scene;
                QChart* chart = convergencePictureChart(scene, size, series, view);
                const QString where = QStringLiteral("%1%2, picture %3x%4")
                                          .arg(run, compare ? QStringLiteral(", compared") : QString())
                                          .arg(size.width())
                                          .arg(size.height());
                expectWhole(*chart, where);
                if (QTest::currentTestFailed()) return;
            }
        }
    }
}

// |f| infinite at a pole: no point clamped to the edge and no decade
// scaled by it, but an arrow up at the top edge marked "+∞"; with no
// finite value at all, the chart says so in place of a scale.
void ChartLayoutTest::anInfiniteValueIsMarkedNotScaled() {
    const double inf = std::numeric_limits<double>::infinity();
    ConvergenceSeries s;
    s.method = Method::RegulaFalsi;
    s.name = "Regula falsi";
    s.values = {0.05, inf, 0.004, 0.002};
    ConvergenceSeries pole = s;
    pole.values = {inf};
    for (const auto& [series, finite] : {std::pair{s, true}, std::pair{pole, false}}) {
        QGraphicsScene scene;
        QChart* chart = convergencePictureChart(scene, QSize(1200, 750), {series});
        expectWhole(*chart, finite ? QStringLiteral("a pole at step 2") : QStringLiteral("a pole at step 1"));
        if (QTest::currentTestFailed()) return;
        auto* xy = qobject_cast<QXYSeries*>(chart->series().front());
        QCOMPARE(xy->points(), finite ? (QList<QPointF>{{1, 0.05}, {3, 0.004}, {4, 0.002}}) : QList<QPointF>{});
        QStringList marks;
        for (const auto& [what, box] : markBoxes(*chart)) marks << what;
        QVERIFY2(marks.contains(QStringLiteral("+∞")), qPrintable(marks.join(QLatin1Char(' '))));
        auto* axis = qobject_cast<QLogValueAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY(axis);
        QCOMPARE(axis->isVisible(), finite);
        if (finite) {
            QCOMPARE(axis->min(), 1e-3);
            QCOMPARE(axis->max(), 1e-1);
        } else {
            QVERIFY2(marks.contains(QStringLiteral("|f(xₖ)| nieskończone w każdym kroku: brak skali")),
                     qPrintable(marks.join(QLatin1Char(' '))));
        }
    }
}

QTEST_MAIN(ChartLayoutTest)
#include "chart_layout_test.moc"
