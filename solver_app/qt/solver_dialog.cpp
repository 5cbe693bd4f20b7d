#include "solver_dialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <vector>

#include "about_dialog.h"
#include "convergence_window.h"
#include "dialog_layout.h"
#include "function_box.h"
#include "functions.h"
#include "help_window.h"
#include "icon.h"
#include "iteration_list.h"
#include "methods.h"
#include "own_function_dialog.h"
#include "plot_canvas.h"
#include "range_label_layout.h"
#include "remembered_store.h"

namespace kalmerostin {

namespace {

// The template's 75 units of the combo box include its drop-down list; the
// closed box is as tall as a line of text in a frame.
constexpr int comboFieldHeight = 13;

// Creates the controls in template order, which Qt takes as the tab order.
class TemplateBuilder {
public:
    TemplateBuilder(QDialog& dialog, const ScreenMode& mode) : dialog_(dialog), mode_(mode) {}

    // A control on its template rectangle in dialog units.
    template <typename Widget>
    Widget* add(Widget* widget, int x, int y, int width, int height) {
        return add(widget, dialogUnitsToPixels(mode_, x, y, width, height));
    }
    // A control whose place the screen mode's table gives in pixels.
    template <typename Widget>
    Widget* add(Widget* widget, const PixelRect& r) {
        widget->setGeometry(r.left, r.top, r.width, r.height);
        return add(widget);
    }
    // A control that places itself.
    template <typename Widget>
    Widget* add(Widget* widget) {
        created_.push_back(widget);
        return widget;
    }

    QLineEdit* edit(int x, int y) { return add(new QLineEdit(&dialog_), x, y, 34, 12); }

    QPushButton* button(const char* text, int x, int y, int width) {
        auto* b = add(new QPushButton(QString::fromUtf8(text), &dialog_), x, y, width, 14);
        // Not a default button: Enter must press nothing.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        return b;
    }

    QLabel* text(const char* text, int x, int y, int width, int height, Qt::Alignment alignment) {
        auto* l = add(new QLabel(QString::fromUtf8(text), &dialog_), x, y, width, height);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(alignment | Qt::AlignTop);
        return l;
    }

    QGroupBox* group(const char* title, int x, int y, int width, int height) {
        return group(title, dialogUnitsToPixels(mode_, x, y, width, height));
    }
    QGroupBox* group(const char* title, const PixelRect& r) {
        return styleGroup(add(new QGroupBox(QString::fromUtf8(title), &dialog_), r));
    }

    // A range label; the window layer places it for its text.
    QLabel* rangeLabel(const char* placeholder, LabelId id) {
        auto* l = add(new QLabel(QString::fromUtf8(placeholder), &dialog_), rangeLabelAnchor(mode_, id));
        l->setTextFormat(Qt::PlainText);
        return l;
    }

    // A window stacks its first control on top and its group boxes, which
    // come last, beneath everything they frame; Qt stacks the other way
    // round, and a group box on top would take the clicks of its controls.
    void stackAsTemplate() {
        for (auto it = created_.rbegin(); it != created_.rend(); ++it) (*it)->raise();
    }

private:
    static QGroupBox* styleGroup(QGroupBox* g) {
        // The frame's top line runs through the middle of the title, as the
        // template was laid out for: the styles' default puts it a whole
        // line lower, across the range label at the plot's top right. The
        // range labels keep clear of the title as this places it
        // (plotGroupTitle).
        const int halfLine = g->fontMetrics().height() / 2;
        g->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: %1px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: %2px; padding: 0px 2px; }")
                             .arg(halfLine)
                             .arg(halfLine / 2));
        return g;
    }

    QDialog& dialog_;
    const ScreenMode& mode_;
    std::vector<QWidget*> created_;
};

// The open list as wide as its longest item, however narrow the closed
// box; fitted again as items come and go.
void fitOpenListToItems(QComboBox& box) {
    QAbstractItemView* view = box.view();
    int width = view->sizeHintForColumn(0) + 2 * view->frameWidth();
    if (box.count() > box.maxVisibleItems()) width += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(width);
}

// The chosen label whole, which the closed box may cut, and what the box is for.
void describeChoice(QComboBox& box) {
    const QString chosen = box.currentIndex() >= 0 ? box.currentText() : QStringLiteral("Nie wybrano funkcji.");
    box.setToolTip(chosen + QStringLiteral("\nFunkcja, której miejsca zerowego szukamy;\n"
                                           "Zatwierdź rysuje jej wykres w podanym zakresie."));
}

