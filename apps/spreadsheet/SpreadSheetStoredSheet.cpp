// The spreadsheet window's stored sheets: the sheet kept in "SSSave"
// between runs, and sheets saved and opened under names through the
// storage dialog.
#include <cstdint>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetNameValidator.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/StorageManager.h"
#include "core/QDBreakCheckDisable.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr char kLoadName[] = "SSLoad";
constexpr unsigned short kDialogOpen = 1002, kDialogCancel = 1003, kDialogSave = 1006;

QDMEMFileHeader SheetHeader() { return QDMEMFileHeader("Spreadsheet", "Sheet", 1, 0); }

uint32_t SystemVariableSize(const char* name) {
    uint32_t size = 0;
    if (BMCSSearchVariable(CONST_MCS_SYSTEM_FOLDER_NAME, name, nullptr, nullptr, nullptr, &size) != 0) return 0;
    return size;
}

// 2777 when the sheet could not be saved again, 2778 when memory runs low,
// else 0. The copies kept in "SSSave" and "SSLoad" count as free: they are
// replaced by the next save.
int OpenMemoryWarning(int fileSize) {
    const uint64_t free = static_cast<uint64_t>(MCSGetFreeTopAddress(nullptr)) + SystemVariableSize("SSSave") +
                          SystemVariableSize(kLoadName);
    const uint64_t size = fileSize < 0 ? 0 : static_cast<uint64_t>(fileSize);
    if (free < size) return 2777;
    if (free < 2048 || free - 2048 < size) return 2778;
    return 0;
}

} // namespace

void SpreadSheetModuleWindow::RedrawAll() {
    if (KitScreen* s = Screen()) s->Invalidate(fullRect);
    Redraw();
}

void SpreadSheetModuleWindow::Save(QDWriteFile& file) {
    QDSpreadSheetDocument* d = Document();
    if (!d) return;
    QDMEMFileHeader header = SheetHeader();
    header.Write(file);
    file.WriteObject(d);
    file.Realize();
    if (file.IsWriting() && file.IsOpen()) {
        header.Write(file);
        file.WriteObject(d);
    }
}

void SpreadSheetModuleWindow::AdoptDocument(QDSpreadSheetDocument* doc) {
    SetDocument(doc);
    // A sheet the window made or read is its own, emptied when it closes.
    ownsDocument = true;
}

bool SpreadSheetModuleWindow::Open(QDReadFile& file) {
    if (!file.m_factory.HaveFactory(SpreadSheetFactory::kType)) file.m_factory.AddFactory(new SpreadSheetFactory);
    if (!file.IsNotError() || !file.FileExists()) return false;
    if (const int warning = OpenMemoryWarning(file.FileSize())) {
        KitScreen* s = Screen();
        if (s && s->drawNesting != 0) memoryWarning = warning;
        else ErrorWindow(GetLangText(450), GetLangText(warning), true);
    }
    QDMEMFileHeader header = SheetHeader();
    header.Read(file);
    if (!file.IsNotError()) {
        file.ErrorPopup();
        return false;
    }
    file.ReInitialize();
    AdoptDocument(new QDSpreadSheetDocument(1, 1));
    QDSequenceableObject* object = file.ReadObject();
    auto* read = dynamic_cast<QDSpreadSheetDocument*>(static_cast<QDDocument*>(object));
    if (!object || !read || !file.IsNotError()) {
        // A half-read sheet, or another object, is dropped: the empty sheet
        // stays.
        if (read) PQDDocument dropped(read);
        else delete object;
        if (file.IsNotError()) file.SetErrorCode(QDFile::ErrDataError);
        file.ErrorPopup();
        return false;
    }
    AdoptDocument(read);
    return true;
}

