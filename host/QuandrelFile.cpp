/*
 * Carries documents between the disk and the calculator's flash image, with two threads sharing
 * the work. A switch records flags and the new path and restarts the calculator; the ending run
 * calls AutoSave through the hooks, and the next run has Reload open the new document. Between
 * those two steps activeDocumentPath already names the new document while loadedDocumentPath names
 * the one still in the image, so saves go to the loaded path. Writes of the current state pass
 * through SaveImageHeld, mostly inside RunWithCalculatorHeld. Failures met during a hold are
 * stored or carried out of it and reported afterwards.
 */
#include "host/QuandrelFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <cstring>

#include "core/host/SafeFile.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/UtlFile.h"
#include "host/CalculatorPort.h"
#include "host/FlashImageService.h"
#include "host/QuandrelMessageBox.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "host/QuietSave.h"
#include "host/StartUpWrites.h"
#include "host/StringResource.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"

namespace {

// Only the path is lowered, so extension must be given in lower case. The part after the last dot
// counts: "a.b.VQD" has the suffix "vqd".
bool hasSuffix(const QString& path, const char* extension) {
    return QFileInfo(path).suffix().toLower() == QLatin1String(extension);
}

// The hooks are plain function pointers and carry no object, so each one looks the service up when
// it is called.
QuandrelFile* service() { return Singleton<QuandrelFile>::Instance(); }

// The hooks through which the calculator thread and the controller reach
// the service.
void reloadHook() { service()->Reload(); }
bool reloadPendingHook() { return service()->IsReloadPending(); }
void autoSaveHook(bool final) { service()->AutoSave(final); }
bool needsSaveHook() { return service()->NeedsSaveAtExit(); }
void saveAsHook() { service()->OnExitSaveAs(); }

// The auto-backup in the home folder, and the name it takes while that
// backup is the open document.
constexpr char kBackupName[] = "AutoSave.vqd";
constexpr char kOtherBackupName[] = "AutoSave_1.vqd";

// How long the exit waits, in rounds, for the calculator's idle wait.
constexpr int kExitRounds = 30;
// 30 rounds of 100 ms make the limit 3 s.
constexpr int kExitRoundMs = 100;
// How long a powered-off calculator may take to park or end.
constexpr int kPoweredOffWaitMs = 10000;

} // namespace

QuandrelFile::QuandrelFile(QObject* parent) : QObject(parent) {}

QuandrelFile::~QuandrelFile() {
    // Its end reports to this object.
    WaitForStartUpDocument();
    CalculatorHooks& hooks = calculatorHooks();
    // InstallHooks sets all five hooks together, so the first one tells whose they are; hooks
    // installed by somebody else are left in place.
    if (hooks.reloadDocument == &reloadHook) {
        hooks.reloadDocument = nullptr;
        hooks.isReloadPending = nullptr;
        hooks.autoSave = nullptr;
        hooks.isInvalidDocument = nullptr;
        hooks.saveDocumentAs = nullptr;
    }
}

// ---- file kinds ------------------------------------------------------------------

bool QuandrelFile::IsVqdFile(const QString& path) { return hasSuffix(path, "vqd"); }
bool QuandrelFile::IsXqdFile(const QString& path) { return hasSuffix(path, "xqd"); }
bool QuandrelFile::IsFlsFile(const QString& path) { return hasSuffix(path, "fls"); }
bool QuandrelFile::IsMcsFile(const QString& path) { return hasSuffix(path, "mcs"); }
bool QuandrelFile::IsXhtmlFile(const QString& path) { return hasSuffix(path, "xhtml"); }
bool QuandrelFile::IsXmlFile(const QString& path) { return hasSuffix(path, "xml"); }

// An empty path has no suffix and so is invalid too, which makes NeedsSaveAtExit true when there
// is no document.
bool QuandrelFile::IsInvalidFile(const QString& path) { return !IsXqdFile(path) && !IsVqdFile(path); }

bool QuandrelFile::IsAvailableFile(const QString& path) { return IsXqdFile(path) || IsVqdFile(path); }

// ---- paths and settings ------------------------------------------------------------

void QuandrelFile::set_active_document_path(const QString& path) {
    {
        // The setting is written before the mutex is taken, so the lock covers only the member.
        // The setting gets forward slashes, while the member keeps the path as it was given.
        QuandrelSettingsString stored("Settings2", "App", "LastDocumentPath", false);
        stored = QString(path).replace('\\', '/');
    }
    QMutexLocker lock(&mutex);
    activeDocumentPath = path;
}

