#include "dialog_template.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <vector>

#include "builtin_functions.h"
#include "dialog_layout.h"
#include "function_box.h"
#include "iteration_list.h"
#include "plot_canvas.h"
#include "range_label_layout.h"
#include "tooltips.h"

namespace kalmerostin {

namespace {

constexpr char buildLabelSource[] = "kalmerostinSource";

// The template's 75 units of the combo box include its drop-down list; the
// closed box is as tall as a line of text in a frame.
constexpr int comboFieldHeight = 13;

// Creates the controls in template order, which Qt takes as the tab order.
class TemplateBuilder {
public:
    TemplateBuilder(QDialog& dialog, const ScreenMode& mode) : dialog_(dialog), mode_(mode) {}

    // A control on its template rectangle.
    template <typename Widget>
    Widget* add(Widget* widget, Control control) {
        return add(widget, controlRect(mode_, control));
    }
    // A control whose place is given in pixels.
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

    QLineEdit* edit(Control control) { return add(new QLineEdit(&dialog_), control); }

    QPushButton* button(const char* text, Control control) {
        auto* b = add(new QPushButton(QString::fromUtf8(text), &dialog_), control);
        // Not a default button: Enter must press nothing.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        return b;
    }

    QLabel* text(const char* text, Control control, Qt::Alignment alignment) {
        auto* l = add(new QLabel(QString::fromUtf8(text), &dialog_), control);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(alignment | Qt::AlignTop);
        return l;
    }

    QGroupBox* group(const char* title, Control control) {
        return styleGroup(add(new QGroupBox(QString::fromUtf8(title), &dialog_), control));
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

// What a screen reader calls each control: an edit by the caption above
// it, the rest by what they hold (named in translateControls). The tab
// order is the template's, so the list and the plot are reached by keys of
// their own (F6, Alt+K).
void nameControls(const SolverControls& c) {
    c.startCaption->setBuddy(c.start);
    c.endCaption->setBuddy(c.end);
    c.precisionCaption->setBuddy(c.precision);
}

}  // namespace

SolverControls createControls(QDialog& dialog, const ScreenMode& mode) {
    // The font first: the check box's width below depends on it.
    dialog.setFont(dialogFont(mode));
    TemplateBuilder t(dialog, mode);
    SolverControls c;

    const UnitRect& f = templateRect(Control::Function);
    c.function = t.add(new FunctionBox(&dialog), dialogUnitsToPixels(mode, f.x, f.y, f.width, comboFieldHeight));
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

    c.start = t.edit(Control::Start);
    c.end = t.edit(Control::End);
    c.precision = t.edit(Control::Precision);
    c.apply = t.button("&Zatwierdź", Control::Apply);
    c.compute = t.button("&Licz", Control::Compute);
    c.autoRun = t.add(new QCheckBox(QStringLiteral("Auto"), &dialog), Control::Auto);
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
    c.iterationList = t.add(new IterationList(&dialog), Control::IterationList);
    c.iterationList->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    c.iterationList->setFont(listFont(mode));

    c.startCaption = t.text("Początek", Control::StartCaption, Qt::AlignHCenter);
    c.endCaption = t.text("Koniec", Control::EndCaption, Qt::AlignHCenter);
    c.precisionCaption = t.text("Precyzja", Control::PrecisionCaption, Qt::AlignHCenter);
    c.plotGroup = t.group(plotGroupTitleText, Control::PlotGroup);
    c.functionGroup = t.group("Funkcja", Control::FunctionGroup);
    c.buildLabel = t.text(std::string(mode.buildLabel).c_str(), Control::BuildLabel, Qt::AlignLeft);
    // The label's source text, for translateControls.
    c.buildLabel->setProperty(buildLabelSource, QByteArray(mode.buildLabel.data(), qsizetype(mode.buildLabel.size())));
    nameControls(c);
    // The template's placeholders; the first write of the members empties them.
    c.yMin = t.rangeLabel("Ymin", LabelId::YMin);
    c.yMax = t.rangeLabel("Ymax", LabelId::YMax);
    c.xMin = t.rangeLabel("Xmin", LabelId::XMin);
    c.xMax = t.rangeLabel("Xmax", LabelId::XMax);
    translateControls(c);
    QComboBox* choice = c.function;
    QObject::connect(choice, &QComboBox::currentIndexChanged, choice, [choice] { describeChoice(*choice); });

    t.stackAsTemplate();
    // The canvas reaches a few pixels beyond the white plot area, where a
    // range label may begin: the label's text stays on top.
    for (QLabel* label : {c.xMin, c.xMax, c.yMax, c.yMin}) label->raise();
    return c;
}

void translateControls(const SolverControls& c) {
    c.function->setAccessibleName(QCoreApplication::translate("CSolverDialog", "Funkcja"));
    c.function->view()->setAccessibleName(QCoreApplication::translate("CSolverDialog", "Lista funkcji"));
    c.iterationList->setAccessibleName(QCoreApplication::translate("CSolverDialog", "Kroki"));
    c.plotArea->setAccessibleName(QCoreApplication::translate("CSolverDialog", "Wykres"));
    c.apply->setText(QCoreApplication::translate("CSolverDialog", "&Zatwierdź"));
    c.compute->setText(QCoreApplication::translate("CSolverDialog", "&Licz"));
    c.autoRun->setText(QCoreApplication::translate("CSolverDialog", "Auto"));
    c.startCaption->setText(QCoreApplication::translate("CSolverDialog", "Początek"));
    c.endCaption->setText(QCoreApplication::translate("CSolverDialog", "Koniec"));
    c.precisionCaption->setText(QCoreApplication::translate("CSolverDialog", "Precyzja"));
    c.plotGroup->setTitle(plotGroupTitleInLanguage());
    c.buildLabel->setText(
        QCoreApplication::translate("ScreenMode", c.buildLabel->property(buildLabelSource).toByteArray().constData()));
    c.functionGroup->setTitle(QCoreApplication::translate("CSolverDialog", "Funkcja"));
    c.function->translateOwnEntry();
    describeControls(c);
}

}  // namespace kalmerostin