void SpreadSheetModuleWindow::OpenLast() {
    if (mainFrame && mainFrame->UndoWindow() == this && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    if (importFolder && importFile && *importFolder && *importFile) {
        QDReadMCSFile file(importFile, importFolder, kStoredSheetType);
        KitAppSetInitPath(nullptr, nullptr);
        if (file.FileExists()) Open(file);
        if (grid) grid->LoadOptions();
        return;
    }
    if (!saveName.IsEmpty() && !saveFolder.IsEmpty()) {
        QDReadMCSFile file(saveName.Text(), saveFolder.Text(), kStoredSheetType);
        BMCSVariableLockOff(saveFolder.Text(), saveName.Text());
        const bool present = file.FileExists() != 0;
        bool renamed = false;
        if (systemSave && present) {
            // While the sheet is read it lives under the other name, so that
            // a run with the sheet open holds it only once.
            file.ForceRename(kLoadName, CONST_MCS_SYSTEM_FOLDER_NAME);
            file.SetErrorCode(0);
            renamed = true;
        }
        const bool read = present && Open(file);
        if (renamed) {
            file.SetErrorCode(0);
            BMCSVariableLockOff(CONST_MCS_SYSTEM_FOLDER_NAME, kLoadName);
            if (read) {
                file.Set(kLoadName, CONST_MCS_SYSTEM_FOLDER_NAME);
                file.Delete();
            } else {
                // A stored sheet that could not be read stays for the next
                // start under its own name.
                file.ForceRename(saveName.Text(), saveFolder.Text());
            }
            file.SetErrorCode(0);
        }
        if (QDSpreadSheetDocument* d = Document()) {
            // A sheet read whole is written back when the window closes; the
            // empty sheet left by a bad read is not, until it is changed.
            if (read) d->SetAllModified(true);
            else if (present) d->SetAllModified(false);
        }
    }
    if (grid) grid->LoadOptions();
}

int SpreadSheetModuleWindow::SaveLast() {
    QDBreakCheckDisable noBreak;
    if (KitThing::Presentation() && Screen()) Screen()->CalcDisplay(1);
    int code = 0;
    QDSpreadSheetDocument* d = Document();
    if (!closing && d && d->allModified && !saveName.IsEmpty() && !saveFolder.IsEmpty()) {
        const bool holdsData = d->IsModified();
        QDWriteMCSFile file(saveName.Text(), saveFolder.Text(), kStoredSheetType);
        BMCSVariableLockOff(saveFolder.Text(), saveName.Text());
        Save(file);
        code = file.GetErrorCode();
        file.Close();
        if (code == 0) {
            d->allModified = false;
            d->modified = holdsData;
        }
    }
    if (grid) grid->SaveOptions();
    return code;
}

void SpreadSheetModuleWindow::File(int actionState) {
    if (!QDWindow::MemoryCheck(2048, true, false)) return;
    QDString name = dialogName, folder = dialogFolder;
    // The dialog runs modally, owns the validator and goes when it ends.
    auto* dialog = new StorageManager(&name, &folder, actionState, kStoredSheetType, GetLangText(1416));
    dialog->SetFileValidator(new SpreadSheetNameValidator);
    // The dialog listed main memory as it was made, before it had the
    // validator: listed again, it shows stored sheets only, and a save
    // under the name of another kind of record is refused.
    dialog->SetDirectory("");
    const unsigned short result = dialog->Execute();
    if (result == kDialogCancel) return;
    if (mainFrame && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    bool done = false;
    if (result == kDialogSave) {
        QDWriteMCSFile file(name.Text(), folder.Text(), kStoredSheetType);
        Save(file);
        if (file.IsNotError()) done = true;
        else file.ErrorPopup();
    } else if (result == kDialogOpen && !name.IsEmpty()) {
        QDReadMCSFile file(name.Text(), folder.Text(), kStoredSheetType);
        if (!file.FileExists()) {
            ErrorWindow(GetLangText(340), GetLangText(370), true);
            return;
        }
        QDSpreadSheetDocument* d = Document();
        if (d && d->IsModified() && ClearAll() != 1002) {
            RedrawAll();
            return;
        }
        CalcBusyDispON();
        done = Open(file);
    }
    RedrawAll();
    if (done) {
        dialogName = name;
        dialogFolder = folder;
    }
}

void SpreadSheetModuleWindow::OnFileNew() {
    QDSpreadSheetDocument* d = Document();
    if (d && d->IsModified() && ClearAll() != 1002) {
        if (grid) grid->Redraw(false);
        return;
    }
    CalcBusyDispON();
    AdoptDocument(new QDSpreadSheetDocument(1, 1));
    RedrawAll();
    OnDataChanged();
}

void SpreadSheetModuleWindow::OnFileClearAll() {
    QDSpreadSheetDocument* d = Document();
    if (!d || ClearAll() != 1002) {
        if (grid) grid->Redraw(false);
        return;
    }
    CalcBusyDispON();
    ResetWindow();
    d->Destroy();
    d->Validate();
    RedrawAll();
    OnDataChanged();
}
