#pragma once
// The launcher's only window: a short description of the project and a
// combo box of screen modes; "&Uruchom" or Enter starts the main program's
// build for the chosen mode and leaves the launcher open. No mode chosen
// and a build that cannot be started are each reported in a message box;
// Escape closes the launcher.

#include <QDialog>
#include <QString>

class QComboBox;
class QKeyEvent;
class QPushButton;

namespace kalmerostin::launcher {

class CLauncherDialog : public QDialog {
    Q_OBJECT

public:
    // baseDir is the folder whose ScreenMode/ holds the builds: the
    // launcher's own folder in the program, a temporary one in the tests.
    explicit CLauncherDialog(QString baseDir, QWidget* parent = nullptr);

    // Reads the combo box into modeText (true), or selects the first item
    // that begins with modeText, ignoring case (false).
    void updateData(bool saveAndValidate);

    QString modeText;  // the chosen mode's label; empty when none is chosen

public slots:
    void onRun();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOutFromTemplate();

    QString baseDir_;
    QComboBox* modeCombo_ = nullptr;
    QPushButton* runButton_ = nullptr;
};

}  // namespace kalmerostin::launcher
