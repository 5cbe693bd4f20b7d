#include "language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTranslator>

#include "kalmerostin_identity.h"
#include "save_file.h"
#include "translation.h"

namespace kalmerostin {

namespace {

Language inForce = Language::Polish;

// Made on first use, after the application object, and kept for the
// process: a removed translator must outlive the event that announced it.
QTranslator& programTranslator() {
    static QTranslator* translator = new QTranslator(QCoreApplication::instance());
    return *translator;
}
QTranslator& qtTranslator() {
    static QTranslator* translator = new QTranslator(QCoreApplication::instance());
    return *translator;
}

std::string qtTranslated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// The translation of the Qt-free texts for useTextLanguage, asked directly.
QTranslator& standaloneTranslator() {
    static QTranslator translator;
    return translator;
}

std::string standaloneTranslated(const char* context, const char* source) {
    const QString text = standaloneTranslator().translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

}  // namespace

void useTextLanguage(Language language) {
    if (language == Language::English && standaloneTranslator().load(QStringLiteral(":/i18n/kalmerostin_en.qm"))) {
        setTextTranslator(&standaloneTranslated);
    } else {
        setTextTranslator(nullptr);
    }
    inForce = language;
}

std::string_view languageId(Language language) { return language == Language::English ? "en" : "pl"; }

std::optional<Language> languageWithId(std::string_view id) {
    if (id == "pl") return Language::Polish;
    if (id == "en") return Language::English;
    return std::nullopt;
}

Language interfaceLanguage() { return inForce; }

void useLanguage(Language language) {
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    // Compiled into the program's resources by the build, so a missing file
    // is a broken build, not a user's mistake. Polish, the source language,
    // has only the plural forms of the texts counted with %n.
    const QString own = language == Language::English ? QStringLiteral(":/i18n/kalmerostin_en.qm")
                                                      : QStringLiteral(":/i18n/kalmerostin_pl.qm");
    if (programTranslator().load(own)) {
        QCoreApplication::installTranslator(&programTranslator());
    } else {
        qWarning("The program's translation %s is missing from its resources.", qPrintable(own));
    }
    if (language == Language::Polish &&
        qtTranslator().load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Qt's own texts (the file dialogs, the edits' menus) in Polish like
        // the rest of the program; without the translation they stay English.
        QCoreApplication::installTranslator(&qtTranslator());
    }
    setTextTranslator(&qtTranslated);
    inForce = language;
}

QString rememberedLanguagePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return {};
    return QDir(config).filePath(QString::fromUtf8(identity::organisation) + QStringLiteral("/language"));
}

Language rememberedLanguage() {
    QFile file(rememberedLanguagePath());
    if (!file.open(QIODevice::ReadOnly)) return Language::Polish;
    const QByteArray id = file.read(16).trimmed();
    return languageWithId(std::string_view(id.constData(), static_cast<std::size_t>(id.size())))
        .value_or(Language::Polish);
}

std::optional<QString> rememberLanguage(Language language) {
    const QString path = rememberedLanguagePath();
    if (path.isEmpty()) return QCoreApplication::translate("Language", "System nie podaje folderu na ustawienia.");
    QDir().mkpath(QFileInfo(path).absolutePath());
    return saveFile(
        path, QByteArray(languageId(language).data(), static_cast<qsizetype>(languageId(language).size())) + '\n');
}

QMenu* addLanguageMenu(QMenu& menu, QWidget& owner) {
    // The same in both languages, and so never translated.
    QMenu* languages = menu.addMenu(QStringLiteral("&Język / Language"));
    auto* group = new QActionGroup(languages);
    for (const auto& choice : {std::pair{Language::Polish, QStringLiteral("Polski")},
                               std::pair{Language::English, QStringLiteral("English")}}) {
        const Language language = choice.first;
        QAction* item = languages->addAction(choice.second);
        item->setCheckable(true);
        item->setData(QString::fromUtf8(languageId(language).data()));
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, &owner, [language] {
            if (language != interfaceLanguage()) useLanguage(language);
            // Not kept is not worth a box: the language is in force all the same.
            if (const auto reason = rememberLanguage(language)) {
                qWarning("The language is not remembered: %s", qPrintable(*reason));
            }
        });
    }
    // Checked as the language in force whenever the menu opens: another
    // window may have switched it.
    QObject::connect(languages, &QMenu::aboutToShow, languages, [group] {
        for (QAction* item : group->actions()) {
            item->setChecked(item->data().toString() == QString::fromUtf8(languageId(interfaceLanguage()).data()));
        }
    });
    for (QAction* item : group->actions()) {
        item->setChecked(item->data().toString() == QString::fromUtf8(languageId(interfaceLanguage()).data()));
    }
    return languages;
}

}  // namespace kalmerostin
