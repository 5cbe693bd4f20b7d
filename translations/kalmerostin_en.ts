<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>Batch</name>
    <message>
        <source>(pięć funkcji wbudowanych; każde wcześniejsze --expression dodaje własną, od %1)</source>
        <translation>(the five built-in functions; each --expression before it adds an own one, from %1 on)</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>(1–%1 wbudowane, %2 własne)</source>
        <translation>(1 to %1 built in, %2 own)</translation>
    </message>
    <message>
        <source>nieznana akcja %1</source>
        <translation>unknown action %1</translation>
    </message>
    <message>
        <source>nie przyjmuje wartości, podano %1</source>
        <translation>takes no value, got %1</translation>
    </message>
    <message>
        <source>brak wartości %1</source>
        <translation>missing value %1</translation>
    </message>
    <message>
        <source>numer funkcji %1 nie jest od 1 do %2 %3</source>
        <translation>function number %1 is not 1 to %2 %3</translation>
    </message>
    <message>
        <source>oczekiwano on albo off, podano %1</source>
        <translation>expected on or off, got %1</translation>
    </message>
    <message>
        <source>nieznana metoda %1 (jedna z: %2 albo tak, jak ją nazywa menu okna)</source>
        <translation>unknown method %1 (one of %2, or as the window menu names it)</translation>
    </message>
    <message>
        <source>%1: wartość ma stać po jednej spacji, nie po tabulatorze</source>
        <translation>%1: the value must follow one blank, not a tab</translation>
    </message>
    <message>
        <source>standardowe wejście</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>nie można odczytać %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 ma więcej niż %2 MiB: to nie jest skrypt</source>
        <translation>%1 is longer than %2 MiB: not a script</translation>
    </message>
    <message>
        <source>podano dwa razy: wybierz jeden tryb ekranu</source>
        <translation>given twice: name one screen mode</translation>
    </message>
    <message>
        <source>nieznany tryb ekranu %1 (jeden z: %2)</source>
        <translation>unknown screen mode %1 (one of %2)</translation>
    </message>
    <message>
        <source>podano dwa razy: wybierz jeden język</source>
        <translation>given twice: name one language</translation>
    </message>
    <message>
        <source>nieznany język %1 (pl albo en)</source>
        <translation>unknown language %1 (pl or en)</translation>
    </message>
    <message>
        <source>podano dwa razy (%1 i %2): wybierz jeden plik</source>
        <translation>given twice (%1 and %2): name one file</translation>
    </message>
    <message>
        <source>nieoczekiwany argument %1: akcje i opcje zaczynają się od --</source>
        <translation>unexpected argument %1: actions and options start with --</translation>
    </message>
    <message>
        <source>nieznana akcja %1 (zob. --help)</source>
        <translation>unknown action %1 (see --help)</translation>
    </message>
    <message>
        <source>nie można wypisać śladu</source>
        <translation>cannot write the trace</translation>
    </message>
    <message>
        <source>nie można zapisać %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>więcej niż %1 akcji w jednej sesji: podziel ją na kilka</source>
        <translation>more than %1 actions in one session: split it into several</translation>
    </message>
    <message>
        <source>więcej niż %1 funkcji własnych w jednej sesji: podziel ją na kilka</source>
        <translation>more than %1 own functions in one session: split it into several</translation>
    </message>
    <message>
        <source>wartość FILE jest pusta: podaj plik</source>
        <translation>the value FILE is empty: name a file</translation>
    </message>
    <message>
        <source>nazwa pliku %1 nie jest poprawnym UTF-8: podaj nazwę w UTF-8</source>
        <translation>the file name %1 is not valid UTF-8: name the file in UTF-8</translation>
    </message>
    <message>
        <source>lista ma więcej niż %1 wierszy: sesja kończy się tutaj (&quot;apply&quot; albo &quot;start-over&quot; opróżnia listę)</source>
        <translation>the list holds more than %1 rows: the session stops here (&quot;apply&quot; or &quot;start-over&quot; empties the list)</translation>
    </message>
    <message>
        <source>brak wykresu do odsłuchania</source>
        <translation>no plot to listen to</translation>
    </message>
    <message>
        <source>nie można odczytać %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>%1 ma więcej niż 16 MiB</source>
        <translation>%1 is longer than 16 MiB</translation>
    </message>
    <message>
        <source>%1 istnieje: podaj --force, aby zastąpić pliki wcześniejszego wywołania</source>
        <translation>%1 exists: give --force to replace the files of an earlier run</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu %1</source>
        <translation>cannot make the folder %1</translation>
    </message>
    <message>
        <source>uwaga: szablon ma %1 dobrych wariantów na %2 uczniów: niektórzy dostaną ten sam</source>
        <translation>note: the template has %1 good variants for %2 students: some students share one</translation>
    </message>
    <message>
        <source>uczeń %1: %2</source>
        <translation>student %1: %2</translation>
    </message>
    <message>
        <source>%1 to plik arkusza kalkulacyjnego (XLSX), którego sprawdzenie jeszcze nie czyta: zapisz go jako CSV</source>
        <translation>%1 is a spreadsheet file (XLSX), which the check cannot read yet: save it as CSV</translation>
    </message>
    <message>
        <source>to nie numer kroku (0 to przedział przed krokami): %1</source>
        <translation>not a step number (0 for the interval before the steps): %1</translation>
    </message>
    <message>
        <source>to nie skala od 1 do 4: %1</source>
        <translation>not a scale from 1 to 4: %1</translation>
    </message>
    <message>
        <source>podano dwa razy: wymień wszystkie metody na jednej liście</source>
        <translation>given twice: name every method in one list</translation>
    </message>
    <message>
        <source>nieznana metoda %1 (jedna z: %2 albo all)</source>
        <translation>unknown method %1 (one of %2, or all)</translation>
    </message>
    <message>
        <source>podano dwa razy: podaj jedno</source>
        <translation>given twice: name one</translation>
    </message>
    <message>
        <source>%1 nie jest liczbą całkowitą od 0</source>
        <translation>%1 is no whole number from 0</translation>
    </message>
    <message>
        <source>podano dwa razy</source>
        <translation>given twice</translation>
    </message>
    <message>
        <source>klasa ma od 1 do %1 uczniów</source>
        <translation>a class has 1 to %1 students</translation>
    </message>
    <message>
        <source>rysuje w --slides albo --figure, a nie podano żadnego z nich</source>
        <translation>draws into --slides or --figure, and neither is given</translation>
    </message>
    <message>
        <source>rysuje obliczenia z --compare na jednym wykresie w --figure</source>
        <translation>draws the runs of --compare over one plot in --figure</translation>
    </message>
    <message>
        <source>--worksheet i --check nie odtwarzają sesji: podaj je bez akcji, --mode, --draw i opcji plików</source>
        <translation>--worksheet and --check run no session: give them without actions, --mode, --draw or file options</translation>
    </message>
    <message>
        <source>--worksheet i --check: podaj jedno z nich</source>
        <translation>--worksheet and --check: give one of them</translation>
    </message>
    <message>
        <source>--worksheet: --variants i --report należą do --check</source>
        <translation>--worksheet: --variants and --report belong to --check</translation>
    </message>
    <message>
        <source>--worksheet: brak --students N</source>
        <translation>--worksheet: missing --students N</translation>
    </message>
    <message>
        <source>--worksheet: brak --out DIR</source>
        <translation>--worksheet: missing --out DIR</translation>
    </message>
    <message>
        <source>--students, --seed, --out i --force należą do --worksheet; --variants i --report do --check</source>
        <translation>--students, --seed, --out and --force belong to --worksheet; --variants and --report to --check</translation>
    </message>
    <message>
        <source>--check: --students, --seed, --out i --force należą do --worksheet</source>
        <translation>--check: --students, --seed, --out and --force belong to --worksheet</translation>
    </message>
    <message>
        <source>--check: brak --variants FILE</source>
        <translation>--check: missing --variants FILE</translation>
    </message>
    <message>
        <source>to nie rozmiar WxH od %1 do %2 pikseli na bok: %3</source>
        <translation>not a size WxH of %1 to %2 pixels a side: %3</translation>
    </message>
</context>
<context>
    <name>CSolverDialog</name>
    <message>
        <source>Wykres</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>&amp;Zatwierdź</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Licz</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Początek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Precyzja</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Nie wybrano funkcji.</source>
        <translation>No function chosen.</translation>
    </message>
    <message>
        <source>
Funkcja, której miejsca zerowego szukamy;
Zatwierdź rysuje jej wykres w podanym zakresie.</source>
        <translation>
The function whose zero is sought;
Apply plots it over the given range.</translation>
    </message>
    <message>
        <source>Początek zakresu: liczba z kropką dziesiętną, np. 0 albo -2.5.</source>
        <translation>Start of the range: a number with a decimal point, e.g. 0 or -2.5.</translation>
    </message>
    <message>
        <source>Koniec zakresu: liczba z kropką dziesiętną, np. 5.
Na końcach zakresu funkcja musi mieć różne znaki.</source>
        <translation>End of the range: a number with a decimal point, e.g. 5.
The function must have opposite signs at the two ends.</translation>
    </message>
    <message>
        <source>Precyzja: metoda kończy się, gdy |f(x)| ≤ precyzja
(dokładność wartości funkcji, nie błąd x).
Liczba z kropką dziesiętną, np. 0.001.</source>
        <translation>Precision: the method stops when |f(x)| ≤ precision
(the accuracy of the function&apos;s value, not the error in x).
A number with a decimal point, e.g. 0.001.</translation>
    </message>
    <message>
        <source>Rysuje wykres funkcji w podanym zakresie i przyjmuje zakres
i precyzję do obliczeń (Alt+Z).</source>
        <translation>Plots the function over the given range and takes the range
and the precision for the computation (Alt+A).</translation>
    </message>
    <message>
        <source>Wykonuje krok metody i dopisuje go do listy;
z zaznaczonym Auto do 201 kroków (Alt+L).</source>
        <translation>Makes one step of the method and adds it to the list;
with Auto ticked, up to 201 steps (Alt+C).</translation>
    </message>
    <message>
        <source>Zaznaczone: jedno naciśnięcie Licz wykonuje kroki aż do znalezienia
miejsca zerowego, najwyżej 201. Niezaznaczone: jeden krok na naciśnięcie.</source>
        <translation>Ticked: one press of Compute makes steps until the zero is found,
at most 201. Cleared: one step a press.</translation>
    </message>
    <message>
        <source>Wykres funkcji z opisem zakresu. F1: pomoc.</source>
        <translation>The plot of the function with its range labels. F1: help.</translation>
    </message>
    <message>
        <source>Wersja programu dla tej rozdzielczości ekranu i wielkości czcionek;
inną wybiera się w oknie startowym.</source>
        <translation>The build of the program for this screen resolution and font size;
choose another in the start window.</translation>
    </message>
    <message>
        <source>Początek zakresu (lewy koniec osi x)</source>
        <translation>Start of the range (the left end of the x axis)</translation>
    </message>
    <message>
        <source>Koniec zakresu (prawy koniec osi x)</source>
        <translation>End of the range (the right end of the x axis)</translation>
    </message>
    <message>
        <source>Największa wartość funkcji na wykresie (góra osi y)</source>
        <translation>The largest value of the function on the plot (the top of the y axis)</translation>
    </message>
    <message>
        <source>Najmniejsza wartość funkcji na wykresie (dół osi y)</source>
        <translation>The smallest value of the function on the plot (the bottom of the y axis)</translation>
    </message>
    <message>
        <source>Lista funkcji</source>
        <translation>Function list</translation>
    </message>
    <message>
        <source>Kroki</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Kroki metody: nowy punkt x i wartość f(x) w nim.
