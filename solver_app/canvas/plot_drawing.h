#pragma once
// What the plot area shows, as the drawing calls that made it rather than
// as pixels: the plot can then be drawn again at any size, as vectors on a
// printed page, line for line what the window shows. Bounded by what can
// be seen: a call repeated (the axes and the curve of a second "Zatwierdź"
// on the same interval, the chord of a bracket that no longer moves) keeps
// only its latest place in the order, and a fill forgets what it covers.
// Both are exact: what the repeat or the fill paints hides the pixels of
// what it replaces.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "pixel.h"

namespace kalmerostin {

struct PlotMark {
    bool filled = false;  // a solid rectangle, else a line
    PixelRect rect;       // the rectangle filled
    LineSegment line;     // the line drawn: its `from` pixel painted, its `to` pixel not
    Rgb colour;
    friend bool operator==(const PlotMark&, const PlotMark&) = default;
};

class PlotDrawing {
public:
    // The drawing of a picture covering `area`, which clips it: a call
    // that paints nothing there is not kept.
    explicit PlotDrawing(const PixelRect& area) : area_(area) {}

    void fillRect(const PixelRect& rect, Rgb colour);
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour);

    // The calls to repeat, in order, to paint the picture again.
    std::vector<PlotMark> marks() const;
    std::size_t size() const { return live_; }

private:
    struct Hash {
        std::size_t operator()(const PlotMark& mark) const;
    };
    void add(const PlotMark& mark);
    void compact();

    PixelRect area_;
    std::vector<PlotMark> made_;  // in order, with the replaced ones still among them
    std::vector<bool> replaced_;
    std::unordered_map<PlotMark, std::size_t, Hash> latest_;  // where in made_ each live mark stands
    std::size_t live_ = 0;
};

}  // namespace kalmerostin
