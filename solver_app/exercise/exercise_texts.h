#pragma once
// The Polish texts of the exercise, gathered here so that each is written
// once and can be given to the translation system as it stands; text()
// gives one in the interface language.

#include <string>

#include "translation.h"

namespace kalmerostin::exercise_texts {

inline std::string text(const char* source) { return trText("Exercise", source); }

inline constexpr char good[] = KALMEROSTIN_TR_NOOP("Exercise", "dobrze");
inline constexpr char guessMark[] = KALMEROSTIN_TR_NOOP("Exercise", "prognoza");  // a guess on the plot before its step
inline constexpr char bad[] = KALMEROSTIN_TR_NOOP("Exercise", "źle");
inline constexpr char step[] = KALMEROSTIN_TR_NOOP("Exercise", "Krok");
inline constexpr char yourPoint[] = KALMEROSTIN_TR_NOOP("Exercise", "twój punkt");
inline constexpr char error[] = KALMEROSTIN_TR_NOOP("Exercise", "błąd");
inline constexpr char end[] = KALMEROSTIN_TR_NOOP("Exercise", "koniec");
inline constexpr char noEnd[] = KALMEROSTIN_TR_NOOP("Exercise", "krok nie zastąpił żadnego końca");
inline constexpr char scaled[] = KALMEROSTIN_TR_NOOP("Exercise", "wartość skalowana");
inline constexpr char yours[] = KALMEROSTIN_TR_NOOP("Exercise", "twoja");
inline constexpr char none[] = KALMEROSTIN_TR_NOOP("Exercise", "brak");
inline constexpr char score[] = KALMEROSTIN_TR_NOOP("Exercise", "Wynik:");
inline constexpr char of[] = KALMEROSTIN_TR_NOOP("Exercise", "z");
inline constexpr char stepsRight[] = KALMEROSTIN_TR_NOOP("Exercise", "kroków dobrze");
inline constexpr char meanError[] = KALMEROSTIN_TR_NOOP("Exercise", "średni błąd punktu");
inline constexpr char summary[] = KALMEROSTIN_TR_NOOP("Exercise", "Podsumowanie ćwiczenia: odgadnięte kroki");
inline constexpr char tolerance[] = KALMEROSTIN_TR_NOOP("Exercise", "tolerancja");
inline constexpr char noGuessYet[] = KALMEROSTIN_TR_NOOP(
    "Exercise", "Ćwiczenie: wpisz prognozę xₖ (albo kliknij ją na wykresie pokazu) i naciśnij Licz.");

}  // namespace kalmerostin::exercise_texts