Prawy przycisk myszy: kopiowanie wierszy, zapis tabeli (CSV).
Alt+K: do listy; F6: kolejno kontrolki, lista, wykres.</source>
        <translation>The method&apos;s steps: the new point x and the value f(x) there.
Right mouse button: copy the rows, save the table (CSV, XLSX).
Alt+K: to the list; F6: the controls, the list, the plot in turn.</translation>
    </message>
    <message>
        <source>Wykres funkcji (czerwony), cięciwy (niebieskie) i znaczniki kroków (szare).
Prawy przycisk myszy: kopiowanie i zapis wykresu (PNG), wydruk (Ctrl+P).
F6: kolejno kontrolki, lista kroków, wykres; na wykresie ← i → czytają kroki.</source>
        <translation>The function (red), the chords (blue) and the step markers (grey).
Right mouse button: copy and save the plot (PNG), print (Ctrl+P).
F6: the controls, the list of steps, the plot in turn; on the plot ← and → read the steps.</translation>
    </message>
    <message>
        <source>Funkcja, zakres, precyzja i kroki metody. F1: pomoc.
F6: kolejno kontrolki, lista kroków (Alt+K), wykres.</source>
        <translation>The function, the range, the precision and the method&apos;s steps. F1: help.
F6: the controls, the list of steps (Alt+K), the plot in turn.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Wartości funkcji w przedziale od %1 do %2 przekraczają zakres liczb pojedynczej precyzji (±3.4e+38) albo są nieokreślone: nie ma czego narysować.</source>
        <translation>The function&apos;s values on the interval from %1 to %2 exceed the range of single-precision numbers (±3.4e+38) or are undefined: there is nothing to plot.</translation>
    </message>
    <message>
        <source>Funkcja nie ma wartości w żadnym punkcie przedziału od %1 do %2: nie ma czego narysować.</source>
        <translation>The function has no value at any point of the interval from %1 to %2: there is nothing to plot.</translation>
    </message>
    <message>
        <source>Brak wykresu</source>
        <translation>No plot</translation>
    </message>
    <message>
        <source>Nie wybrano żadnej funkcji</source>
        <translation>No function has been chosen</translation>
    </message>
    <message>
        <source>Brak funkcji</source>
        <translation>No function</translation>
    </message>
    <message>
        <source>Początek i koniec zakresu mają taką samą wartość</source>
        <translation>The start and the end of the range are equal</translation>
    </message>
    <message>
        <source>Zły zakres</source>
        <translation>Wrong range</translation>
    </message>
    <message>
        <source>Miejsce zerowe funkcji znajduje się w punkcie poczatkowym zakresu </source>
        <translation>The function&apos;s zero lies at the start of the range</translation>
    </message>
    <message>
        <source>Znaleziono wynik</source>
        <translation>Result found</translation>
    </message>
    <message>
        <source>Miejsce zerowe funkcji znajduje się w punkcie końcowym zakresu</source>
        <translation>The function&apos;s zero lies at the end of the range</translation>
    </message>
    <message>
        <source>Wyznaczono miejsce zerowe funkcji w punkcie x=</source>
        <translation>The function&apos;s zero was found at x=</translation>
    </message>
    <message>
        <source>Rozwiązanie</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>W podanym przedziale nie można wyznaczyć miejsca zerowego</source>
        <translation>No zero can be found in the given interval</translation>
    </message>
    <message>
        <source>Brak wyniku</source>
        <translation>No result</translation>
    </message>
    <message>
        <source>brak funkcji</source>
        <translation>no function</translation>
    </message>
    <message>
        <source>, od %1 do %2, precyzja %3</source>
        <translation>, from %1 to %2, precision %3</translation>
    </message>
    <message>
        <source>metoda: </source>
        <translation>method: </translation>
    </message>
    <message>
        <source>metody: </source>
        <translation>methods: </translation>
    </message>
    <message>
        <source>Funkcja dotyka osi w punkcie x=%1, ale nie zmienia w nim znaku. Metoda regula falsi (fałszywej linii) potrzebuje przedziału, na którego końcach funkcja ma różne znaki, więc tego miejsca zerowego nie wyznaczy.</source>
        <translation>The function touches the axis at x=%1 but does not change sign there. The regula falsi (false position) method needs an interval at whose ends the function has opposite signs, so it cannot find this zero.</translation>
    </message>
    <message>
        <source>Miejsce zerowe bez zmiany znaku</source>
        <translation>Zero without a change of sign</translation>
    </message>
    <message>
        <source>W punkcie x=%1 funkcja ma biegun: jej wartość rośnie tam nieograniczenie. To nie jest miejsce zerowe.</source>
        <translation>The function has a pole at x=%1: its value grows without bound there. This is not a zero.</translation>
    </message>
    <message>
        <source>Biegun</source>
        <translation>Pole</translation>
    </message>
</context>
<context>
    <name>Convergence</name>
    <message>
        <source>%1 krok</source>
        <translation>%1 step</translation>
    </message>
    <message>
        <source>%1 kroki</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>%1 kroków</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source> (lista kroków)</source>
        <translation> (step list)</translation>
    </message>
    <message>
        <source>, bez zbieżności</source>
        <translation>, no convergence</translation>
    </message>
</context>
<context>
    <name>ConvergenceChart</name>
    <message>
        <source>Zbieżność: |f(x&lt;sub&gt;k&lt;/sub&gt;)| w kolejnych krokach</source>
        <translation>Convergence: |f(x&lt;sub&gt;k&lt;/sub&gt;)| step by step</translation>
    </message>
    <message>
        <source>Zbieżność: błąd |x&lt;sub&gt;k&lt;/sub&gt; − x*| w kolejnych krokach</source>
        <translation>Convergence: error |x&lt;sub&gt;k&lt;/sub&gt; − x*| step by step</translation>
    </message>
    <message>
        <source>Zbieżność: szerokość przedziału |b − a| w kolejnych krokach</source>
        <translation>Convergence: bracket width |b − a| step by step</translation>
    </message>
    <message>
        <source>krok &lt;i&gt;k&lt;/i&gt;</source>
        <translation>step &lt;i&gt;k&lt;/i&gt;</translation>
    </message>
    <message>
        <source>%1 nieskończone w każdym kroku: brak skali</source>
        <translation>%1 infinite at every step: no scale</translation>
    </message>
</context>
<context>
    <name>Derivative</name>
    <message>
        <source>Brak modułu obliczeń symbolicznych (%1), więc nie ma wzoru pochodnej.</source>
        <translation>The symbolic algebra module is missing (%1), so there is no formula of the derivative.</translation>
    </message>
    <message>
        <source>Dla tego wyrażenia nie udało się wyznaczyć wzoru pochodnej.</source>
        <translation>No formula of the derivative could be found for this expression.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać wzoru pochodnej: %1</source>
        <translation>The formula of the derivative could not be written: %1</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>dobrze</source>
        <translation>right</translation>
    </message>
    <message>
        <source>prognoza</source>
        <translation>guess</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>twój punkt</source>
        <translation>your point</translation>
    </message>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>koniec</source>
        <translation>end</translation>
    </message>
    <message>
        <source>krok nie zastąpił żadnego końca</source>
        <translation>the step replaced neither end</translation>
    </message>
    <message>
        <source>wartość skalowana</source>
        <translation>scaled value</translation>
    </message>
    <message>
        <source>twoja</source>
        <translation>yours</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Wynik:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>z</source>
        <translation>of</translation>
    </message>
    <message>
        <source>kroków dobrze</source>
        <translation>steps right</translation>
    </message>
    <message>
        <source>średni błąd punktu</source>
        <translation>mean error of the point</translation>
    </message>
    <message>
        <source>Podsumowanie ćwiczenia: odgadnięte kroki</source>
        <translation>Summary of the exercise: steps guessed</translation>
    </message>
    <message>
        <source>tolerancja</source>
        <translation>tolerance</translation>
    </message>
    <message>
        <source>Ćwiczenie: wpisz prognozę xₖ (albo kliknij ją na wykresie pokazu) i naciśnij Licz.</source>
        <translation>Exercise: type your guess of xₖ (or click it on the presentation&apos;s plot) and press Compute.</translation>
    </message>
</context>
<context>
    <name>Expression</name>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Po nazwie funkcji %1 potrzebny jest nawias, na przykład %2(x)</source>
        <translation>The function name %1 needs parentheses, for example %2(x)</translation>
    </message>
    <message>
        <source>Nieznana funkcja %1</source>
        <translation>Unknown function %1</translation>
    </message>
    <message>
        <source>Nieznana nazwa %1: zmienna to x</source>
        <translation>Unknown name %1: the variable is x</translation>
    </message>
    <message>
        <source>Liczba %1 jest poza zakresem</source>
        <translation>The number %1 is out of range</translation>
    </message>
    <message>
        <source>Niepoprawna liczba %1</source>
        <translation>Invalid number %1</translation>
    </message>
    <message>
        <source>Potęgę pisz znakiem ^, na przykład x^2, nie **</source>
        <translation>Write a power with ^, for example x^2, not **</translation>
    </message>
    <message>
        <source>Nieoczekiwany znak działania %1</source>
        <translation>Unexpected operator %1</translation>
    </message>
    <message>
        <source>Niezrozumiały zapis %1</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>Nieoczekiwany koniec wyrażenia</source>
        <translation>Unexpected end of the expression</translation>
    </message>
    <message>
        <source>Nieoczekiwany przecinek</source>
        <translation>Unexpected comma</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument %1</source>
        <translation>Unexpected argument %1</translation>
    </message>
    <message>
        <source>Brak znaku działania przed liczbą %1</source>
        <translation>Missing operator before the number %1</translation>
    </message>
    <message>
        <source>Brak znaku mnożenia przed %1: mnożenie pisz gwiazdką, na przykład 2*x</source>
        <translation>Missing multiplication sign before %1: write multiplication with an asterisk, for example 2*x</translation>
    </message>
    <message>
        <source>Brak znaku działania przed %1</source>
        <translation>Missing operator before %1</translation>
    </message>
    <message>
        <source>Brak znaku działania przed nawiasem</source>
        <translation>Missing operator before the parenthesis</translation>
    </message>
    <message>
        <source>Pusty nawias</source>
        <translation>Empty parentheses</translation>
    </message>
    <message>
        <source>Nieoczekiwany nawias zamykający</source>
        <translation>Unexpected closing parenthesis</translation>
    </message>
    <message>
        <source>Brak nawiasu zamykającego</source>
        <translation>Missing closing parenthesis</translation>
    </message>
    <message>
        <source>Brak znaku działania przed funkcją %1</source>
        <translation>Missing operator before the function %1</translation>
    </message>
    <message>
        <source>Za mało argumentów funkcji %1</source>
        <translation>Too few arguments for the function %1</translation>
    </message>
    <message>
        <source>Za dużo argumentów funkcji %1: ułamki pisz z kropką dziesiętną, na przykład 1.5</source>
        <translation>Too many arguments for the function %1: write fractions with a decimal point, for example 1.5</translation>
    </message>
    <message>
        <source>Wyrażenie jest za długie</source>
        <translation>The expression is too long</translation>
    </message>
    <message>
        <source>Niedozwolony znak</source>
        <translation>Character not allowed</translation>
    </message>
    <message>
        <source> (znak %1)</source>
        <translation> (character %1)</translation>
    </message>
    <message>
        <source>Wpisz wyrażenie, na przykład x^3-2*x-5</source>
        <translation>Type an expression, for example x^3-2*x-5</translation>
    </message>
    <message>
        <source>Wyrażenie jest dłuższe niż %1 znaków</source>
        <translation>The expression is longer than %1 characters</translation>
    </message>
    <message>
        <source>Niedozwolony znak %1</source>
        <translation>Character not allowed: %1</translation>
    </message>
    <message>
        <source>Przecinek poza argumentami funkcji: ułamki pisz z kropką dziesiętną, na przykład 1.5</source>
        <translation>A comma outside a function&apos;s arguments: write fractions with a decimal point, for example 1.5</translation>
    </message>
    <message>
        <source>Wyrażenie musi dawać jedną wartość</source>
        <translation>The expression must give one value</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>rozszerzenie nazwy pliku nie wskazuje formatu rysunku (png, svg albo pdf)</source>
        <translation>the file&apos;s suffix names no figure format (png, svg or pdf)</translation>
    </message>
    <message>
        <source>nie można narysować rysunku %1x%2</source>
        <translation>a figure of %1x%2 cannot be drawn</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>System nie podaje folderu na ustawienia.</source>
        <translation>The system names no folder for settings.</translation>
    </message>
