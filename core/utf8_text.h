#pragma once
// Text as the user sees it: UTF-8 characters, where a byte that is no part
// of a well-formed character counts as one character of its own (a
// terminal shows it as one "�"). Limits and places in messages are counted
// so, and so a run of stray bytes can neither slip past a limit on
// characters nor be quoted whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace kalmerostin {

// The bytes of the character that begins at byte `at` of `text`: those of
// a well-formed UTF-8 sequence, else 1; 0 at or past the end.
std::size_t characterBytes(std::string_view text, std::size_t at);

// The characters in the first `bytes` bytes of `text` (all of it unless told).
std::size_t characterCount(std::string_view text, std::size_t bytes = std::string_view::npos);

// The byte where character `characters` (counted from 0) begins; the size
// of `text` when it has no more.
std::size_t byteOfCharacter(std::string_view text, std::size_t characters);

// A piece of what the user gave, fit to quote in a message: at most
// `characters` characters of it, with "…" where it goes on; a control
// character or a stray byte shows as "�".
std::string excerpt(std::string_view text, std::size_t characters = 40);

}  // namespace kalmerostin
