// Printing the printable application's window: its content as one RTF
// document in picture mode, sized to the printer's page. The menu's Print
// does nothing yet; this is the path it would take.
#include "host/QuandrelFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QScreen>
#include <QTemporaryFile>

#include "host/RTFWriter.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

QDModuleWindow* QuandrelFile::GetPrintableModule() {
    KitPresentationManager* pm = KitThing::Presentation();
    auto* frame = dynamic_cast<QDMainFrame*>(pm ? pm->mainFrame : nullptr);
    QDModuleWindow* window = frame ? frame->ActiveWindow() : nullptr;
    if (!window || !(window->fullRect == QDMainFrame::FullAppRectangle())) return nullptr;
    return IsPrintableModule(window->ModuleType()) ? window : nullptr;
}

namespace {

// The printer's page at the screen's resolution, from the module that links
// the print support library (loaded at the first call and kept), or, where
// the module is missing, the page the printer takes by default when none is
// set up: the locale's paper with margins of 10 points, at the screen's
// resolution.
QRect printerPage() {
    using PageRect = void (*)(int*);
    static const PageRect pageRect = []() -> PageRect {
        const QString programs = QCoreApplication::applicationDirPath();
        for (const QString& folder : {programs + "/../lib", programs}) {
            QLibrary module(folder + "/libquandrel_printer_page.so");
            if (auto f = reinterpret_cast<PageRect>(module.resolve("QdPrinterPageRect")))
                return f;
        }
        return nullptr;
    }();
    if (pageRect) {
        int rect[4];
        pageRect(rect);
        return QRect(rect[0], rect[1], rect[2], rect[3]);
    }
    const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
    const QPageLayout layout(paper, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return layout.paintRectPixels(screen ? qRound(screen->logicalDotsPerInchY()) : 96);
}

} // namespace

KitRect QuandrelFile::GetPixelPrintRect() {
    const QRect page = printerPage();
    return KitRect(static_cast<short>(page.left()), static_cast<short>(page.top()),
                   static_cast<short>((page.left() + page.width()) * 2 / 3),
                   static_cast<short>(page.top() + page.height()));
}

bool QuandrelFile::PrintableModule(QDModuleWindow* window) {
    if (!window) return false;
    QTemporaryFile file(QDir::tempPath() + "/XXXXXX_output.rtf");
    if (!file.open()) return false;
    const QString path = file.fileName();
    file.close();
    RTFWriter writer(1, 1, 0, 0);
    writer.SetPrintableSize(GetPixelPrintRect());
    window->OutputToRTF(writer);
    writer.OutputToFilename(path.toUtf8().constData());
    return true; // the temporary file goes with `file`
}
