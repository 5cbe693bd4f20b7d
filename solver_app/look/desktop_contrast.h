#pragma once
// The desktop's wish for higher contrast, as the settings portal of the
// desktop (org.freedesktop.portal.Settings, key "contrast" of
// "org.freedesktop.appearance") tells it: asked once without waiting, so
// that a missing or slow portal never holds up the start, and followed
// when the desktop changes it. Each answer goes to followDesktopContrast.

#include <QDBusVariant>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace kalmerostin {

class DesktopContrast : public QObject {
    Q_OBJECT

public:
    // Asks the portal now and listens to it until destroyed. Nothing
    // happens without a session bus, or without a portal on it.
    explicit DesktopContrast(QObject* parent = nullptr);

signals:
    // The first question is settled: answered, refused, or unheard of.
    void settled();

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void ask(const QString& method);
    void answered(QDBusPendingCallWatcher* call, const QString& method);

    // Once the portal has told a change, an answer to the first question
    // is older than what it said.
    bool changeHeard_ = false;
};

}  // namespace kalmerostin