</context>
<context>
    <name>Method</name>
    <message>
        <source>Regula falsi</source>
        <translation>Regula falsi</translation>
    </message>
    <message>
        <source>Illinois</source>
        <translation>Illinois</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>Pegasus</translation>
    </message>
    <message>
        <source>Anderson–Björck</source>
        <translation>Anderson–Björck</translation>
    </message>
    <message>
        <source>Bisekcja</source>
        <translation>Bisection</translation>
    </message>
    <message>
        <source>ITP</source>
        <translation>ITP</translation>
    </message>
    <message>
        <source>Sieczne</source>
        <translation>Secant method</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newton&apos;s method</translation>
    </message>
    <message>
        <source>Steffensen</source>
        <translation>Steffensen&apos;s method</translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message>
        <source>cyfry</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>rząd ≈ %1</source>
        <translation>order ≈ %1</translation>
    </message>
    <message>
        <source>x*: brak kroków</source>
        <translation>x*: no steps</translation>
    </message>
    <message>
        <source>x*: brak — na końcach ostatniego przedziału funkcja nie zmienia znaku albo w przedziale jest biegun</source>
        <translation>x*: none — the function does not change sign over the last bracket, or the bracket holds a pole</translation>
    </message>
    <message>
        <source>: krok %1</source>
        <translation>: step %1</translation>
    </message>
    <message>
        <source>: w żadnym kroku</source>
        <translation>: at no step</translation>
    </message>
    <message>
        <source>Krok %1: a = %2, b = %3, x = %4, f(x) = %5</source>
        <translation>Step %1: a = %2, b = %3, x = %4, f(x) = %5</translation>
    </message>
    <message>
        <source>Uwaga: |f(x)| ≤ ε, ale do miejsca zerowego x* zostało jeszcze %1, a przedział ma szerokość %2 — na płaskim wykresie kryterium |f| myli.</source>
        <translation>Note: |f(x)| ≤ ε, but the zero x* is still %1 away and the bracket is %2 wide — on a flat curve the |f| test misleads.</translation>
    </message>
    <message>
        <source>Uwaga: |f(x)| ≤ ε, ale przedział ma jeszcze szerokość %1 — na płaskim wykresie kryterium |f| myli.</source>
        <translation>Note: |f(x)| ≤ ε, but the bracket is still %1 wide — on a flat curve the |f| test misleads.</translation>
    </message>
    <message>
        <source>Żadna cyfra nie jest jeszcze poprawna: błąd |xₖ − x*| przekracza |x*|.</source>
        <translation>No digit is correct yet: the error |xₖ − x*| exceeds |x*|.</translation>
    </message>
    <message>
        <source>Rzędu nie ma: krok oddalił x od miejsca zerowego x*.</source>
        <translation>No order: the step moved x away from the zero x*.</translation>
    </message>
    <message>
        <source>Rzędu nie ma: błędy przestały maleć z kroku na krok, decyduje o nich już zaokrąglenie.</source>
        <translation>No order: the errors stopped shrinking from step to step; rounding now decides them.</translation>
    </message>
</context>
<context>
    <name>NoAnswer</name>
    <message>
        <source>po %1 kroku</source>
        <translation>after %1 step</translation>
    </message>
    <message>
        <source>po %1 krokach</source>
        <translation>after %1 steps</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source> Wartości |f(x)| na końcach przedziału rosną, gdy się on zwęża: przedział zamyka się wokół bieguna, a nie miejsca zerowego.</source>
        <translation> The values |f(x)| at the bracket&apos;s ends grow as it narrows: the bracket closes around a pole, not a zero.</translation>
    </message>
    <message>
        <source>Funkcja nie ma wartości w punkcie %1 (krok %2): punkt leży poza jej dziedziną. Wybierz przedział, w którym funkcja jest określona.</source>
        <translation>The function has no value at %1 (step %2): the point lies outside its domain. Choose an interval on which the function is defined.</translation>
    </message>
    <message>
        <source>Funkcja nie ma skończonej wartości w punkcie %1 (krok %2): f(x)=%3. Czy w przedziale jest biegun?</source>
        <translation>The function has no finite value at %1 (step %2): f(x)=%3. Is there a pole in the interval?</translation>
    </message>
    <message>
        <source>Funkcja nie ma skończonej wartości na końcu przedziału %1 (f(x)=%2), więc cięciwa nie wyznacza nowego punktu (krok %3). Zawęź przedział albo wybierz bisekcję.</source>
        <translation>The function has no finite value at the bracket&apos;s end %1 (f(x)=%2), so the chord gives no new point (step %3). Narrow the interval or choose bisection.</translation>
    </message>
    <message>
        <source>W kroku %1 wartość funkcji w punkcie %2 zaokrągla się do zera, ale ujemnej precyzji nie spełnia żaden krok: przedział %3 przestał się zmieniać.</source>
        <translation>At step %1 the function&apos;s value at %2 rounds to zero, but no step can meet a negative precision: the bracket %3 has stopped changing.</translation>
    </message>
    <message>
        <source>Osiągnięto granicę pojedynczej precyzji: w kroku %1 końce przedziału %2 są sąsiednimi liczbami pojedynczej precyzji i przedziału nie da się już zawęzić.</source>
        <translation>The limit of single precision is reached: at step %1 the ends of the bracket %2 are neighbouring single-precision numbers and the bracket cannot be narrowed any further.</translation>
    </message>
    <message>
        <source>Osiągnięto granicę pojedynczej precyzji: w kroku %1 miejsce zerowe cięciwy zaokrągla się do końca przedziału %2, więc przedział %3 przestał się zmieniać i każdy następny krok byłby taki sam.</source>
        <translation>The limit of single precision is reached: at step %1 the chord&apos;s zero rounds to the bracket&apos;s end %2, so the bracket %3 has stopped changing and every further step would be the same.</translation>
    </message>
    <message>
        <source> Metoda z poprawką (np. Illinois) albo bisekcja może pójść dalej.</source>
        <translation> A repaired method (e.g. Illinois) or bisection can go further.</translation>
    </message>
    <message>
        <source>Brak zbieżności %1: przedział %2, ostatni punkt %3.</source>
        <translation>No convergence %1: bracket %2, last point %3.</translation>
    </message>
    <message>
        <source>brak wartości w %1</source>
        <translation>no value at %1</translation>
    </message>
    <message>
        <source>cięciwa bez punktu</source>
        <translation>chord without a point</translation>
    </message>
    <message>
        <source>f(x)=0 przy ujemnej precyzji</source>
        <translation>f(x)=0 with a negative precision</translation>
    </message>
    <message>
        <source>granica pojedynczej precyzji</source>
        <translation>single-precision limit</translation>
    </message>
    <message>
        <source>bez zbieżności</source>
        <translation>no convergence</translation>
    </message>
    <message>
        <source>, biegun przy %1</source>
        <translation>, pole near %1</translation>
    </message>
    <message>
        <source>Miejsca zerowego cięciwy (krok %1) nie da się obliczyć: iloczyn pośredni jej wzoru wychodzi poza zakres liczb pojedynczej precyzji (przedział %2). Zawęź przedział.</source>
        <translation>The chord&apos;s zero (step %1) cannot be computed: an intermediate product of its formula lies beyond the range of single-precision numbers (bracket %2). Narrow the interval.</translation>
    </message>
    <message>
        <source>metoda siecznych</source>
        <translation>the secant method</translation>
    </message>
    <message>
        <source>metoda Newtona</source>
        <translation>Newton&apos;s method</translation>
    </message>
    <message>
        <source>metoda Steffensena</source>
        <translation>Steffensen&apos;s method</translation>
    </message>
    <message>
        <source>: %1 nie wyznacza kolejnego punktu (krok %2).</source>
        <translation>: %1 gives no next point (step %2).</translation>
    </message>
    <message>
        <source>Sieczna przez punkty %1 i %2 jest pozioma (f ma w nich tę samą wartość)%3</source>
        <translation>The secant through the points %1 and %2 is horizontal (f has the same value at both)%3</translation>
    </message>
    <message>
        <source>Cięciwa przez %1 i punkt pomocniczy %2 jest pozioma%3</source>
        <translation>The chord through %1 and the auxiliary point %2 is horizontal%3</translation>
    </message>
    <message>
        <source>Styczna w %1 jest pozioma%2</source>
        <translation>The tangent at %1 is horizontal%2</translation>
    </message>
    <message>
        <source>Funkcja nie ma skończonej wartości w punkcie pomocniczym %1%2</source>
        <translation>The function has no finite value at the auxiliary point %1%2</translation>
    </message>
    <message>
        <source>Pochodna nie ma w %1 skończonej wartości (albo funkcja nie ma wzoru pochodnej)%2</source>
        <translation>The derivative has no finite value at %1 (or the function has no formula of its derivative)%2</translation>
    </message>
    <message>
        <source>W %1 funkcja nie ma pochodnej: abs, sign, min albo max zmienia tam wzór, więc styczna nie jest określona%2</source>
        <translation>At %1 the function has no derivative: abs, sign, min or max changes its formula there, so the tangent is not defined%2</translation>
    </message>
    <message>
        <source>Rozbieżność: punkt kroku %1 wychodzi poza zakres liczb pojedynczej precyzji (±3.4e+38).</source>
        <translation>Divergence: the point of step %1 lies beyond the range of single-precision numbers (±3.4e+38).</translation>
    </message>
    <message>
        <source>Rozbieżność: kolejne kroki są coraz dłuższe, a |f(x)| nie maleje (krok %1, ostatni punkt %2). Wybierz punkt startowy bliżej miejsca zerowego.</source>
        <translation>Divergence: the steps grow ever longer and |f(x)| does not decrease (step %1, last point %2). Choose a starting point nearer the zero.</translation>
    </message>
    <message>
        <source>Cykl: w kroku %1 %2 wraca do punktu %3, w którym już była, i powtarzałaby te same kroki bez końca.</source>
        <translation>Cycle: at step %1 %2 returns to the point %3, where it has already been, and would repeat the same steps without end.</translation>
    </message>
    <message>
        <source>Ucieczka poza przedział: punkty coraz bardziej oddalają się od przedziału od %1 do %2 (krok %3), ostatni punkt %4. Funkcja może tam tylko dążyć do zera, nie mając miejsca zerowego.</source>
        <translation>Escape from the interval: the points move ever further from the interval from %1 to %2 (step %3), last point %4. The function may only tend to zero there without having a zero.</translation>
    </message>
    <message>
        <source>W kroku %1 wartość funkcji w punkcie %2 zaokrągla się do zera, ale ujemnej precyzji nie spełnia żaden krok: punkt przestał się zmieniać.</source>
        <translation>At step %1 the function&apos;s value at %2 rounds to zero, but no step can meet a negative precision: the point has stopped changing.</translation>
    </message>
    <message>
        <source>Osiągnięto granicę pojedynczej precyzji: w kroku %1 punkt %2 już się nie zmienia, a |f(x)| nie spełnia precyzji.</source>
        <translation>The limit of single precision is reached: at step %1 the point %2 no longer changes, and |f(x)| does not meet the precision.</translation>
    </message>
    <message>
        <source>Brak zbieżności %1: ostatni punkt %2.</source>
        <translation>No convergence %1: last point %2.</translation>
    </message>
    <message>
        <source>pozioma styczna</source>
        <translation>horizontal tangent</translation>
    </message>
    <message>
        <source>pozioma cięciwa</source>
        <translation>horizontal chord</translation>
    </message>
    <message>
        <source>brak pochodnej</source>
        <translation>no derivative</translation>
    </message>
    <message>
        <source>brak pochodnej w %1</source>
        <translation>no derivative at %1</translation>
    </message>
    <message>
        <source>rozbieżność</source>
        <translation>divergence</translation>
    </message>
    <message>
        <source>cykl</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>ucieczka poza przedział</source>
        <translation>escape from the interval</translation>
    </message>
    <message>
        <source>brak skończonej wartości w %1</source>
        <translation>no finite value at %1</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Wynik: brak wyniku. </source>
        <translation>Result: no result. </translation>
    </message>
    <message>
        <source>Wynik: miejsce zerowe funkcji leży na końcu zakresu</source>
        <translation>Result: the function&apos;s zero lies at an end of the range</translation>
    </message>
    <message>
        <source>Wynik: nie wykonano żadnego kroku metody</source>
        <translation>Result: no step of the method was made</translation>
    </message>
    <message>
        <source>Wynik: miejsce zerowe funkcji w punkcie x=%1 (%2)</source>
        <translation>Result: the function&apos;s zero at x=%1 (%2)</translation>
    </message>
    <message>
        <source>Wynik: brak zbieżności %1</source>
        <translation>Result: no convergence %1</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>nie wybrano</source>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>Przedział</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Precyzja</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Miejsce zerowe odniesienia: </source>
        <translation>Reference zero: </translation>
    </message>
    <message>
        <source>Kryteria stopu: </source>
        <translation>Stop tests: </translation>
    </message>
    <message>
        <source>Kalmerostin — miejsce zerowe funkcji</source>
        <translation>Kalmerostin — the zero of a function</translation>
    </message>
    <message>
        <source>x, pełne cyfry</source>
        <translation>x, all digits</translation>
    </message>
    <message>
        <source>Kroki metody</source>
        <translation>The method&apos;s steps</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Strona %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Pochodna</source>
        <translation>Derivative</translation>
    </message>
