#include "desktop_contrast.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include "colour_scheme.h"

namespace kalmerostin {

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString contrastKey = QStringLiteral("contrast");

// The answer may come later than the first windows; it is still taken, so
// a portal started on demand by the bus has time to start.
constexpr int answerTimeoutMs = 10000;

// A desktop session gives its bus by address or at the runtime folder's
// "bus". Without either the bus library would launch a bus of its own for
// the program, on which no portal runs, and leave it running after.
bool sessionBusGiven() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
}

// The value of a setting: ReadOne gives it in one variant, the older Read
// in two.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

// 1 is higher contrast; 0 and any value the portal may add later are not.
bool meansHigh(const QVariant& value) {
    bool ok = false;
    return unwrapped(value).toUInt(&ok) == 1 && ok;
}

}  // namespace

DesktopContrast::DesktopContrast(QObject* parent) : QObject(parent) {
    QDBusConnection bus = sessionBusGiven() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(this, &DesktopContrast::settled, Qt::QueuedConnection);
        return;
    }
    // The signal's slot is found by its parameters' names, known to Qt's
    // meta-types only once registered.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    ask(QStringLiteral("ReadOne"));
}

void DesktopContrast::ask(const QString& method) {
    QDBusMessage question = QDBusMessage::createMethodCall(service, path, interface, method);
    question << appearance << contrastKey;
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question, answerTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) { answered(finished, method); });
}

void DesktopContrast::answered(QDBusPendingCallWatcher* call, const QString& method) {
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        // A portal older than version 2 of the interface has only Read.
        if (reply.error().type() == QDBusError::UnknownMethod && method == QLatin1String("ReadOne")) {
            ask(QStringLiteral("Read"));
            return;
        }
    } else if (!changeHeard_) {
        followDesktopContrast(meansHigh(reply.argumentAt(0)));
    }
    emit settled();
}

void DesktopContrast::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != appearance || key != contrastKey) return;
    changeHeard_ = true;
    followDesktopContrast(meansHigh(value.variant()));
}

}  // namespace kalmerostin
