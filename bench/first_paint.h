#pragma once
// Ends the process as soon as a window has painted its first frame: the
// end of a start-up as a user sees it. The exit is queued from the first
// paint event, so it runs once the whole frame, children included, has been
// painted and flushed. Used alike by both programs whose start-up is
// compared, so the measure is the same on both sides.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdlib>

namespace kalmerostin::bench {

class ExitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            // No teardown: start-up ends here, and what a clean exit costs
            // is not part of it.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool queued_ = false;
};

}  // namespace kalmerostin::bench
