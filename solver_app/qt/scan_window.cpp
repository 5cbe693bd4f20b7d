#include "scan_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "c_format.h"
#include "edit_number.h"
#include "scan_notes.h"
#include "text_zoom.h"
#include "window_look.h"

namespace kalmerostin {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// Every digit of a point, so that two findings a float apart read apart.
QString point(float x) { return text(formatShortest(x)); }

QString kindName(ScanKind kind) {
    switch (kind) {
        case ScanKind::Zero: return QCoreApplication::translate("kalmerostin::ScanWindow", "miejsce zerowe");
        case ScanKind::Touch:
            return QCoreApplication::translate("kalmerostin::ScanWindow", "miejsce zerowe bez zmiany znaku");
        case ScanKind::Pole: return QCoreApplication::translate("kalmerostin::ScanWindow", "biegun");
    }
    return {};
}

QString rowText(const ScanFinding& f) {
    return QCoreApplication::translate("kalmerostin::ScanWindow", "%1: x = %2 w [%3; %4]")
        .arg(kindName(f.kind), point(f.at), point(f.start), point(f.end));
}

// "od -1 do -1.4013e-045", in the edits' digits.
QString stretch(float from, float to) {
    return QCoreApplication::translate("kalmerostin::ScanWindow", "od %1 do %2")
        .arg(text(formatEditNumber(from)), text(formatEditNumber(to)));
}

// What the scan left out, and where it may have missed zeros, one
// sentence a line.
QString notesText(const ScanResult& r) {
    QStringList notes;
    for (const std::string& note : scanNotes(r)) notes << text(note);
    return notes.join(QLatin1Char('\n'));
}

}  // namespace

ScanWindow::ScanWindow(const Session& session, QWidget& dialog)
    : QDialog(&dialog, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session) {
    texts_.add([this] { setWindowTitle(tr("Znajdź zera — Kalmerostin")); });
    setModal(false);

    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setAccessibleName(tr("Znalezione miejsca"));
    list_->setMinimumSize(300, 120);
    // The notes may run to many lines (every stretch left out): they
    // scroll in their own room rather than being cut or pushing the
    // window past the screen.
    notesArea_ = new QScrollArea(this);
    notesArea_->setWidgetResizable(true);
    notesArea_->setFrameShape(QFrame::NoFrame);
    notesArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesArea_->setAccessibleName(tr("Uwagi"));
    notes_ = new QLabel;
    notes_->setWordWrap(true);
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notesArea_->setWidget(notes_);
    auto* buttons = new QDialogButtonBox(this);
    choose_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    texts_.add([this, close] {
        choose_->setText(tr("&Wybierz"));
        close->setText(tr("Zamknij"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_, 2);
    layout->addWidget(notesArea_, 1);
    layout->addWidget(buttons);

    // Enter and a double click choose the row, as the button does; the
    // window stays open for the next one.
    connect(list_, &QListWidget::itemActivated, this, [this] { emit chosen(list_->currentRow()); });
    connect(choose_, &QPushButton::clicked, this, [this] {
        if (list_->currentRow() >= 0) emit chosen(list_->currentRow());
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { choose_->setEnabled(row >= 0); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Narrow enough to stand beside the default build, 800 pixels wide, on a
    // screen 1280 wide.
    resize(460, 300);
    refresh();
    subscription_ = session_.subscribe([this](Changes changes) {
        if (has(changes, Change::Scan) || has(changes, Change::Functions)) refresh();
    });
    zoom_ = new TextZoom(*this, QStringLiteral("scan/scale"));
    new WindowLook(*this);
}

void ScanWindow::placeBeside(const QWidget& dialog) {
    // Right of the dialog where the screen has room, else as far right as
    // it goes: the dialog's controls on the left stay in sight.
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect d = dialog.frameGeometry();
    const int x = std::max(screen.left(), std::min(d.right() + 1, screen.right() + 1 - frameGeometry().width()));
    move(x, std::max(screen.top(), d.bottom() + 1 - frameGeometry().height()));
}

void ScanWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.retranslate();
        const int row = list_->currentRow();
        refresh();
        if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
    }
    QDialog::changeEvent(event);
}

void ScanWindow::refresh() {
    list_->clear();
    const auto& scan = session_.lastScan();
    if (!scan) {
        // "Od nowa" took the findings away with the plot they were marked on.
        heading_->setText(tr("Brak wyników: przedział nie został przeszukany."));
        notes_->clear();
        notes_->setVisible(false);
        notesArea_->setVisible(false);
        choose_->setEnabled(false);
        return;
    }
    heading_->setText(
        tr("%1, x %2:")
            .arg(text(std::string(session_.catalogue().label(scan->function))), stretch(scan->start, scan->end)));
    for (const ScanFinding& f : scan->result.findings) list_->addItem(rowText(f));
    notes_->setText(notesText(scan->result));
    notes_->setVisible(!notes_->text().isEmpty());
    notesArea_->setVisible(!notes_->text().isEmpty());
    if (list_->count() > 0) list_->setCurrentRow(0);
    choose_->setEnabled(list_->count() > 0);
}

}  // namespace kalmerostin
