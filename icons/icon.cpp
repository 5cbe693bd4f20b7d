#include "icon.h"

#include <QCoreApplication>
#include <QString>

#include "icon_sizes.h"

namespace {

QIcon* loaded = nullptr;

void dropLoaded() {
    delete loaded;
    loaded = nullptr;
}

}  // namespace

QIcon kalmerostinIcon()
{
    // Adding a size decodes its PNG at once, all seven of them, and a start
    // asks for the icon two or three times (the application, its dialog, a
    // label): the icon is made once per application object and dropped with
    // it, since a QIcon must not outlive the application object.
    if (loaded == nullptr) {
        loaded = new QIcon;
        for (int size : kalmerostinIconSizes)
            loaded->addFile(QStringLiteral(":/icons/kalmerostin-%1.png").arg(size), QSize(size, size));
        qAddPostRoutine(dropLoaded);
    }
    return *loaded;
}
