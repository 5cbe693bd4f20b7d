#pragma once
// The function combo box: the catalogue's labels in index order, then,
// below a separator, "Własna funkcja...", which is no function but the way
// to add one. Choosing that entry from the open list (a click, or Enter on
// it) asks for an own function; the entry itself never stays selected, so
// arrowing through the closed box, its wheel and its keyboard search pass
// it by and never open anything, and End and Page Down in it go to the
// last function.

#include <QComboBox>

namespace kalmerostin {

class FunctionBox : public QComboBox {
    Q_OBJECT

public:
    explicit FunctionBox(QWidget* parent = nullptr);

    // The functions listed, without the separator and the last entry.
    int functionCount() const { return count() - 2; }
    // Lists one more function, after the others.
    void addFunction(const QString& label);
    // "Własna funkcja..." in the interface language.
    void translateOwnEntry();

    void showPopup() override;

signals:
    // "Własna funkcja..." was chosen from the open list; sent once the list
    // has closed.
    void ownEntryChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keepToFunctions(int index);

    int previous_ = -1;
    bool watchingList_ = false;
    bool choosingOwnEntry_ = false;
};

}  // namespace kalmerostin