// Both sides are made absolute first, so a relative and a full spelling of one path match.
bool QuandrelFile::is_active_document_path(const QString& path) {
    return QFileInfo(path).absoluteFilePath() == QFileInfo(ActiveDocumentPath()).absoluteFilePath();
}

void QuandrelFile::set_home_folder_path(const QString& path) {
    {
        QuandrelSettingsString stored("Settings2", "App", "HomeFolder", false);
        stored = QString(path).replace('\\', '/');
    }
    QMutexLocker lock(&mutex);
    homeFolderPath = path;
}

// The signal goes out with the mutex free; a directly connected slot may therefore call
// ActiveDocumentPath, which would deadlock under a held lock.
void QuandrelFile::SetActiveDocumentPath(const QString& path) {
    SaveRegistryRecentFile(path);
    set_active_document_path(path);
    emit fileLoaded();
}

QString QuandrelFile::ActiveDocumentPath() {
    QMutexLocker lock(&mutex);
    return activeDocumentPath;
}

QString QuandrelFile::LoadedDocumentPath() {
    QMutexLocker lock(&mutex);
    return loadedDocumentPath;
}

// The swap empties the member, so a second call gets an empty path.
QString QuandrelFile::TakeStartDocument() {
    QMutexLocker lock(&mutex);
    QString path;
    path.swap(startDocumentPath);
    return path;
}

QString QuandrelFile::HomeFolder() {
    QMutexLocker lock(&mutex);
    return homeFolderPath;
}

QString QuandrelFile::GetFlashImagePath() const {
    return QString(QuandrelSettingsString("Settings2", "App", "FlashImagePath", true)).replace('\\', '/');
}

QString QuandrelFile::GetMcsImagePath() const {
    return QString(QuandrelSettingsString("Settings2", "App", "MCSImagePath", true)).replace('\\', '/');
}

void QuandrelFile::toPortrait() {
    if (!IsSideway())
        return;
    KitMessage upright(MsgRotate2);
    TheCalculatorPort().SendMessage(upright);
}

bool QuandrelFile::KeyboardVisibleRequest() {
    QMutexLocker lock(&mutex);
    return homeFolderCreated;
}

void QuandrelFile::SetKeyboardVisibleRequest(bool on) {
    QMutexLocker lock(&mutex);
    homeFolderCreated = on;
}

// A refusal lasts for one save only: AutoSave and AutoBackup both set this back to true when they
// finish.
void QuandrelFile::SetSaveOnAutoSave(bool on) {
    QMutexLocker lock(&mutex);
    autoSaveAllowed = on;
}

bool QuandrelFile::SaveOnAutoSave() {
    QMutexLocker lock(&mutex);
    return autoSaveAllowed;
}

void QuandrelFile::SetPendingFile(const QUrl& url) {
    QMutexLocker lock(&mutex);
    startUrl = url;
}

QUrl QuandrelFile::PendingFile() {
    QMutexLocker lock(&mutex);
    return startUrl;
}

QString QuandrelFile::PendingImport() {
    QMutexLocker lock(&mutex);
    return pendingImportPath;
}

bool QuandrelFile::IsReloadPending() {
    QMutexLocker lock(&mutex);
    return reloadPending;
}

bool QuandrelFile::IsInitialized() {
    QMutexLocker lock(&mutex);
    return initialized;
}

// ---- holding the calculator ----------------------------------------------------------

bool QuandrelFile::RunWithCalculatorHeld(const std::function<void()>& work) {
    // The thread test must come first, because handOverDepth belongs to the desktop thread. Inside
    // Reload the calculator is already waiting, so there is nothing to park.
    if (QD_IsCalculatorThread() || handOverDepth > 0) {
        work();
        return true;
    }
    CalculatorPort& port = TheCalculatorPort();
    QElapsedTimer poweredOff;
    for (;;) {
        if (port.IsCalculatorThreadEnded() || port.IsCalculatorFinished()) {
            work();
            return true;
        }
        {
            // The scope ends with this block, before events are served below, so a failed try does
            // not keep the calculator from moving on.
            ShellParkScope park;
            if (park.Parked()) {
                work();
                return true;
            }
        }
        // A calculator that was powered off and still neither parks nor
        // ends does not answer: the exit goes on without it.
        if (!IsQuandrelRunning()) {
            // The clock starts at the first failed round that finds the calculator powered off,
            // and later rounds measure from there; after more than 10000 ms the work is given up.
            if (!poweredOff.isValid())
                poweredOff.start();
            else if (poweredOff.elapsed() > kPoweredOffWaitMs)
                return false;
        }
        // The calculator may be waiting for this thread (its reload or a
        // warning): serve the events, then look again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::yieldCurrentThread();
    }
}

