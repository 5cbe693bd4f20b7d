#pragma once
// The expressions the user confirmed, offered again in "Własna funkcja"
// the next time the program starts. Kept in a file by the Qt side; the
// rule of the list and the form it is kept in are here.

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

// The list as kept, one expression a line, newest first; read back by
// readRememberedList.
std::string writeRememberedList(const std::vector<std::string>& list);

// The list in `stored`, checked as typed input is: a line that is no
// expression (empty, longer than maxExpressionLength, or not parsing) or
// repeats an earlier one is dropped; the last line counts without its
// line break too; at most
// rememberedExpressionCount are kept, from the first hundred lines.
// Whatever the file was made into by a hand, a crash or a disk, it can
// give no more than that.
std::vector<std::string> readRememberedList(std::string_view stored);

}  // namespace kalmerostin
