// Files dropped on the window, asked for by the platform, or handed over by
// a second start: whole-state files become the active document, exported
// data is imported.
#include <QMutexLocker>
#include <QTimer>

#include "core/storage/FlashFileSystem.h"
#include "host/CalculatorPort.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelMessageBox.h"
#include "host/QuandrelWindow.h"
#include "host/StringResource.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"

bool QuandrelFile::IsDraggableFile(const QUrl& url) const {
    const QString path = url.toLocalFile();
    return IsXqdFile(path) || IsVqdFile(path);
}

// Names in the dropped file that the calculator's character set maps
// differently are renamed in the file itself, by the reload that opens it
// (after the save over the document left, which may be the same file). A
// second image does the work, so the calculator's storage is left as it is.
void QuandrelFile::RenameDroppedFile(const QString& path) {
    RunWithCalculatorHeld([&] {
        FlashFileSystem dropped;
        dropped.RenameUnicodeChar(path.toUtf8().constData());
        GetActiveFlashImage()->ActivateMCS();
    });
}

// The landscape window opens no file: a document starts at the icon menu,
// which does not turn, and an import may start its application. A file
// handed to it is refused with a word, not dropped in silence.
bool QuandrelFile::RefuseInLandscape(const QUrl& url) {
    if (Singleton<QuandrelWindow>::Instance()->Mode() != 2)
        return false;
    QuandrelMessageBox::warning(StringResource().getMessage(180) + "\n\"" + url.toLocalFile() + "\"",
                                QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
    return true;
}

void QuandrelFile::OnDropFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls)
        if (!url.isEmpty() && IsDraggableFile(url)) {
            if (RefuseInLandscape(url))
                return;
            break;
        }
    if (CalculatorRefuses())
        return;
    CalculatorPort& port = TheCalculatorPort();
    CalculatorUtilizer& utilizer = TheCalculatorUtilizer();
    port.StopTimer();
    utilizer.SetNoWake(true);
    for (const QUrl& url : urls) {
        if (url.isEmpty() || !IsDraggableFile(url))
            continue;
        const QString path = url.toLocalFile();
        if (IsVqdFile(path))
            SwitchTo(path, true);
        else
            OpenXqdFile(path);
    }
    utilizer.SetNoWake(false);
    UnlockQuandrelProcess();
    port.StartTimer();
}

// The state is saved over the document left, where auto-save allows it,
// once the application has quit, after its own questions (the program
// editor's "Save changes?"), so that what they keep goes into it; the
// reload then renames the dropped file's names and opens it.
void QuandrelFile::SwitchTo(const QString& path, bool chooseIconMenu) {
    if (Singleton<QuandrelWindow>::Instance()->Mode() == 2)
        return;
    toPortrait();
    if (chooseIconMenu)
        ChooseApplication(0);
    {
        QMutexLocker lock(&mutex);
        saveAtQuitPending = saveAtQuitPending || autoSaveAllowed;
        droppedDocumentPath = path;
    }
    TheCalculatorUtilizer().Restart();
    set_active_document_path(path);
    QMutexLocker lock(&mutex);
    reloadPending = true;
}

void QuandrelFile::OnDropFile(const QUrl& url) {
    if (url.isEmpty() || !IsDraggableFile(url))
        return;
    // A load is under way, its message box waiting for the user (a second
    // start hands files over from the box's event loop): the file waits
    // for the load to end. Opened now, it would save the half-loaded state
    // over the document, and the load's end would drop it.
    if (handOverDepth > 0) {
        waitingFiles.append(url);
        return;
    }
    if (RefuseInLandscape(url) || CalculatorRefuses())
        return;
    if (IsXqdFile(url.toLocalFile()))
        SaveLoadedDocument();
    OnDropFile_notSave(url);
}

void QuandrelFile::OpenWaitingFiles() {
    if (waitingFiles.isEmpty() || handOverDepth > 0)
        return;  // a load's end looks again
    if (!IsQuandrelRunning()) {
        waitingFiles.clear();
        return;
    }
    // The calculator first settles into the run the load began.
    if (IsReloadPending() || TheCalculatorUtilizer().IsRestartPending() || IsInKitIdleFunction() != 1 ||
        TheCalculatorPort().IsCalcBusy()) {
        QTimer::singleShot(kWaitingFileMs, this, [this] { OpenWaitingFiles(); });
        return;
    }
    // The landscape window refuses it with a word, as it refuses a file
    // dropped on it.
    OnDropFile(waitingFiles.takeFirst());
    if (!waitingFiles.isEmpty())
        QTimer::singleShot(kWaitingFileMs, this, [this] { OpenWaitingFiles(); });
}

void QuandrelFile::OnDropFile_notSave(const QUrl& url) {
    if (CalculatorRefuses() || url.isEmpty() || !IsDraggableFile(url))
        return;
    const QString path = url.toLocalFile();
    if (IsXqdFile(path)) {
        OpenXqdFile(path);
        return;
    }
    toPortrait();
    SwitchDocument(path);
}
