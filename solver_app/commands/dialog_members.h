#pragma once
// What the main dialog's controls hold, as the commands see it between data
// exchanges. Declared in the order of the exchange.

#include <cstdint>
#include <string>

namespace kalmerostin {

struct DialogMembers {
    float precision = 0;
    std::string xMaxText;
    std::string xMinText;
    std::string yMaxText;
    std::string yMinText;
    float endValue = 0;
    float startValue = 0;
    std::int32_t autoRun = 0;  // check state: 1 checked, 0 clear
    std::string functionText;  // the chosen item's text, empty for none
    // The catalogue's index of that item, 0 for none: read with the text,
    // so the apply command need not look the text up again.
    std::int32_t functionIndex = 0;
};

}  // namespace kalmerostin
