#pragma once
// The help: a short page in the interface language on the workflow, the controls, the
// number format, the messages and the method, kept in the program's
// resources. Not modal: the dialog stays usable beside it, and opening the
// help again brings the same window forward.

#include <QDialog>

#include "screen_modes.h"

class QTextBrowser;

namespace kalmerostin {

class TextZoom;

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // The page in the resources, in the interface language.
    static constexpr const char* pageUrl = QT_TR_NOOP("qrc:/help/pomoc.html");

    HelpWindow(const ScreenMode& mode, QWidget* parent);

    QTextBrowser* browser() const { return browser_; }
    TextZoom* textZoom() const { return zoom_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
    TextZoom* zoom_ = nullptr;
};

}  // namespace kalmerostin
