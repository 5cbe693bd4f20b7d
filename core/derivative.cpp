#include "derivative.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "algebra_module.h"
#include "algebra_module_path.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// Where the algebra module is for the program running: in the build
// folder for a program of that build, else where the package puts it,
// in modules/ of the private folder (beside ScreenMode/ with the builds;
// the batch tool is in bin/), found from the program's own folder as a
// whole path, never from the current folder, and wherever the prefix was
// moved.
std::filesystem::path modulePath() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path built(algebraModuleBuilt);
    if (error) return built;
    const fs::path folder = program.parent_path();
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), buildFolder.begin(), buildFolder.end());
    if (rest == buildFolder.end()) return built;
    const char* relative = folder.filename() == "ScreenMode" ? modulesFromBuilds : modulesFromBinaries;
    return (folder / relative / algebraModuleName).lexically_normal();
}

struct Module {
    Differentiate differentiate = nullptr;
    std::string problem;  // the module's path and why it did not load
};

const Module& module() {
    static const Module loaded = [] {
        Module m;
        const std::string path = modulePath().string();
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) m.differentiate = reinterpret_cast<Differentiate>(dlsym(handle, differentiateSymbol));
        if (!m.differentiate) {
            const char* why = dlerror();
            m.problem = path + (why ? std::string(": ") + why : "");
        }
        return m;
    }();
    return loaded;
}

}  // namespace

namespace {

// A derivative may be far longer than what a user may type; this bounds
// what a pathological one costs to read.
constexpr std::size_t longestFormula = 100000;

}  // namespace

std::string describe(const DerivativeProblem& problem) {
    switch (problem.kind) {
        case DerivativeProblem::Kind::NoModule:
            return fillIn(trText("Derivative", "Brak modułu obliczeń symbolicznych (%1), więc nie ma wzoru pochodnej."),
                          {problem.detail});
        case DerivativeProblem::Kind::NotFound: break;
        case DerivativeProblem::Kind::NotReadBack: {
            // Read again to word the reader's fault in the language in force.
            ExpressionError error;
            if (!Expression::parse(problem.detail, error, longestFormula)) {
                return fillIn(trText("Derivative", "Nie udało się zapisać wzoru pochodnej: %1"), {describe(error)});
            }
            break;
        }
    }
    return trText("Derivative", "Dla tego wyrażenia nie udało się wyznaczyć wzoru pochodnej.");
}

std::optional<Derivative> Derivative::of(std::string_view text, DerivativeProblem& problem) {
    const Module& m = module();
    if (!m.differentiate) {
        problem = {DerivativeProblem::Kind::NoModule, m.problem};
        return std::nullopt;
    }
    AlgebraTexts texts;
    if (!m.differentiate(text, texts)) {
        problem = {DerivativeProblem::Kind::NotFound, {}};
        return std::nullopt;
    }
    ExpressionError error;
    std::optional<Expression> formula = Expression::parse(texts.formula, error, longestFormula);
    if (!formula) {
        problem = {DerivativeProblem::Kind::NotReadBack, std::move(texts.formula)};
        return std::nullopt;
    }
    std::vector<Expression> kinks;
    for (const std::string& k : texts.kinks) {
        if (std::optional<Expression> kink = Expression::parse(k, error, longestFormula))
            kinks.push_back(std::move(*kink));
    }
    return Derivative(std::move(*formula), std::move(kinks));
}

bool Derivative::atKink(float x) const {
    return std::any_of(kinks_.begin(), kinks_.end(), [&](const Expression& k) {
        const double v = k.evaluate(x);
        return !(v != 0);
    });
}

std::string derivativeLine(const Derivative& derivative) { return "f'(x) = " + derivative.text(); }

}  // namespace kalmerostin
