// The presentation's page laid out at every size from a small window to a
// 4K projector and at every text scale: no text leaves the area it belongs
// to (the plot, the panel, the page) and none lies over another; the panel
// keeps what it cannot show for scrolling, and all of it can be reached;
// the palette keeps its marks 3:1 and its texts 4.5:1 from their ground.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "comparison.h"
#include "comparison_painter.h"
#include "session.h"
#include "show_painter.h"
#include "show_palette.h"
#include "show_run.h"

namespace kalmerostin {
namespace {

using test::Session;

struct RunCase {
    const char* name;
    // Fills the session: a run, a note, a scan.
    void (*make)(Session&);
};

const RunCase runs[] = {
    {"worked example",
     [](Session& s) {
         s.type(1, "0", "5", "0.001", true);
         s.apply();
         s.compute();
     }},
    // 69 steps, no answer: the longest note.
    {"x^10-1 at 1e-6",
     [](Session& s) {
         ASSERT_TRUE(s.typeOwn("x^10-1", "0", "1.3", "0.000001", true));
         s.apply();
         s.compute();
     }},
    // Zeros close together, found by a scan: their names would meet.
    {"scan of close zeros",
     [](Session& s) {
         s.type(4, "-6", "2", "0.001", true);
         s.apply();
         ASSERT_TRUE(s.dialog.commands.onScan());
     }},
    {"ITP on the cubic",
     [](Session& s) {
         s.type(2, "0", "5", "0.001", true);
         s.dialog.commands.chooseMethod(Method::Itp);
         s.apply();
         s.compute();
     }},
    // A repair's scaled value named beside the end it kept.
    {"Illinois on the cubic",
     [](Session& s) {
         s.type(2, "0", "5", "0.001", true);
         s.dialog.commands.chooseMethod(Method::Illinois);
         s.apply();
         s.compute();
     }},
    {"tan on 1..2, a pole",
     [](Session& s) {
         ASSERT_TRUE(s.typeOwn("tan(x)", "1", "2", "0.001", true));
         s.apply();
         s.compute();
     }},
    {"nothing chosen", [](Session&) {}},
};

struct Size {
    int width, height;
};
constexpr Size sizes[] = {{800, 600}, {1024, 768}, {1280, 800}, {1920, 1080}, {3840, 2160}, {600, 900}};
constexpr double scales[] = {1, 1.25, 1.81, 2.5, 4};

std::string describe(const SceneText& t) {
    return "\"" + t.text + "\" at " + std::to_string(t.box.left) + "," + std::to_string(t.box.top) + " " +
           std::to_string(t.box.width) + "x" + std::to_string(t.box.height);
}

bool inside(const DeviceRect& box, const DeviceRect& area) {
    constexpr double slack = 0.5;
    return box.left >= area.left - slack && box.top >= area.top - slack && box.right() <= area.right() + slack &&
           box.bottom() <= area.bottom() + slack;
}

// More than a sliver in common: boxes that abut share an edge only.
bool overlap(const DeviceRect& a, const DeviceRect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 1 && h > 1;
}

void expectLaidOut(const std::vector<SceneText>& texts, const DeviceRect& page, const std::string& where) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const SceneText& t = texts[i];
        EXPECT_TRUE(inside(t.box, t.within)) << where << ": " << describe(t) << " leaves its area";
        EXPECT_TRUE(inside(t.box, page)) << where << ": " << describe(t) << " leaves the page";
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(overlap(t.box, texts[j].box))
                << where << ": " << describe(t) << " over " << describe(texts[j]);
        }
    }
}

