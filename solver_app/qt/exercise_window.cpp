/*
 * Takes a student's prediction of the next step from the fields, grades it against the step that
 * was made and keeps the score. A guess leaves through readGuess, which refuses unreadable input,
 * and comes back to grade together with its step. The verdicts in score_ are the single source:
 * the list, the score line and the report lines are written from them, so they can be rebuilt in
 * another language. finished_ separates one run from the next, since the first guess graded after
 * finish starts an empty score.
 */
#include "exercise_window.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>

#include "c_format.h"
#include "exercise_texts.h"
#include "window_look.h"
#include "window_palette.h"

namespace kalmerostin {

namespace {

// A number typed with a decimal point, whatever the desktop's language.
std::optional<double> readNumber(const QString& text) {
    // The view below points into this string, so the string must outlive it.
    const std::string s = text.trimmed().toStdString();
    std::string_view v = s;
    // from_chars accepts a leading minus but no plus, so one plus is dropped here: "+2.5" reads as
    // 2.5, while "++2" is refused.
    if (v.starts_with('+')) v.remove_prefix(1);
    double d = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    // The whole text must be a number: "2,05" stops at the comma and is refused rather than read
    // as 2. from_chars also parses "inf" and "nan", which only the isfinite test turns away.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

ExerciseWindow::ExerciseWindow(QWidget& dialog) : QWidget(&dialog, Qt::Window) {
    texts_.add([this] {
        setWindowTitle(tr("Kalmerostin — ćwiczenie"));
        setAccessibleName(windowTitle());
    });

    x_ = new QLineEdit(this);
    texts_.add([this] {
        x_->setToolTip(
            tr("Gdzie wypadnie następny punkt xₖ: liczba z kropką dziesiętną albo kliknięcie na wykresie "
               "w oknie pokazu"));
    });
    a_ = new QRadioButton(this);
    b_ = new QRadioButton(this);
    a_->setChecked(true);
    // The group is exclusive and a_ is already ticked, so one of the two is ticked from here on;
    // readGuess can therefore ask b_ alone.
    auto* ends = new QButtonGroup(this);
    ends->addButton(a_);
    ends->addButton(b_);
    texts_.add([this] {
        a_->setText(tr("&a"));
        b_->setText(tr("&b"));
        a_->setAccessibleName(tr("Zastąpiony koniec a"));
        b_->setAccessibleName(tr("Zastąpiony koniec b"));
    });
    auto* endRow = new QHBoxLayout;
    endRow->addWidget(a_);
    endRow->addWidget(b_);
    endRow->addStretch();
    scaled_ = new QLineEdit(this);
    texts_.add([this] {
        scaled_->setToolTip(tr("Wartość, przez którą metoda z poprawką poprowadzi cięciwę na zachowanym końcu"));
    });
    tolerance_ = new QDoubleSpinBox(this);
    tolerance_->setRange(0.01, 50);
    tolerance_->setDecimals(2);
    tolerance_->setSingleStep(0.5);
    // The box holds percent, the score a fraction. The valueChanged handler is connected further
    // down, so this first value does not write to score_.
    tolerance_->setValue(100 * defaultExerciseTolerance);
    texts_.add([this] {
        tolerance_->setSuffix(tr(" % |b − a|"));
        tolerance_->setToolTip(
            tr("Jak daleko od xₖ prognoza jest jeszcze „dobrze”: część szerokości przedziału; "
               "tyle samo względnie dla wartości skalowanej"));
    });

    auto* form = new QFormLayout;
    auto* xLabel = new QLabel(this);
    auto* endLabel = new QLabel(this);
    auto* toleranceLabel = new QLabel(this);
    xLabel->setBuddy(x_);
    toleranceLabel->setBuddy(tolerance_);
    form->addRow(xLabel, x_);
    form->addRow(endLabel, endRow);
    scaledLabel_ = new QLabel(this);
    scaledLabel_->setBuddy(scaled_);
    form->addRow(scaledLabel_, scaled_);
    form->addRow(toleranceLabel, tolerance_);

    verdicts_ = new QListWidget(this);
    verdicts_->setWordWrap(true);
    scoreLine_ = new QLabel(this);
    scoreLine_->setWordWrap(true);
    auto* hint = new QLabel(this);
    hint->setWordWrap(true);
    // Captured by value because the label pointers are locals of the constructor, and a language
    // change runs this long after it has returned.
    texts_.add([=, this] {
        xLabel->setText(tr("&Prognoza xₖ:"));
        endLabel->setText(tr("Zastąpiony koniec:"));
        scaledLabel_->setText(tr("&Wartość skalowana:"));
        toleranceLabel->setText(tr("&Tolerancja:"));
        x_->setAccessibleName(tr("Prognoza xₖ"));
        scaled_->setAccessibleName(tr("Wartość skalowana"));
        tolerance_->setAccessibleName(tr("Tolerancja"));
        verdicts_->setAccessibleName(tr("Oceny prognoz"));
        scoreLine_->setAccessibleName(tr("Wynik"));
        hint->setText(tr("Wpisz prognozę i naciśnij Licz w oknie głównym."));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(verdicts_, 1);
    layout->addWidget(scoreLine_);
    askScaledValue(false);
    connect(x_, &QLineEdit::textChanged, this, &ExerciseWindow::guessEdited);
    // A box value of 2.5 becomes a tolerance of 0.025. Verdicts already given are not judged
    // again; the next call of grade uses the new value.
    connect(tolerance_, &QDoubleSpinBox::valueChanged, this, [this] {
        score_.tolerance = tolerance_->value() / 100;
        showScore();
    });
    resize(560, 360);
    showScore();
    new WindowLook(*this);
}

// Greys the field but keeps its text. readGuess goes by its own argument and not by this state, so
// callers must give both the same answer.
void ExerciseWindow::askScaledValue(bool asked) {
    scaledLabel_->setEnabled(asked);
    scaled_->setEnabled(asked);
}

// Setting the text fires textChanged, so a click that changes it reaches the listeners of
// guessEdited just as typing does.
void ExerciseWindow::setGuessX(double x) { x_->setText(QString::fromStdString(formatShortest(x))); }

std::optional<double> ExerciseWindow::typedGuess() const { return readNumber(x_->text()); }

// Stops at the first field that cannot be read, x before the scaled value, so one call shows at
// most one message.
std::optional<ExerciseGuess> ExerciseWindow::readGuess(bool scaledAsked) {
    // Runs after the modal message is closed: the panel may be hidden or covered, so it is brought
    // forward, and the selected text is replaced by the next key typed.
    auto refuse = [this](QLineEdit* edit, const QString& text) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box.exec();
        show();
        raise();
        edit->setFocus();
        edit->selectAll();
        return std::nullopt;
    };
    ExerciseGuess guess;
    const auto x = readNumber(x_->text());
    if (!x) return refuse(x_, tr("Najpierw wpisz prognozę xₖ, liczbę z kropką dziesiętną (np. 2.05)."));
    guess.x = *x;
    guess.end = b_->isChecked() ? 'b' : 'a';
    if (scaledAsked) {
        const auto v = readNumber(scaled_->text());
        if (!v)
            return refuse(scaled_, tr("Wpisz wartość skalowaną, przez którą metoda poprowadzi cięciwę na "
                                      "zachowanym końcu przedziału."));
        guess.scaled = *v;
    }
    return guess;
}

// The reference returned is to last_, not to the element of score_.verdicts, which a later
// push_back may move. It holds until the next grade or reset.
const ExerciseVerdict& ExerciseWindow::grade(const Function& function, const StepRecord& step,
                                             const ExerciseGuess& guess) {
    // The old run's verdicts and summary stay on view until now. This also emits changed() with an
    // empty score, before the new verdict's own signal.
    if (finished_) reset();
    score_.verdicts.push_back(judgeGuess(function, step, guess, score_.tolerance));
    last_ = score_.verdicts.back();
    addVerdictItem(*last_);
    showScore();
    emit changed();
    return *last_;
}

void ExerciseWindow::addVerdictItem(const ExerciseVerdict& verdict) {
    // Giving the list to the constructor appends the item and makes the list its owner, so clear()
    // deletes it.
    auto* item = new QListWidgetItem(QString::fromStdString(verdictText(verdict)), verdicts_);
    // Green needs all three parts: a good x with the wrong end is still red.
    const bool right = verdict.good && verdict.endRight && verdict.scaledRight;
    // Green and red 6.5:1 and 7.7:1 from white, and as far from any other
    // ground the desktop gives the list.
    item->setForeground(
        readableOn(right ? QColor(0, 110, 0) : QColor(170, 0, 0), verdicts_->palette().color(QPalette::Base)));
    verdicts_->scrollToItem(item);
}

void ExerciseWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.retranslate();
        // The verdicts and the score are written from the grades, so a
        // window already open speaks the new language too.
        verdicts_->clear();
        for (const ExerciseVerdict& v : score_.verdicts) addVerdictItem(v);
        showScore();
    }
    QWidget::changeEvent(event);
}

// A second call, or a run without guesses, does nothing, so changed() is sent once for a run's
// end.
void ExerciseWindow::finish() {
    if (finished_ || score_.verdicts.empty()) return;
    finished_ = true;
    showScore();
    emit changed();
}

// The tolerance and the typed fields survive a new run; only the grades go.
void ExerciseWindow::reset() {
    score_.verdicts.clear();
    last_.reset();
    finished_ = false;
    verdicts_->clear();
    showScore();
    emit changed();
}

void ExerciseWindow::showScore() {
    if (score_.verdicts.empty()) {
        scoreLine_->setText(QString::fromStdString(exercise_texts::text(exercise_texts::noGuessYet)));
        return;
    }
    scoreLine_->setText(QString::fromStdString(finished_ ? summaryText(score_) : scoreText(score_)));
}

std::vector<std::string> ExerciseWindow::reportLines() const {
    std::vector<std::string> lines;
    for (const ExerciseVerdict& v : score_.verdicts) lines.push_back(verdictText(v));
    // Three verdicts give four lines, and no verdicts give none, not even a score.
    if (!lines.empty()) lines.push_back(finished_ ? summaryText(score_) : scoreText(score_));
    return lines;
}

}  // namespace kalmerostin