</context>
<context>
    <name>RunDescription</name>
    <message>
        <source>Krok %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Wykres pusty: wybierz funkcję, podaj zakres i naciśnij Zatwierdź.</source>
        <translation>Empty plot: choose a function, give the range and press Apply.</translation>
    </message>
    <message>
        <source>%1 na przedziale od %2 do %3</source>
        <translation>%1 on the interval from %2 to %3</translation>
    </message>
    <message>
        <source>jeszcze bez kroków; precyzja %1</source>
        <translation>no steps yet; precision %1</translation>
    </message>
    <message>
        <source>przed krokami, kroków: %1; precyzja %2</source>
        <translation>before the steps, steps: %1; precision %2</translation>
    </message>
    <message>
        <source>krok %1 z %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <source>przedział od %1 do %2</source>
        <translation>bracket from %1 to %2</translation>
    </message>
    <message>
        <source>x = %1, f(x) = %2</source>
        <translation>x = %1, f(x) = %2</translation>
    </message>
    <message>
        <source>zbieżność: |f(x)| ≤ %1</source>
        <translation>converged: |f(x)| ≤ %1</translation>
    </message>
    <message>
        <source>brak wyniku: %1</source>
        <translation>no result: %1</translation>
    </message>
    <message>
        <source>|f(x)| &gt; %1</source>
        <translation>|f(x)| &gt; %1</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>Plik %1 już istnieje.
Czy zastąpić go?</source>
        <translation>The file %1 already exists.
Replace it?</translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Na dysku zabrakło miejsca: zwolnij miejsce albo zapisz plik na innym dysku.</source>
        <translation>The disk is full: free some space or save the file on another disk.</translation>
    </message>
    <message>
        <source>Wyczerpał się przydział miejsca na dysku: usuń zbędne pliki albo zapisz plik na innym dysku.</source>
        <translation>The disk quota is used up: delete files you do not need or save the file on another disk.</translation>
    </message>
    <message>
        <source>Brak prawa zapisu do tego pliku: wybierz inny plik.</source>
        <translation>No permission to write this file: choose another file.</translation>
    </message>
    <message>
        <source>Brak prawa zapisu w folderze %1: wybierz inny folder.</source>
        <translation>No permission to write in the folder %1: choose another folder.</translation>
    </message>
    <message>
        <source>Folder %1 jest na dysku tylko do odczytu: wybierz inny folder.</source>
        <translation>The folder %1 is on a read-only disk: choose another folder.</translation>
    </message>
    <message>
        <source>Pod tą nazwą jest folder, nie plik: wybierz inną nazwę.</source>
        <translation>That name is a folder, not a file: choose another name.</translation>
    </message>
    <message>
        <source>Folder %1 nie istnieje: wybierz istniejący folder.</source>
        <translation>The folder %1 does not exist: choose an existing folder.</translation>
    </message>
    <message>
        <source>Część ścieżki nie jest folderem: sprawdź ścieżkę.</source>
        <translation>Part of the path is not a folder: check the path.</translation>
    </message>
    <message>
        <source>Nazwa pliku jest za długa: wybierz krótszą.</source>
        <translation>The file name is too long: choose a shorter one.</translation>
    </message>
    <message>
        <source>Dowiązania symboliczne w ścieżce tworzą pętlę: sprawdź ścieżkę.</source>
        <translation>Symbolic links in the path form a loop: check the path.</translation>
    </message>
    <message>
        <source>Plik jest za duży dla tego dysku: zapisz go na innym dysku.</source>
        <translation>The file is too large for this disk: save it on another disk.</translation>
    </message>
    <message>
        <source>Błąd wejścia-wyjścia: urządzenie nie przyjęło danych; sprawdź dysk.</source>
        <translation>Input/output error: the device did not take the data; check the disk.</translation>
    </message>
    <message>
        <source>Odbiorca zamknął potok przed końcem danych.</source>
        <translation>The reader closed the pipe before the end of the data.</translation>
    </message>
    <message>
        <source>Urządzenie jest niedostępne: wybierz inny plik.</source>
        <translation>The device is not available: choose another file.</translation>
    </message>
    <message>
        <source>Błąd systemu: %1.</source>
        <translation>System error: %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć pliku w folderze %1: %2</source>
        <translation>Cannot create a file in the folder %1: %2</translation>
    </message>
    <message>
        <source>Nie można zastąpić pliku: %1</source>
        <translation>Cannot replace the file: %1</translation>
    </message>
    <message>
        <source>Nie podano nazwy pliku.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>Plik należy do innego użytkownika: zapisz go pod inną nazwą albo w innym folderze.</source>
        <translation>The file belongs to another user: save it under another name or in another folder.</translation>
    </message>
    <message>
        <source>Plik jest tylko do odczytu: zapisz go pod inną nazwą albo zmień jego uprawnienia.</source>
        <translation>The file is read-only: save it under another name or change its permissions.</translation>
    </message>
    <message>
        <source>Nie udało się przygotować zawartości pliku.</source>
        <translation>The file&apos;s contents could not be prepared.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku
%1
%2</source>
        <translation>Cannot save the file
%1
%2</translation>
    </message>
    <message>
        <source>Błąd zapisu</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>System nie podaje folderu na ustawienia.</source>
        <translation>The system names no folder for settings.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>potok (FIFO)</source>
        <translation>a pipe (FIFO)</translation>
    </message>
    <message>
        <source>urządzenie</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>gniazdo</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>plik specjalny</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>Pod nazwą %1 jest %2, nie zwykły plik: usuń go albo przenieś, a program utworzy plik od nowa.</source>
        <translation>Under the name %1 there is %2, not a regular file: remove it or move it away, and the program makes the file anew.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>Cannot read the file %1: %2.</translation>
    </message>
    <message>
        <source>Pod nazwą pliku blokady %1 jest %2: usuń go i spróbuj ponownie.</source>
        <translation>Under the name of the lock file %1 there is %2: remove it and try again.</translation>
    </message>
    <message>
        <source>Brak prawa zapisu w folderze %1: nie można założyć blokady %2.</source>
        <translation>No permission to write in the folder %1: the lock %2 cannot be made.</translation>
    </message>
    <message>
        <source>Plik blokady %1 trzyma program %2 (proces %3 na komputerze %4). Zaczekaj, aż skończy, i spróbuj ponownie; jeśli ten program już nie działa, usuń plik blokady.</source>
        <translation>The lock file %1 is held by the program %2 (process %3 on the computer %4). Wait until it finishes and try again; if that program no longer runs, remove the lock file.</translation>
    </message>
    <message>
        <source>bez nazwy</source>
        <translation>without a name</translation>
    </message>
    <message>
        <source>nieznanym</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Plik blokady %1 nie jest blokadą tego programu (jego treści nie da się odczytać): usuń go i spróbuj ponownie.</source>
        <translation>The lock file %1 is not a lock of this program (its contents cannot be read): remove it and try again.</translation>
    </message>
