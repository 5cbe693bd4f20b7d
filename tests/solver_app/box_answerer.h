#pragma once
// Answers the message boxes the main dialog opens during a test, as a
// person at the screen would, and remembers what each one said and what the
// list of steps showed behind it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <utility>
#include <vector>

#include "iteration_list.h"
#include "solver_dialog.h"

namespace kalmerostin::test {

inline QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    bool ownedByDialog;
    QMessageBox::StandardButtons standardButtons;
    int rowsBehind;  // what the list showed while the box was open
    int selectedRowBehind;
    QStringList buttons;  // as labelled, without mnemonics
};

// Answers every message box that opens while it lives with the button
// labelled `answer` ("OK" unless told), or with the Escape key when the
// answer is "Escape". A box without that button is rejected: the test
// then fails on what was remembered instead of waiting on the box.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(CSolverDialog* dialog, QString answer = QStringLiteral("OK"))
        : dialog_(dialog), answer_(std::move(answer)) {
        poll();
    }

    std::vector<ShownBox> boxes;

private:
    // From a timer, so that it also runs inside the event loop of the very
    // box it answers.
    void poll() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            const IterationList* list = dialog_->controls().iterationList;
            ShownBox shown{box->windowTitle(),     box->text(),   box->icon(),        box->parentWidget() == dialog_,
                           box->standardButtons(), list->count(), list->currentRow(), {}};
            QAbstractButton* press = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                shown.buttons << withoutMnemonic(b->text());
                if (withoutMnemonic(b->text()) == answer_) press = b;
            }
            boxes.push_back(shown);
            if (answer_ == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (press) {
                press->click();
            } else {
                box->reject();
            }
        }
        QTimer::singleShot(1, this, &BoxAnswerer::poll);
    }

    CSolverDialog* dialog_;
    QString answer_;
};

}  // namespace kalmerostin::test
