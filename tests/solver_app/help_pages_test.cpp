// The two help pages tell the same things: the same sections under the
// same ids, the same keys (each page with its own language's Alt keys of
// the buttons), every key the program's windows answer to; and the help
// window shows the page of the interface language with every section an
// anchor it can scroll to.

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include "help_window.h"
#include "language.h"
#include "show_window.h"
#include "solver_dialog.h"

using namespace kalmerostin;

namespace {

struct Page {
    const char* file;
    Language language;
};

const Page pages[] = {{":/help/pomoc.html", Language::Polish}, {":/help/help.html", Language::English}};

QString pageHtml(const char* file) {
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QStringList matches(const QString& text, const QRegularExpression& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) found << m.captured(1);
    return found;
}

QStringList sectionIds(const QString& html) { return matches(html, QRegularExpression(R"(\bid="([^"]*)\")")); }

// What a reader sees, the entities decoded, with one minus sign for both.
QString plainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().replace(QChar(0x2212), QLatin1Char('-'));
}

// A section's text: from its heading to the next one.
QString sectionText(const QString& html, const QString& id) {
    const qsizetype from = html.indexOf(QStringLiteral("<h2 id=\"%1\"").arg(id));
    if (from < 0) return {};
    return plainText(html.mid(from, html.indexOf(QStringLiteral("<h2"), from + 1) - from));
}

// Keys with a modifier, and the function keys.
QSet<QString> chordsNamed(const QString& text) {
    static const QRegularExpression chord(R"(((?:(?:Ctrl|Alt|Shift)\+)+(?:F\d{1,2}\b|[A-Z0-9=+-])|\bF\d{1,2}\b))");
    const QStringList found = matches(text, chord);
    return {found.begin(), found.end()};
}

// A key as the pages write it; a single character stands alone.
bool pageNames(const QString& text, const QString& key, Language language) {
    static const QHash<QString, QStringList> spelt = {
        {QStringLiteral("Right"), {QStringLiteral("→")}},
        {QStringLiteral("Left"), {QStringLiteral("←")}},
        {QStringLiteral("PgDown"), {QStringLiteral("Page Down")}},
        {QStringLiteral("PgUp"), {QStringLiteral("Page Up")}},
        {QStringLiteral("Esc"), {QStringLiteral("Escape")}},
        {QStringLiteral("Return"), {QStringLiteral("Enter")}},
    };
    QStringList words = spelt.value(key, {key});
    if (key == QLatin1String("Space")) words = {language == Language::Polish ? QStringLiteral("Spacja") : key};
    for (const QString& word : words) {
        const QRegularExpression alone(
            QStringLiteral("(?<![\\p{L}\\d+])%1(?![\\p{L}\\d+])").arg(QRegularExpression::escape(word)));
        if (word.size() == 1 ? text.contains(alone) : text.contains(word)) return true;
    }
    return false;
}

QString mnemonic(const QPushButton* button) {
    return QKeySequence::mnemonic(button->text()).toString(QKeySequence::PortableText);
}

// Each action with keys must have one of them named in `text`.
void checkActionsNamed(const QList<QAction*>& actions, const QString& text, Language language, const char* where) {
    for (const QAction* action : actions) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (keys.isEmpty()) continue;
        bool named = false;
        QStringList tried;
        for (const QKeySequence& key : keys) {
            const QString name = key.toString(QKeySequence::PortableText);
            tried << name;
            named = named || pageNames(text, name, language);
        }
        const QByteArray what = QStringLiteral("%1 (%2) not in the help's %3, %4")
                                    .arg(action->text(), tried.join(QStringLiteral(", ")), QString::fromLatin1(where),
                                         QString::fromLatin1(languageId(language).data()))
                                    .toUtf8();
        QVERIFY2(named, what.constData());
    }
}

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useLanguage(Language::Polish); }
    void sameSections();
    void sameKeys();
    void everyKeyOfTheWindowsIsTold();
    void windowShowsThePageOfTheLanguage();
};