</context>
<context>
    <name>ScanNotes</name>
    <message>
        <source>Nie znaleziono miejsc zerowych ani biegunów.</source>
        <translation>No zeros and no poles were found.</translation>
    </message>
    <message>
        <source>Funkcja nie ma wartości na %1 odcinkach między %2 a %3.</source>
        <translation>The function has no value on %1 stretches between %2 and %3.</translation>
    </message>
    <message>
        <source>Funkcja nie ma wartości dla x = %1.</source>
        <translation>The function has no value for x = %1.</translation>
    </message>
    <message>
        <source>Funkcja nie ma wartości dla x od %1 do %2.</source>
        <translation>The function has no value for x from %1 to %2.</translation>
    </message>
    <message>
        <source>Od %1 do %2 funkcja jest równa zeru w każdym sprawdzonym punkcie: żadnego z nich nie można wskazać jako jej miejsca zerowego.</source>
        <translation>From %1 to %2 the function is zero at every point checked: none of them can be pointed out as its zero.</translation>
    </message>
    <message>
        <source>W x = %1 funkcja zmienia znak skokiem, bez miejsca zerowego.</source>
        <translation>At x = %1 the function changes sign by a jump, without a zero.</translation>
    </message>
    <message>
        <source>W %1 miejscach funkcja zmienia znak skokiem, bez miejsca zerowego (pierwsze: x = %2).</source>
        <translation>At %1 places the function changes sign by a jump, without a zero (the first: x = %2).</translation>
    </message>
    <message>
        <source>Pominięto x od %1 do %2: tam funkcja zmienia się między sąsiednimi liczbami pojedynczej precyzji tak jak na całym odcinku, więc jej miejsc zerowych nie da się wskazać.</source>
        <translation>Left out x from %1 to %2: there the function changes between neighbouring single-precision numbers as much as over the whole stretch, so its zeros cannot be pointed out.</translation>
    </message>
    <message>
        <source>Pominięto %1 odcinków między %2 a %3: tam funkcja zmienia się między sąsiednimi liczbami pojedynczej precyzji tak jak na całym odcinku, więc jej miejsc zerowych nie da się wskazać.</source>
        <translation>Left out %1 stretches between %2 and %3: there the function changes between neighbouring single-precision numbers as much as over the whole stretch, so its zeros cannot be pointed out.</translation>
    </message>
    <message>
        <source>Między %1 a %2 funkcja zmienia się szybciej, niż skan ją próbkuje: mogą tu być zera, których nie rozróżnił.</source>
        <translation>Between %1 and %2 the function changes faster than the scan samples it: there may be zeros here it did not tell apart.</translation>
    </message>
    <message>
        <source>Na %1 odcinkach między %2 a %3 funkcja zmienia się szybciej, niż skan ją próbkuje: mogą tam być zera, których nie rozróżnił.</source>
        <translation>On %1 stretches between %2 and %3 the function changes faster than the scan samples it: there may be zeros there it did not tell apart.</translation>
    </message>
    <message>
        <source>Między %1 a %2 limit obliczeń nie pozwolił próbkować funkcji tak gęsto, jak się zmienia: mogą tu być zera, których skan nie rozróżnił.</source>
        <translation>Between %1 and %2 the limit of evaluations did not allow sampling the function as densely as it changes: there may be zeros here the scan did not tell apart.</translation>
    </message>
    <message>
        <source>Na %1 odcinkach między %2 a %3 limit obliczeń nie pozwolił próbkować funkcji tak gęsto, jak się zmienia: mogą tam być zera, których skan nie rozróżnił.</source>
        <translation>On %1 stretches between %2 and %3 the limit of evaluations did not allow sampling the function as densely as it changes: there may be zeros there the scan did not tell apart.</translation>
    </message>
    <message>
        <source>Między %1 a %2 miejsca zerowe leżą bliżej siebie, niż skan próbkuje: może ich tu być więcej.</source>
        <translation>Between %1 and %2 the zeros lie closer together than the scan samples: there may be more of them here.</translation>
    </message>
    <message>
        <source>Na %1 odcinkach między %2 a %3 miejsca zerowe leżą bliżej siebie, niż skan próbkuje: może ich tam być więcej.</source>
        <translation>On %1 stretches between %2 and %3 the zeros lie closer together than the scan samples: there may be more of them there.</translation>
    </message>
    <message>
        <source>Przeszukiwanie przerwano: funkcja ma więcej szczegółów, niż pozwala limit obliczeń. Znaleziono %1, lista jest niepełna: nie przeszukano do końca x od %2 do %3.</source>
        <translation>The scan was stopped: the function has more detail than the limit of evaluations allows. %1 found; the list is incomplete: x from %2 to %3 was not scanned to the end.</translation>
    </message>
    <message>
        <source>Przeszukiwanie przerwano: funkcja ma więcej szczegółów, niż pozwala limit obliczeń. Lista może być niepełna.</source>
        <translation>The scan was stopped: the function has more detail than the limit of evaluations allows. The list may be incomplete.</translation>
    </message>
</context>
<context>
    <name>ScreenMode</name>
    <message>
        <source>kompilacja: 640x480 SF</source>
        <translation>build: 640x480 SF</translation>
    </message>
    <message>
        <source>kompilacja: 640x480 LF</source>
        <translation>build: 640x480 LF</translation>
    </message>
    <message>
        <source>kompilacja: 800x600 SF</source>
        <translation>build: 800x600 SF</translation>
    </message>
    <message>
        <source>kompilacja: 800x600 LF</source>
        <translation>build: 800x600 LF</translation>
    </message>
    <message>
        <source>kompilacja: 1024x768 SF</source>
        <translation>build: 1024x768 SF</translation>
    </message>
    <message>
        <source>kompilacja: 1024x768 LF</source>
        <translation>build: 1024x768 LF</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>metoda otwarta: bez przedziału</source>
        <translation>open method: no bracket</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>metoda</source>
        <translation>method</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Nie można utworzyć pliku tymczasowego.</source>
        <translation>Cannot create a temporary file.</translation>
    </message>
    <message>
        <source>Nie można utworzyć skoroszytu.</source>
        <translation>Cannot create the workbook.</translation>
    </message>
    <message>
        <source>Kroki</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Nie można zapisać skoroszytu: %1.</source>
        <translation>Cannot write the workbook: %1.</translation>
    </message>
    <message>
        <source>Nie można odczytać skoroszytu.</source>
        <translation>Cannot read the workbook back.</translation>
    </message>
</context>
<context>
    <name>Show</name>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>zero bez zmiany znaku</source>
        <translation>zero without a change of sign</translation>
    </message>
    <message>
        <source>biegun</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>przed krokami</source>
        <translation>before the steps</translation>
    </message>
    <message>
        <source>krok %1 z %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <source>spełnia po raz pierwszy</source>
        <translation>first met</translation>
    </message>
    <message>
        <source> (metoda otwarta: bez przedziału)</source>
        <translation> (open method: no bracket)</translation>
    </message>
    <message>
        <source>nachylenie</source>
        <translation>slope</translation>
    </message>
    <message>
        <source>pochodna</source>
        <translation>derivative</translation>
    </message>
    <message>
        <source>zakończono w kroku %1</source>
        <translation>ended at step %1</translation>
    </message>
    <message>
        <source>przed krokami:</source>
        <translation>before the steps:</translation>
    </message>
    <message>
        <source>krok %1:</source>
        <translation>step %1:</translation>
    </message>
    <message>
        <source>bez kroków</source>
        <translation>no steps</translation>
    </message>
    <message>
        <source>krok %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Brak wyniku. </source>
        <translation>No result. </translation>
    </message>
