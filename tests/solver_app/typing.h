#pragma once
// Types into an edit as a person replacing its text would: everything
// selected first, then the keys.

#include <QLineEdit>
#include <QString>
#include <QtTest>

namespace kalmerostin::test {

inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace kalmerostin::test