void describeControls(const SolverControls& c) {
    const QString start = QStringLiteral("Początek zakresu: liczba z kropką dziesiętną, np. 0 albo -2.5.");
    const QString end = QStringLiteral(
        "Koniec zakresu: liczba z kropką dziesiętną, np. 5.\nNa końcach zakresu funkcja musi mieć różne znaki.");
    const QString precision = QStringLiteral(
        "Precyzja: metoda kończy się, gdy |f(x)| ≤ precyzja\n(dokładność wartości funkcji, nie błąd x).\n"
        "Liczba z kropką dziesiętną, np. 0.001.");
    c.start->setToolTip(start);
    c.startCaption->setToolTip(start);
    c.end->setToolTip(end);
    c.endCaption->setToolTip(end);
    c.precision->setToolTip(precision);
    c.precisionCaption->setToolTip(precision);
    c.apply->setToolTip(
        QStringLiteral("Rysuje wykres funkcji w podanym zakresie i przyjmuje zakres\ni precyzję do obliczeń (Alt+Z)."));
    c.compute->setToolTip(
        QStringLiteral("Wykonuje krok metody i dopisuje go do listy;\nz zaznaczonym Auto do 201 kroków (Alt+L)."));
    c.autoRun->setToolTip(
        QStringLiteral("Zaznaczone: jedno naciśnięcie Licz wykonuje kroki aż do znalezienia\n"
                       "miejsca zerowego, najwyżej 201. Niezaznaczone: jeden krok na naciśnięcie."));
    c.iterationList->setToolTip(
        QStringLiteral("Kroki metody: nowy punkt x i wartość f(x) w nim.\nPrawy przycisk myszy: kopiowanie wierszy, "
                       "zapis tabeli (CSV)."));
    c.plotArea->setToolTip(
        QStringLiteral("Wykres funkcji (czerwony), cięciwy (niebieskie) i znaczniki kroków (szare).\n"
                       "Prawy przycisk myszy: kopiowanie i zapis wykresu (PNG), wydruk (Ctrl+P)."));
    c.functionGroup->setToolTip(QStringLiteral("Funkcja, zakres, precyzja i kroki metody. F1: pomoc."));
    c.plotGroup->setToolTip(QStringLiteral("Wykres funkcji z opisem zakresu. F1: pomoc."));
    c.buildLabel->setToolTip(
        QStringLiteral("Wersja programu dla tej rozdzielczości ekranu i wielkości czcionek;\n"
                       "inną wybiera się w oknie startowym."));
}