// The same ids in the same order, none twice, and every link inside a page
// to one of them.
void HelpPagesTest::sameSections() {
    const QString polish = pageHtml(pages[0].file);
    const QString english = pageHtml(pages[1].file);
    QVERIFY(!polish.isEmpty() && !english.isEmpty());
    const QStringList ids = sectionIds(polish);
    QVERIFY(ids.size() >= 13);
    QCOMPARE(sectionIds(english), ids);
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    for (const QString& html : {polish, english}) {
        QCOMPARE(matches(html, QRegularExpression(QStringLiteral("<h2 id=\"([^\"]*)\""))), ids);
        for (const QString& link : matches(html, QRegularExpression(R"(href="#([^"]*)\")"))) {
            QVERIFY2(ids.contains(link), qPrintable(link));
        }
    }
}

// Every chord and function key in one page is in the other, but the Alt
// keys of Zatwierdź and Licz, which each page gives as its language's
// buttons have them.
void HelpPagesTest::sameKeys() {
    QSet<QString> common[2];
    for (int i = 0; i < 2; ++i) {
        useLanguage(pages[i].language);
        CSolverDialog dialog(defaultScreenMode());
        const QSet<QString> buttons = {mnemonic(dialog.controls().apply), mnemonic(dialog.controls().compute)};
        QCOMPARE(buttons.size(), 2);
        const QSet<QString> keys = chordsNamed(plainText(pageHtml(pages[i].file)));
        for (const QString& button : buttons) QVERIFY2(keys.contains(button), qPrintable(button));
        common[i] = keys - buttons;
    }
    const QSet<QString> onlyPolish = common[0] - common[1];
    const QSet<QString> onlyEnglish = common[1] - common[0];
    QVERIFY2(onlyPolish.isEmpty(), qPrintable(QStringList(onlyPolish.begin(), onlyPolish.end()).join(u' ')));
    QVERIFY2(onlyEnglish.isEmpty(), qPrintable(QStringList(onlyEnglish.begin(), onlyEnglish.end()).join(u' ')));
    for (const char* key : {"F1", "F5", "F6", "F7", "F11", "Alt+K", "Shift+F6", "Ctrl+Shift+S", "Shift+A", "Ctrl+0"}) {
        QVERIFY2(common[0].contains(QString::fromLatin1(key)), key);
    }
}

// The keys of the window menu anywhere on the page, the presentation's in
// its section or the exercise's, in both languages.
void HelpPagesTest::everyKeyOfTheWindowsIsTold() {
    for (const Page& page : pages) {
        useLanguage(page.language);
        CSolverDialog dialog(defaultScreenMode());
        dialog.openShow();
        ShowWindow* show = dialog.showWindow();
        QVERIFY(show);
        const QString html = pageHtml(page.file);
        checkActionsNamed(dialog.actions(), plainText(html), page.language, "page");
        if (QTest::currentTestFailed()) return;
        const QString presentation =
            sectionText(html, QStringLiteral("presentation")) + sectionText(html, QStringLiteral("exercise"));
        checkActionsNamed(show->findChildren<QAction*>(), presentation, page.language, "presentation");
        if (QTest::currentTestFailed()) return;
    }
}

// The page of the language in force, again after a change of language,
// each section an anchor of the document the window shows, further down
// the page in the order of the sections; every link it holds leads to one.
void HelpPagesTest::windowShowsThePageOfTheLanguage() {
    const QStringList ids = sectionIds(pageHtml(pages[0].file));
    CSolverDialog dialog(defaultScreenMode());
    dialog.show();
    dialog.openHelp();
    HelpWindow* help = dialog.helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    for (const Page& page : pages) {
        useLanguage(page.language);
        QTextBrowser* browser = help->browser();
        QTRY_COMPARE(browser->source().toString(), QStringLiteral("qrc") + QString::fromLatin1(page.file));
        QSet<QString> anchors;
        QStringList links;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                for (const QString& name : format.anchorNames()) anchors << name;
                if (format.isAnchor() && !format.anchorHref().isEmpty()) links << format.anchorHref();
            }
        }
        for (const QString& id : ids) QVERIFY2(anchors.contains(id), qPrintable(id));
        for (const QString& link : links)
            QVERIFY2(link.startsWith(u'#') && ids.contains(link.mid(1)), qPrintable(link));

        int last = -1;
        for (const QString& id : ids) {
            browser->scrollToAnchor(id);
            const int at = browser->verticalScrollBar()->value();
            QVERIFY2(at > last || at == browser->verticalScrollBar()->maximum(), qPrintable(id));
            last = at;
        }
        QVERIFY(last > 0);
    }
}

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