// ---- saves -----------------------------------------------------------------------------

bool QuandrelFile::SaveImageHeld(const QString& path) {
    // Callers must already have the calculator held. An empty path counts as a failure and writes
    // nothing.
    if (path.isEmpty())
        return false;
    WaitForStartUpDocument();
    return GetActiveFlashImage()->SaveImage(path.toUtf8().constData());
}

// The work runs before this returns, so capturing locals by reference is sound. A false result
// with error 0 also covers an empty path and a calculator that never answered.
bool QuandrelFile::SaveImage(const QString& path, int* error) {
    bool ok = false;
    int why = 0;
    RunWithCalculatorHeld([&] {
        ok = SaveImageHeld(path);
        // Read on the thread that wrote, before anything else saves.
        if (!ok && !path.isEmpty())
            why = UtlFile::LastSaveError();
    });
    if (error)
        *error = why;
    return ok;
}

void QuandrelFile::ReportSaveFailure(const QString& path, int error) {
    const StringResource strings;
    QString text = strings.getMessage(104) + "\n\"" + path + "\"";
    if (error != 0)
        text += "\n" + QString::fromLocal8Bit(std::strerror(error));
    QuandrelMessageBox::warning(text, QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
}

// The path is taken out under the lock and shown after it, so the message box holds no mutex and
// one failure is reported once.
void QuandrelFile::ReportPendingSaveFailure() {
    QString path;
    {
        QMutexLocker lock(&mutex);
        path.swap(failedSavePath);
    }
    if (!path.isEmpty())
        ReportSaveFailure(path);
}

// Uses the loaded path, since the active one may already name the next document.
void QuandrelFile::SaveLoadedDocument() {
    const QString path = LoadedDocumentPath();
    if (!path.isEmpty() && !SaveImage(path))
        ReportSaveFailure(path);
}

// Must run while the calculator is held. The flags are read and cleared in one locked step, so
// each request is carried out once, and the resets themselves run without the lock.
void QuandrelFile::ApplyPendingResets() {
    bool mcs, flash;
    {
        QMutexLocker lock(&mutex);
        mcs = resetMcsPending;
        flash = resetFlashPending;
        resetMcsPending = resetFlashPending = false;
    }
    if (mcs)
        GetActiveFlashImage()->ResetMCS();
    if (flash)
        GetActiveFlashImage()->ResetFlash();
}

void QuandrelFile::AutoSave(bool saveState) {
    RunWithCalculatorHeld([&] {
        // Resets come first so that the saved state already contains them.
        ApplyPendingResets();
        QString target;
        bool beforeLoad = false;
        {
            QMutexLocker lock(&mutex);
            // AutoSave(false) after SwitchDocument saves the document left, even if
            // autoSaveAllowed is off. AutoSave(false) without a switch saves nothing, and
            // AutoSave(true) saves only when allowed. The target is the loaded path because the
            // switch has already replaced the active one.
            beforeLoad = saveAtQuitPending && !saveState;
            if (((saveState && autoSaveAllowed) || beforeLoad) && !activeDocumentPath.isEmpty())
                target = loadedDocumentPath;
            // Cleared on every path, so a request cannot reach a later run and save over the wrong
            // document.
            saveAtQuitPending = false;
        }
        if (!target.isEmpty() && !SaveImageHeld(target)) {
            // Shown by the desktop where no hold is kept: after the load
            // that follows, or at exit (NeedsSaveAtExit).
            QMutexLocker lock(&mutex);
            (beforeLoad ? failedSwitchSavePath : failedSavePath) = target;
        }
    });
    SetSaveOnAutoSave(true);
}

void QuandrelFile::AutoBackup() {
    QString target;
    bool ok = true;
    RunWithCalculatorHeld([&] {
        ApplyPendingResets();
        {
            QMutexLocker lock(&mutex);
            if (autoSaveAllowed && !activeDocumentPath.isEmpty()) {
                // An opened auto-backup is never overwritten by the next.
                const bool backupOpen = loadedDocumentPath.contains(QLatin1String(kBackupName));
                // With "AutoSave.vqd" open the backup goes to "AutoSave_1.vqd". With
                // "AutoSave_1.vqd" open it goes to "AutoSave.vqd", because the longer name does
                // not contain the shorter one.
                target = homeFolderPath + "/" + (backupOpen ? kOtherBackupName : kBackupName);
            }
        }
        if (!target.isEmpty())
            ok = SaveImageHeld(target);
    });
    SetSaveOnAutoSave(true);
    // Reported only here, after the hold has ended, since held work must not open a dialog.
    if (!ok)
        ReportSaveFailure(target);
}

// True means there is nothing left to try, whether the state was written or the save does not
// apply; false asks for another try later. Unlike RunWithCalculatorHeld this makes one attempt to
// park and never loops for it.
bool QuandrelFile::SaveWhenQuiet() {
    CalculatorPort& port = TheCalculatorPort();
    if (port.IsCalculatorThreadEnded() || port.IsCalculatorFinished()) return true;
    if (handOverDepth > 0 || !port.IsInKitIdleFunction() || port.IsCalcBusy() || port.IsCalcBusy_2()) return false;
    QString target;
    {
        QMutexLocker lock(&mutex);
        // The run's own end saves these.
        if (!initialized || !autoSaveAllowed || saveAtQuitPending || reloadPending || resetMcsPending ||
            resetFlashPending || activeDocumentPath.isEmpty() || activeDocumentPath != loadedDocumentPath ||
            IsInvalidFile(activeDocumentPath))
            return true;
        target = loadedDocumentPath;
    }
    ShellParkScope park;
    if (!park.Parked()) return false;
    SaveImageHeld(target);
    return true;
}

void QuandrelFile::RemoveUnfinishedBackups() {
    const QString home = HomeFolder();
    // Without a home folder the names below would become "/AutoSave.vqd" and "/AutoSave_1.vqd", at
    // the root of the disk.
    if (home.isEmpty())
        return;
    for (const char* name : {kBackupName, kOtherBackupName})
        safefile::RemoveUnfinishedSaves(safefile::LocalName(home + "/" + name));
}

// ---- the hand-over ------------------------------------------------------------------------

void QuandrelFile::SwitchDocument(const QString& path) {
    {
        // Set before the restart is asked for, so that the AutoSave ending the current run finds
        // it.
        QMutexLocker lock(&mutex);
        saveAtQuitPending = true;
    }
    ResetOpenFile(path);
}

void QuandrelFile::ResetOpenFile(const QString& path) {
    {
        // Flag and path must both be in place before Restart: Reload returns at once without the
        // flag and opens whatever path is active. The loaded path stays unchanged until then.
        QMutexLocker lock(&mutex);
        reloadPending = true;
    }
    set_active_document_path(path);
    ChooseApplication(0);
    TheCalculatorUtilizer().Restart();
}

void QuandrelFile::Reload() {
    {
        QMutexLocker lock(&mutex);
        // The flag is true from construction, so the first run loads a document without any
        // command having asked for it.
        if (!reloadPending)
            return;
        reloadPending = false;
    }
    // While this is above zero, RunWithCalculatorHeld runs work directly instead of trying to park
    // a calculator that is waiting for this very function.
    ++handOverDepth;
    // A load may be of the document the start is still writing.
    WaitForStartUpDocument();
    QString dropped;
    {
        QMutexLocker lock(&mutex);
        // Taken out in any case, but used only if it is still the document to load: after a drop
        // of A and a switch to B, the rename of A is forgotten.
        dropped.swap(droppedDocumentPath);
        if (dropped != activeDocumentPath)
            dropped.clear();
    }
    if (!dropped.isEmpty())
        RenameDroppedFile(dropped);
    CheckOpenFile();
    QString import;
    {
        QMutexLocker lock(&mutex);
        // Read after CheckOpenFile, so that a path changed during the opening is the one later
        // saves go to.
        loadedDocumentPath = activeDocumentPath;
        import.swap(pendingImportPath);
        if (auto* hook = dynamic_cast<FlashImageSaveCallback*>(GetActiveFlashImage()->saveCallback))
            hook->SetPath(loadedDocumentPath.toUtf8().constData());
    }
    // The import works on the current state, so it has to follow the load.
    if (!import.isEmpty())
        OpenXqdFile(import);
    --handOverDepth;
    // The save over the document left, at the quit before this load.
    QString failed;
    {
        QMutexLocker lock(&mutex);
        failed.swap(failedSwitchSavePath);
    }
    // The zero timer defers the message to the event loop, after this function has returned.
    // Having this object as context drops the call if the service is destroyed first.
    if (!failed.isEmpty())
        QTimer::singleShot(0, this, [this, failed] { ReportSaveFailure(failed); });
    if (!waitingFiles.isEmpty())
        QTimer::singleShot(kWaitingFileMs, this, [this] { OpenWaitingFiles(); });
}

// ---- start-up and exit ----------------------------------------------------------------------

void QuandrelFile::InitializeApplicationName() {
    // The settings folder is fixed by the shell's settings store
    // (QuandrelSettings::SettingsFolder): nothing to set here.
}

// The destructor recognises these by reloadDocument alone, so set and clear all five together.
void QuandrelFile::InstallHooks() {
    CalculatorHooks& hooks = calculatorHooks();
    hooks.reloadDocument = &reloadHook;
    hooks.isReloadPending = &reloadPendingHook;
    hooks.autoSave = &autoSaveHook;
    hooks.isInvalidDocument = &needsSaveHook;
    hooks.saveDocumentAs = &saveAsHook;
}

void QuandrelFile::Initialize(bool startInLandscape) {
    InitializeApplicationName();
    // The hook is the image's; nothing invokes it, the thread removes it at
    // its end.
    GetActiveFlashImage()->SetOnSaveCallback(new FlashImageSaveCallback(LoadedDocumentPath().toUtf8().constData()));
    InitializeHomeFolderPath();
    // Nothing saves before the calculator starts.
    RemoveUnfinishedBackups();

    QString last = QString(QuandrelSettingsString("Settings2", "App", "LastDocumentPath", true)).replace('\\', '/');
    // A last path that is not a vqd file counts as no document.
    if (!IsVqdFile(last))
        last.clear();
    {
        QMutexLocker lock(&mutex);
        // The members are set directly, as the path has just come from the settings and need not
        // be written back.
        activeDocumentPath = last;
        startDocumentPath = last;
    }
    SaveRegistryRecentFile(last);

    const QUrl url = PendingFile();
    if (!url.isEmpty()) {
        if (!startInLandscape) {
            const QString path = url.toLocalFile();
            // A vqd file replaces the active path, while startDocumentPath keeps the last document
            // as the way back. An xqd file leaves the last document active and is imported by
            // Reload once that is loaded.
            if (IsVqdFile(path)) {
                set_active_document_path(path);
            } else if (IsXqdFile(path)) {
                QMutexLocker lock(&mutex);
                pendingImportPath = path;
            }
        }
        // Cleared in landscape too, where the file is not taken up at all.
        SetPendingFile(QUrl());
    }
    InstallHooks();
    // The test keeps a repeated call from making a second saver; this object is given as its
    // parent.
    if (!quietSave)
        quietSave = new QuietSave([this] { return SaveWhenQuiet(); }, this);
    // Set last, because SaveWhenQuiet skips its save until this is true.
    QMutexLocker lock(&mutex);
    initialized = true;
}

void QuandrelFile::OnAppExit() {
    CalculatorPort& port = TheCalculatorPort();
    port.ExitCalculator();
    // Ends as soon as the idle wait is seen; when the rounds run out, the power-off goes ahead
    // regardless.
    for (int i = 0; i < kExitRounds && !port.IsInKitIdleFunction(); ++i)
        QThread::msleep(kExitRoundMs);
    port.PowerOff();
}

// IsInvalidFile is static and takes no lock, so it may be called with the mutex held.
bool QuandrelFile::NeedsSaveAtExit() {
    QMutexLocker lock(&mutex);
    return IsInvalidFile(activeDocumentPath) || !failedSavePath.isEmpty();
}

void QuandrelFile::OnExitSaveAs() {
    // This empties failedSavePath, so a later NeedsSaveAtExit depends on the active path alone
    // unless another save fails.
    ReportPendingSaveFailure();
    OnFileSaveAs();
}

bool QuandrelFile::CalculatorRefuses() {
    return TheCalculatorPort().IsCalcBusy() || Singleton<QuandrelWindow>::Instance()->Mode() == 2;
}
