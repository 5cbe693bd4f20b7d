#include "launcher_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "icon.h"
#include "screen_modes.h"

namespace kalmerostin::launcher {

namespace {

// The dialog template in dialog units. Controls are created in this order,
// which is also the tab order.
constexpr int templateWidth = 230;
constexpr int templateHeight = 178;

enum class Kind { Combo, Button, Text, CentredText, Icon };

struct TemplateControl {
    Kind kind;
    const char* text;  // UTF-8
    int x, y, width, height;
    const char* toolTip = nullptr;  // UTF-8; what a control takes or does
};

constexpr char modeToolTip[] = QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog",
                                                 "Rozdzielczość ekranu i wielkość czcionek, dla których przygotowano\n"
                                                 "wersję programu. Enter uruchamia wybraną.");

constexpr TemplateControl templateControls[] = {
    {Kind::Combo, nullptr, 81, 159, 96, 79, modeToolTip},
    {Kind::Button, QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "&Uruchom"), 179, 159, 44, 12,
     QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog",
                       "Uruchamia program w wybranej wersji (Enter, Alt+U).\n"
                       "To okno zostaje otwarte: można uruchomić kilka wersji.")},
    {Kind::Text, QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "Wybierz rozdzielczość:"), 7, 160, 73, 10,
     modeToolTip},
    {Kind::Icon, nullptr, 7, 7, 21, 20},
    {Kind::Text, "KALMEROSTIN", 31, 7, 97, 8},
    {Kind::Text, QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "wersja 3.03"), 31, 15, 97, 8},
    {Kind::CentredText,
     QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog",
                       "Program wyznaczający miejsca zerowe funkcji metodą Kalmerostin"),
     7, 34, 216, 8},
    {Kind::CentredText,
     QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "powstał na zaliczenie laboratorium"), 7, 43, 216, 8},
};

// The credits that follow, one centred line each across the dialog at these
// rows: the course, the institution, the authors and the year.
constexpr int creditRows[] = {52, 67, 76, 94, 103, 112, 121, 134};
constexpr const char* creditTexts[std::size(creditRows)] = {
    QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "z metod numerycznych"),
    QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "Pracownia Obliczeń Numerycznych"),
    QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "Wydział Matematyki i Informatyki"),
    QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "Autorzy:"),
    QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "zespół projektowy KALMEROSTIN"),
    QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "grupa laboratoryjna nr 3"),
    QT_TRANSLATE_NOOP("kalmerostin::launcher::CLauncherDialog", "semestr zimowy"),
    "2026"};

// Every control of the template, in its order.
std::vector<TemplateControl> allTemplateControls() {
    std::vector<TemplateControl> controls(std::begin(templateControls), std::end(templateControls));
    for (std::size_t i = 0; i < std::size(creditRows); ++i) {
        controls.push_back({Kind::CentredText, creditTexts[i], 7, creditRows[i], 216, 8});
    }
    return controls;
}

constexpr int comboHeightUnits = 12;  // the closed combo box, as tall as the button

// Pixels per dialog unit. Taken from the font as the template's own font
// gave them (a quarter of the mean letter width, an eighth of the line
// height), then widened until every text fits its control, since the
// desktop's sans-serif runs wider than the template's font.
struct DialogScale {
    double x;
    double y;
    int toX(int units) const { return int(std::lround(units * x)); }
    int toY(int units) const { return int(std::lround(units * y)); }
};

// A box is as wide as its text, and the short "Wybierz rozdzielczość" left
// the title bar too narrow for the caption: room for the caption in a bold
// title font, and for the window icon and three buttons beside it.
void makeRoomForCaption(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int needed = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

}  // namespace

