#include "help_window.h"

#include <QEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "dialog_layout.h"
#include "text_zoom.h"
#include "window_look.h"

namespace kalmerostin {

HelpWindow::HelpWindow(const ScreenMode& mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Kalmerostin – pomoc"));
    setFont(dialogFont(mode));

    browser_ = new QTextBrowser(this);
    browser_->setAccessibleName(tr("Pomoc"));
    browser_->setSource(QUrl(tr(pageUrl)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    // Sized with the build's dialog, which fits the build's screen: as tall
    // as the dialog, a little narrower, so both can be seen at once.
    const PixelRect client = clientArea(mode);
    resize(client.width * 3 / 4, client.height);
    zoom_ = new TextZoom(*this, QStringLiteral("help/scale"));
    new WindowLook(*this);
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Kalmerostin – pomoc"));
        browser_->setAccessibleName(tr("Pomoc"));
        browser_->setSource(QUrl(tr(pageUrl)));
    }
    QDialog::changeEvent(event);
}

}  // namespace kalmerostin
