/*
 * Turns runs of the methods into series a chart can plot, and words their legend entries.
 * convergenceSeries takes the list's run as it stands, through listRun, and for a comparison has
 * comparisonRun make a fresh run of each other method. Both fill the same fields, so chartValues
 * and convergenceLegend treat the two kinds alike but for the current flag. In values and in
 * metrics alike, index k - 1 belongs to step k.
 */
#include "convergence.h"

#include <cmath>
#include <limits>

#include "fresh_run.h"
#include "metrics_text.h"
#include "translation.h"

namespace kalmerostin {

namespace {

ConvergenceSeries listRun(Method method, const RunMetrics& steps, const std::optional<NoAnswer>& noAnswer) {
    ConvergenceSeries series;
    series.current = true;
    // Every row is of the method in force: Zatwierdź wipes the list when
    // it takes over another.
    series.method = method;
    series.name = methodName(method);
    series.values.reserve(steps.size());
    for (const StepRecord& step : steps.records()) series.values.push_back(std::fabs(step.fx));
    // An empty list has no last record to ask, so it counts as not converged; back() on it would
    // be undefined.
    series.converged = !steps.empty() && steps.records().back().converged;
    series.noAnswer = noAnswer;
    series.metrics = steps;
    return series;
}

ConvergenceSeries comparisonRun(const Function& function, const AppliedRun& applied, Method method) {
    FreshRun run = freshRun(function, applied, method);
    ConvergenceSeries series;
    series.method = method;
    series.name = methodName(method);
    series.values.reserve(run.metrics.size());
    // run.steps() is a reference into run.metrics, so the values must be taken before the metrics
    // are moved out below.
    for (const StepRecord& step : run.steps()) series.values.push_back(std::fabs(step.fx));
    series.converged = run.converged();
    series.noAnswer = std::move(run.noAnswer);
    series.metrics = std::move(run.metrics);
    return series;
}

// 1 krok, 2 kroki, 5 kroków, 12 kroków, 22 kroki.
std::string stepCount(std::size_t n) {
    // The teens are the exception: 22 has ones 2 and tens 22 and takes kroki, while 112 has ones 2
    // but tens 12 and takes kroków, as 0 does.
    const std::size_t tens = n % 100, ones = n % 10;
    const std::string pattern = n == 1 ? trText("Convergence", "%1 krok")
                                : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
                                    ? trText("Convergence", "%1 kroki")
                                    : trText("Convergence", "%1 kroków");
    return fillIn(pattern, {std::to_string(n)});
}

}  // namespace

std::vector<double> chartValues(const ConvergenceSeries& series, ChartQuantity quantity) {
    if (quantity == ChartQuantity::Residual) return series.values;
    std::vector<double> values;
    values.reserve(series.metrics.size());
    for (std::size_t k = 0; k < series.metrics.size(); ++k) {
        const StepMetrics m = series.metrics.at(k);
        if (quantity == ChartQuantity::Width) {
            values.push_back(m.width);
        } else {
            // NaN holds the place of a step without an error, so that later values keep their step
            // numbers.
            values.push_back(m.error.value_or(std::numeric_limits<double>::quiet_NaN()));
        }
    }
    return values;
}

std::string_view chartQuantityLabel(ChartQuantity quantity) {
    switch (quantity) {
        case ChartQuantity::Residual: return "|f(xₖ)|";
        case ChartQuantity::Error: return "|xₖ − x*|";
        case ChartQuantity::Width: return "|b − a|";
    }
    return {};
}

std::vector<ConvergenceSeries> convergenceSeries(const Function& function, const AppliedRun& run,
                                                 const RunMetrics& steps, const std::optional<NoAnswer>& listNoAnswer,
                                                 bool compare) {
    std::vector<ConvergenceSeries> all{listRun(run.method, steps, listNoAnswer)};
    if (!compare) return all;
    for (const Method m : allMethods) {
        if (m != all.front().method) all.push_back(comparisonRun(function, run, m));
    }
    return all;
}

std::string convergenceLegend(const ConvergenceSeries& series) {
    std::string text = series.name;
    if (series.current) text += trText("Convergence", " (lista kroków)");
    text += ": " + stepCount(series.values.size());
    // A known reason replaces the general remark. A list run without one gets no remark, since it
    // may just not have been carried to its end yet; a comparison without steps gets none either.
    if (series.noAnswer) {
        text += ", " + noAnswerBrief(*series.noAnswer);
    } else if (!series.current && !series.converged && !series.values.empty()) {
        text += trText("Convergence", ", bez zbieżności");
    }
    if (const std::string order = orderText(series.metrics); !order.empty()) text += ", " + order;
    return text;
}

}  // namespace kalmerostin
