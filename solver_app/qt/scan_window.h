#pragma once
// The window "Znajdź zera": what the last scan of the dialog found, in order
// of x, one finding a row (a zero, a touching zero or a pole, where it is
// and its bracket), and below them what the scan left out: where the
// function has no value, where it jumps over zero, where single precision
// cannot resolve it. Choosing a row (a double click, Enter or "Wybierz")
// hands the finding to the dialog, which applies a zero's bracket. Not
// modal: the dialog stays in use while it is open.

#include <QDialog>

#include "retranslated.h"
#include "solver_session.h"

class QLabel;
class QScrollArea;
class QListWidget;
class QPushButton;

namespace kalmerostin {

class TextZoom;

class ScanWindow : public QDialog {
    Q_OBJECT

public:
    // Owned by `dialog`, over which it stands; shows the last scan of
    // `session`, and follows it.
    ScanWindow(const Session& session, QWidget& dialog);

    QListWidget* list() const { return list_; }
    QLabel* heading() const { return heading_; }
    QLabel* notes() const { return notes_; }
    QPushButton* chooseButton() const { return choose_; }
    // Where it first opens: beside `dialog`, as far as the screen allows.
    void placeBeside(const QWidget& dialog);

public slots:
    // Shows the session's last scan, or that there is none.
    void refresh();

signals:
    // The row of finding `index` was chosen.
    void chosen(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    const Session& session_;
    Session::Subscription subscription_;
    Retranslated texts_;
    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* notes_ = nullptr;
    QScrollArea* notesArea_ = nullptr;  // holds notes_
    QPushButton* choose_ = nullptr;
    TextZoom* zoom_ = nullptr;
};

}  // namespace kalmerostin
