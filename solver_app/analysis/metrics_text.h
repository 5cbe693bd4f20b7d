#pragma once
// The metrics of a run's steps as every view words them, in Polish, with
// numbers in the C locale: the table's cells and headers, one step in a
// line, the reference zero, where the stop tests hold, the order and the
// warning. Plain strings, so the chart, the step table window, the lab
// report and the presentation window say the same.

#include <array>
#include <string>
#include <string_view>

#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

enum class MetricColumn { Width, Step, Error, Digits, Order };
inline constexpr std::array<MetricColumn, 5> allMetricColumns = {
    MetricColumn::Width, MetricColumn::Step, MetricColumn::Error, MetricColumn::Digits, MetricColumn::Order};

// "|b − a|", "|xₖ − xₖ₋₁|", "|xₖ − x*|", "cyfry", "qₖ".
std::string metricColumnLabel(MetricColumn column);

// A cell: distances with six significant digits ("3.13054", "1.2e-05"),
// the digits with two decimals, the order with three; empty where the
// value is undefined, "—" where it was computed but means nothing.
std::string metricText(const StepMetrics& metrics, MetricColumn column);

// Why a cell shows "—", for its tooltip; empty for any other cell.
std::string metricDoubtText(const StepMetrics& metrics, MetricColumn column);

// "rząd ≈ 1.4": the order over the last steps with one decimal; empty when
// there is none.
std::string orderText(const RunMetrics& metrics);

// "x* = 2.0945514815423265", or why there is none.
std::string referenceText(const RunMetrics& metrics);

// Where each stop test first holds: "|f(x)| ≤ ε: krok 12; |b − a| ≤ ε:
// w żadnym kroku; ...".
std::string stopTestsText(const RunMetrics& metrics);

// The stop tests that first hold at step index `k`, joined: "|xₖ − xₖ₋₁| ≤ ε,
// |xₖ − xₖ₋₁| ≤ ε|xₖ|"; empty where none does.
std::string stopTestsAt(const RunMetrics& metrics, std::size_t k);

// One step in a line: "Krok 5: a = 1.8694602, b = 5, x = 1.9429913,
// f(x) = -0.224784976, |b − a| = 3.13054, ...".
std::string stepText(const StepRecord& step, const StepMetrics& metrics);

// The warning, or an empty text: "Uwaga: |f(x)| ≤ ε, ale do miejsca
// zerowego x* zostało jeszcze 31, a przedział ma szerokość 40 — ...".
std::string misleadingStopText(const RunMetrics& metrics);

}  // namespace kalmerostin
