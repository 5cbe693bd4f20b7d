/*
 * Keeps one window's palette, menus and high-contrast entry in step with the program's scheme.
 * Scheme changes arrive by signal, the application's palette, font and language changes through an
 * event filter on the window; where colours change, apply() runs before the repaint callback. In
 * the other direction, toggling the entry calls chooseScheme, whose signal comes back to this
 * object as well.
 */
#include "window_look.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>

#include "colour_scheme.h"
#include "window_palette.h"

namespace kalmerostin {

WindowLook::WindowLook(QWidget& window, std::function<void()> repaint)
    : QObject(&window), window_(window), repaint_(std::move(repaint)) {
    window_.installEventFilter(this);
    connect(&schemeChanges(), &SchemeChanges::changed, this, [this] {
        apply();
        if (repaint_) repaint_();
    });
    apply();
}

QAction* WindowLook::highContrastAction() {
    if (!action_) {
        action_ = new QAction(tr("Wysoki kon&trast"), &window_);
        action_->setCheckable(true);
        // Set before the connection is made, so that creating the entry does not call
        // chooseScheme.
        action_->setChecked(highContrast());
        connect(action_, &QAction::toggled, this,
                [](bool on) { chooseScheme(on ? ShowScheme::HighContrast : ShowScheme::Default); });
    }
    return action_;
}

void WindowLook::apply() {
    const QPalette palette = schemePalette(QApplication::palette(), showScheme());
    window_.setPalette(palette);
    // A menu is a window of its own: it takes no palette from its parent.
    for (QMenu* menu : window_.findChildren<QMenu*>()) menu->setPalette(palette);
    if (action_) {
        // Without the blocker, following a scheme change would emit toggled and call chooseScheme
        // again from inside the change.
        const QSignalBlocker quiet(action_);
        action_->setChecked(highContrast());
    }
}

bool WindowLook::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::ApplicationPaletteChange:
                // The setPalette call in apply() sends the window a PaletteChange, not this event,
                // so the filter does not set itself off again.
                apply();
                if (repaint_) repaint_();
                break;
            case QEvent::ApplicationFontChange:
                if (repaint_) repaint_();
                break;
            case QEvent::ChildPolished:
                // A menu made after this: coloured before it first shows.
                if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
                    menu->setPalette(window_.palette());
                break;
            case QEvent::LanguageChange:
                if (action_) action_->setText(tr("Wysoki kon&trast"));
                break;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalmerostin
