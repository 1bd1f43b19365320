// The worksheet in files: New, Open, Save, Save As and Reload through the
// storage dialog, and the automatic save that keeps the worksheet from one
// run of the application to the next (the flash file "eZettel Save.EZE",
// or the main-memory item "eZetSave" when the flash write fails).
//
// A worksheet is replaced only by one that was read completely: a file that
// is missing, newer or damaged leaves the rows, the name and the saved copy
// as they were.
#include <memory>

#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/eZettelFactory.h"
#include "apps/storage/FlashFileDialog.h"
#include "core/QDBreakCheckDisable.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "core/streams/HotLinkFactory.h"
#include "core/streams/QDFileErrorStrings.h"
#include "core/streams/QDFlashFiles.h"
#include "core/streams/QDMCSFiles.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SystemFolder.h"

namespace {

constexpr int kDialogCancel = 1003;
constexpr int kFileDialogMemory = 17408;
// Headroom the flash keeps after an opened worksheet, below which the user
// is warned.
constexpr int kFlashHeadroom = 2048;

int runFileDialog(QDString& name, QDString& folder, int action) {
    // The storage form over the eZettel folders: the save modes get their
    // Save button and a name field to type into, which the plain form of
    // the dialog lacks.
    auto* dialog = new FlashFileDialog(&name, &folder, action, 0);
    const int answer = dialog->Execute();
    delete dialog;
    return answer;
}

void addFactories(QDReadFile& file) {
    if (!file.m_factory.HaveFactory(eZettelFactory::kType)) file.m_factory.AddFactory(new eZettelFactory);
    if (!file.m_factory.HaveFactory(HotLinkFactory::kType)) file.m_factory.AddFactory(new HotLinkFactory);
}

// The byte-swapping switch is the stream layer's, shared by every stream:
// a read or write leaves it as it found it.
class ByteSwapGuard {
public:
    ByteSwapGuard() : all(QDFile::AllByteSwappingDisabled()), read(QDFile::ReadByteSwappingDisabled()) {}
    ~ByteSwapGuard() {
        QDFile::DisableAllByteSwapping(all);
        QDFile::DisableReadByteSwapping(read);
    }
    ByteSwapGuard(const ByteSwapGuard&) = delete;
    ByteSwapGuard& operator=(const ByteSwapGuard&) = delete;

private:
    bool all;
    bool read;
};

void redraw(KitThing* window) {
    if (!window->IsVisible()) return;
    if (KitScreen* scr = KitThing::Screen()) scr->Invalidate(window->fullRect);
    window->Draw();
}

} // namespace

void EZettelModuleWindow::showNotFound() { ErrorWindow(GetLangText(340), GetLangText(370), true); }

// ---- start and quit -------------------------------------------------------------------

void EZettelModuleWindow::OnStart() {
    if (windowFlags & FlagStarted) return;
    BMCSDeleteVariable(kLoadStateFolder, kLoadStateName);
    windowFlags |= FlagStarted;
    bool moved = false;
    {
        QDReadMCSFile saved(kSavedStateName, kSavedStateFolder, kStateType);
        if (saved.FileExists()) moved = saved.ForceRename(kLoadStateName, kLoadStateFolder) == 0;
    }
    if (!BatteryCheckNG()) {
        CreateProgressWindow(143, 142);
        if (const int error = Open_eZetMCS()) {
            int message = MCSErrorToLangNo(error);
            if (message == 415) message = 353;
            if (KitPresentationManager* pm = Presentation()) pm->pendingMessage = message;
            if (moved) {
                QDReadMCSFile back(kLoadStateName, kLoadStateFolder, kStateType);
                back.ForceRename(kSavedStateName, kSavedStateFolder);
            }
        } else {
            if (!LoadLast(false)) LoadLast(true);
            if (FlagsFromSystem() != 0)
                if (KitPresentationManager* pm = Presentation()) pm->pendingMessage = 353;
        }
        RemoveProgressWindow();
    }
    UpdateModeIndicators();
}

void EZettelModuleWindow::OnQuit(bool closeStrip) {
    if (closeStrip) FullCloseContainer();
    if (SaveLast(true) != 0) SetQuitCode(SaveLast(false));
}

bool EZettelModuleWindow::LoadLast(bool flash) {
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    if (importFolder && importFile) {
        OnFile(importFolder, importFile, ActionOpen, true);
        KitAppSetInitPath(nullptr, nullptr);
        return true;
    }
    std::unique_ptr<QDReadFile> file;
    if (flash) {
        auto* f = new QDReadFlashFile(kAutoSaveFile, kAutoSaveFolder);
        f->SetReadFlag(true);
        file.reset(f);
    } else {
        file = std::make_unique<QDReadMCSFile>(kLoadStateName, kLoadStateFolder, kStateType);
    }
    if (!file->FileExists()) return false;
    Load(*file);
    const int error = file->GetErrorCode();
    if (error != 0) {
        // The item stays for the user to rescue: it may be the only copy.
        file->ErrorPopup();
        return false;
    }
    SetDirtyDocument();
    if (!flash) {
        file.reset();
        BMCSDeleteVariable(kLoadStateFolder, kLoadStateName);
    }
    return true;
}

