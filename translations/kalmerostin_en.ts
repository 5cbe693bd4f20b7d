<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>CSolverDialog</name>
    <message>
        <source>Wykres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Wartości funkcji w przedziale od %1 do %2 przekraczają zakres liczb pojedynczej precyzji (±3.4e+38) albo są nieokreślone: nie ma czego narysować.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja nie ma wartości w żadnym punkcie przedziału od %1 do %2: nie ma czego narysować.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak wykresu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie wybrano żadnej funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Początek i koniec zakresu mają taką samą wartość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zły zakres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce zerowe funkcji znajduje się w punkcie poczatkowym zakresu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znaleziono wynik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce zerowe funkcji znajduje się w punkcie końcowym zakresu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyznaczono miejsce zerowe funkcji w punkcie x=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozwiązanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W podanym przedziale nie można wyznaczyć miejsca zerowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak wyniku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, od %1 do %2, precyzja %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metoda: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metody: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja dotyka osi w punkcie x=%1, ale nie zmienia w nim znaku. Metoda regula falsi (fałszywej linii) potrzebuje przedziału, na którego końcach funkcja ma różne znaki, więc tego miejsca zerowego nie wyznaczy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce zerowe bez zmiany znaku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W punkcie x=%1 funkcja ma biegun: jej wartość rośnie tam nieograniczenie. To nie jest miejsce zerowe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biegun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Convergence</name>
    <message>
        <source>%1 krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kroki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kroków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (lista kroków)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, bez zbieżności</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Expression</name>
    <message>
        <source>„%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po nazwie funkcji %1 potrzebny jest nawias, na przykład %2(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieznana funkcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieznana nazwa %1: zmienna to x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba %1 jest poza zakresem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niepoprawna liczba %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potęgę pisz znakiem ^, na przykład x^2, nie **</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieoczekiwany znak działania %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niezrozumiały zapis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieoczekiwany koniec wyrażenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieoczekiwany przecinek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieoczekiwany argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak znaku działania przed liczbą %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak znaku mnożenia przed %1: mnożenie pisz gwiazdką, na przykład 2*x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak znaku działania przed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak znaku działania przed nawiasem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pusty nawias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieoczekiwany nawias zamykający</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak nawiasu zamykającego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak znaku działania przed funkcją %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za mało argumentów funkcji %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za dużo argumentów funkcji %1: ułamki pisz z kropką dziesiętną, na przykład 1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyrażenie jest za długie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niedozwolony znak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (znak %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz wyrażenie, na przykład x^3-2*x-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyrażenie jest dłuższe niż %1 znaków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niedozwolony znak %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przecinek poza argumentami funkcji: ułamki pisz z kropką dziesiętną, na przykład 1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyrażenie musi dawać jedną wartość</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>System nie podaje folderu na ustawienia.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Method</name>
    <message>
        <source>Regula falsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illinois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderson–Björck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bisekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message>
        <source>cyfry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rząd ≈ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x*: brak kroków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x*: brak — na końcach ostatniego przedziału funkcja nie zmienia znaku albo w przedziale jest biegun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: krok %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: w żadnym kroku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok %1: a = %2, b = %3, x = %4, f(x) = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwaga: |f(x)| ≤ ε, ale do miejsca zerowego x* zostało jeszcze %1, a przedział ma szerokość %2 — na płaskim wykresie kryterium |f| myli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwaga: |f(x)| ≤ ε, ale przedział ma jeszcze szerokość %1 — na płaskim wykresie kryterium |f| myli.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoAnswer</name>
    <message>
        <source>po %1 kroku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>po %1 krokach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Wartości |f(x)| na końcach przedziału rosną, gdy się on zwęża: przedział zamyka się wokół bieguna, a nie miejsca zerowego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja nie ma wartości w punkcie %1 (krok %2): punkt leży poza jej dziedziną. Wybierz przedział, w którym funkcja jest określona.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja nie ma skończonej wartości w punkcie %1 (krok %2): f(x)=%3. Czy w przedziale jest biegun?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja nie ma skończonej wartości na końcu przedziału %1 (f(x)=%2), więc cięciwa nie wyznacza nowego punktu (krok %3). Zawęź przedział albo wybierz bisekcję.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce zerowe cięciwy (krok %1) wychodzi poza zakres liczb pojedynczej precyzji (przedział %2). Zawęź przedział.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W kroku %1 wartość funkcji w punkcie %2 zaokrągla się do zera, ale ujemnej precyzji nie spełnia żaden krok: przedział %3 przestał się zmieniać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osiągnięto granicę pojedynczej precyzji: w kroku %1 końce przedziału %2 są sąsiednimi liczbami pojedynczej precyzji i przedziału nie da się już zawęzić.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osiągnięto granicę pojedynczej precyzji: w kroku %1 miejsce zerowe cięciwy zaokrągla się do końca przedziału %2, więc przedział %3 przestał się zmieniać i każdy następny krok byłby taki sam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Metoda z poprawką (np. Illinois) albo bisekcja może pójść dalej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak zbieżności %1: przedział %2, ostatni punkt %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak wartości w %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cięciwa bez punktu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(x)=0 przy ujemnej precyzji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>granica pojedynczej precyzji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zbieżności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, biegun przy %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>brak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>Plik %1 już istnieje.
Czy zastąpić go?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Na dysku zabrakło miejsca: zwolnij miejsce albo zapisz plik na innym dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczerpał się przydział miejsca na dysku: usuń zbędne pliki albo zapisz plik na innym dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak prawa zapisu do tego pliku: wybierz inny plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak prawa zapisu w folderze %1: wybierz inny folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder %1 jest na dysku tylko do odczytu: wybierz inny folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pod tą nazwą jest folder, nie plik: wybierz inną nazwę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder %1 nie istnieje: wybierz istniejący folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Część ścieżki nie jest folderem: sprawdź ścieżkę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa pliku jest za długa: wybierz krótszą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dowiązania symboliczne w ścieżce tworzą pętlę: sprawdź ścieżkę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest za duży dla tego dysku: zapisz go na innym dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd wejścia-wyjścia: urządzenie nie przyjęło danych; sprawdź dysk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odbiorca zamknął potok przed końcem danych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urządzenie jest niedostępne: wybierz inny plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd systemu: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć pliku w folderze %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zastąpić pliku: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie podano nazwy pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik należy do innego użytkownika: zapisz go pod inną nazwą albo w innym folderze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest tylko do odczytu: zapisz go pod inną nazwą albo zmień jego uprawnienia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się przygotować zawartości pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd zapisu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Show</name>
    <message>
        <source>Brak wyniku: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero bez zmiany znaku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>biegun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przed krokami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>krok %1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spełnia po raz pierwszy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kalmerostin</name>
    <message>
        <source>&amp;Zatwierdź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Licz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Początek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precyzja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie wybrano funkcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Funkcja, której miejsca zerowego szukamy;
Zatwierdź rysuje jej wykres w podanym zakresie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Początek zakresu: liczba z kropką dziesiętną, np. 0 albo -2.5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec zakresu: liczba z kropką dziesiętną, np. 5.
Na końcach zakresu funkcja musi mieć różne znaki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precyzja: metoda kończy się, gdy |f(x)| ≤ precyzja
(dokładność wartości funkcji, nie błąd x).
Liczba z kropką dziesiętną, np. 0.001.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysuje wykres funkcji w podanym zakresie i przyjmuje zakres
i precyzję do obliczeń (Alt+Z).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykonuje krok metody i dopisuje go do listy;
z zaznaczonym Auto do 201 kroków (Alt+L).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznaczone: jedno naciśnięcie Licz wykonuje kroki aż do znalezienia
miejsca zerowego, najwyżej 201. Niezaznaczone: jeden krok na naciśnięcie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kroki metody: nowy punkt x i wartość f(x) w nim.
Prawy przycisk myszy: kopiowanie wierszy, zapis tabeli (CSV).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres funkcji (czerwony), cięciwy (niebieskie) i znaczniki kroków (szare).
Prawy przycisk myszy: kopiowanie i zapis wykresu (PNG), wydruk (Ctrl+P).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja, zakres, precyzja i kroki metody. F1: pomoc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres funkcji z opisem zakresu. F1: pomoc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja programu dla tej rozdzielczości ekranu i wielkości czcionek;
inną wybiera się w oknie startowym.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kalmerostin::CSolverDialog</name>
    <message>
        <source> — zmienione dane, naciśnij Zatwierdź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Od nowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cofnij „Od nowa”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Własna &amp;funkcja...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z&amp;najdź zera...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z&amp;bieżność...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab&amp;ela kroków...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kalmerostin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metoda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kalmerostin::ExportMenus</name>
    <message>
        <source>Kopiuj &amp;wiersze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiuj tabe&amp;lę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz &amp;tabelę...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopiuj wykres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zapisz wykres...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drukuj...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podgląd wyd&amp;ruku...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz tabelę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalmerostin-kroki.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalmerostin-wykres.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazy PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz wykres zbieżności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalmerostin-zbieznosc.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalmerostin-raport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można wydrukować raportu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd drukowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kalmerostin::FunctionBox</name>
    <message>
        <source>Własna funkcja...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kalmerostin::ShowWindow</name>
    <message>
        <source>Zapisz slajdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalmerostin-slajdy.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
