#include "icon.h"

#include <QString>

#include "icon_sizes.h"

QIcon kalmerostinIcon()
{
    // Not cached in a static: a QIcon must not outlive the application object.
    QIcon icon;
    for (int size : kalmerostinIconSizes)
        icon.addFile(QStringLiteral(":/icons/kalmerostin-%1.png").arg(size), QSize(size, size));
    return icon;
}
