#include "about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "dialog_layout.h"
#include "icon.h"

namespace kalmerostin {

namespace {

constexpr int templateWidth = 157;
constexpr int templateHeight = 171;
constexpr int okX = 100, okY = 7, okWidth = 50, okHeight = 14;
constexpr int nameX = 26;  // where the texts beside the icon begin

struct TemplateText {
    const char* text;  // UTF-8
    int x, y, width, height;
    Qt::Alignment alignment;
};

// The template's texts, in its order.
constexpr TemplateText texts[] = {
    // The name and the version may run on up to the OK button: their
    // template widths were made for a narrower font than the desktop's.
    {"KALMEROSTIN", nameX, 7, okX - 2 - nameX, 8, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "wersja 3.03"), nameX, 15, okX - 2 - nameX, 8, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "Program powstał na zaliczenie laboratorium"), 7, 36, 143, 10,
     Qt::AlignHCenter},
    // Credits: the course, the institution, the authors and the year.
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "Metody numeryczne — laboratorium"), 7, 45, 143, 10,
     Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "Pracownia Obliczeń Numerycznych"), 7, 55, 143, 10,
     Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "Wydział Matematyki i Informatyki"), 7, 64, 143, 10,
     Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "Autorzy:"), 7, 92, 143, 10, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "Zespół projektu Kalmerostin"), 7, 101, 143, 8, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "grupa laboratoryjna nr 3"), 7, 110, 143, 8, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("kalmerostin::CAboutDialog", "semestr zimowy"), 7, 119, 143, 10, Qt::AlignHCenter},
    {"2026", 7, 156, 143, 8, Qt::AlignHCenter},
};

// The largest of the icon's own sizes that fits `side` pixels, so the
// picture is never scaled.
QPixmap iconPixmap(const QIcon& icon, int side) {
    QSize best(16, 16);
    for (const QSize& size : icon.availableSizes()) {
        if (size.width() <= side && size.height() <= side && size.width() > best.width()) best = size;
    }
    return icon.pixmap(best);
}

}  // namespace

CAboutDialog::CAboutDialog(const ScreenMode& mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("O projekcie KALMEROSTIN"));
    setFont(dialogFont(mode));
    const PixelRect size = dialogUnitsToPixels(mode, 0, 0, templateWidth, templateHeight);
    setFixedSize(size.width, size.height);

    auto* icon = new QLabel(this);
    placeControl(*icon, mode, 7, 7, 20, 20);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clear of the name beside it, which the template starts inside the
    // icon's own rectangle.
    const PixelRect room = dialogUnitsToPixels(mode, 7, 7, nameX - 7, 20);
    icon->setPixmap(iconPixmap(kalmerostinIcon(), std::min(room.width, room.height) - 2));

    // The only control that takes the focus; the texts never do.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    placeControl(*ok, mode, okX, okY, okWidth, okHeight);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    for (const TemplateText& t : texts) {
        auto* label = new QLabel(tr(t.text), this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(t.alignment | Qt::AlignTop);
        placeControl(*label, mode, t.x, t.y, t.width, t.height);
    }
    ok->setFocus();
}

}  // namespace kalmerostin
