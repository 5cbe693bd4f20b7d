#pragma once
// The Polish texts of the worksheets, their key and the check's summary,
// gathered here so that each is written once and can be given to the
// translation system as it stands.

#include <string_view>

#include "worksheet_template.h"

namespace kalmerostin::worksheet_texts {

inline constexpr char sheetTitle[] = "Kalmerostin — karta ćwiczeń";
inline constexpr char keyTitle[] = "Kalmerostin — klucz odpowiedzi";
inline constexpr char reportTitle[] = "Kalmerostin — wyniki sprawdzenia";
inline constexpr char name[] = "Imię i nazwisko:";
inline constexpr char number[] = "Nr";
inline constexpr char function[] = "Funkcja";
inline constexpr char interval[] = "Przedział";
inline constexpr char intervalValue[] = "od %1 do %2";
inline constexpr char precision[] = "Precyzja";
inline constexpr char method[] = "Metoda";
inline constexpr char steps[] = "Liczba kroków";
// %1 the method, %2 the number of steps.
inline constexpr char task[] =
    "Wykonaj kolejne kroki metody %1 (liczba kroków: %2), zaczynając od podanego przedziału, i wpisz do tabeli, "
    "co daje każdy krok.";
inline constexpr char rounding[] = "Dokładność odpowiedzi: %1.";
inline constexpr char decimals[] = "%1: miejsca po przecinku — %2";
inline constexpr char significant[] = "%1: cyfry znaczące — %2";
inline constexpr char movedHint[] = "W kolumnie „koniec” wpisz a albo b: koniec przedziału, który zastępuje xₖ.";
inline constexpr char step[] = "k";
inline constexpr char student[] = "Uczeń";
inline constexpr char right[] = "Dobrze";
inline constexpr char missing[] = "Brak kroków";
inline constexpr char mistakes[] = "Błędy";
inline constexpr char badRows[] = "Wiersze, których nie sprawdzono";
inline constexpr char row[] = "wiersz";
inline constexpr char none[] = "brak";
// Why a row handed in could not be checked.
inline constexpr char badStudent[] = "to nie numer ucznia";
inline constexpr char unknownStudent[] = "nie ma ucznia o numerze";
inline constexpr char badStep[] = "to nie numer kroku od 1 do ";
inline constexpr char repeatsLine[] = "ten krok ucznia podano już w wierszu ";
inline constexpr char noCell[] = "brak wartości w kolumnie ";
inline constexpr char tooManyCells[] = "więcej komórek niż kolumn w nagłówku (przecinek dziesiętny?), kolumn: ";
inline constexpr char notANumber[] = "to nie liczba";
inline constexpr char notAnEnd[] = "to ani a, ani b";

// The heading of a column of the table: "a", "b", "xₖ", "f(xₖ)", "koniec".
constexpr std::string_view columnHeading(AnswerColumn column) {
    switch (column) {
        case AnswerColumn::A: return "a";
        case AnswerColumn::B: return "b";
        case AnswerColumn::X: return "xₖ";
        case AnswerColumn::Fx: return "f(xₖ)";
        case AnswerColumn::Moved: return "koniec";
    }
    return "";
}

// A wrong entry in the summary: %1 the step, %2 the column, %3 what was
// given, %4 what was expected, %5 the likely mistake.
inline constexpr char mistakeEntry[] = "k %1: %2 = %3 zamiast %4 (%5)";
// A likely mistake as the summary names it.
inline constexpr char wrongEnd[] = "zastąpiony niewłaściwy koniec";
inline constexpr char midpoint[] = "środek przedziału zamiast cięciwy";
inline constexpr char sign[] = "błąd znaku";
inline constexpr char roundingMistake[] = "zaokrąglenie";
inline constexpr char other[] = "inny błąd";

}  // namespace kalmerostin::worksheet_texts