SolverControls createControls(QDialog& dialog, const ScreenMode& mode) {
    // The font first: the check box's width below depends on it.
    dialog.setFont(dialogFont(mode));
    TemplateBuilder t(dialog, mode);
    SolverControls c;

    c.function = t.add(new FunctionBox(&dialog), 8, 18, 108, comboFieldHeight);
    for (int index = 1; index <= functionCount; ++index) {
        const std::string_view label = functionLabel(index);
        c.function->addFunction(QString::fromUtf8(label));
    }
    c.function->setContextMenuPolicy(Qt::PreventContextMenu);
    fitOpenListToItems(*c.function);
    QComboBox* box = c.function;
    const QAbstractItemModel* items = box->model();
    for (const auto itemsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        QObject::connect(items, itemsChanged, box, [box] { fitOpenListToItems(*box); });
    }
    QObject::connect(items, &QAbstractItemModel::dataChanged, box, [box] { fitOpenListToItems(*box); });
    describeChoice(*box);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { describeChoice(*box); });

    c.start = t.edit(7, 50);
    c.end = t.edit(44, 50);
    c.precision = t.edit(81, 50);
    c.apply = t.button("&Zatwierdź", 7, 65, 108);
    c.compute = t.button("&Licz", 7, 91, 74);
    c.autoRun = t.add(new QCheckBox(QStringLiteral("Auto"), &dialog), 87, 93, 24, 11);
    c.autoRun->setContextMenuPolicy(Qt::PreventContextMenu);
    // The template's width was enough beside a smaller box than Qt's
    // styles draw; there is room to its right, inside the group box.
    if (const int needed = c.autoRun->sizeHint().width(); needed > c.autoRun->width()) {
        c.autoRun->resize(needed, c.autoRun->height());
    }

    // The canvas covers the white plot area of the template and the pixels
    // around it that the drawing reaches.
    c.plotArea = t.add(new PlotCanvas(mode, &dialog));
    // The desktop's sans-serif runs wider than the rows were made for: the
    // list scrolls sideways to a row that does not fit.
    c.iterationList = t.add(new IterationList(&dialog), 7, 110, 108, 129);
    c.iterationList->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    c.iterationList->setFont(listFont(mode));

    c.startCaption = t.text("Początek", 7, 40, 34, 8, Qt::AlignHCenter);
    c.endCaption = t.text("Koniec", 44, 40, 34, 8, Qt::AlignHCenter);
    c.precisionCaption = t.text("Precyzja", 81, 40, 34, 8, Qt::AlignHCenter);
    c.plotGroup = t.group(plotGroupTitleText, plotGroupBox(mode));
    c.functionGroup = t.group("Funkcja", 2, 2, 118, 255);
    c.buildLabel = t.text(std::string(mode.buildLabel).c_str(), 2, 258, 118, 8, Qt::AlignLeft);
    // The template's placeholders; the first write of the members empties them.
    c.yMin = t.rangeLabel("Ymin", LabelId::YMin);
    c.yMax = t.rangeLabel("Ymax", LabelId::YMax);
    c.xMin = t.rangeLabel("Xmin", LabelId::XMin);
    c.xMax = t.rangeLabel("Xmax", LabelId::XMax);
    describeControls(c);

    t.stackAsTemplate();
    // The canvas reaches a few pixels beyond the white plot area, where a
    // range label may begin: the label's text stays on top.
    for (QLabel* label : {c.xMin, c.xMax, c.yMax, c.yMin}) label->raise();
    return c;
}

