// The printer's page for the shell's printing, in a module of its own that
// the program loads at the first use: the print support library it links
// is then not loaded and relocated at every start, for a page size that a
// start never asks for.
#include <QPageLayout>
#include <QPrinter>
#include <QRect>

// The paintable rectangle of the default printer's page at the screen's
// resolution, in pixels: left, top, width and height.
extern "C" Q_DECL_EXPORT void QdPrinterPageRect(int rect[4]) {
    QPrinter printer(QPrinter::ScreenResolution);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    rect[0] = page.left();
    rect[1] = page.top();
    rect[2] = page.width();
    rect[3] = page.height();
}