TEST(ShowLayout, NoTextLeavesItsAreaOrLiesOverAnother) {
    for (const RunCase& c : runs) {
        Session s;
        c.make(s);
        const RunView run = runView(s.dialog.session);
        for (const Size size : sizes) {
            QImage image(size.width, size.height, QImage::Format_RGB32);
            for (const double scale : scales) {
                for (const int step : {0, 1, run.stepCount() / 2, run.stepCount()}) {
                    for (const ViewMode mode : {ViewMode::Whole, ViewMode::FollowBracket}) {
                        QPainter painter(&image);
                        ShowPage page;
                        page.unit = showTextUnit(QSizeF(size.width, size.height)) * scale;
                        page.message = QStringLiteral("Znaleziono rozwiązanie: x = 1.9998465 po 12 krokach.");
                        const ShowScene scene =
                            paintShowView(painter, QRectF(0, 0, size.width, size.height), run, step, {mode, {}}, page);
                        const std::string where = std::string(c.name) + " at " + std::to_string(size.width) + "x" +
                                                  std::to_string(size.height) + ", scale " + std::to_string(scale) +
                                                  ", step " + std::to_string(step);
                        // The page says at least its caption, and the plot's numbers where there is a plot.
                        EXPECT_FALSE(scene.texts.empty()) << where;
                        expectLaidOut(scene.texts, {0, 0, double(size.width), double(size.height)}, where);
                        if (::testing::Test::HasFailure()) return;
                    }
                }
            }
        }
    }
}

// Runs compared, two side by side, six in a grid, or two over one plot:
// each panel's texts stay within its own part of the page, laid out as a
// page of its own.
TEST(ShowLayout, ComparedPanelsKeepToTheirPart) {
    for (const RunCase& c : {runs[0], runs[1]}) {
        Session s;
        c.make(s);
        ComparisonRuns compared;
        for (const std::vector<Method>& others :
             {std::vector<Method>{Method::Illinois}, std::vector<Method>(allMethods.begin(), allMethods.end())}) {
            const std::vector<RunView> views = comparedRunViews(s.dialog.session, compared, others);
            ASSERT_EQ(views.size(), others.size() == 1 ? 2u : allMethods.size());
            for (const Size size : {Size{1280, 800}, Size{1920, 1080}, Size{3840, 2160}}) {
                QImage image(size.width, size.height, QImage::Format_RGB32);
                const QRectF area(0, 0, size.width, size.height);
                const std::vector<QRectF> parts = comparisonPanelRects(area, views.size());
                for (const double scale : {1.0, 2.0}) {
                    for (const int step : {0, 8, longestRun(views)}) {
                        for (const bool overlay : {false, true}) {
                            QPainter painter(&image);
                            ShowPage page;
                            page.unit = showTextUnit(area.size()) * scale;
                            ComparisonView view;
                            view.runs = views;
                            view.step = step;
                            view.overlay = overlay;
                            const std::vector<ShowScene> scenes = paintComparison(painter, area, view, page);
                            const std::string where = std::string(c.name) + ", " + std::to_string(views.size()) +
                                                      " runs at " + std::to_string(size.width) + "x" +
                                                      std::to_string(size.height) + ", scale " + std::to_string(scale) +
                                                      ", step " + std::to_string(step) + (overlay ? ", overlaid" : "");
                            ASSERT_EQ(scenes.size(), overlay ? 1u : views.size()) << where;
                            for (std::size_t i = 0; i < scenes.size(); ++i) {
                                const QRectF part = overlay ? area : parts[i];
                                EXPECT_FALSE(scenes[i].texts.empty()) << where;
                                expectLaidOut(scenes[i].texts, {part.left(), part.top(), part.width(), part.height()},
                                              where + ", panel " + std::to_string(i));
                            }
                            if (::testing::Test::HasFailure()) return;
                        }
                    }
                }
            }
        }
    }
}