int EZettelModuleWindow::SaveLast(bool flash) {
    QDBreakCheckDisable noBreak;
    if (windowFlags & FlagAutoSaveNotNeeded) return 0;
    CalcBusyDispON();
    const bool wasModified = IsModified();
    std::unique_ptr<QDWriteFile> file;
    if (flash) {
        if (BatteryCheckNG()) return 1;
        cFile_MkFolder(kAutoSaveFolder);
        file = std::make_unique<QDWriteFlashFile>(kAutoSaveFile, kAutoSaveFolder);
    } else {
        file = std::make_unique<QDWriteMCSFile>(kSavedStateName, kSavedStateFolder, kStateType);
    }
    Save(*file, flash);
    file->Close();
    const int error = file->GetErrorCode();
    if (error == 0)
        windowFlags |= FlagAutoSaveNotNeeded;
    else
        windowFlags = static_cast<unsigned char>(windowFlags & ~FlagAutoSaveNotNeeded);
    // An automatic save does not count as saving the worksheet.
    if (wasModified)
        windowFlags |= FlagModified;
    else
        windowFlags = static_cast<unsigned char>(windowFlags & ~FlagModified);
    return error;
}

// ---- reading and writing a stream ---------------------------------------------------------

int EZettelModuleWindow::readInto(QDReadFile& file) {
    EZettelDocument* read = nullptr;
    {
        ByteSwapGuard swap;
        QDSequenceableObject* object = file.ReadObject();
        read = dynamic_cast<EZettelDocument*>(object);
        if (!read || !file.IsNotError()) {
            // A half-read worksheet, or another object, is dropped with its
            // rows.
            if (read)
                PQDDocument dropped(read);
            else if (auto* doc = dynamic_cast<QDDocument*>(object))
                PQDDocument dropped(doc);
            else
                delete object;
            if (file.IsNotError()) file.SetErrorCode(QDFile::ErrDataError);
            return file.GetErrorCode();
        }
    }
    NullUndo();
    {
        KitScreen* scr = Screen();
        if (scr) scr->BeginDraw(this);
        // The old rows go; the folder "eZet" and the set-up flags are the
        // new worksheet's already.
        EZettelDocument* old = Document();
        if (old) old->Clear();
        for (KitThing* c = first; c;) {
            KitThing* next = c->next;
            if (EZettelDocument::IsRow(c)) {
                Remove(c, 0);
                UpdateMemberPointers(c);
                delete c;
            }
            c = next;
        }
        windowFlags = static_cast<unsigned char>(windowFlags & ~(FlagModified | FlagAutoSaveNotNeeded));
        SetDocument(read);
        InitWindowFromDoc();
        EnsureTextAtBottom();
        windowFlags = static_cast<unsigned char>(windowFlags & ~FlagModified);
        if (scr) scr->EndDraw();
    }
    return 0;
}

void EZettelModuleWindow::Load(QDReadFile& file) {
    EZettelDocument::OldBetaFile(false);
    EZettelDocument::OldBetaFileWasDisplayed(false);
    addFactories(file);
    if (!file.FileExists()) {
        showNotFound();
        return;
    }
    if (!file.IsNotError()) {
        file.ErrorPopup();
        return;
    }
    readInto(file);
    UpdateLockedFlag();
    UpdateModeIndicators();
    redraw(this);
}

void EZettelModuleWindow::Save(QDWriteFile& file, bool flash) {
    (void)flash;
    QDBreakCheckDisable noBreak;
    CalcBusyDispON();
    NullUndo();
    // An open strip's application stores its data into the strip first.
    // When that fails nothing is written: the file would carry the strip's
    // older data while the save reads as done. The stream's error tells the
    // caller, and the previous copy of the file stays.
    if (openStrip)
        if (const int e = SaveOpenDocument(false)) {
            file.SetCustomErrorMessage(MCSErrorString(e));
            return;
        }
    EZettelDocument* doc = Document();
    if (!doc) return;
    ByteSwapGuard swap;
    // Both passes, the sizing one and the writing one, advance one bar.
    const int steps = 2 * doc->RowCount();
    doc->progressCounter = 0;
    doc->progressTotal = static_cast<uint16_t>(steps);
    if (doc->progressFlag || steps > 20) CreateProgressWindow(148, 142);
    file.WriteObject(doc);
    file.Realize();
    if (file.IsWriting() && file.IsOpen() && file.IsNotError()) {
        QDCompression* compressor = file.GetCompressor();
        if (compressor) compressor->IntData_eZet();
        file.WriteObject(doc);
        if (compressor) compressor->WriteBytesBuffer();
        // Saved only when every byte went out.
        if (file.IsNotError()) windowFlags = static_cast<unsigned char>(windowFlags & ~FlagModified);
    }
    doc->progressTotal = 0;
    RemoveProgressWindow();
    redraw(this);
    UpdateLockedFlag();
}

// ---- the File commands ----------------------------------------------------------------------

