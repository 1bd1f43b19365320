// Printing the printable application's window: its content as one RTF
// document in picture mode, sized to the printer's page. The menu's Print
// does nothing yet; this is the path it would take.
#include "host/QuandrelFile.h"

#include <QDir>
#include <QPrinter>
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

KitRect QuandrelFile::GetPixelPrintRect() {
    QPrinter printer(QPrinter::ScreenResolution);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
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
