/*
 * Fills in the tooltips of the main dialog's controls, looking each text up in the translations at
 * the moment of the call. Nothing is kept between calls, so calling again after a change of
 * language replaces the old texts. One function covers the whole set and ends with the function
 * box; the other redoes that box alone, enough after a new choice because no other tooltip depends
 * on the dialog's state.
 */
#include "tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "function_box.h"
#include "iteration_list.h"
#include "plot_canvas.h"

namespace kalmerostin {

namespace {}  // namespace

// The chosen label whole, which the closed box may cut, and what the box is for.
void describeChoice(QComboBox& box) {
    // With nothing chosen the index is -1, and a sentence saying so takes the place of the label.
    const QString chosen = box.currentIndex() >= 0
                               ? box.currentText()
                               : QCoreApplication::translate("CSolverDialog", "Nie wybrano funkcji.");
    // The text opens with a line break, which keeps the label on a line of its own; a translation
    // has to keep it, or the two run together.
    box.setToolTip(chosen + QCoreApplication::translate("CSolverDialog",
                                                        "\nFunkcja, której miejsca zerowego szukamy;\n"
                                                        "Zatwierdź rysuje jej wykres w podanym zakresie."));
}

// Every pointer in `c` is used unchecked, so the controls must all exist before this is called.
void describeControls(const SolverControls& c) {
    // The three texts for the edits are held in variables because each edit shares its tooltip
    // with its caption.
    const QString start =
        QCoreApplication::translate("CSolverDialog", "Początek zakresu: liczba z kropką dziesiętną, np. 0 albo -2.5.");
    const QString end = QCoreApplication::translate(
        "CSolverDialog",
        "Koniec zakresu: liczba z kropką dziesiętną, np. 5.\nNa końcach zakresu funkcja musi mieć różne znaki.");
    const QString precision = QCoreApplication::translate(
        "CSolverDialog",
        "Precyzja: metoda kończy się, gdy |f(x)| ≤ precyzja\n(dokładność wartości funkcji, nie błąd x).\n"
        "Liczba z kropką dziesiętną, np. 0.001.");
    c.start->setToolTip(start);
    c.startCaption->setToolTip(start);
    c.end->setToolTip(end);
    c.endCaption->setToolTip(end);
    c.precision->setToolTip(precision);
    c.precisionCaption->setToolTip(precision);
    c.apply->setToolTip(QCoreApplication::translate(
        "CSolverDialog",
        "Rysuje wykres funkcji w podanym zakresie i przyjmuje zakres\ni precyzję do obliczeń (Alt+Z)."));
    // The limit of 201 steps and the keys are written out in the texts, here and for Auto: a
    // change to either means editing these strings and their translations.
    c.compute->setToolTip(QCoreApplication::translate(
        "CSolverDialog", "Wykonuje krok metody i dopisuje go do listy;\nz zaznaczonym Auto do 201 kroków (Alt+L)."));
    c.autoRun->setToolTip(
        QCoreApplication::translate("CSolverDialog",
                                    "Zaznaczone: jedno naciśnięcie Licz wykonuje kroki aż do znalezienia\n"
                                    "miejsca zerowego, najwyżej 201. Niezaznaczone: jeden krok na naciśnięcie."));
    c.iterationList->setToolTip(QCoreApplication::translate(
        "CSolverDialog",
        "Kroki metody: nowy punkt x i wartość f(x) w nim.\nPrawy przycisk myszy: kopiowanie wierszy, "
        "zapis tabeli (CSV).\nAlt+K: do listy; F6: kolejno kontrolki, lista, wykres."));
    c.plotArea->setToolTip(
        QCoreApplication::translate("CSolverDialog",
                                    "Wykres funkcji (czerwony), cięciwy (niebieskie) i znaczniki kroków (szare).\n"
                                    "Prawy przycisk myszy: kopiowanie i zapis wykresu (PNG), wydruk (Ctrl+P).\n"
                                    "F6: kolejno kontrolki, lista kroków, wykres; na wykresie ← i → czytają kroki."));
    // Qt hands a tooltip request on to the parent when a child has no tooltip, so the group's text
    // also shows over such children.
    c.functionGroup->setToolTip(QCoreApplication::translate("CSolverDialog",
                                                            "Funkcja, zakres, precyzja i kroki metody. F1: pomoc.\n"
                                                            "F6: kolejno kontrolki, lista kroków (Alt+K), wykres."));
    c.plotGroup->setToolTip(
        QCoreApplication::translate("CSolverDialog", "Wykres funkcji z opisem zakresu. F1: pomoc."));
    describeChoice(*c.function);
    c.buildLabel->setToolTip(
        QCoreApplication::translate("CSolverDialog",
                                    "Wersja programu dla tej rozdzielczości ekranu i wielkości czcionek;\n"
                                    "inną wybiera się w oknie startowym."));
}

}  // namespace kalmerostin
