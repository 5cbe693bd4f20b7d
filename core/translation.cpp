#include "translation.h"

#include <atomic>
#include <vector>

namespace kalmerostin {

namespace {

// Set once by the host before its first text, and again on a language
// switch; read from wherever a text is made.
std::atomic<TextTranslator> installed{nullptr};

}  // namespace

void setTextTranslator(TextTranslator translator) { installed.store(translator); }

std::string trText(const char* context, const char* source) {
    const TextTranslator translator = installed.load();
    return translator ? translator(context, source) : std::string(source);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
                out += args[static_cast<std::size_t>(next - '1')];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace kalmerostin
