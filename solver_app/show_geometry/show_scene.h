#pragma once
// Everything the presentation window draws for one step, as lines and
// points in device coordinates: the curve sampled anew for the view at the
// device's resolution, the bracket of the step as a band, every chord and
// marker up to the step (the step's own set apart), the new point, the
// axes and round ticks. Computed from the steps' values for the view, never
// from the pixels of another picture, so a zoom shows what the numbers are.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device_map.h"
#include "show_run.h"
#include "view_range.h"

namespace kalmerostin {

enum class ViewMode {
    Whole,          // the applied interval, with a small margin
    FollowBracket,  // the bracket of the step shown, with a margin, as the steps advance
    Free,           // where the user zoomed and panned to
    // Where the step moves the run: from the end it replaced (or the point
    // before it) over its new point to the run's last one, with a margin;
    // for the plain method the end that moves, not a bracket whose other
    // end stays put. The slides' zoomed half.
    FollowMoves,
};

struct ViewState {
    ViewMode mode = ViewMode::Whole;
    ViewRange free;  // the view in Free mode
};

// The abscissas a mode shows for step `step`; for Free, the free view's.
Span viewAbscissas(const RunView& run, int step, const ViewState& state);

enum class Emphasis { Earlier, Current };

struct SceneLine {
    SegmentD line;
    Emphasis emphasis = Emphasis::Earlier;
};

// Where the curve crosses the top or bottom edge: it runs off the plot
// there, or comes back.
struct RunOff {
    PointD at;
    bool top = true;
};

struct SceneTick {
    double position = 0;  // device x of an abscissa, or device y of a value
    std::string label;
};

struct SceneMark {
    ShowMark mark;
    std::optional<PointD> point;     // a point mark's place, when in view
    std::optional<SegmentD> across;  // a vertical mark's line, when in view
};

// An end of the step's bracket, on the x axis's line: its name ("a" or
// "b") and the sign of the function there (-1, 0 or 1; 0 also where it
// has no value), which the method keeps opposite, and the value itself,
// for an end where it is no finite number.
struct SceneEnd {
    double x = 0;  // device abscissa
    std::string name;
    int sign = 0;
    double value = 0;
};

// The end the step replaced with its new point: an arrow from where it
// stood to where it stands now. None where the step replaced no end: it
// met the precision, or got nowhere (its point or the function there no
// finite number), as a run without an answer ends.
struct MovedEnd {
    std::string name;
    double from = 0;  // device abscissas
    double to = 0;
};

// A repair's scaled value over the end it kept, off the curve, with what it
// is: "f(b)/2 = 10.5".
struct ScaledValue {
    PointD at;
    std::string label;
};

// A text as painted: its box, and the area it must stay within (the plot,
// the panel, the whole page), so a test can see that none is cut or lies
// over another.
struct SceneText {
    DeviceRect box;
    DeviceRect within;
    std::string text;
};

struct ShowScene {
    ViewTransform transform;  // the view and the plot's rectangle
    // The curve as polylines, broken where the function has no value, and
    // clipped to the plot; runs of samples on a straight line within the
    // size's flatness drawn as one segment.
    std::vector<std::vector<PointD>> curve;
    std::vector<RunOff> runOffs;
    // The step's bracket [a_k, b_k], as device abscissas within the plot.
    std::optional<Span> band;
    // ITP's projection interval [x½ − r, x½ + r] of the step, where its
    // point was pulled towards the midpoint, and the midpoint x½ itself.
    std::optional<Span> projection;
    std::optional<double> midpoint;
    std::vector<SceneLine> chords;  // none for bisection
    // The ends of the step's own chord, where in view: on the curve, but
    // a repair's kept end at its scaled value, off the curve.
    std::vector<PointD> chordEnds;
    std::vector<SceneLine> markers;  // from the x axis to the curve at each new point
    std::optional<PointD> newPoint;  // (x_k, 0), when in view
    std::optional<PointD> newValue;  // (x_k, f(x_k)), when in view
    std::optional<double> xAxis;     // device y of the value 0
    std::optional<double> yAxis;     // device x of the abscissa 0
    std::vector<SceneTick> xTicks;
    std::vector<SceneTick> yTicks;
    std::vector<SceneMark> marks;
    std::vector<SceneEnd> ends;  // of the step's bracket, where in view
    std::optional<MovedEnd> moved;
    std::optional<ScaledValue> scaled;
    // Every text painted with the scene, filled by the painter.
    std::vector<SceneText> texts;
};

struct SceneSize {
    DeviceRect plot;     // the plot's rectangle
    int columns = 0;     // samples of the curve across it, one per device pixel
    int xTickCount = 0;  // at most this many ticks on each axis
    int yTickCount = 0;
    // The device width of an abscissa's label, when the labels must not
    // touch: fewer ticks are taken until each label has `xLabelGap` to
    // spare on either side.
    std::function<double(const std::string&)> xLabelWidth;
    double xLabelGap = 0;
    // How far a dropped point of the curve may lie from the line drawn
    // instead, in device units; 0 keeps every sample.
    double flatness = 0;
};

// The scene of step `step` (0 for the interval before the first step) of
// `run`. The view's values come from `state`; in the modes that choose
// them, the value range is that of the curve's samples over the view's
// abscissas (its bulk, when a pole would flatten it).
ShowScene buildScene(const RunView& run, int step, const ViewState& state, const SceneSize& size);

}  // namespace kalmerostin
