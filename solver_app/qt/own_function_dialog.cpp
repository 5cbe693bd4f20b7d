#include "own_function_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>
#include <utility>

#include "window_look.h"

namespace kalmerostin {

int utf16Index(const QString& text, std::size_t characters) {
    int i = 0;
    for (; i < text.size() && characters > 0; --characters) {
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    }
    return i;
}

OwnFunctionDialog::OwnFunctionDialog(const QStringList& remembered, Accept accept, QWidget* parent)
    : QDialog(parent), accept_(std::move(accept)) {
    setWindowTitle(tr("Własna funkcja"));
    // A window does not inherit the font of the window it belongs to: the
    // build's font, as the main dialog has it.
    if (parent) setFont(parent->font());

    auto* label = new QLabel(QStringLiteral("f(x) ="), this);
    expression_ = new QComboBox(this);
    expression_->setEditable(true);
    expression_->setAccessibleName(tr("Wyrażenie f(x)"));
    expression_->lineEdit()->setAccessibleName(tr("Wyrażenie f(x)"));
    // Enter confirms the dialog; it must not also add the text to the list.
    expression_->setInsertPolicy(QComboBox::NoInsert);
    expression_->addItems(remembered);
    expression_->setCurrentIndex(-1);
    // Never cut what is typed or pasted: a text over the limit is refused
    // with the reason, at the first character too many.
    expression_->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    expression_->lineEdit()->setPlaceholderText(tr("na przykład x^3-2*x-5"));
    // Room for a typical expression; a longer one scrolls.
    expression_->setMinimumContentsLength(32);
    expression_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    label->setBuddy(expression_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnFunctionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OwnFunctionDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(expression_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    expression_->setFocus();
    // The build's font, but readable colours: the example in the empty
    // field is Qt's half-transparent black, 4.0:1.
    new WindowLook(*this);
}

QString OwnFunctionDialog::expression() const { return expression_->currentText(); }

void OwnFunctionDialog::accept() {
    const QString text = expression();
    const std::optional<ExpressionError> error = accept_(text);
    if (!error) {
        QDialog::accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Błąd w wyrażeniu"), QString::fromStdString(describe(*error)),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Back to the text to mend it, also where no window manager hands the
    // keyboard back from the box.
    activateWindow();
    QLineEdit* edit = expression_->lineEdit();
    edit->setFocus(Qt::OtherFocusReason);
    edit->deselect();
    edit->setCursorPosition(utf16Index(text, error->position));
}

}  // namespace kalmerostin
