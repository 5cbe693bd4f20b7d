#pragma once
// "Własna funkcja": asks for the expression of an own function. The
// expressions used before are offered in its combo box, newest first. OK
// hands the text to `accept`, which adds the function or gives the reason
// it is no expression: then a message box says so, the cursor goes to the
// fault and the dialog stays open.

#include <QDialog>

#include <functional>
#include <optional>

#include "expression.h"

class QComboBox;

namespace kalmerostin {

class OwnFunctionDialog : public QDialog {
    Q_OBJECT

public:
    using Accept = std::function<std::optional<ExpressionError>(const QString& text)>;

    OwnFunctionDialog(const QStringList& remembered, Accept accept, QWidget* parent);

    QComboBox* expressionBox() const { return expression_; }
    // The text as typed.
    QString expression() const;

public slots:
    void accept() override;

private:
    QComboBox* expression_ = nullptr;
    Accept accept_;
};

// The index in a QString of the character `characters` code points from its start.
int utf16Index(const QString& text, std::size_t characters);

}  // namespace kalmerostin
