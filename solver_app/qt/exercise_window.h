#pragma once
// "Kalmerostin — ćwiczenie": the exercise's panel beside the dialog. The
// student types where x_k will fall and ticks the end it will replace (and,
// for a repair, the scaled value its chord will use) before each Licz; the
// dialog then makes the step and the panel grades the guess against it,
// keeping the running score and, when the run ends, its summary. The
// tolerance is the teacher's to set.

#include <QWidget>

#include <optional>

#include "exercise.h"
#include "retranslated.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kalmerostin {

class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseWindow(QWidget& dialog);

    // The guess in the fields, or nothing after a message that says which
    // cannot be read. `scaledAsked`: the next step uses a scaled value.
    std::optional<ExerciseGuess> readGuess(bool scaledAsked);
    // Asks for the scaled value, or not, for the next step.
    void askScaledValue(bool asked);
    // A click on the presentation window's plot: the guess's x.
    void setGuessX(double x);
    // The x typed, while it reads as a number.
    std::optional<double> typedGuess() const;

    // Grades `step` against the guess read for it, and shows the verdict.
    const ExerciseVerdict& grade(const Function& function, const StepRecord& step, const ExerciseGuess& guess);
    // The run ended: its summary under the verdicts.
    void finish();
    // A new run: no verdicts, no score.
    void reset();
    bool finished() const { return finished_; }

    const ExerciseScore& score() const { return score_; }
    // The last verdict, while its step is the last one of the run.
    const std::optional<ExerciseVerdict>& lastVerdict() const { return last_; }
    // What the lab report and the slides say of the exercise: each verdict
    // and the score or summary; empty before any guess.
    std::vector<std::string> reportLines() const;

signals:
    // A verdict, a reset or a new tolerance: the views that mark the guess
    // redraw.
    void changed();
    // The x typed has changed.
    void guessEdited();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showScore();
    void addVerdictItem(const ExerciseVerdict& verdict);

    QLineEdit* x_ = nullptr;
    QRadioButton* a_ = nullptr;
    QRadioButton* b_ = nullptr;
    QLabel* scaledLabel_ = nullptr;
    QLineEdit* scaled_ = nullptr;
    QDoubleSpinBox* tolerance_ = nullptr;
    QListWidget* verdicts_ = nullptr;
    QLabel* scoreLine_ = nullptr;
    ExerciseScore score_;
    std::optional<ExerciseVerdict> last_;
    bool finished_ = false;
    Retranslated texts_;
};

}  // namespace kalmerostin
