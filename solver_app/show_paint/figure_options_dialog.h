#pragma once
// "Rysunek": the size and the text scale of the figure "Zapisz rysunek..."
// saves, asked before where to save it. The size is the window's, one of
// the screens a lecture is shown on (1280x720, 1920x1080, 3840x2160), or
// one typed as "1600x900", with the sides the batch tool's --figure-size
// allows; the scale is the window's or one of 100 % to 400 %. A typed size
// that cannot be drawn is refused with the reason, and the dialog stays
// open with the text selected to mend it.

#include <QDialog>
#include <QSize>

#include <array>
#include <optional>

#include "retranslated.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kalmerostin {

struct FigureOptions {
    enum class Size { Window, Hd, FullHd, Uhd, Typed };
    Size size = Size::Window;
    QSize typed{1600, 900};  // for Size::Typed
    double scale = 0;        // 0: the window's; else 1 to 4
    friend bool operator==(const FigureOptions&, const FigureOptions&) = default;
};

// The pixels a figure of `options` has, for a window of `window`.
QSize figurePixels(const FigureOptions& options, QSize window);

class FigureOptionsDialog : public QDialog {
    Q_OBJECT

public:
    // The choices shown first are `initial`; the window's size and scale
    // are named in the items that take them.
    FigureOptionsDialog(const FigureOptions& initial, QSize window, double windowScale, QWidget* parent);

    // What is chosen; the typed size as read, once accepted.
    FigureOptions options() const;

    QComboBox* sizeBox() const { return size_; }
    QLineEdit* typedSize() const { return typed_; }
    QComboBox* scaleBox() const { return scale_; }

    // The scales offered beside the window's.
    static constexpr std::array<double, 9> scales = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void sizeChosen();

    QSize window_;
    double windowScale_;
    FigureOptions chosen_;
    Retranslated texts_;
    QComboBox* size_ = nullptr;
    QLineEdit* typed_ = nullptr;
    QLabel* typedLabel_ = nullptr;
    QComboBox* scale_ = nullptr;
};

}  // namespace kalmerostin
