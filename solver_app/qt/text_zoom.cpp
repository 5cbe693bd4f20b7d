#include "text_zoom.h"

#include "desktop_font.h"
#include "program_settings.h"

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kalmerostin {

namespace {

constexpr double smallest = 1;
constexpr double largest = 4;
constexpr std::array<double, 9> steps = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};

}  // namespace

TextZoom::TextZoom(QWidget& window, QString key, std::function<void(double)> apply)
    : QObject(&window), window_(window), key_(std::move(key)), apply_(std::move(apply)) {
    // A font of the window's own (the help's, the build's) grows with the
    // desktop's; any other is the desktop's, as it is now.
    if (window.testAttribute(Qt::WA_SetFont)) own_ = window.font();
    // Keys alone, in no menu: the actions need no text of their own.
    const auto add = [&](const QList<QKeySequence>& keys, int direction) {
        auto* action = new QAction(&window);
        QList<QKeySequence> distinct;
        // The platform's zoom key is often one of ours: twice in one
        // action it would be ambiguous, and neither would act.
        for (const QKeySequence& k : keys) {
            if (!k.isEmpty() && !distinct.contains(k)) distinct.append(k);
        }
        action->setShortcuts(distinct);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, direction] { step(direction); });
        window.addAction(action);
    };
    add({QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus}, 1);
    add({QKeySequence::ZoomOut, Qt::CTRL | Qt::Key_Minus}, -1);
    add({Qt::CTRL | Qt::Key_0}, 0);
    // A wheel over the table or the chart goes to them first: seen here
    // before they scroll.
    qApp->installEventFilter(this);
    scale_ = std::clamp(readSetting(key_, 1.0).toDouble(), smallest, largest);
    if (scale_ != 1 || own_) applyScale();
}

void TextZoom::setScale(double scale) {
    scale = std::clamp(scale, smallest, largest);
    if (scale == scale_) return;
    scale_ = scale;
    writeSetting(key_, scale_);
    applyScale();
}

void TextZoom::step(int direction) {
    if (direction == 0) {
        setScale(1);
    } else if (direction > 0) {
        const auto* up = std::find_if(steps.begin(), steps.end(), [&](double s) { return s > scale_ + 1e-9; });
        setScale(up == steps.end() ? largest : *up);
    } else {
        const auto down = std::find_if(steps.rbegin(), steps.rend(), [&](double s) { return s < scale_ - 1e-9; });
        setScale(down == steps.rend() ? smallest : *down);
    }
}

QFont TextZoom::baseFont() const { return own_ ? desktopScaled(*own_) : QApplication::font(&window_); }

void TextZoom::applyScale() {
    const QFont base = baseFont();
    QFont f = base;
    if (base.pixelSize() > 0) {
        f.setPixelSize(std::max(1, static_cast<int>(base.pixelSize() * scale_ + 0.5)));
    } else {
        f.setPointSizeF(base.pointSizeF() * scale_);
    }
    window_.setFont(f);
    if (apply_) apply_(scale_);
}

bool TextZoom::eventFilter(QObject* watched, QEvent* event) {
    // The desktop's font changed while the window is open.
    if (event->type() == QEvent::ApplicationFontChange && watched == &window_) applyScale();
    if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // A step a notch; a touchpad's small deltas make one each.
            const int delta = wheel->angleDelta().y();
            const int notches = std::max(1, std::abs(delta) / 120);
            for (int i = 0; delta != 0 && i < notches; ++i) step(delta > 0 ? 1 : -1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalmerostin
