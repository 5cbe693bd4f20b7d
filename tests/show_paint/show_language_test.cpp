// The presentation and its slides under the English interface: no painted
// word is Polish. A word is Polish when it has a letter only Polish has
// (ą, ć, ę, ł, ń, ó, ś, ź, ż) or when a source text of the translation has
// it and no English translation does ("zera", "nowe", "krokach"). The
// texts are read as they are painted: from the scene's record of its
// texts, from the SVG figure, where every text stays text, and from the
// slides' PDF through pdftotext. Polish, the source language, keeps its
// three plural forms of a count.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <set>
#include <string>
#include <vector>

#include "language.h"
#include "session.h"
#include "show_figure.h"
#include "show_painter.h"
#include "show_run.h"
#include "slides.h"

namespace kalmerostin {
namespace {

using test::Session;

// The words of `text`, in lower case: runs of letters.
std::vector<QString> wordsOf(const QString& text) {
    std::vector<QString> words;
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    for (auto it = letters.globalMatch(text); it.hasNext();) words.push_back(it.next().captured().toLower());
    return words;
}

// Words of three letters or more that the Polish sources of the translation
// have and none of its English texts: Polish, not a name or a symbol both
// languages share.
std::set<QString> polishWords() {
    QFile file(QStringLiteral(KALMEROSTIN_EN_TS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << KALMEROSTIN_EN_TS;
    std::set<QString> polish, english;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const bool source = xml.name() == QLatin1String("source");
        if (!source && xml.name() != QLatin1String("translation") && xml.name() != QLatin1String("numerusform"))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (const QString& w : wordsOf(text)) {
            if (w.size() >= 3) (source ? polish : english).insert(w);
        }
    }
    for (const QString& w : english) polish.erase(w);
    return polish;
}

// What in `text` reads as Polish, or nothing.
QString polishIn(const QString& text, const std::set<QString>& polish) {
    static const QRegularExpression letters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    QStringList found;
    for (const QString& w : wordsOf(text)) {
        if (letters.match(w).hasMatch() || polish.count(w)) found << w;
    }
    return found.join(QStringLiteral(", "));
}

struct ViewCase {
    const char* name;
    void (*make)(Session&);
    ViewMode mode;
};

const ViewCase views[] = {
    {"the worked example",
     [](Session& s) {
         s.type(1, "0", "5", "0.001", true);
         s.apply();
         s.compute();
     },
     ViewMode::Whole},
    {"Illinois on the cubic, its scaled value",
     [](Session& s) {
         s.type(2, "0", "5", "0.001", true);
         s.dialog.commands.chooseMethod(Method::Illinois);
         s.apply();
         s.compute();
     },
     ViewMode::FollowBracket},
    {"ITP with its band and midpoint",
     [](Session& s) {
         s.type(2, "0", "5", "0.001", true);
         s.dialog.commands.chooseMethod(Method::Itp);
         s.apply();
         s.compute();
     },
     ViewMode::Whole},
    // Zeros and poles close together: their names merged and counted.
    {"a scan's merged labels",
     [](Session& s) {
         ASSERT_TRUE(s.typeOwn("3*sin(x*x)+2*cos(x)", "-6", "2", "0.001", true));
         s.apply();
         ASSERT_TRUE(s.dialog.commands.onScan());
         s.compute();
     },
     ViewMode::Whole},
    {"poles found by a scan",
     [](Session& s) {
         ASSERT_TRUE(s.typeOwn("tan(x*x)", "-4", "4", "0.001", true));
         s.apply();
         ASSERT_TRUE(s.dialog.commands.onScan());
     },
     ViewMode::Whole},
    {"no answer at a pole",
     [](Session& s) {
         ASSERT_TRUE(s.typeOwn("1/x", "-1", "1", "0.001", true));
         s.apply();
         s.compute();
     },
     ViewMode::Whole},
    {"no answer at the limit of floats",
     [](Session& s) {
         ASSERT_TRUE(s.typeOwn("x^10-1", "0", "1.3", "0.000001", true));
         s.apply();
         s.compute();
     },
     ViewMode::FollowMoves},
    {"nothing chosen", [](Session&) {}, ViewMode::Whole},
};

class ShowInEnglish : public ::testing::Test {
protected:
    void SetUp() override { useLanguage(Language::English); }
    void TearDown() override { useLanguage(Language::Polish); }
};

TEST_F(ShowInEnglish, NoPaintedWordIsPolish) {
    const std::set<QString> polish = polishWords();
    ASSERT_GT(polish.size(), 100u) << "the Polish words of the translation's sources";
    // The check itself: today's texts in Polish are caught.
    EXPECT_FALSE(polishIn(QStringLiteral("2 zera"), polish).isEmpty());
    EXPECT_FALSE(polishIn(QStringLiteral("nowe a"), polish).isEmpty());
    EXPECT_TRUE(polishIn(QStringLiteral("new a, 2 zeros, f(x) = x*x-4 — Regula falsi"), polish).isEmpty());
    bool merged = false;
    for (const ViewCase& c : views) {
        Session s;
        c.make(s);
        const RunView run = runView(s.dialog.session);
        for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
            for (const int step : {0, 1, run.stepCount()}) {
                const std::string where = std::string(c.name) + " at " + std::to_string(size.width()) + "x" +
                                          std::to_string(size.height()) + ", step " + std::to_string(step);
                QImage image(size, QImage::Format_RGB32);
                QPainter painter(&image);
                ShowPage page;
                page.unit = showTextUnit(QSizeF(size)) * fittedShowScale(QSizeF(size));
                page.legend = true;
                const ShowScene scene =
                    paintShowView(painter, QRectF(QPointF(), QSizeF(size)), run, step, {c.mode, {}}, page);
                for (const SceneText& t : scene.texts) {
                    const QString text = QString::fromStdString(t.text);
                    EXPECT_EQ(polishIn(text, polish).toStdString(), "") << where << ": \"" << t.text << "\"";
                    merged = merged || text.contains(QStringLiteral("zeros")) || text.contains(QStringLiteral("poles"));
                }
                // The figure's SVG holds every text painted, recorded or not.
                FigureRequest request;
                request.size = size;
                request.step = step;
                request.view = {c.mode, {}};
                const std::optional<QByteArray> svg = showFigure(FigureFormat::Svg, run, request);
                ASSERT_TRUE(svg) << where;
                QXmlStreamReader xml(*svg);
                QString texts;
                while (!xml.atEnd()) {
                    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
                        texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char(' ');
                    }
                }
                EXPECT_FALSE(texts.isEmpty()) << where;
                EXPECT_EQ(polishIn(texts, polish).toStdString(), "")
                    << where << ", the figure: " << texts.toStdString();
            }
        }
    }
    EXPECT_TRUE(merged) << "no view merged a scan's labels into a count";
}

TEST_F(ShowInEnglish, NoWordOfTheSlidesIsPolish) {
    const std::set<QString> polish = polishWords();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const ViewCase& c : views) {
        Session s;
        c.make(s);
        const RunView run = runView(s.dialog.session);
        if (run.stepCount() == 0) continue;
        const QString pdf = folder.filePath(QStringLiteral("slides.pdf"));
        ASSERT_EQ(saveSlidesPdf(pdf, run), std::nullopt) << c.name;
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (poppler-utils) did not run";
        ASSERT_EQ(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("step 1 of"))) << c.name << ": " << text.left(400).toStdString();
        int line = 0;
        for (const QString& l : text.split(QLatin1Char('\n'))) {
            ++line;
            EXPECT_EQ(polishIn(l, polish).toStdString(), "") << c.name << ", line " << line << ": " << l.toStdString();
        }
    }
}

