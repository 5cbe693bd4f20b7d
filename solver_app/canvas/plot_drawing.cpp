/*
 * Keeps an ordered list of the fills and lines a picture still needs, dropping those a later call
 * hides. Both drawing calls test a bounding box against the area, then pass the mark, unclipped,
 * to a common adding step that flags an equal earlier mark and appends the new one. List, flags,
 * map and live count must change together. Flagged entries keep their slots, so stored indices
 * hold until a compaction renumbers them.
 */
#include "plot_drawing.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace kalmerostin {

namespace {

// A rectangle as its edges, one past the last column and row, in 64 bits:
// a rectangle may reach beyond the int range.
struct Box {
    std::int64_t left, top, right, bottom;
    bool empty() const { return left >= right || top >= bottom; }
    bool inside(const Box& other) const {
        return left >= other.left && top >= other.top && right <= other.right && bottom <= other.bottom;
    }
};

Box boxOf(const PixelRect& r) {
    return {r.left, r.top, std::int64_t{r.left} + r.width, std::int64_t{r.top} + r.height};
}

// Boxes that do not meet come out with edges reversed, which empty() catches: columns 0 to 5 and 8
// to 10 give left 8, right 5.
Box intersection(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Every pixel a line may paint lies in the box of its two ends; a line with
// no length paints none.
Box boxOf(const LineSegment& l) {
    if (l.from == l.to) return {0, 0, 0, 0};
    return {std::min(l.from.column, l.to.column), std::min(l.from.row, l.to.row),
            std::int64_t{std::max(l.from.column, l.to.column)} + 1, std::int64_t{std::max(l.from.row, l.to.row)} + 1};
}

Box boxOf(const PlotMark& mark) { return mark.filled ? boxOf(mark.rect) : boxOf(mark.line); }

}  // namespace

std::size_t PlotDrawing::Hash::operator()(const PlotMark& m) const {
    std::size_t h = m.filled;
    auto mix = [&h](std::int64_t v) { h = h * 1000003u ^ std::hash<std::int64_t>{}(v); };
    if (m.filled) {
        mix(m.rect.left), mix(m.rect.top), mix(m.rect.width), mix(m.rect.height);
    } else {
        mix(m.line.from.column), mix(m.line.from.row), mix(m.line.to.column), mix(m.line.to.row);
    }
    mix(m.colour.red << 16 | m.colour.green << 8 | m.colour.blue);
    return h;
}

void PlotDrawing::fillRect(const PixelRect& rect, Rgb colour) {
    const Box area = boxOf(area_);
    const Box painted = intersection(boxOf(rect), area);
    if (painted.empty()) return;
    for (std::size_t i = 0; i < made_.size(); ++i) {
        if (replaced_[i]) continue;
        // Clipped before comparing, so a line running off the area still counts as covered by a
        // fill of the whole area.
        const Box shown = intersection(boxOf(made_[i]), area);
        if (shown.inside(painted)) {
            replaced_[i] = true;
            // Left in the map, this entry would make a later equal mark lower live_ a second time.
            latest_.erase(made_[i]);
            --live_;
        }
    }
    add({true, rect, {}, colour});
}

void PlotDrawing::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    const LineSegment line{from, to};
    if (intersection(boxOf(line), boxOf(area_)).empty()) return;
    add({false, {}, line, colour});
}

void PlotDrawing::add(const PlotMark& mark) {
    if (const auto it = latest_.find(mark); it != latest_.end()) {
        replaced_[it->second] = true;
        --live_;
    }
    latest_[mark] = made_.size();
    made_.push_back(mark);
    replaced_.push_back(false);
    ++live_;
    // The replaced ones never outnumber the live ones for long.
    if (made_.size() > 2 * live_ + 64) compact();
}

// Slides live marks down in order; kept never passes i, so no unread entry is overwritten. live_
// already equals the final kept. With 10 live marks, the 85th entry triggers this (85 > 2 * 10 +
// 64).
void PlotDrawing::compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < made_.size(); ++i) {
        if (replaced_[i]) continue;
        made_[kept] = made_[i];
        latest_[made_[kept]] = kept;
        ++kept;
    }
    made_.resize(kept);
    replaced_.assign(kept, false);
}

std::vector<PlotMark> PlotDrawing::marks() const {
    std::vector<PlotMark> live;
    live.reserve(live_);
    for (std::size_t i = 0; i < made_.size(); ++i) {
        if (!replaced_[i]) live.push_back(made_[i]);
    }
    return live;
}

}  // namespace kalmerostin
