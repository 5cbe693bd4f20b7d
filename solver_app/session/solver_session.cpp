#include "solver_session.h"

#include <algorithm>
#include <utility>

#include "edit_number.h"
#include "translation.h"

namespace kalmerostin {

std::string Session::plottedFunctionLabel() const {
    // The no-function entry 0 has no label.
    return std::string(catalogue_.label(run_.state.currentFunction));
}

AppliedRun Session::appliedRun() const {
    const SolverState& s = run_.state;
    return {s.appliedStart, s.appliedEnd, s.appliedPrecision, s.method};
}

std::vector<ConvergenceSeries> Session::convergence(bool compare) const {
    // Newton's method among the compared ones needs the derivative.
    return convergenceSeries(compare ? solvedFunction(Method::Newton) : currentFunction(), appliedRun(), run_.steps,
                             run_.noAnswer, compare);
}

std::string Session::derivativeText(Method method) const {
    if (method != Method::Newton || run_.state.noFunction()) return {};
    std::string problem;
    const Function f = catalogue_.withDerivative(run_.state.currentFunction, &problem);
    return f.derivative() ? derivativeLine(*f.derivative()) : "f'(x): " + problem;
}

std::string Session::methodNote() const {
    return isOpen(run_.state.method) ? trText("Session", "metoda otwarta: bez przedziału") : std::string();
}

std::string Session::convergenceCaption(bool compare) const {
    const SolverState& state = run_.state;
    std::string caption = plottedFunctionLabel();
    if (caption.empty()) caption = trText("Commands", "brak funkcji");
    caption += fillIn(trText("Commands", ", od %1 do %2, precyzja %3"),
                      {formatEditNumber(state.appliedStart), formatEditNumber(state.appliedEnd),
                       formatEditNumber(state.appliedPrecision)}) +
               "\n";
    if (!compare) return caption + trText("Commands", "metoda: ") + methodName(state.method);
    // The list's method first, as the legend lists them.
    caption += trText("Commands", "metody: ") + methodName(state.method);
    for (const Method m : allMethods) {
        if (m != state.method) caption += ", " + methodName(m);
    }
    return caption;
}

void Session::settleSteps() {
    const SolverState& s = run_.state;
    run_.steps.setPrecision(s.appliedPrecision);
    run_.steps.settle(currentFunction(), s.bracketStart, s.bracketEnd);
}

Session::Subscription Session::subscribe(std::function<void(Changes)> subscriber) const {
    const int id = subscribers_->nextId++;
    subscribers_->list.emplace_back(id, std::move(subscriber));
    return Subscription(subscribers_, id);
}

Session::Subscription& Session::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        subscribers_ = std::exchange(other.subscribers_, {});
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Session::Subscription::cancel() {
    if (const auto subscribers = subscribers_.lock()) {
        std::erase_if(subscribers->list, [this](const auto& s) { return s.first == id_; });
    }
    subscribers_.reset();
}

Session::Command::~Command() {
    if (--session_.depth_ > 0 || session_.pending_ == 0) return;
    session_.tell(std::exchange(session_.pending_, 0));
}

// Kept pending: the command goes on changing what it has changed so far,
// and the views are told again when it ends.
void Session::tellPending() {
    if (pending_ != 0) tell(pending_);
}

void Session::tell(Changes changes) {
    // A view that closes while told leaves the others to be told.
    const auto subscribers = subscribers_->list;
    for (const auto& [id, tell] : subscribers) {
        const auto& now = subscribers_->list;
        if (std::any_of(now.begin(), now.end(), [id = id](const auto& s) { return s.first == id; })) tell(changes);
    }
}

}  // namespace kalmerostin