CLauncherDialog::CLauncherDialog(QString baseDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      baseDir_(std::move(baseDir)) {
    setWindowTitle(tr("Projekt KALMEROSTIN"));
    setWindowIcon(kalmerostinWindowIcon());
    layOutFromTemplate();

    // Nothing is selected at first: the combo box would otherwise select the
    // first item it was given.
    modeCombo_->setCurrentIndex(-1);
    updateData(false);
    modeCombo_->setFocus();

    connect(runButton_, &QPushButton::clicked, this, &CLauncherDialog::onRun);

    // Top-left corner of the screen, as the template places it; the usual
    // centring of a dialog is skipped once the window has been moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
}

void CLauncherDialog::layOutFromTemplate() {
    struct Placed {
        const TemplateControl* control;
        QWidget* widget;
    };
    const std::vector<TemplateControl> controls = allTemplateControls();
    std::vector<Placed> placed;
    for (const TemplateControl& control : controls) {
        QWidget* widget = nullptr;
        switch (control.kind) {
            case Kind::Combo: {
                modeCombo_ = new QComboBox(this);
                modeCombo_->setAccessibleName(tr("Wersja programu"));
                modeCombo_->view()->setAccessibleName(tr("Wersje programu"));
                for (const ScreenModeCommand& mode : screenModes)
                    modeCombo_->addItem(QString::fromUtf8(mode.label.data(), qsizetype(mode.label.size())));
                widget = modeCombo_;
                break;
            }
            case Kind::Button:
                runButton_ = new QPushButton(tr(control.text), this);
                // Enter is dispatched in keyPressEvent; a default button's
                // frame would promise no more than that.
                runButton_->setAutoDefault(false);
                widget = runButton_;
                break;
            case Kind::Text:
            case Kind::CentredText: {
                auto* label = new QLabel(tr(control.text), this);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment((control.kind == Kind::Text ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
                widget = label;
                break;
            }
            case Kind::Icon: widget = new QLabel(this); break;
        }
        if (control.toolTip) widget->setToolTip(tr(control.toolTip));
        placed.push_back({&control, widget});
    }
    setTabOrder(modeCombo_, runButton_);

    const QFontMetrics metrics(font());
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    DialogScale scale{metrics.horizontalAdvance(alphabet) / 52.0 / 4.0, metrics.height() / 8.0};
    for (const Placed& p : placed) {
        int needed = 0;
        switch (p.control->kind) {
            case Kind::Combo:
            case Kind::Button: needed = p.widget->sizeHint().width(); break;
            case Kind::Text:
            case Kind::CentredText:
                // One pixel spare: a label's text is clipped at its last pixel.
                needed = metrics.horizontalAdvance(static_cast<QLabel*>(p.widget)->text()) + 1;
                break;
            case Kind::Icon: break;
        }
        scale.x = std::max(scale.x, double(needed) / p.control->width);
    }

    const int rowHeight =
        std::max({scale.toY(comboHeightUnits), modeCombo_->sizeHint().height(), runButton_->sizeHint().height()});
    for (const Placed& p : placed) {
        const TemplateControl& c = *p.control;
        const int left = scale.toX(c.x);
        const int top = scale.toY(c.y);
        const int width = scale.toX(c.x + c.width) - left;
        int height = scale.toY(c.y + c.height) - top;
        if (c.kind == Kind::Combo || c.kind == Kind::Button) height = rowHeight;
        p.widget->setGeometry(left, top, width, height);
        if (c.kind == Kind::Icon) {
            const int side = std::min(width, height);
            p.widget->resize(side, side);
            static_cast<QLabel*>(p.widget)->setPixmap(kalmerostinIcon().pixmap(QSize(side, side), devicePixelRatioF()));
        }
    }
    setFixedSize(scale.toX(templateWidth), scale.toY(templateHeight));
}

void CLauncherDialog::updateData(bool saveAndValidate) {
    if (saveAndValidate) {
        modeText = modeCombo_->currentIndex() >= 0 ? modeCombo_->currentText() : QString();
        return;
    }
    if (modeText.isEmpty()) return;
    for (int i = 0; i < modeCombo_->count(); ++i) {
        if (modeCombo_->itemText(i).startsWith(modeText, Qt::CaseInsensitive)) {
            modeCombo_->setCurrentIndex(i);
            return;
        }
    }
}

void CLauncherDialog::onRun() {
    updateData(true);
    const QString program = programForMode(modeText, baseDir_);
    if (program.isEmpty()) {
        QMessageBox box(QMessageBox::Information, windowTitle(), tr("Wybierz rozdzielczość"), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        makeRoomForCaption(box);
        box.exec();
        modeCombo_->setFocus();
        return;
    }
    // No shell, no arguments, no wait: the build runs on its own and the
    // launcher stays open for another.
    QProcess process;
    process.setProgram(program);
    if (!process.startDetached()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("Nie można uruchomić programu\n%1\n%2").arg(program, process.errorString()), QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);
        makeRoomForCaption(box);
        box.exec();
    }
}

void CLauncherDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // Enter starts the chosen build wherever the focus is, as
        // "&Uruchom" does; the dialog stays open.
        runButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects
}

}  // namespace kalmerostin::launcher
