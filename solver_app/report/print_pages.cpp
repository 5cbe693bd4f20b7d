#include "print_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

#include "convergence_chart.h"

#include "translation.h"

namespace kalmerostin {

QTextCharFormat printTextFormat(double points, bool bold) {
    QTextCharFormat f;
    f.setFontFamilies({printFontFamily});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

QTextBlockFormat printBlockFormat(Qt::Alignment alignment, double topMargin, double bottomMargin) {
    QTextBlockFormat f;
    f.setAlignment(alignment);
    f.setTopMargin(topMargin);
    f.setBottomMargin(bottomMargin);
    return f;
}

PrintBody printBody(const QPagedPaintDevice& device) {
    PrintBody body;
    // The painter starts at the top left corner of the paper's printable
    // part, in the device's pixels.
    body.width = device.width();
    body.deviceMm = device.logicalDpiY() / 25.4;
    body.footer = 8 * body.deviceMm;
    body.height = device.height() - body.footer;
    return body;
}

void preparePrintDocument(QTextDocument& document, QPagedPaintDevice& device, const PrintBody& body) {
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    QFont font(printFontFamily);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // A number too long for its column breaks where it must, never cut.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPageSize(QSizeF(body.width, body.height));
}

void keepParagraphsWhole(QTextDocument& document) {
    const double pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    auto pageOf = [pageHeight](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
    // Each paragraph moved starts a page, and the layout is done again
    // from it: the paragraphs after it may fall differently.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.pageCount();  // the layout done up to the end
        const QTextLayout& lines = *block.layout();
        if (lines.lineCount() < 2 || QTextCursor(block).currentTable()) continue;
        // The layout moves a line that would cross a page's end to the
        // next page whole, so the lines' tops tell the pages; its
        // positions are in 1/64 of a pixel, so a line moved to the next
        // page may start a hair above it: a pixel's slack.
        const double top = layout.blockBoundingRect(block).top();
        const QTextLine first = lines.lineAt(0), last = lines.lineAt(lines.lineCount() - 1);
        if (pageOf(top + first.y() + 1) == pageOf(top + last.y() + 1)) continue;
        // A paragraph taller than a page runs on over pages as it must.
        if (last.y() + last.height() - first.y() > pageHeight) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

int paintPrintPages(QPagedPaintDevice& device, QTextDocument& document, const PrintBody& body, const QString& title,
                    const std::function<void(const QRectF&)>& onPage) {
    keepParagraphsWhole(document);
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const int pages = document.pageCount();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    QFont footerFont(printFontFamily);
    footerFont.setPointSizeF(8);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        painter.save();
        painter.translate(0, -page * body.height);
        // The layout draws every block that reaches into the page whole:
        // the page's body is the painter's clip, so no text lands on the
        // footer or beyond the paper.
        context.clip = QRectF(0, page * body.height, body.width, body.height);
        painter.setClipRect(context.clip);
        if (onPage) onPage(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(QColor(90, 90, 90));
        const QRectF foot(0, body.height, body.width, body.footer);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, title);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QString::fromStdString(trText("Report", "Strona %1 z %2")).arg(page + 1).arg(pages));
    }
    painter.end();
    return pages;
}

}  // namespace kalmerostin