</context>
<context>
    <name>ShowPainter</name>
    <message>
        <source>Wybierz funkcję, wpisz przedział i naciśnij „Zatwierdź” w oknie Kalmerostin: tu pojawi się wykres i kroki metody.</source>
        <translation>Choose a function, type an interval and press “Apply” in the Kalmerostin window: the plot and the method&apos;s steps will appear here.</translation>
    </message>
    <message>
        <source>Kalmerostin — pokaz</source>
        <translation>Kalmerostin — presentation</translation>
    </message>
    <message>
        <source>nowe %1</source>
        <translation>new %1</translation>
    </message>
    <message>
        <source>cięciwa kroku</source>
        <translation>the step&apos;s chord</translation>
    </message>
    <message>
        <source>wcześniejsze cięciwy</source>
        <translation>earlier chords</translation>
    </message>
    <message>
        <source>przedział kroku [a, b]</source>
        <translation>the step&apos;s bracket [a, b]</translation>
    </message>
    <message>
        <source>przedział rzutu ITP</source>
        <translation>ITP&apos;s projection interval</translation>
    </message>
    <message>
        <source>środek x½</source>
        <translation>midpoint x½</translation>
    </message>
    <message>
        <source>nowy punkt x_k</source>
        <translation>new point x_k</translation>
    </message>
    <message>
        <source>koniec zastąpiony przez x_k</source>
        <translation>end replaced by x_k</translation>
    </message>
    <message>
        <source>wartość zmniejszona</source>
        <translation>scaled-down value</translation>
    </message>
    <message>
        <source>zera znalezione szukaniem</source>
        <translation>zeros found by the scan</translation>
    </message>
    <message>
        <source>bieguny znalezione szukaniem</source>
        <translation>poles found by the scan</translation>
    </message>
    <message>
        <source>▼ jeszcze %1 (kółko myszy nad panelem)</source>
        <translation>▼ %1 more (mouse wheel over the panel)</translation>
    </message>
    <message>
        <source>▲ wyżej jeszcze %1 (kółko myszy)</source>
        <translation>▲ %1 more above (mouse wheel)</translation>
    </message>
    <message numerus="yes">
        <source>%n zer</source>
        <translation>
            <numerusform>%n zero</numerusform>
            <numerusform>%n zeros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zer bez zmiany znaku</source>
        <translation>
            <numerusform>%n zero without a change of sign</numerusform>
            <numerusform>%n zeros without a change of sign</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n biegunów</source>
        <translation>
            <numerusform>%n pole</numerusform>
            <numerusform>%n poles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Slides</name>
    <message>
        <source>Cały przedział</source>
        <translation>The whole interval</translation>
    </message>
    <message>
        <source>lista nie ma kroków</source>
        <translation>the list holds no steps</translation>
    </message>
    <message>
        <source>nie udało się narysować stron PDF</source>
        <translation>the PDF pages could not be painted</translation>
    </message>
    <message>
        <source>Ruch kroku w powiększeniu</source>
        <translation>Where the step moves, zoomed</translation>
    </message>
    <message>
        <source>brak kroków</source>
        <translation>no steps</translation>
    </message>
    <message>
        <source>po %1 %2</source>
        <translation>after %1 %2</translation>
    </message>
    <message>
        <source>kroku</source>
        <translation>step</translation>
    </message>
    <message>
        <source>krokach</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>x = %1, f(x) = %2, %3</source>
        <translation>x = %1, f(x) = %2, %3</translation>
    </message>
    <message>
        <source>ostatni punkt x = %1, f(x) = %2, %3</source>
        <translation>last point x = %1, f(x) = %2, %3</translation>
    </message>
    <message>
        <source>Miejsce zerowe: %1</source>
        <translation>Finding the zero: %1</translation>
    </message>
    <message>
        <source>przedział</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>precyzja ε</source>
        <translation>precision ε</translation>
    </message>
    <message>
        <source>metoda</source>
        <translation>method</translation>
    </message>
    <message>
        <source>wynik</source>
        <translation>result</translation>
    </message>
    <message>
        <source>Przebieg: %1</source>
        <translation>The run: %1</translation>
    </message>
    <message>
        <source>obliczenia nie mają kroków</source>
        <translation>the runs have no steps</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Kalmerostin — karta ćwiczeń</source>
        <translation>Kalmerostin — worksheet</translation>
    </message>
    <message>
        <source>Kalmerostin — klucz odpowiedzi</source>
        <translation>Kalmerostin — answer key</translation>
    </message>
    <message>
        <source>Kalmerostin — wyniki sprawdzenia</source>
        <translation>Kalmerostin — results of the check</translation>
    </message>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Przedział</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Precyzja</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Liczba kroków</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Wykonaj kolejne kroki metody %1 (liczba kroków: %2), zaczynając od podanego przedziału, i wpisz do tabeli, co daje każdy krok.</source>
        <translation>Carry out the steps of the %1 method (number of steps: %2), starting from the interval given, and write in the table what each step gives.</translation>
    </message>
    <message>
        <source>Dokładność odpowiedzi: %1.</source>
        <translation>Accuracy of the answers: %1.</translation>
    </message>
    <message>
        <source>%1: miejsca po przecinku — %2</source>
        <translation>%1: decimal places — %2</translation>
    </message>
    <message>
        <source>%1: cyfry znaczące — %2</source>
        <translation>%1: significant digits — %2</translation>
    </message>
    <message>
        <source>W kolumnie „koniec” wpisz a albo b: koniec przedziału, który zastępuje xₖ.</source>
        <translation>In the column “end” write a or b: the end of the interval that xₖ replaces.</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>Uczeń</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Dobrze</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Brak kroków</source>
        <translation>Steps missing</translation>
    </message>
    <message>
        <source>Błędy</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Wiersze, których nie sprawdzono</source>
        <translation>Rows not checked</translation>
    </message>
    <message>
        <source>wiersz</source>
        <translation>row</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>to nie numer ucznia</source>
        <translation>is not a student number</translation>
    </message>
    <message>
        <source>nie ma ucznia o numerze</source>
        <translation>there is no student numbered</translation>
    </message>
    <message>
        <source>to nie numer kroku od 1 do </source>
        <translation>is not a step number from 1 to </translation>
    </message>
    <message>
        <source>ten krok ucznia podano już w wierszu </source>
        <translation>this step of the student was already given in row </translation>
    </message>
    <message>
        <source>brak wartości w kolumnie </source>
        <translation>no value in the column </translation>
    </message>
    <message>
        <source>więcej komórek niż kolumn w nagłówku (przecinek dziesiętny?), kolumn: </source>
        <translation>more cells than columns in the header (a decimal comma?), columns: </translation>
    </message>
    <message>
        <source>to nie liczba</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>to ani a, ani b</source>
        <translation>is neither a nor b</translation>
    </message>
    <message>
        <source>koniec</source>
        <translation>end</translation>
    </message>
    <message>
        <source>k %1: %2 = %3 zamiast %4 (%5)</source>
        <translation>k %1: %2 = %3 instead of %4 (%5)</translation>
    </message>
    <message>
        <source>zastąpiony niewłaściwy koniec</source>
        <translation>the wrong end replaced</translation>
    </message>
    <message>
        <source>środek przedziału zamiast cięciwy</source>
        <translation>the midpoint of the interval instead of the chord</translation>
    </message>
    <message>
        <source>błąd znaku</source>
        <translation>sign error</translation>
    </message>
    <message>
        <source>zaokrąglenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>inny błąd</source>
        <translation>another mistake</translation>
    </message>
    <message>
        <source>plik jest pusty: jego pierwszy wiersz musi nazywać kolumny (student,step,...)</source>
        <translation>the file is empty: its first line must name the columns (student,step,...)</translation>
    </message>
    <message>
        <source>wiersz 1: kolumnę &quot;%1&quot; podano dwa razy</source>
        <translation>line 1: column &quot;%1&quot; given twice</translation>
    </message>
    <message>
        <source>wiersz 1: brak kolumny &quot;%1&quot; (pierwszy wiersz nazywa kolumny)</source>
        <translation>line 1: no column &quot;%1&quot; (the first line names the columns)</translation>
    </message>
    <message>
        <source>brak nagłówka</source>
        <translation>no header</translation>
    </message>
    <message>
        <source>wiersz 1: brak kolumny &quot;%1&quot;</source>
        <translation>line 1: no column &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>komórek: %1, a nagłówek ma ich %2</source>
        <translation>%1 cells, the header has %2</translation>
    </message>
    <message>
        <source>student nie jest liczbą od 1</source>
        <translation>student is no number from 1</translation>
    </message>
    <message>
        <source>steps nie jest liczbą kroków</source>
        <translation>steps is no number of steps</translation>
    </message>
    <message>
        <source>nieznana metoda &quot;%1&quot;</source>
        <translation>unknown method &quot;%1&quot;</translation>
    </message>
    <message>
        <source>parametr %1 nie jest liczbą</source>
        <translation>parameter %1 is no number</translation>
    </message>
    <message>
        <source>nieznana kolumna w &quot;%1&quot;</source>
        <translation>unknown column in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tolerance.%1 nie jest tolerancją</source>
        <translation>tolerance.%1 is no tolerance</translation>
    </message>
    <message>
        <source>student %1 podany dwa razy</source>
        <translation>student %1 given twice</translation>
    </message>
    <message>
        <source>oczekiwano liczby albo zakresu LOW..HIGH step H, a nie &quot;%1&quot;</source>
        <translation>expected a number or a range LOW..HIGH step H, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>zakresowi brak kroku: LOW..HIGH step H</source>
        <translation>a range needs its step: LOW..HIGH step H</translation>
    </message>
    <message>
        <source>LOW, HIGH i H zakresu muszą być liczbami (LOW..HIGH step H)</source>
        <translation>LOW, HIGH and H of a range must be numbers (LOW..HIGH step H)</translation>
    </message>
    <message>
        <source>HIGH zakresu jest mniejsze niż jego LOW</source>
        <translation>the range&apos;s HIGH is below its LOW</translation>
    </message>
    <message>
        <source>krok zakresu musi być większy od 0</source>
        <translation>the range&apos;s step must be above 0</translation>
    </message>
    <message>
        <source>zakres ma więcej niż %1 wartości</source>
        <translation>the range has more than %1 values</translation>
    </message>
    <message>
        <source>oczekiwano KEY = VALUE</source>
        <translation>expected KEY = VALUE</translation>
    </message>
    <message>
        <source>brak klucza przed &quot;=&quot;</source>
        <translation>no key before &quot;=&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; podano dwa razy</source>
        <translation>&quot;%1&quot; given twice</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie ma wartości</source>
        <translation>&quot;%1&quot; has no value</translation>
    </message>
    <message>
        <source>%1 musi być liczbą z kropką dziesiętną, a nie &quot;%2&quot;</source>
        <translation>%1 must be a number with a decimal point, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>precision musi być większe od 0</source>
        <translation>precision must be above 0</translation>
    </message>
    <message>
        <source>steps musi być liczbą całkowitą od 1 do %1</source>
        <translation>steps must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>nieznana kolumna &quot;%1&quot; (jedna z: a, b, x, fx, moved)</source>
        <translation>unknown column &quot;%1&quot; (one of a, b, x, fx, moved)</translation>
    </message>
    <message>
        <source>kolumnę &quot;%1&quot; podano dwa razy</source>
        <translation>column &quot;%1&quot; given twice</translation>
    </message>
    <message>
        <source>tolerancja nieznanej kolumny: tolerance.a, .b, .x albo .fx</source>
        <translation>tolerance of an unknown column: tolerance.a, .b, .x or .fx</translation>
    </message>
    <message>
        <source>tolerancja to liczba większa od 0 (0.0001) albo liczba cyfr znaczących (4 digits)</source>
        <translation>a tolerance is a number above 0 (0.0001) or significant digits (4 digits)</translation>
    </message>
    <message>
        <source>nieznany klucz &quot;%1&quot; (function, start, end, precision, method, steps, columns, tolerance.COLUMN albo parametr: jedna litera inna niż x i e)</source>
        <translation>unknown key &quot;%1&quot; (function, start, end, precision, method, steps, columns, tolerance.COLUMN, or a parameter: one letter other than x and e)</translation>
    </message>
    <message>
        <source>w szablonie brak &quot;%1&quot;</source>
        <translation>the template has no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>funkcja nie jest wyrażeniem: %1</source>
        <translation>the function is no expression: %1</translation>
    </message>
    <message>
        <source>parametru %1 nie ma w funkcji</source>
        <translation>parameter %1 is not in the function</translation>
    </message>
    <message>
        <source>przedział nie został przyjęty</source>
        <translation>the interval was not accepted</translation>
    </message>
    <message>
        <source>obliczenie skończyło się %1</source>
        <translation>the run ended %1</translation>
    </message>
    <message>
        <source>krok %1 spełnia już precyzję</source>
        <translation>step %1 already meets the precision</translation>
    </message>
    <message>
        <source>krok %1 nie przesuwa żadnego końca przedziału</source>
        <translation>step %1 moves no end of the bracket</translation>
    </message>
    <message>
        <source>żaden z %1 sprawdzonych wariantów nie ma zmiany znaku na swoim przedziale i %2 kroków bez ślepego zaułka; pierwszy: %3</source>
        <translation>no variant of the %1 tried has a sign change on its interval and %2 steps without a dead end; the first: %3</translation>
    </message>
</context>
<context>
    <name>kalmerostin::CAboutDialog</name>
    <message>
        <source>wersja 3.03</source>
        <translation>version 3.03</translation>
    </message>
    <message>
        <source>Program powstał na zaliczenie laboratorium</source>
        <translation>Written for a laboratory course</translation>
    </message>
    <message>
        <source>Metody numeryczne — laboratorium</source>
        <translation>Numerical Methods — laboratory</translation>
    </message>
    <message>
        <source>Pracownia Obliczeń Numerycznych</source>
        <translation>Numerical Computing Laboratory</translation>
    </message>
    <message>
        <source>Wydział Matematyki i Informatyki</source>
        <translation>Faculty of Maths and Informatics</translation>
    </message>
    <message>
        <source>Autorzy:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <source>Zespół projektu Kalmerostin</source>
        <translation>The Kalmerostin project team</translation>
    </message>
    <message>
        <source>grupa laboratoryjna nr 3</source>
        <translation>laboratory group 3</translation>
    </message>
    <message>
        <source>semestr zimowy</source>
        <translation>winter semester</translation>
    </message>
    <message>
        <source>O projekcie KALMEROSTIN</source>
        <translation>About KALMEROSTIN</translation>
    </message>
</context>
<context>
    <name>kalmerostin::CSolverDialog</name>
    <message>
        <source> — zmienione dane, naciśnij Zatwierdź</source>
        <translation> — input changed, press Apply</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Od nowa</source>
        <translation>Start &amp;over</translation>
    </message>
    <message>
        <source>&amp;Cofnij „Od nowa”</source>
        <translation>&amp;Undo “Start over”</translation>
    </message>
    <message>
        <source>Własna &amp;funkcja...</source>
        <translation>Own &amp;function...</translation>
    </message>
    <message>
        <source>Z&amp;najdź zera...</source>
        <translation>Fi&amp;nd zeros...</translation>
    </message>
    <message>
        <source>Z&amp;bieżność...</source>
        <translation>Conver&amp;gence...</translation>
    </message>
    <message>
        <source>Tab&amp;ela kroków...</source>
        <translation>Step tabl&amp;e...</translation>
    </message>
    <message>
        <source>Pokaz...</source>
        <translation>Presentation...</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Kalmerostin...</source>
        <translation>&amp;About Kalmerostin...</translation>
    </message>
    <message>
        <source>&amp;Metoda</source>
        <translation>&amp;Method</translation>
    </message>
    <message>
        <source>Zapamiętane wyrażenia</source>
        <translation>Remembered expressions</translation>
    </message>
    <message>
        <source>Nie wczytano zapamiętanych wyrażeń.</source>
        <translation>The remembered expressions were not read.</translation>
    </message>
    <message>
        <source>Funkcja jest dodana, ale jej wyrażenie nie zostało zapamiętane na następny raz.</source>
        <translation>The function is added, but its expression was not remembered for next time.</translation>
    </message>
    <message>
        <source>Ćw&amp;iczenie</source>
        <translation>E&amp;xercise</translation>
    </message>