// Whatever the panel cannot show at once it shows scrolled: every row's
// value and every word of the note are drawn at some scroll position.
TEST(ShowLayout, ThePanelScrollsToAllItHolds) {
    Session s;
    runs[1].make(s);
    const RunView run = runView(s.dialog.session);
    ASSERT_FALSE(run.note.empty());
    const PanelText text = stepPanelText(run, run.stepCount(), QStringLiteral("Brak wyniku po 69 krokach."));
    for (const QRectF area : {QRectF(10, 10, 260, 300), QRectF(0, 0, 700, 2000)}) {
        QImage image(800, 2100, QImage::Format_RGB32);
        QPainter painter(&image);
        std::string drawn;
        PanelPainted painted;
        int first = 0;
        do {
            std::vector<SceneText> texts;
            painted = paintPanel(painter, area, text, 40, 1, first, &texts);
            expectLaidOut(texts, {area.left(), area.top(), area.width(), area.height()}, "scrolled");
            for (const SceneText& t : texts) drawn += t.text + ' ';
            ASSERT_GT(painted.shown, 0) << "nothing shown from item " << first;
            first = painted.first + painted.shown;
        } while (first < painted.total);
        for (const PanelRow& r : text.rows) EXPECT_NE(drawn.find(r.value), std::string::npos) << r.value;
        for (const QString& word : text.note.split(QLatin1Char(' '))) {
            EXPECT_NE(drawn.find(word.toStdString()), std::string::npos) << word.toStdString();
        }
    }
}

// An end without a finite value is named by the value it has, not by a
// sign: 1/x on -1..0 ends at +inf, and its one step has no answer.
TEST(ShowLayout, AnEndWithoutAValueClaimsNoSign) {
    Session s;
    ASSERT_TRUE(s.typeOwn("1/x", "-1", "0", "0.001", true));
    s.apply();
    s.compute();
    const RunView run = runView(s.dialog.session);
    ASSERT_EQ(run.stepCount(), 1);
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    ShowPage page;
    page.unit = showTextUnit(QSizeF(1920, 1080));
    const ShowScene scene = paintShowView(painter, QRectF(0, 0, 1920, 1080), run, 1, {}, page);
    std::vector<std::string> ends;
    for (const SceneText& t : scene.texts) {
        if (t.text.starts_with("f(a)") || t.text.starts_with("f(b)")) ends.push_back(t.text);
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"f(a) < 0", "f(b) = +∞"}));
}

TEST(ShowPalette, MarksStandOutFromWhatTheyAreDrawnOn) {
    for (const ShowScheme scheme : {ShowScheme::Default, ShowScheme::HighContrast}) {
        SCOPED_TRACE(scheme == ShowScheme::Default ? "default" : "high contrast");
        const ShowPalette& p = showPalette(scheme);
        struct Mark {
            const char* name;
            QColor colour;
            double least;
        };
        const Mark marks[] = {
            {"curve", p.curve, 3},
            {"chord", p.chord, 3},
            {"earlier chords", p.earlierChord, 3},
            {"markers", p.marker, 3},
            {"band's edges", p.bandEdge, 3},
            {"ITP's edges", p.projectionEdge, 3},
            {"grid", p.grid, 3},
            {"frame", p.frame, 3},
            {"scan marks", p.mark, 3},
            {"text", p.text, 4.5},
            {"moved end", p.moved, 3},
            {"scaled value", p.scaled, 3},
            {"captions", p.quietText, 4.5},
            {"warning", p.warning, 4.5},
        };
        for (const Mark& m : marks) {
            for (const QColor& ground : {p.ground, p.band, p.projection}) {
                EXPECT_GE(contrastRatio(m.colour, ground), m.least) << m.name << " on " << ground.name().toStdString();
            }
        }
        EXPECT_GE(contrastRatio(p.statusText, p.statusGround), 4.5);
        // Two runs over one plot: each stands out from the ground and from the other.
        EXPECT_GE(contrastRatio(p.overlayFirst, p.ground), 3);
        EXPECT_GE(contrastRatio(p.overlaySecond, p.ground), 3);
        EXPECT_GE(contrastRatio(p.overlayFirst, p.overlaySecond), 3);
    }
    const ShowPalette& p = showPalette();
    // The ratio itself: black on white is 21, a colour on itself 1.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(p.band, p.band), 1, 1e-9);
}

}  // namespace
}  // namespace kalmerostin

// Fonts need an application, for the whole suite, ended before the
// process ends as Qt's own statics expect.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No display: also when the tests are only listed, at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
