// Evaluates expressions as own functions are evaluated, for a test that
// compares them with another evaluator: each line of standard input is
// X, a tab and an expression, X in C's hexadecimal form; each line of
// standard output is the value there, in the same form ("nan" for none),
// or "error" for a text that does not parse.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "expression.h"

int main() {
    std::map<std::string, std::optional<kalmerostin::Expression>> read;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return 2;
        const double x = std::strtod(line.substr(0, tab).c_str(), nullptr);
        const std::string text = line.substr(tab + 1);
        auto found = read.find(text);
        if (found == read.end()) {
            kalmerostin::ExpressionError error;
            found = read.emplace(text, kalmerostin::Expression::parse(text, error)).first;
        }
        if (!found->second) {
            std::puts("error");
            continue;
        }
        const double y = found->second->evaluateInDouble(x);
        if (std::isnan(y)) {
            std::puts("nan");
        } else {
            std::printf("%a\n", y);
        }
    }
    return 0;
}
