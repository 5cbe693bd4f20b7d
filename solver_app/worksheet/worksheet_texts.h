#pragma once
// The Polish texts of the worksheets, their key and the check's summary,
// gathered here so that each is written once and can be given to the
// translation system as it stands; said() gives one in the interface
// language.

#include <string>

#include "translation.h"
#include "worksheet_template.h"

namespace kalmerostin::worksheet_texts {

inline std::string said(const char* source) { return trText("Worksheet", source); }

inline constexpr char sheetTitle[] = KALMEROSTIN_TR_NOOP("Worksheet", "Kalmerostin — karta ćwiczeń");
inline constexpr char keyTitle[] = KALMEROSTIN_TR_NOOP("Worksheet", "Kalmerostin — klucz odpowiedzi");
inline constexpr char reportTitle[] = KALMEROSTIN_TR_NOOP("Worksheet", "Kalmerostin — wyniki sprawdzenia");
inline constexpr char name[] = KALMEROSTIN_TR_NOOP("Worksheet", "Imię i nazwisko:");
inline constexpr char number[] = KALMEROSTIN_TR_NOOP("Worksheet", "Nr");
inline constexpr char function[] = KALMEROSTIN_TR_NOOP("Worksheet", "Funkcja");
inline constexpr char interval[] = KALMEROSTIN_TR_NOOP("Worksheet", "Przedział");
inline constexpr char intervalValue[] = KALMEROSTIN_TR_NOOP("Worksheet", "od %1 do %2");
inline constexpr char precision[] = KALMEROSTIN_TR_NOOP("Worksheet", "Precyzja");
inline constexpr char method[] = KALMEROSTIN_TR_NOOP("Worksheet", "Metoda");
inline constexpr char steps[] = KALMEROSTIN_TR_NOOP("Worksheet", "Liczba kroków");
// %1 the method, %2 the number of steps.
inline constexpr char task[] = KALMEROSTIN_TR_NOOP(
    "Worksheet",
    "Wykonaj kolejne kroki metody %1 (liczba kroków: %2), zaczynając od podanego przedziału, i wpisz do tabeli, "
    "co daje każdy krok.");
inline constexpr char rounding[] = KALMEROSTIN_TR_NOOP("Worksheet", "Dokładność odpowiedzi: %1.");
inline constexpr char decimals[] = KALMEROSTIN_TR_NOOP("Worksheet", "%1: miejsca po przecinku — %2");
inline constexpr char significant[] = KALMEROSTIN_TR_NOOP("Worksheet", "%1: cyfry znaczące — %2");
inline constexpr char movedHint[] =
    KALMEROSTIN_TR_NOOP("Worksheet", "W kolumnie „koniec” wpisz a albo b: koniec przedziału, który zastępuje xₖ.");
inline constexpr char step[] = KALMEROSTIN_TR_NOOP("Worksheet", "k");
inline constexpr char student[] = KALMEROSTIN_TR_NOOP("Worksheet", "Uczeń");
inline constexpr char right[] = KALMEROSTIN_TR_NOOP("Worksheet", "Dobrze");
inline constexpr char missing[] = KALMEROSTIN_TR_NOOP("Worksheet", "Brak kroków");
inline constexpr char mistakes[] = KALMEROSTIN_TR_NOOP("Worksheet", "Błędy");
inline constexpr char badRows[] = KALMEROSTIN_TR_NOOP("Worksheet", "Wiersze, których nie sprawdzono");
inline constexpr char row[] = KALMEROSTIN_TR_NOOP("Worksheet", "wiersz");
inline constexpr char none[] = KALMEROSTIN_TR_NOOP("Worksheet", "brak");
// Why a row handed in could not be checked.
inline constexpr char badStudent[] = KALMEROSTIN_TR_NOOP("Worksheet", "to nie numer ucznia");
inline constexpr char unknownStudent[] = KALMEROSTIN_TR_NOOP("Worksheet", "nie ma ucznia o numerze");
inline constexpr char badStep[] = KALMEROSTIN_TR_NOOP("Worksheet", "to nie numer kroku od 1 do ");
inline constexpr char repeatsLine[] = KALMEROSTIN_TR_NOOP("Worksheet", "ten krok ucznia podano już w wierszu ");
inline constexpr char noCell[] = KALMEROSTIN_TR_NOOP("Worksheet", "brak wartości w kolumnie ");
inline constexpr char tooManyCells[] =
    KALMEROSTIN_TR_NOOP("Worksheet", "więcej komórek niż kolumn w nagłówku (przecinek dziesiętny?), kolumn: ");
inline constexpr char notANumber[] = KALMEROSTIN_TR_NOOP("Worksheet", "to nie liczba");
inline constexpr char notAnEnd[] = KALMEROSTIN_TR_NOOP("Worksheet", "to ani a, ani b");

// The heading of a column of the table: "a", "b", "xₖ", "f(xₖ)", "koniec".
constexpr const char* columnHeading(AnswerColumn column) {
    switch (column) {
        case AnswerColumn::A: return "a";
        case AnswerColumn::B: return "b";
        case AnswerColumn::X: return "xₖ";
        case AnswerColumn::Fx: return "f(xₖ)";
        case AnswerColumn::Moved: return KALMEROSTIN_TR_NOOP("Worksheet", "koniec");
    }
    return "";
}

// A wrong entry in the summary: %1 the step, %2 the column, %3 what was
// given, %4 what was expected, %5 the likely mistake.
inline constexpr char mistakeEntry[] = KALMEROSTIN_TR_NOOP("Worksheet", "k %1: %2 = %3 zamiast %4 (%5)");
// A likely mistake as the summary names it.
inline constexpr char wrongEnd[] = KALMEROSTIN_TR_NOOP("Worksheet", "zastąpiony niewłaściwy koniec");
inline constexpr char midpoint[] = KALMEROSTIN_TR_NOOP("Worksheet", "środek przedziału zamiast cięciwy");
inline constexpr char sign[] = KALMEROSTIN_TR_NOOP("Worksheet", "błąd znaku");
inline constexpr char roundingMistake[] = KALMEROSTIN_TR_NOOP("Worksheet", "zaokrąglenie");
inline constexpr char other[] = KALMEROSTIN_TR_NOOP("Worksheet", "inny błąd");

}  // namespace kalmerostin::worksheet_texts
