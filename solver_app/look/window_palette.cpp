/*
 * Builds the palette for a scheme: a fixed one for high contrast, otherwise the desktop's with its
 * weak pairs corrected. Each pair is first made opaque, since contrast is measured on the colour
 * as seen, then readableOn moves one side of it in small steps until the ratio is reached.
 * Warnings get their red by the same route.
 */
#include "window_palette.h"

#include <algorithm>

namespace kalmerostin {

namespace {

// Expects `t` from 0 to 1, which keeps the sum positive, so adding 0.5 and truncating rounds to
// the nearest: 176 towards 0 at 0.02 gives 172.98, hence 172.
QColor mixed(const QColor& from, const QColor& to, double t) {
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// A colour drawn with alpha, as it shows over `ground`.
QColor opaqueOver(const QColor& colour, const QColor& ground) {
    // Going through rgb() drops the alpha, which serves as the mixing share instead.
    return colour.alpha() == 255 ? colour : mixed(ground, QColor(colour.rgb()), colour.alphaF());
}

QPalette highContrastPalette() {
    QPalette p(Qt::black, Qt::white);
    const QColor black(0, 0, 0), white(255, 255, 255);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, white);
        p.setColor(group, QPalette::WindowText, black);
        p.setColor(group, QPalette::Base, white);
        p.setColor(group, QPalette::AlternateBase, QColor(238, 238, 238));
        p.setColor(group, QPalette::Text, black);
        p.setColor(group, QPalette::Button, white);
        p.setColor(group, QPalette::ButtonText, black);
        p.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 170));
        p.setColor(group, QPalette::LinkVisited, QColor(85, 0, 119));
        p.setColor(group, QPalette::PlaceholderText, QColor(80, 80, 80));
        p.setColor(group, QPalette::ToolTipBase, white);
        p.setColor(group, QPalette::ToolTipText, black);
        // The frames of the controls, which the style draws in these.
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(200, 200, 200));
        p.setColor(group, QPalette::Mid, QColor(64, 64, 64));
        p.setColor(group, QPalette::Dark, black);
        p.setColor(group, QPalette::Shadow, black);
    }
    // A control that cannot be used needs no contrast, but is still read.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(100, 100, 100));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, white);
    p.setColor(QPalette::Disabled, QPalette::Base, white);
    p.setColor(QPalette::Disabled, QPalette::Button, white);
    return p;
}

}  // namespace

QColor readableOn(const QColor& colour, const QColor& ground, double least) {
    if (contrastRatio(colour, ground) >= least) return colour;
    const QColor black(0, 0, 0), white(255, 255, 255);
    const QColor towards = contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
    // Steps of 2% from the colour itself, so the first one that passes keeps most of the hue; step
    // 50 is `towards` itself.
    for (int i = 1; i <= 50; ++i) {
        const QColor c = mixed(colour, towards, i / 50.0);
        if (contrastRatio(c, ground) >= least) return c;
    }
    // Reached only when even black or white falls short. That cannot happen at the default 4.5:
    // the worst ground, of luminance about 0.18, still stands about 4.58:1 from both. A larger
    // `least` may be missed.
    return towards;
}

QString warningStyle(const QPalette& palette) {
    const QColor red = readableOn(QColor(176, 0, 0), palette.color(QPalette::Active, QPalette::Window));
    return QStringLiteral("color: %1; font-weight: bold").arg(red.name());
}

QPalette schemePalette(const QPalette& desktop, ShowScheme scheme) {
    if (scheme == ShowScheme::HighContrast) return highContrastPalette();
    QPalette p = desktop;
    // Disabled colours stay as the desktop gives them.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const PaletteTextPair& pair : paletteTextPairs) {
            const QColor ground = p.color(group, pair.ground);
            // Read from `p`, not from `desktop`: Text comes up twice, and its check against
            // AlternateBase must start from the colour already fitted to Base.
            const QColor text = opaqueOver(p.color(group, pair.text), ground);
            // A selection is a ground: it darkens under its white text, as
            // the desktop's other colours stay.
            if (pair.text == QPalette::HighlightedText) {
                // The arguments are swapped, so the ground moves away from the text. Under white
                // text black is the further end, 21:1 against 1:1, and the selection darkens.
                p.setColor(group, pair.ground, readableOn(ground, text));
            } else {
                p.setColor(group, pair.text, readableOn(text, ground));
            }
        }
    }
    return p;
}

}  // namespace kalmerostin
