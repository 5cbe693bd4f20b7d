/*
 * Keeps the scheme in force in one variable and announces each change through one shared signal
 * object. A stored or desktop scheme is put in force without being written back, while a menu
 * choice is put in force and then stored. The contrast measure works on colours alone.
 */
#include "colour_scheme.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <cmath>

#include "program_settings.h"

namespace kalmerostin {

namespace {

ShowScheme scheme = ShowScheme::Default;

// The key the presentation has always kept the choice under.
const QString chosenKey = QStringLiteral("show/highContrast");

// The relative luminance of sRGB colour `c`.
double luminance(const QColor& c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

void setShowScheme(ShowScheme which) {
    if (which == scheme) return;
    scheme = which;
    emit schemeChanges().changed();
}

ShowScheme showScheme() { return scheme; }

bool desktopAsksHighContrast() {
    return qEnvironmentVariable("GTK_THEME").contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive);
}

void useRememberedScheme() {
    const QVariant chosen = readSetting(chosenKey);
    // A stored false is a choice too, and overrules a high-contrast desktop.
    const bool high = chosen.isValid() ? chosen.toBool() : desktopAsksHighContrast();
    setShowScheme(high ? ShowScheme::HighContrast : ShowScheme::Default);
}

void chooseScheme(ShowScheme which) {
    // Choosing what already holds writes nothing, so a scheme taken from the desktop is not
    // recorded as a choice.
    if (which == scheme) return;
    setShowScheme(which);
    writeSetting(chosenKey, which == ShowScheme::HighContrast);
}

SchemeChanges& schemeChanges() {
    static SchemeChanges changes;
    return changes;
}

double contrastRatio(const QColor& a, const QColor& b) {
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace kalmerostin