bool EZettelModuleWindow::OverwriteIsOK() { return IsEmptyDocument() || ClearAll() == 1002; }

int EZettelModuleWindow::OnFile(const char* folder, const char* name, int action, bool silent) {
    if (BatteryCheckNG()) return 1;
    EZettelDocument* doc = Document();
    if (!doc) return 1;
    int answer = 0;
    bool declined = false;
    if (action == ActionOpen && name && *name) {
        QDReadFlashFile file(name, folder);
        file.SetReadFlag(true);
        if (!file.FileExists()) {
            if (!silent) showNotFound();
            answer = FileNotFound;
        } else if (!silent && !OverwriteIsOK()) {
            declined = true;
        } else {
            KitScreen* scr = Screen();
            if (!scr || scr->drawNesting == 0) {
                // The next automatic save replaces its own file.
                int autoSize = 0;
                {
                    QDReadFlashFile autoSave(kAutoSaveFile, kAutoSaveFolder);
                    autoSize = autoSave.FileExists() ? autoSave.FileSize() : 0;
                }
                const long long room = static_cast<long long>(cFile_GetFreeSize()) + autoSize;
                const int size = file.FileSize();
                if (room < size)
                    ErrorWindow(GetLangText(450), GetLangText(2777), true);
                else if (room < kFlashHeadroom || room - kFlashHeadroom < size)
                    ErrorWindow(GetLangText(450), GetLangText(2778), true);
            }
            const unsigned char progressWas = doc->progressFlag;
            doc->progressFlag = 0;
            Load(file);
            if (EZettelDocument* now = Document()) now->progressFlag = progressWas;
            answer = file.GetErrorCode();
            if (answer != 0 && !silent) file.ErrorPopup();
        }
    } else if (action == ActionSaveAs) {
        const unsigned char progressWas = doc->progressFlag;
        doc->progressFlag = 0;
        answer = SaveAsName(QDString(name ? name : ""), QDString(folder ? folder : ""));
        doc->progressFlag = progressWas;
    }
    UpdateLockedFlag();
    // Only a worksheet that was read takes the file's name: a file that
    // could not be read must never be overwritten by the next Save.
    if (action == ActionOpen && answer == 0 && !declined && name && *name)
        if (EZettelDocument* now = Document(); now && now->GetPathName().IsEmpty()) {
            now->SetPathName(QDString(folder ? folder : ""));
            now->SetFileName(QDString(name));
            UpdateLockedFlag();
        }
    return declined ? FileDeclined : answer;
}

int EZettelModuleWindow::SaveAsName(const QDString& name, const QDString& folder) {
    if (BatteryCheckNG()) return 0;
    EZettelDocument* doc = Document();
    if (!doc || name.IsEmpty()) return 0;
    const QDString formerName = doc->GetFileName();
    const QDString formerFolder = doc->GetPathName();
    doc->SetPathName(folder);
    doc->SetFileName(name);
    UpdateLockedFlag();
    CalcBusyDispON();
    cFile_MkFolder(folder.Text());
    int error = 0;
    {
        // The store replaces a file's content only when the new content is
        // complete: a failed save keeps the previous copy whole, and a new
        // file that failed is not left behind.
        QDWriteFlashFile file(name.Text(), folder.Text());
        Save(file, true);
        file.Close();
        error = file.GetErrorCode();
        if (error != 0) {
            windowFlags |= FlagModified;
            doc->SetPathName(formerFolder);
            doc->SetFileName(formerName);
            UpdateLockedFlag();
            file.ErrorPopup();
            return error;
        }
    }
    CCXCheckExportedData(folder.Text(), name.Text(), kExportedKind);
    return 0;
}

int EZettelModuleWindow::ExecuteFileDialog(int mode) {
    if (!MemoryCheck(kFileDialogMemory, true, false)) return 0;
    EZettelDocument* doc = Document();
    if (!doc) return 0;
    QDString name = doc->GetFileName();
    QDString folder = doc->GetPathName();
    const int answer = runFileDialog(name, folder, mode + 10);
    UpdateLockedFlag();
    if (answer == kDialogCancel) return answer;
    const int result = OnFile(folder.Text(), name.Text(), answer, false);
    if (result == 0 && !name.IsEmpty())
        if (EZettelDocument* now = Document()) {
            now->SetPathName(folder);
            now->SetFileName(name);
            UpdateLockedFlag();
        }
    return result;
}

void EZettelModuleWindow::OnFileNew() {
    if (!OverwriteIsOK()) return;
    OnClearAll();
    if (EZettelDocument* doc = Document()) {
        doc->SetSystemFlags(setupFlags);
        doc->SetFileName(QDString());
        doc->SetPathName(QDString());
    }
    UpdateLockedFlag();
    UpdateModeIndicators();
}

void EZettelModuleWindow::OnReload() {
    EZettelDocument* doc = Document();
    if (doc && !doc->GetFileName().IsEmpty()) {
        const QDString name = doc->GetFileName();
        const QDString folder = doc->GetPathName();
        OnFile(folder.Text(), name.Text(), ActionOpen, false);
    } else {
        showNotFound();
    }
}