</context>
<context>
    <name>kalmerostin::ConvergenceWindow</name>
    <message>
        <source>Zbieżność — Kalmerostin</source>
        <translation>Convergence — Kalmerostin</translation>
    </message>
    <message>
        <source>&amp;Porównaj metody</source>
        <translation>&amp;Compare methods</translation>
    </message>
    <message>
        <source>Co pokazuje oś pionowa: wartość funkcji, odległość od miejsca zerowego x* albo szerokość przedziału</source>
        <translation>What the vertical axis shows: the function&apos;s value, the distance from the zero x*, or the bracket&apos;s width</translation>
    </message>
    <message>
        <source>&amp;Oś pionowa:</source>
        <translation>&amp;Vertical axis:</translation>
    </message>
    <message>
        <source>&amp;Kopiuj wykres</source>
        <translation>&amp;Copy plot</translation>
    </message>
    <message>
        <source>&amp;Zapisz wykres...</source>
        <translation>&amp;Save plot...</translation>
    </message>
    <message>
        <source>
Kryteria stopu: </source>
        <translation>
Stop tests: </translation>
    </message>
    <message>
        <source>Wykres zbieżności</source>
        <translation>Convergence chart</translation>
    </message>
    <message>
        <source>Wykres zbieżności z opisem</source>
        <translation>Convergence chart with its description</translation>
    </message>
</context>
<context>
    <name>kalmerostin::ExerciseWindow</name>
    <message>
        <source>Kalmerostin — ćwiczenie</source>
        <translation>Kalmerostin — exercise</translation>
    </message>
    <message>
        <source>Gdzie wypadnie następny punkt xₖ: liczba z kropką dziesiętną albo kliknięcie na wykresie w oknie pokazu</source>
        <translation>Where the next point xₖ will fall: a number with a decimal point, or a click on the plot in the presentation window</translation>
    </message>
    <message>
        <source>&amp;a</source>
        <translation>&amp;a</translation>
    </message>
    <message>
        <source>&amp;b</source>
        <translation>&amp;b</translation>
    </message>
    <message>
        <source>Zastąpiony koniec a</source>
        <translation>The end a replaced</translation>
    </message>
    <message>
        <source>Zastąpiony koniec b</source>
        <translation>The end b replaced</translation>
    </message>
    <message>
        <source>Wartość, przez którą metoda z poprawką poprowadzi cięciwę na zachowanym końcu</source>
        <translation>The value a repaired method will run the chord through at the end it keeps</translation>
    </message>
    <message>
        <source> % |b − a|</source>
        <translation> % |b − a|</translation>
    </message>
    <message>
        <source>Jak daleko od xₖ prognoza jest jeszcze „dobrze”: część szerokości przedziału; tyle samo względnie dla wartości skalowanej</source>
        <translation>How far from xₖ a guess still counts as “good”: a share of the bracket&apos;s width; the same, relatively, for the scaled value</translation>
    </message>
    <message>
        <source>&amp;Prognoza xₖ:</source>
        <translation>&amp;Guess xₖ:</translation>
    </message>
    <message>
        <source>Zastąpiony koniec:</source>
        <translation>End replaced:</translation>
    </message>
    <message>
        <source>&amp;Wartość skalowana:</source>
        <translation>&amp;Scaled value:</translation>
    </message>
    <message>
        <source>&amp;Tolerancja:</source>
        <translation>&amp;Tolerance:</translation>
    </message>
    <message>
        <source>Prognoza xₖ</source>
        <translation>Guess xₖ</translation>
    </message>
    <message>
        <source>Wartość skalowana</source>
        <translation>Scaled value</translation>
    </message>
    <message>
        <source>Tolerancja</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Oceny prognoz</source>
        <translation>Grades of the guesses</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Wpisz prognozę i naciśnij Licz w oknie głównym.</source>
        <translation>Type a guess and press Compute in the main window.</translation>
    </message>
    <message>
        <source>Najpierw wpisz prognozę xₖ, liczbę z kropką dziesiętną (np. 2.05).</source>
        <translation>First type a guess xₖ, a number with a decimal point (e.g. 2.05).</translation>
    </message>
    <message>
        <source>Wpisz wartość skalowaną, przez którą metoda poprowadzi cięciwę na zachowanym końcu przedziału.</source>
        <translation>Type the scaled value the method will run the chord through at the end of the bracket it keeps.</translation>
    </message>