// A count takes the plural form of the language: Polish, the source, has
// three (1 zero, 2 zera, 5 zer; 12 zer, 22 zera), English two.
TEST(ShowPlurals, CountsTakeTheLanguagesForms) {
    struct Form {
        const char* source;
        int n;
        const char* polish;
        const char* english;
    };
    const Form forms[] = {
        {"%n zer", 1, "1 zero", "1 zero"},
        {"%n zer", 2, "2 zera", "2 zeros"},
        {"%n zer", 4, "4 zera", "4 zeros"},
        {"%n zer", 5, "5 zer", "5 zeros"},
        {"%n zer", 12, "12 zer", "12 zeros"},
        {"%n zer", 22, "22 zera", "22 zeros"},
        {"%n biegunów", 1, "1 biegun", "1 pole"},
        {"%n biegunów", 3, "3 bieguny", "3 poles"},
        {"%n biegunów", 5, "5 biegunów", "5 poles"},
        {"%n biegunów", 14, "14 biegunów", "14 poles"},
        {"%n zer bez zmiany znaku", 2, "2 zera bez zmiany znaku", "2 zeros without a change of sign"},
    };
    for (const Language language : {Language::Polish, Language::English}) {
        useLanguage(language);
        for (const Form& f : forms) {
            EXPECT_EQ(QCoreApplication::translate("ShowPainter", f.source, nullptr, f.n).toStdString(),
                      language == Language::Polish ? f.polish : f.english);
        }
    }
    useLanguage(Language::Polish);
}

}  // namespace
}  // namespace kalmerostin

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
