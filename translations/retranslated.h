#pragma once
// The texts a window sets from the translation, kept so that the window
// can set them again when the language changes (QEvent::LanguageChange).

#include <functional>
#include <utility>
#include <vector>

namespace kalmerostin {

class Retranslated {
public:
    // Runs `set`, which sets texts with tr(), now and at every retranslate().
    void add(std::function<void()> set) {
        set();
        sets_.push_back(std::move(set));
    }
    void retranslate() const {
        for (const auto& set : sets_) set();
    }

private:
    std::vector<std::function<void()>> sets_;
};

}  // namespace kalmerostin
