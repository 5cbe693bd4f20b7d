#pragma once
// The Polish texts of the exercise, gathered here so that each is written
// once and can be given to the translation system as it stands.

namespace kalmerostin::exercise_texts {

inline constexpr char good[] = "dobrze";
inline constexpr char guessMark[] = "prognoza";  // a guess on the plot before its step
inline constexpr char bad[] = "źle";
inline constexpr char step[] = "Krok";
inline constexpr char yourPoint[] = "twój punkt";
inline constexpr char error[] = "błąd";
inline constexpr char end[] = "koniec";
inline constexpr char noEnd[] = "krok nie zastąpił żadnego końca";
inline constexpr char scaled[] = "wartość skalowana";
inline constexpr char yours[] = "twoja";
inline constexpr char none[] = "brak";
inline constexpr char score[] = "Wynik:";
inline constexpr char of[] = "z";
inline constexpr char stepsRight[] = "kroków dobrze";
inline constexpr char meanError[] = "średni błąd punktu";
inline constexpr char summary[] = "Podsumowanie ćwiczenia: odgadnięte kroki";
inline constexpr char tolerance[] = "tolerancja";
inline constexpr char noGuessYet[] =
    "Ćwiczenie: wpisz prognozę xₖ (albo kliknij ją na wykresie pokazu) i naciśnij Licz.";

}  // namespace kalmerostin::exercise_texts
