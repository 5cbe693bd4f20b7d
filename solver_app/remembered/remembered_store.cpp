#include "remembered_store.h"

#include <QSettings>

#include <string>
#include <vector>

#include "kalmerostin_identity.h"
#include "remembered_expressions.h"

namespace kalmerostin {

namespace {

// Not the application's names: the list belongs to the program, whatever a
// build calls itself.
QSettings settings() { return QSettings(QString::fromUtf8(identity::organisation), QString::fromUtf8(identity::name)); }

const QString key = QStringLiteral("ownFunctions/expressions");

}  // namespace

QStringList rememberedExpressions() {
    QStringList list = settings().value(key).toStringList();
    // A hand-edited file may hold more than we keep.
    if (list.size() > static_cast<qsizetype>(rememberedExpressionCount)) list.resize(rememberedExpressionCount);
    return list;
}

void rememberExpressionUsed(const QString& text) {
    std::vector<std::string> list;
    for (const QString& s : rememberedExpressions()) list.push_back(s.toStdString());
    QStringList updated;
    for (const std::string& s : rememberExpression(std::move(list), text.toStdString())) {
        updated << QString::fromStdString(s);
    }
    QSettings s = settings();
    s.setValue(key, updated);
}

}  // namespace kalmerostin
