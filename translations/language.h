#pragma once
// The interface language of every program of the project: Polish, the
// language the texts are written in and the default whatever the desktop's
// locale, or English from Qt Linguist's translation. The choice is made in
// the window menu ("Język / Language") of a build or in the launcher,
// takes effect at once (Qt sends every widget QEvent::LanguageChange,
// which each window answers by setting its texts again) and is remembered
// for all of them.

#include <QString>

#include <optional>
#include <string_view>

class QMenu;
class QWidget;

namespace kalmerostin {

enum class Language { Polish, English };

// "pl", "en": the ids of --lang and of the remembered choice.
std::string_view languageId(Language language);
std::optional<Language> languageWithId(std::string_view id);

// The language in force; Polish until useLanguage says otherwise.
Language interfaceLanguage();

// Puts `language` in force in the running application: the program's own
// translator and Qt's (its dialogs and edit menus), and the translator of
// the Qt-free texts (translation.h). Needs the application object.
void useLanguage(Language language);

// For a program without an application object (the batch tool's trace):
// only the Qt-free texts of translation.h in `language`.
void useTextLanguage(Language language);

// The choice remembered by any build or the launcher; Polish when none
// was made, or when what is stored names no language.
Language rememberedLanguage();
// Nothing on success, else why the choice could not be kept.
std::optional<QString> rememberLanguage(Language language);
QString rememberedLanguagePath();

// "Język / Language" with "Polski" and "English", the one in force checked:
// choosing one puts it in force and remembers it. The menu's own title is
// in both languages, so it is found whichever is in force.
QMenu* addLanguageMenu(QMenu& menu, QWidget& owner);

}  // namespace kalmerostin
