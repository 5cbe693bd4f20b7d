#pragma once
// The window "Tabela kroków": every step of the list's run with how good it
// is (k, a, b, x, f(x), the bracket's width, the step, the error from the
// reference zero x*, the correct digits and the empirical order), the
// first row where each stop test holds marked and named, and above the
// table x*, the order over the last steps and the warning when |f(x)|
// stopped the run far from the zero. Ctrl+C copies the selected rows, or
// all, as tab-separated text with full digits; "Zapisz CSV..." saves the
// list's step table as its menu does. Not modal; redrawn when the run changes.

#include <QAbstractTableModel>
#include <QDialog>

#include "colour_scheme.h"
#include "retranslated.h"
#include "solver_session.h"

class QAction;
class QLabel;
class QMenu;
class QTableView;

namespace kalmerostin {

// The ground of a row where a stop test first holds; its text is black.
QColor markedRowGround(ShowScheme scheme);

class ExportMenus;
class TextZoom;

// The list's steps and their metrics, as the session holds them now.
class StepTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StepTableModel(const Session& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The steps or their metrics have changed.
    void reload();

private:
    const Session& session_;
    int rows_ = 0;
};

class StepTableWindow : public QDialog {
    Q_OBJECT

public:
    // Owned by `dialog`, over which it stands; follows `session`.
    StepTableWindow(const Session& session, ExportMenus& exports, QWidget& dialog);

    QTableView* table() const { return table_; }
    QLabel* summary() const { return summary_; }
    QLabel* warning() const { return warning_; }
    QMenu* menu() const { return menu_; }

public slots:
    // Reloads the table from the session, as every change of its run does.
    // Does nothing while the window is hidden; showing it reloads.
    void refresh();
    // The selected rows, or every row when none is, with the header line.
    void copyRows();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const Session& session_;
    Session::Subscription subscription_;
    ExportMenus& exports_;
    Retranslated texts_;
    StepTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* warning_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* save_ = nullptr;
    TextZoom* zoom_ = nullptr;
};

}  // namespace kalmerostin