bool isEnterOrEscape(const QKeyEvent& key) {
    // Alt+Enter belongs to the window manager (it toggles full screen in
    // many), so it passes.
    if (key.modifiers() & Qt::AltModifier) return false;
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

bool opensWindowMenu(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

CSolverDialog::CSolverDialog(const ScreenMode& mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      mode_(mode),
      controls_(createControls(*this, mode)),
      window_(*this, controls_, mode),
      commands_(window_, plotRect(mode)),
      exports_(*this, mode, controls_, commands_, window_) {
    setWindowTitle(QStringLiteral("Kalmerostin"));
    setWindowIcon(kalmerostinWindowIcon());
    const PixelRect client = clientArea(mode);
    setFixedSize(client.width, client.height);
    move(0, 0);

    createWindowMenu();

    // Every control of the dialog, created by now, takes the key filter.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    connect(controls_.apply, &QPushButton::clicked, this, &CSolverDialog::onApply);
    connect(controls_.compute, &QPushButton::clicked, this, &CSolverDialog::onCompute);
    connect(controls_.function, &FunctionBox::ownEntryChosen, this, &CSolverDialog::chooseOwnFunction);

    commands_.updateData(false);
    controls_.function->setFocus();
}

void CSolverDialog::onApply() {
    commands_.onApply();
    showPress();
}

void CSolverDialog::onCompute() {
    commands_.onCompute();
    showPress();
}

void CSolverDialog::showPress() {
    window_.showPendingRows();
    // The method Licz runs, once Zatwierdź has taken it over; the plain
    // method leaves the title as it always was.
    const Method method = commands_.state().method;
    QString title = QStringLiteral("Kalmerostin");
    if (method != Method::RegulaFalsi) title += QStringLiteral(" — ") + QString::fromUtf8(methodLabel(method));
    setWindowTitle(title);
    if (convergence_) convergence_->refresh();
}

void CSolverDialog::onStartOver() {
    commands_.onStartOver();
    showPress();
}

// The items with a shortcut are also actions of the dialog, so that the
// shortcut works wherever the focus is.
void CSolverDialog::createWindowMenu() {
    windowMenu_ = new QMenu(this);
    QAction* close = windowMenu_->addAction(QStringLiteral("Zamknij"));
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Alt+F4 closes the dialog also where no window manager does.
    addAction(close);
    connect(close, &QAction::triggered, this, &QDialog::close);
    windowMenu_->addSeparator();

    QAction* startOver = windowMenu_->addAction(QStringLiteral("&Od nowa"));
    startOver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addAction(startOver);
    connect(startOver, &QAction::triggered, this, &CSolverDialog::onStartOver);
    QAction* own = windowMenu_->addAction(QStringLiteral("Własna &funkcja..."));
    connect(own, &QAction::triggered, this, &CSolverDialog::chooseOwnFunction);
    windowMenu_->addSeparator();

    exports_.addActionsTo(*windowMenu_);
    windowMenu_->addSeparator();

    addMethodMenu();
    QAction* convergence = windowMenu_->addAction(QStringLiteral("Z&bieżność..."));
    connect(convergence, &QAction::triggered, this, &CSolverDialog::openConvergence);
    windowMenu_->addSeparator();

    QAction* help = windowMenu_->addAction(QStringLiteral("&Pomoc"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(help);
    connect(help, &QAction::triggered, this, &CSolverDialog::openHelp);
    QAction* about = windowMenu_->addAction(QStringLiteral("&About Kalmerostin..."));
    connect(about, &QAction::triggered, this, &CSolverDialog::openAbout);
}

void CSolverDialog::chooseOwnFunction() {
    OwnFunctionDialog dialog(
        rememberedExpressions(), [this](const QString& text) { return commands_.addOwnFunction(text.toStdString()); },
        this);
    if (dialog.exec() == QDialog::Accepted) rememberExpressionUsed(dialog.expression());
    // The keyboard comes back here at once, for the next press of
    // Alt+Z, also where no window manager hands it back.
    activateWindow();
}

// Radio items; the choice waits for the next Zatwierdź, as a new precision does.
void CSolverDialog::addMethodMenu() {
    QMenu* menu = windowMenu_->addMenu(QStringLiteral("&Metoda"));
    methods_ = new QActionGroup(this);
    for (const Method method : allMethods) {
        // Each label's first letter is the mnemonic, but ITP's, whose I is
        // Illinois's: its T.
        const QString label = QString::fromUtf8(methodLabel(method));
        QAction* item = menu->addAction(method == Method::Itp ? QStringLiteral("I&TP") : QLatin1Char('&') + label);
        item->setCheckable(true);
        item->setChecked(method == commands_.state().chosenMethod);
        methods_->addAction(item);
        connect(item, &QAction::triggered, this, [this, method] { commands_.chooseMethod(method); });
    }
}

QList<QAction*> CSolverDialog::methodActions() const { return methods_->actions(); }

void CSolverDialog::openConvergence() {
    if (!convergence_) {
        convergence_ = new ConvergenceWindow(commands_, exports_, *this);
        convergence_->placeBeside(*this);
    }
    convergence_->show();
    convergence_->raise();
    convergence_->activateWindow();
}

void CSolverDialog::showWindowMenu(const QPoint& globalPos) { windowMenu_->exec(globalPos); }

void CSolverDialog::openAbout() {
    CAboutDialog about(mode_, this);
    about.exec();
}

void CSolverDialog::openHelp() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(mode_, this);
        // Beside the dialog where the screen has room for it, so that both
        // show whole; else centred over it, as a dialog opens.
        const QPoint beside(frameGeometry().right() + 1, frameGeometry().top());
        if (const QScreen* s = screen(); s && s->availableGeometry().contains(QRect(beside, help_->size()))) {
            help_->move(beside);
        }
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

bool CSolverDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only events meant for this window: the window menu, the combo box's
    // list and the message boxes are windows of their own.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    // X11 sends the Menu key to the focus widget twice, first as a request
    // for its context menu and then as the key: an edit would open its own
    // menu and that menu would swallow the key. The key alone chooses the
    // menu below, once, as on platforms that send only the key.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Enter would press a default button and Escape would end the dialog;
    // here neither does anything.
    if (isEnterOrEscape(key)) return true;
    const bool inList = watched == controls_.iterationList;
    if (opensWindowMenu(key)) {
        // The list has a menu of its own; everywhere else the key opens the window's.
        if (inList) {
            exports_.showListMenuAtCurrentRow();
        } else {
            showWindowMenu(mapToGlobal(QPoint(0, 0)));
        }
        return true;
    }
    if (inList && key.matches(QKeySequence::Copy)) {
        // The list view's own copy takes the current row even when it is not selected.
        exports_.copySelection();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CSolverDialog::contextMenuEvent(QContextMenuEvent* event) { showWindowMenu(event->globalPos()); }

}  // namespace kalmerostin
