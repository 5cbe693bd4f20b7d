// The floor of the main program's start-up: a plain Qt dialog with the
// same widgets at the same places (the 800x600 large-fonts build, two
// pixels to a dialog unit), none of them doing anything. It ends after its
// first painted frame, as the real dialog does under the same measure.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "first_paint.h"

namespace {

template <class Widget>
Widget* place(Widget* widget, int x, int y, int width, int height) {
    widget->setGeometry(2 * x, 2 * y, 2 * width, 2 * height);
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setFixedSize(796, 536);

    auto* function = place(new QComboBox(&dialog), 8, 18, 108, 13);
    for (const char* label : {"f(x) = x*x-4", "f(x) = x*x*x+5*x*x-2*x-4", "f(x) = sin(x)", "f(x) = 3*sin(x*x)+2*cos(x)",
                              "f(x) = 2*sin(x*x*x)-cos(x*x)+5*cos(x)"}) {
        function->addItem(QString::fromUtf8(label));
    }
    place(new QLineEdit(&dialog), 7, 50, 34, 12);
    place(new QLineEdit(&dialog), 44, 50, 34, 12);
    place(new QLineEdit(&dialog), 81, 50, 34, 12);
    place(new QPushButton(QString::fromUtf8("&Zatwierdź"), &dialog), 7, 65, 108, 14);
    place(new QPushButton(QStringLiteral("&Licz"), &dialog), 7, 91, 74, 14);
    place(new QCheckBox(QStringLiteral("Auto"), &dialog), 87, 93, 24, 11);
    auto* plot = place(new QWidget(&dialog), 128, 16, 247, 223);
    plot->setAutoFillBackground(true);
    plot->setPalette(QPalette(Qt::white));
    auto* list = place(new QTableView(&dialog), 7, 110, 108, 129);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    place(new QLabel(QString::fromUtf8("Początek"), &dialog), 7, 40, 34, 8);
    place(new QLabel(QStringLiteral("Koniec"), &dialog), 44, 40, 34, 8);
    place(new QLabel(QStringLiteral("Precyzja"), &dialog), 81, 40, 34, 8);
    place(new QGroupBox(QStringLiteral("Wykres"), &dialog), 119, 2, 277, 255)->lower();
    place(new QGroupBox(QStringLiteral("Funkcja"), &dialog), 2, 2, 118, 255)->lower();
    place(new QLabel(QStringLiteral("kompilacja: 800x600 LF"), &dialog), 2, 258, 118, 8);
    place(new QLabel(QStringLiteral("Ymin"), &dialog), 364, 240, 30, 8);
    place(new QLabel(QStringLiteral("Ymax"), &dialog), 364, 7, 30, 8);
    place(new QLabel(QStringLiteral("Xmin"), &dialog), 122, 248, 30, 8);
    place(new QLabel(QStringLiteral("Xmax"), &dialog), 350, 248, 30, 8);

    kalmerostin::bench::ExitAfterFirstPaint exitAfterFirstPaint;
    dialog.installEventFilter(&exitAfterFirstPaint);
    return dialog.exec();
}
