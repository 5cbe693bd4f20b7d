#pragma once
// What every printed document of the program shares: its formats in
// DejaVu Sans, and a text document painted on as many pages of a paged
// device as it takes, each with a footer naming the document and the page.
// The lab report, the worksheets and their key are laid out with these.

#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

#include <functional>

namespace kalmerostin {

QTextCharFormat printTextFormat(double points, bool bold = false);

// A paragraph wraps within its column, at its blanks and where Unicode's
// line breaking allows (in a formula, before a +), and
// a word longer than the column anywhere; a paragraph that does not fit on
// what is left of a page starts the next one (see keepParagraphsWhole).
QTextBlockFormat printBlockFormat(Qt::Alignment alignment, double topMargin = 0, double bottomMargin = 0);

// The text layout takes the lengths of its formats (margins, padding,
// borders, column widths) in pixels of 1/96 inch, which it scales to the
// device; the objects' sizes it takes in the device's own pixels. A
// millimetre and a point in the formats' pixels:
inline constexpr double printMm = 96 / 25.4;
inline constexpr double printPoint = 96 / 72.0;

// The body of each page of `device` in its own pixels (its width, and its
// height less the footer), and a millimetre there.
struct PrintBody {
    double width = 0;
    double height = 0;
    double footer = 0;
    double deviceMm = 0;
};
PrintBody printBody(const QPagedPaintDevice& device);

// Makes `document` a text of 10-point DejaVu Sans laid out on `device`'s
// pages of `body`, a number too long for its column broken where it must.
void preparePrintDocument(QTextDocument& document, QPagedPaintDevice& device, const PrintBody& body);

// Moves each paragraph outside a table that the layout broke across two
// pages to the start of the later one, so that it is read in one piece.
void keepParagraphsWhole(QTextDocument& document);

// Paints `document` on `device`, its paragraphs kept whole, a page after another, with `title` and
// "Strona N z M" in the footer; `onPage` is told the body of each page in
// the document's coordinates before it is painted. Gives the number of
// pages, or 0 when painting could not begin.
int paintPrintPages(QPagedPaintDevice& device, QTextDocument& document, const PrintBody& body, const QString& title,
                    const std::function<void(const QRectF&)>& onPage = {});

}  // namespace kalmerostin
