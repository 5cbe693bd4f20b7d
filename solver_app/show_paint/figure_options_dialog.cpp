/*
 * Lets the reader choose a figure's pixel size and text scale, and hands the choice back as
 * FigureOptions. The constructor fills the boxes from the initial choice, and sizeChosen enables
 * the typed field just while its item is selected. options() reads size and scale straight from
 * the boxes, but takes the typed size from chosen_, which changes only once accept() has parsed
 * the field. figurePixels turns the choice into pixels, given the window's size.
 */
#include "figure_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "show_figure.h"

namespace kalmerostin {

namespace {

// Window and Typed have no pixels of their own and give an invalid QSize; figurePixels answers
// both before it calls here.
QSize presetSize(FigureOptions::Size size) {
    switch (size) {
        case FigureOptions::Size::Hd: return {1280, 720};
        case FigureOptions::Size::FullHd: return {1920, 1080};
        case FigureOptions::Size::Uhd: return {3840, 2160};
        case FigureOptions::Size::Window:
        case FigureOptions::Size::Typed: break;
    }
    return {};
}

QString sizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

QString percent(double scale) { return QStringLiteral("%1 %").arg(std::lround(scale * 100)); }

// The order must be that of the enum and of the combo box's items: the constructor and sizeChosen
// cast an enum value to an item's index, options() looks an index up here, and the item texts are
// set by number.
constexpr std::array<FigureOptions::Size, 5> sizes = {FigureOptions::Size::Window, FigureOptions::Size::Hd,
                                                      FigureOptions::Size::FullHd, FigureOptions::Size::Uhd,
                                                      FigureOptions::Size::Typed};

}  // namespace

QSize figurePixels(const FigureOptions& options, QSize window) {
    switch (options.size) {
        case FigureOptions::Size::Window: return window;
        case FigureOptions::Size::Typed: return options.typed;
        default: return presetSize(options.size);
    }
}

FigureOptionsDialog::FigureOptionsDialog(const FigureOptions& initial, QSize window, double windowScale,
                                         QWidget* parent)
    : QDialog(parent), window_(window), windowScale_(windowScale), chosen_(initial) {
    size_ = new QComboBox(this);
    for (std::size_t i = 0; i < sizes.size(); ++i) size_->addItem(QString());
    typed_ = new QLineEdit(sizeText(initial.typed), this);
    scale_ = new QComboBox(this);
    scale_->addItem(QString(), 0.0);
    for (const double s : scales) scale_->addItem(percent(s), s);

    auto* sizeLabel = new QLabel(this);
    sizeLabel->setBuddy(size_);
    typedLabel_ = new QLabel(this);
    typedLabel_->setBuddy(typed_);
    auto* scaleLabel = new QLabel(this);
    scaleLabel->setBuddy(scale_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FigureOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FigureOptionsDialog::reject);

    // Keeps the texts that depend on the language together, so that changeEvent can have them set
    // again. The labels are locals, so their pointers are captured by value; setItemText changes
    // neither the selected item nor any item's data.
    texts_.add([=, this] {
        setWindowTitle(tr("Rysunek"));
        sizeLabel->setText(tr("&Rozmiar:"));
        typedLabel_->setText(tr("&Własny (szerokość x wysokość):"));
        scaleLabel->setText(tr("&Skala tekstu:"));
        size_->setItemText(0, tr("jak okno (%1)").arg(sizeText(window_)));
        size_->setItemText(1, tr("%1 (HD)").arg(sizeText(presetSize(FigureOptions::Size::Hd))));
        size_->setItemText(2, tr("%1 (Full HD)").arg(sizeText(presetSize(FigureOptions::Size::FullHd))));
        size_->setItemText(3, tr("%1 (4K)").arg(sizeText(presetSize(FigureOptions::Size::Uhd))));
        size_->setItemText(4, tr("własny"));
        scale_->setItemText(0, tr("jak w oknie (%1)").arg(percent(windowScale_)));
        size_->setAccessibleName(tr("Rozmiar rysunku"));
        typed_->setAccessibleName(tr("Własny rozmiar rysunku"));
        typed_->setAccessibleDescription(tr("szerokość i wysokość w pikselach, na przykład 1600x900, każda od %1 do %2")
                                             .arg(smallestFigureSide)
                                             .arg(largestFigureSide));
        typed_->setPlaceholderText(tr("na przykład 1600x900"));
        scale_->setAccessibleName(tr("Skala tekstu rysunku"));
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));
    });

    size_->setCurrentIndex(static_cast<int>(initial.size));
    // A scale that is not on offer, such as 1.1, gives -1 and falls back to the window's item.
    const int scaleIndex = scale_->findData(initial.scale);
    scale_->setCurrentIndex(scaleIndex < 0 ? 0 : scaleIndex);
    connect(size_, &QComboBox::currentIndexChanged, this, &FigureOptionsDialog::sizeChosen);
    // The signal is connected after the index was set, so the field's first state is set by hand.
    sizeChosen();

    auto* form = new QFormLayout;
    form->addRow(sizeLabel, size_);
    form->addRow(typedLabel_, typed_);
    form->addRow(scaleLabel, scale_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint, so it follows the length of the texts in another language.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    size_->setFocus();
}

void FigureOptionsDialog::sizeChosen() {
    const bool typed = size_->currentIndex() == static_cast<int>(FigureOptions::Size::Typed);
    typed_->setEnabled(typed);
    typedLabel_->setEnabled(typed);
}

FigureOptions FigureOptionsDialog::options() const {
    // Starting from chosen_ keeps the last typed size that was read; text in the field that is not
    // yet accepted does not show here.
    FigureOptions o = chosen_;
    o.size = sizes[static_cast<std::size_t>(std::max(0, size_->currentIndex()))];
    o.scale = scale_->currentData().toDouble();
    return o;
}

// The field is parsed only while its item is selected, so unreadable text left in it does not
// block a preset, and the earlier typed size stays.
void FigureOptionsDialog::accept() {
    FigureOptions o = options();
    if (o.size == FigureOptions::Size::Typed) {
        const QString text = typed_->text();
        const std::optional<QSize> read = parseFigureSize(text.toStdString());
        if (!read) {
            QMessageBox box(QMessageBox::Warning, tr("Rysunek"),
                            tr("„%1” nie jest rozmiarem rysunku. Wpisz szerokość i wysokość w pikselach, "
                               "na przykład 1600x900, każdą od %2 do %3.")
                                .arg(text)
                                .arg(smallestFigureSide)
                                .arg(largestFigureSide),
                            QMessageBox::Ok, this);
            // The message quotes what was typed, and Qt could otherwise take tags in it for
            // formatting.
            box.setTextFormat(Qt::PlainText);
            box.exec();
            activateWindow();
            typed_->setFocus(Qt::OtherFocusReason);
            typed_->selectAll();
            return;
        }
        o.typed = *read;
    }
    // Stored before QDialog::accept, which closes the dialog and signals acceptance: a caller
    // reading options() then must find the new typed size.
    chosen_ = o;
    QDialog::accept();
}

void FigureOptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) texts_.retranslate();
    QDialog::changeEvent(event);
}

}  // namespace kalmerostin
