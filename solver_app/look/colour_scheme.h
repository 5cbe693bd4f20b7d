#pragma once
// The program's one colour scheme: the plain colours, or the high-contrast
// ones of darker colours and thicker lines. Every window beside the dialog
// paints in it; a choice in any of their menus is in force in all of them
// at once and is remembered; until one is made, the desktop's wish holds.
// The dialog itself keeps its own colours in both.

#include <QColor>
#include <QObject>

namespace kalmerostin {

enum class ShowScheme { Default, HighContrast };

// The scheme in force now; setting another tells schemeChanges().
void setShowScheme(ShowScheme scheme);
ShowScheme showScheme();
inline bool highContrast() { return showScheme() == ShowScheme::HighContrast; }

// A desktop in a high-contrast theme says so in the GTK theme's name, which
// Qt's own platform theme reads too.
bool desktopAsksHighContrast();
// Puts in force the scheme last chosen, or the desktop's when none was.
void useRememberedScheme();
// A person's choice in a window's menu: in force everywhere, and remembered.
void chooseScheme(ShowScheme scheme);

// Says when the scheme changes, so that every open window repaints.
class SchemeChanges : public QObject {
    Q_OBJECT

signals:
    void changed();
};
SchemeChanges& schemeChanges();

// The contrast ratio of two opaque colours, 1 to 21 (WCAG 2).
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace kalmerostin
