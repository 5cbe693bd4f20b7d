#include "function_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <utility>

namespace kalmerostin {

FunctionBox::FunctionBox(QWidget* parent) : QComboBox(parent) {
    insertSeparator(0);
    addItem(QString());
    translateOwnEntry();
    connect(this, &QComboBox::currentIndexChanged, this, &FunctionBox::keepToFunctions);
    setCurrentIndex(-1);
}

void FunctionBox::translateOwnEntry() { setItemText(count() - 1, tr("Własna funkcja...")); }

void FunctionBox::addFunction(const QString& label) { insertItem(functionCount(), label); }

void FunctionBox::showPopup() {
    // The list exists once it is first shown. Filters run newest first, so
    // ours sees a choice before the list acts on it.
    if (!watchingList_) {
        view()->installEventFilter(this);
        view()->viewport()->installEventFilter(this);
        watchingList_ = true;
    }
    choosingOwnEntry_ = false;
    QComboBox::showPopup();
}

bool FunctionBox::eventFilter(QObject* watched, QEvent* event) {
    if (watchingList_ && (watched == view() || watched == view()->viewport())) {
        // The list takes Enter as it is offered as a shortcut, before the
        // key press itself.
        const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        const bool chooses = event->type() == QEvent::MouseButtonRelease ||
                             (key && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
        // The list chooses the row it has current, whichever way.
        if (chooses) choosingOwnEntry_ = view()->currentIndex().row() == count() - 1;
    }
    return QComboBox::eventFilter(watched, event);
}

void FunctionBox::keyPressEvent(QKeyEvent* event) {
    // The toolkit takes the box's last entry, which would be refused and
    // leave the choice where it was.
    if ((event->key() == Qt::Key_End || event->key() == Qt::Key_PageDown) && event->modifiers() == Qt::NoModifier &&
        functionCount() > 0) {
        setCurrentIndex(functionCount() - 1);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void FunctionBox::keepToFunctions(int index) {
    if (index < functionCount()) {
        previous_ = index;
        return;
    }
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(previous_);
    }
    if (std::exchange(choosingOwnEntry_, false)) {
        QMetaObject::invokeMethod(this, &FunctionBox::ownEntryChosen, Qt::QueuedConnection);
    }
}

}  // namespace kalmerostin
