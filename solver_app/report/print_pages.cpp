#include "print_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextOption>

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
    f.setNonBreakableLines(true);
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

int paintPrintPages(QPagedPaintDevice& device, QTextDocument& document, const PrintBody& body, const QString& title,
                    const std::function<void(const QRectF&)>& onPage) {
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