</context>
<context>
    <name>kalmerostin::ExportMenus</name>
    <message>
        <source>Kopiuj &amp;wiersze</source>
        <translation>Copy &amp;rows</translation>
    </message>
    <message>
        <source>Kopiuj tabe&amp;lę</source>
        <translation>Copy ta&amp;ble</translation>
    </message>
    <message>
        <source>Zapisz &amp;tabelę...</source>
        <translation>Save &amp;table...</translation>
    </message>
    <message>
        <source>&amp;Kopiuj wykres</source>
        <translation>&amp;Copy plot</translation>
    </message>
    <message>
        <source>&amp;Zapisz wykres...</source>
        <translation>&amp;Save plot...</translation>
    </message>
    <message>
        <source>&amp;Drukuj...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Podgląd wyd&amp;ruku...</source>
        <translation>Print pre&amp;view...</translation>
    </message>
    <message>
        <source>Zapisz tabelę</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>kalmerostin-kroki.csv</source>
        <translation>kalmerostin-steps.csv</translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>kalmerostin-wykres.png</source>
        <translation>kalmerostin-plot.png</translation>
    </message>
    <message>
        <source>Obrazy PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Zapisz wykres zbieżności</source>
        <translation>Save convergence chart</translation>
    </message>
    <message>
        <source>kalmerostin-zbieznosc.png</source>
        <translation>kalmerostin-convergence.png</translation>
    </message>
    <message>
        <source>kalmerostin-raport</source>
        <translation>kalmerostin-report</translation>
    </message>
    <message>
        <source>Nie można wydrukować raportu.</source>
        <translation>The report cannot be printed.</translation>
    </message>
    <message>
        <source>Błąd drukowania</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv);;Skoroszyty XLSX (*.xlsx)</source>
        <translation>CSV files (*.csv);;XLSX workbooks (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>kalmerostin::FigureOptionsDialog</name>
    <message>
        <source>Rysunek</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>&amp;Rozmiar:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Własny (szerokość x wysokość):</source>
        <translation>&amp;Custom (width x height):</translation>
    </message>
    <message>
        <source>&amp;Skala tekstu:</source>
        <translation>&amp;Text scale:</translation>
    </message>
    <message>
        <source>jak okno (%1)</source>
        <translation>as the window (%1)</translation>
    </message>
    <message>
        <source>%1 (HD)</source>
        <translation>%1 (HD)</translation>
    </message>
    <message>
        <source>%1 (Full HD)</source>
        <translation>%1 (Full HD)</translation>
    </message>
    <message>
        <source>%1 (4K)</source>
        <translation>%1 (4K)</translation>
    </message>
    <message>
        <source>własny</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>jak w oknie (%1)</source>
        <translation>as in the window (%1)</translation>
    </message>
    <message>
        <source>Rozmiar rysunku</source>
        <translation>Figure size</translation>
    </message>
    <message>
        <source>Własny rozmiar rysunku</source>
        <translation>Custom figure size</translation>
    </message>
    <message>
        <source>szerokość i wysokość w pikselach, na przykład 1600x900, każda od %1 do %2</source>
        <translation>width and height in pixels, for example 1600x900, each from %1 to %2</translation>
    </message>
    <message>
        <source>na przykład 1600x900</source>
        <translation>for example 1600x900</translation>
    </message>
    <message>
        <source>Skala tekstu rysunku</source>
        <translation>Figure text scale</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>„%1” nie jest rozmiarem rysunku. Wpisz szerokość i wysokość w pikselach, na przykład 1600x900, każdą od %2 do %3.</source>
        <translation>“%1” is not a figure size. Type the width and height in pixels, for example 1600x900, each from %2 to %3.</translation>
    </message>
</context>
<context>
    <name>kalmerostin::FunctionBox</name>
    <message>
        <source>Własna funkcja...</source>
        <translation>Own function...</translation>
    </message>
</context>
<context>
    <name>kalmerostin::HelpWindow</name>
    <message>
        <source>Kalmerostin – pomoc</source>
        <translation>Kalmerostin – help</translation>
    </message>
    <message>
        <source>qrc:/help/pomoc.html</source>
        <translation>qrc:/help/help.html</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>kalmerostin::OwnFunctionDialog</name>
    <message>
        <source>Własna funkcja</source>
        <translation>Own function</translation>
    </message>
    <message>
        <source>na przykład x^3-2*x-5</source>
        <translation>for example x^3-2*x-5</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Błąd w wyrażeniu</source>
        <translation>Error in the expression</translation>
    </message>
    <message>
        <source>Wyrażenie f(x)</source>
        <translation>Expression f(x)</translation>
    </message>
</context>
<context>
    <name>kalmerostin::ScanWindow</name>
    <message>
        <source>miejsce zerowe</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>miejsce zerowe bez zmiany znaku</source>
        <translation>zero without a change of sign</translation>
    </message>
    <message>
        <source>biegun</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>%1: x = %2 w [%3; %4]</source>
        <translation>%1: x = %2 in [%3; %4]</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Znajdź zera — Kalmerostin</source>
        <translation>Find zeros — Kalmerostin</translation>
    </message>
    <message>
        <source>&amp;Wybierz</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1, x %2:</source>
        <translation>%1, x %2:</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Znalezione miejsca</source>
        <translation>Places found</translation>
    </message>
    <message>
        <source>Brak wyników: przedział nie został przeszukany.</source>
        <translation>No results: the interval was not scanned.</translation>
    </message>
</context>
<context>
    <name>kalmerostin::ShowWindow</name>
    <message>
        <source>Zapisz slajdy</source>
        <translation>Save slides</translation>
    </message>
    <message>
        <source>kalmerostin-slajdy.pdf</source>
        <translation>kalmerostin-slides.pdf</translation>
    </message>
    <message>
        <source>Pliki PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>%1 s na krok</source>
        <translation>%1 s a step</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>&amp;Następny krok</source>
        <translation>&amp;Next step</translation>
    </message>
    <message>
        <source>&amp;Poprzedni krok</source>
        <translation>&amp;Previous step</translation>
    </message>
    <message>
        <source>Przedział przed &amp;krokami</source>
        <translation>Interval &amp;before the steps</translation>
    </message>
    <message>
        <source>&amp;Ostatni krok</source>
        <translation>&amp;Last step</translation>
    </message>
    <message>
        <source>Odtwarzaj / &amp;wstrzymaj</source>
        <translation>Play / pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;Szybciej</source>
        <translation>&amp;Faster</translation>
    </message>
    <message>
        <source>Wo&amp;lniej</source>
        <translation>&amp;Slower</translation>
    </message>
    <message>
        <source>Przybliż i śle&amp;dź przedział kroku</source>
        <translation>&amp;Zoom to and follow the step&apos;s bracket</translation>
    </message>
    <message>
        <source>&amp;Cały przedział</source>
        <translation>&amp;Whole interval</translation>
    </message>
    <message>
        <source>Pełny &amp;ekran</source>
        <translation>Full s&amp;creen</translation>
    </message>
    <message>
        <source>&amp;Zapisz slajdy (PDF)...</source>
        <translation>Save sli&amp;des (PDF)...</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Kalmerostin — pokaz</source>
        <translation>Kalmerostin — presentation</translation>
    </message>
    <message>
        <source>▶ odtwarzanie</source>
        <translation>▶ playing</translation>
    </message>
    <message>
        <source>pauza</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>cały przedział</source>
        <translation>whole interval</translation>
    </message>
    <message>
        <source>śledzi przedział kroku</source>
        <translation>following the step&apos;s bracket</translation>
    </message>
    <message>
        <source>widok własny</source>
        <translation>own view</translation>
    </message>
    <message>
        <source>wybrano %1: od następnego „Zatwierdź”</source>
        <translation>%1 chosen: from the next “Apply”</translation>
    </message>
    <message>
        <source>Ćwiczenie: p&amp;rognoza kliknięciem</source>
        <translation>Exercise: guess by a click (&amp;r)</translation>
    </message>
    <message>
        <source>L&amp;icz</source>
        <translation>Co&amp;mpute</translation>
    </message>
    <message>
        <source>Wykres — pokaz</source>
        <translation>Plot — presentation</translation>
    </message>
    <message>
        <source>brak wykresu do odsłuchania</source>
        <translation>no plot to listen to</translation>
    </message>
    <message>
        <source>Zapisz ślad dźwiękowy</source>
        <translation>Save audio trace</translation>
    </message>
    <message>
        <source>kalmerostin-wykres.wav</source>
        <translation>kalmerostin-plot.wav</translation>
    </message>
    <message>
        <source>Pliki WAV (*.wav)</source>
        <translation>WAV files (*.wav)</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>Większy &amp;tekst</source>
        <translation>Larger &amp;text</translation>
    </message>
    <message>
        <source>Mniejszy te&amp;kst</source>
        <translation>Smaller te&amp;xt</translation>
    </message>
    <message>
        <source>Tekst &amp;100 %</source>
        <translation>Text &amp;100 %</translation>
    </message>
    <message>
        <source>Licz &amp;następny krok (Licz)</source>
        <translation>Compute the &amp;next step</translation>
    </message>
    <message>
        <source>Następna &amp;metoda</source>
        <translation>Next &amp;method</translation>
    </message>
    <message>
        <source>Zapisz &amp;rysunek...</source>
        <translation>Save &amp;figure...</translation>
    </message>
    <message>
        <source>to ostatni krok: N liczy następny (jak „Licz” w oknie Kalmerostin)</source>
        <translation>this is the last step: N computes the next (as Compute in the Kalmerostin window does)</translation>
    </message>
    <message>
        <source>najpierw zamknij komunikat w oknie Kalmerostin</source>
        <translation>close the message in the Kalmerostin window first</translation>
    </message>
    <message>
        <source>Zapisz rysunek</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>kalmerostin-rysunek.png</source>
        <translation>kalmerostin-figure.png</translation>
    </message>
    <message>
        <source>Rysunki (*.png *.svg *.pdf);;Obrazy PNG (*.png);;Rysunki SVG (*.svg);;Pliki PDF (*.pdf)</source>
        <translation>Figures (*.png *.svg *.pdf);;PNG images (*.png);;SVG drawings (*.svg);;PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>śledzi ruch kroku</source>
        <translation>follows where the step moves</translation>
    </message>
    <message>
        <source>tekst %1 %</source>
        <translation>text %1 %</translation>
    </message>
    <message>
        <source>←/→ krok, N: Licz, M: metoda, spacja: odtwarzaj, Z: przedział, 0: całość, L: legenda, Ctrl+=/−: tekst, F11: pełny ekran</source>
        <translation>←/→ step, N: compute, M: method, space: play, Z: bracket, 0: whole, L: legend, Ctrl+=/−: text, F11: full screen</translation>
    </message>
    <message>
        <source>Porównaj &amp;z...</source>
        <translation>Compar&amp;e with...</translation>
    </message>
    <message>
        <source>Porównaj z</source>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>Porównaj z...</source>
        <translation>Compare with...</translation>
    </message>
    <message>
        <source>&amp;Wspólny widok paneli</source>
        <translation>S&amp;hared view of the panels</translation>
    </message>
    <message>
        <source>Oba przebiegi na &amp;jednym wykresie</source>
        <translation>Both runs o&amp;verlaid on one plot</translation>
    </message>
    <message>
        <source>&amp;Wszystkie metody (siatka paneli)</source>
        <translation>&amp;All methods (a grid of panels)</translation>
    </message>
    <message>
        <source>&amp;Bez porównania</source>
        <translation>&amp;No comparison</translation>
    </message>
    <message>
        <source>C: porównaj z inną metodą; S dzieli wtedy jeden widok między panele</source>
        <translation>C: compare with another method; S then shares one view among the panels</translation>
    </message>
    <message>
        <source>C: porównaj z inną metodą; O rysuje wtedy oba przebiegi na jednym wykresie</source>
        <translation>C: compare with another method; O then draws both runs on one plot</translation>
    </message>
    <message>
        <source>porównanie</source>
        <translation>comparison</translation>
    </message>
    <message>
        <source>wspólny widok</source>
        <translation>shared view</translation>
    </message>
    <message>
        <source>widok każdego panelu</source>
        <translation>each panel&apos;s own view</translation>
    </message>
    <message>
        <source>oba na jednym wykresie</source>
        <translation>both on one plot</translation>
    </message>
    <message>
        <source>, C: porównaj, S: wspólny widok, O: nałóż</source>
        <translation>, C: compare, S: shared view, O: overlay</translation>
    </message>
    <message>
        <source>, C: porównaj</source>
        <translation>, C: compare</translation>
    </message>
    <message>
        <source>&amp;Odsłuchaj ślad dźwiękowy</source>
        <translation>&amp;Listen to the audio trace</translation>
    </message>
    <message>
        <source>Zapisz ślad dźwiękowy (W&amp;AV)...</source>
        <translation>Save the audio trace (W&amp;AV)...</translation>
    </message>
    <message>
        <source>ślad dźwiękowy odtworzony</source>
        <translation>the audio trace played</translation>
    </message>
    <message>
        <source>ślad dźwiękowy zatrzymany</source>
        <translation>the audio trace stopped</translation>
    </message>
    <message>
        <source>odtwarzanie przerwane: %1</source>
        <translation>playing interrupted: %1</translation>
    </message>
    <message>
        <source>odtwarzanie śladu dźwiękowego przedziału na: %1; A zatrzymuje</source>
        <translation>playing the audio trace of the interval on: %1; A stops</translation>
    </message>
    <message>
        <source>odtwarzanie śladu dźwiękowego do kroku %1 z %2 na: %3; A zatrzymuje</source>
        <translation>playing the audio trace up to step %1 of %2 on: %3; A stops</translation>
    </message>
    <message>
        <source>ślad dźwiękowy zapisany w %1</source>
        <translation>the audio trace is saved in %1</translation>
    </message>
    <message>
        <source>ślad dźwiękowy niezapisany</source>
        <translation>the audio trace is not saved</translation>
    </message>
    <message>
        <source>bez odtwarzania dźwięku (%1): ślad zapisany w %2</source>
        <translation>no sound played (%1): the trace is saved in %2</translation>
    </message>
    <message>
        <source>bez odtwarzania dźwięku (%1): ślad niezapisany</source>
        <translation>no sound played (%1): the trace is not saved</translation>
    </message>
</context>
<context>
    <name>kalmerostin::StepTableModel</name>
    <message>
        <source>Kryterium spełnione po raz pierwszy</source>
        <translation>Stop test first met</translation>
    </message>
    <message>
        <source>Tu po raz pierwszy: %1</source>
        <translation>First met here: %1</translation>
    </message>
</context>
<context>
    <name>kalmerostin::StepTableWindow</name>
    <message>
        <source>Tabela kroków — Kalmerostin</source>
        <translation>Step table — Kalmerostin</translation>
    </message>
    <message>
        <source>&amp;Kopiuj wiersze</source>
        <translation>&amp;Copy rows</translation>
    </message>
    <message>
        <source>&amp;Zapisz tabelę...</source>
        <translation>&amp;Save table...</translation>
    </message>
    <message>
        <source>Tabela kroków</source>
        <translation>Step table</translation>
    </message>
</context>
<context>
    <name>kalmerostin::TracePlayer</name>
    <message>
        <source>brak urządzenia dźwięku</source>
        <translation>no sound output</translation>
    </message>
    <message>
        <source>urządzenie dźwięku %1 nie przyjmuje żadnego z formatów</source>
        <translation>the sound output %1 takes none of the formats</translation>
    </message>
    <message>
        <source>urządzenie dźwięku %1 niedostępne</source>
        <translation>the sound output %1 is not available</translation>
    </message>
    <message>
        <source>urządzenie dźwięku %1 nie zaczęło odtwarzać</source>
        <translation>the sound output %1 did not start playing</translation>
    </message>
    <message>
        <source>błąd urządzenia dźwięku %1</source>
        <translation>an error of the sound output %1</translation>
    </message>
    <message>
        <source>urządzenie dźwięku %1 przestało odtwarzać</source>
        <translation>the sound output %1 stopped playing</translation>
    </message>
    <message>
        <source>urządzenie dźwięku %1 zniknęło</source>
        <translation>the sound output %1 went away</translation>
    </message>
</context>
<context>
    <name>kalmerostin::WindowLook</name>
    <message>
        <source>Wysoki kon&amp;trast</source>
        <translation>High con&amp;trast</translation>
    </message>
</context>
<context>
    <name>kalmerostin::launcher::CLauncherDialog</name>
    <message>
        <source>Rozdzielczość ekranu i wielkość czcionek, dla których przygotowano
wersję programu. Enter uruchamia wybraną.</source>
        <translation>The screen resolution and font size a build of the program
was made for. Enter starts the one chosen.</translation>
    </message>
    <message>
        <source>&amp;Uruchom</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Uruchamia program w wybranej wersji (Enter, Alt+U).
To okno zostaje otwarte: można uruchomić kilka wersji.</source>
        <translation>Starts the chosen build of the program (Enter, Alt+R).
This window stays open: several builds can be started.</translation>
    </message>
    <message>
        <source>Wybierz rozdzielczość:</source>
        <translation>Choose a resolution:</translation>
    </message>
    <message>
        <source>wersja 3.03</source>
        <translation>version 3.03</translation>
    </message>
    <message>
        <source>Program wyznaczający miejsca zerowe funkcji metodą Kalmerostin</source>
        <translation>A program that finds the zeros of functions by the Kalmerostin method</translation>
    </message>
    <message>
        <source>powstał na zaliczenie laboratorium</source>
        <translation>written for a laboratory course</translation>
    </message>
    <message>
        <source>z metod numerycznych</source>
        <translation>in numerical methods</translation>
    </message>
    <message>
        <source>Pracownia Obliczeń Numerycznych</source>
        <translation>Numerical Computing Laboratory</translation>
    </message>
    <message>
        <source>Wydział Matematyki i Informatyki</source>
        <translation>Faculty of Maths and Informatics</translation>
    </message>
    <message>
        <source>Autorzy:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <source>zespół projektowy KALMEROSTIN</source>
        <translation>the KALMEROSTIN project team</translation>
    </message>
    <message>
        <source>grupa laboratoryjna nr 3</source>
        <translation>laboratory group 3</translation>
    </message>
    <message>
        <source>semestr zimowy</source>
        <translation>winter semester</translation>
    </message>
    <message>
        <source>Projekt KALMEROSTIN</source>
        <translation>KALMEROSTIN project</translation>
    </message>
    <message>
        <source>Wybierz rozdzielczość</source>
        <translation>Choose a resolution</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu
%1
%2</source>
        <translation>Cannot start the program
%1
%2</translation>
    </message>
    <message>
        <source>Wersja programu</source>
        <translation>Build of the program</translation>
    </message>
    <message>
        <source>Wersje programu</source>
        <translation>Builds of the program</translation>
    </message>
</context>
</TS>
