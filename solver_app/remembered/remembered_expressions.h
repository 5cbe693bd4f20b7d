#pragma once
// The expressions the user confirmed, offered again in "Własna funkcja"
// the next time the program starts. Kept by the Qt side; the rule of the
// list is here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalmerostin {

inline constexpr std::size_t rememberedExpressionCount = 10;

// `list` with `text` put first: newest first, each text once, at most
// rememberedExpressionCount of them. Blanks at both ends of `text` do not
// count, as they do not for the function it describes.
std::vector<std::string> rememberExpression(std::vector<std::string> list, std::string_view text);

}  // namespace kalmerostin
