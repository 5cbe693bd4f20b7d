#pragma once
// The texts a person reads, in the interface language, for code without Qt.
// Polish is the source language: every text is written in Polish where it
// is used, and stays so until a host (a window, the batch tool) installs a
// translator, so with no language chosen nothing changes.
//
// A text is marked for Qt Linguist in one of two ways, both of which the
// build's lupdate is told to read (translations/CMakeLists.txt):
// KALMEROSTIN_TR_NOOP("Context", "tekst") in a table, which expands to the
// text and is translated where it is shown, and trText("Context", "tekst")
// where the text is used at once. A text with numbers or names in it is a
// pattern with %1, %2, ... filled in after the translation, so that a
// language can put them where its word order wants them.

#include <initializer_list>
#include <string>
#include <string_view>

#define KALMEROSTIN_TR_NOOP(context, text) text

namespace kalmerostin {

// Gives `source` of `context` in the interface language (UTF-8).
using TextTranslator = std::string (*)(const char* context, const char* source);

// nullptr: the source texts.
void setTextTranslator(TextTranslator translator);

std::string trText(const char* context, const char* source);

// `pattern` with each %1 ... %9 replaced by that argument; "%%" is one "%".
// Arguments are inserted as they are, never read as patterns themselves.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace kalmerostin
