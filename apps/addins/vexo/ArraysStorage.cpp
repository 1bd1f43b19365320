// Saving and loading the worksheet as a main-memory variable.
#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/CParser.h"
#include "apps/addins/vexo/CUserInterface.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "apps/addins/vexo/VexoWorksheetFile.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {

constexpr int kStorageOpen = 0;
constexpr int kStorageSave = 1;
const char kAutosaveFolder[] = "main";
const char kStorageTooManyRows[] = "Too many rows. Please use Clear All command before adding new rows";

// A variable of the same name but of another type counts as absent.
bool variableExists(const char* folder, const char* name) {
    unsigned char type = 0;
    return BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) == 0 && type == MCS_TYPE_MEM;
}

// The folder and name the user picks; false when the dialog was left
// another way or either is empty.
bool chooseVariable(int action, QDString& folder, QDString& name) {
    // The dialog takes the name before the folder, the reverse of this function's parameters, and
    // writes the choice back through both pointers.
    StorageManager dialog(&name, &folder, action, MCS_TYPE_MEM);
    const unsigned short answer = dialog.Execute();
    const unsigned short wanted = action == kStorageSave ? StorageManager::IdSave : StorageManager::IdOpen;
    return answer == wanted && !folder.IsEmpty() && !name.IsEmpty();
}

} // namespace

// Takes a snapshot of rows and zone settings that no longer depends on the windows. cut may be
// null; otherwise it tells whether at least one line was shortened.
VexoStoredWorksheet Arrays::ToStored(bool* cut) const {
    VexoStoredWorksheet s;
    if (cut)
        *cut = false;
    for (int i = 0; i < rows.GetNumRows(); ++i) {
        Row* r = rows.GetRowObject(i);
        VexoStoredRow row;
        // A separator stores just its flag; mark and text keep their defaults.
        row.separator = r->GetRowType() == separatorRow;
        if (!row.separator) {
            row.mark = r->GetMark();
            const std::string text = r->GetMathsObject() ? r->GetMathsObject()->GetRawText().Text() : "";
            row.text = VexoWorksheetFile::CutToStoredLength(text);
            // The stored copy is only ever shortened, so a different size is enough to tell that
            // text was lost.
            if (cut && row.text.size() != text.size())
                *cut = true;
        }
        s.rows.push_back(row);
    }
    for (int z = 0; z < zones.GetNumZones(); ++z) {
        const Zone* zone = zones.GetZoneObject(z);
        s.zones.push_back({zone->GetCheckedStatus(), zone->GetMode1Setting(), zone->GetMode2Setting(),
                           zone->GetMode3Setting()});
    }
    return s;
}

void Arrays::Save_LowLevel(QDWriteFile& file, bool, bool* cut) { VexoWorksheetFile::Write(file, ToStored(cut)); }

// A null name means the user is saving: incomplete lines are refused, the dialog asks for the
// place, and a shortened line is reported. With a name the sheet goes to the "main" folder without
// those questions, incomplete lines included.
bool Arrays::Save_HighLevel(const char* name) {
    CommandScope scope;
    QDString folder(kAutosaveFolder), variable(name ? name : "");
    const bool user = !name;
    if (user) {
        for (int i = 0; i < rows.GetNumRows(); ++i) {
            Row* r = rows.GetRowObject(i);
            if (r->GetMathsObject() && CParser::HasEmptyArguments(r->GetMathsObject()->GetRawText())) {
                CUserInterface::msgBox("Error", "One of your equation lines is incomplete. Please complete it by "
                                                "filling in all the working boxes ( [] ), or remove it, before "
                                                "saving.");
                return false;
            }
        }
        // The dialog can outlast this worksheet, so the instance is tested before its rows are
        // read again.
        if (!chooseVariable(kStorageSave, folder, variable) || pInstance != this)
            return false;
    }
    bool cut = false;
    // One snapshot serves both writes around Realize, so the two passes put out the same data;
    // reading the rows anew for the second could make them differ.
    const VexoStoredWorksheet sheet = ToStored(&cut);
    QDWriteMCSFile file(variable.Text(), folder.Text(), MCS_TYPE_MEM);
    VexoWorksheetFile::Write(file, sheet);
    file.Realize();
    VexoWorksheetFile::Write(file, sheet);
    const int error = file.GetErrorCode();
    // Kept on success too, where it is 0. The early returns above leave the previous value
    // standing.
    lastSaveError = error;
    if (error != 0)
        return false;
    // A one-byte length holds 255 bytes; a longer line is kept in part, and
    // the user is told when it was their own save.
    if (cut && user)
        CUserInterface::msgBox("Error", "A line longer than 255 characters was saved in part.");
    return true;
}

bool Arrays::Load_LowLevel(QDReadFile& file, bool format1) {
    VexoStoredWorksheet sheet;
    // Reads into a local sheet first, so a failed read leaves the rows on screen untouched.
    if (!VexoWorksheetFile::Read(file, format1, sheet))
        return false;
    FromStored(sheet, format1);
    return true;
}

// Replaces the whole worksheet. Only with format1 are the stored marks and zone settings used;
// otherwise just the text and the separators count.
void Arrays::FromStored(const VexoStoredWorksheet& sheet, bool format1) {
    CommandScope scope;
    ClearRows();
    for (const VexoStoredRow& stored : sheet.rows) {
        if (stored.separator) {
            if (rows.GetNumRows() < kMaxRows) {
                rows.AddNewRowToEnd(separatorRow, module);
            } else {
                CUserInterface::msgBox("Error", kStorageTooManyRows);
            }
            continue;
        }
        // Lines beyond kMaxRows are passed over without a message, unlike separators.
        if (rows.GetNumRows() >= kMaxRows)
            continue;
        rows.AddNewRowToEnd(mathsRow, module);
        Row* r = rows.GetRowObject(rows.GetNumRows() - 1);
        if (format1)
            r->SetMark(stored.mark);
        if (!stored.text.empty())
            r->AddTextToLine(QDString(stored.text.c_str()));
    }
    // One zone per block: the stored records as far as they go, defaults
    // for blocks without one, and records beyond the blocks dropped.
    const int blocks = CountBlocks();
    // With three blocks and two stored records the third block gets the defaults; without format1
    // all three do.
    for (int z = 0; z < blocks; ++z) {
        if (format1 && z < static_cast<int>(sheet.zones.size())) {
            const VexoStoredZone& s = sheet.zones[static_cast<size_t>(z)];
            zones.AddNewZoneToEnd(s.checkedStatus, s.mode1, s.mode2, s.mode3);
        } else {
            zones.AddNewZoneToEnd();
        }
    }
    // The focus goes to the last row, as in 4 for five rows. A sheet of exactly two blank lines,
    // or one that came without rows and is given two here, starts at row 0.
    int focus = 0;
    if (rows.GetNumRows() == 0) {
        AddRow(-1);
        AddRow(-1);
    } else if (rows.GetNumRows() != 2 || !rows.GetRowObject(0)->GetMathsString().IsEmpty() ||
               !rows.GetRowObject(1)->GetMathsString().IsEmpty()) {
        focus = rows.GetNumRows() - 1;
    }
    LayoutObjectsAndRepositionViewport();
    GiveFocusToRow(focus);
    for (int i = 0; i < rows.GetNumRows(); ++i)
        rows.UnselectMathsText(i);
    int zone = 0;
    // If the focused row belongs to no zone, row 0 decides which zone's status and modes are
    // shown.
    if (GetZoneNumber(focus, zone) || GetZoneNumber(0, zone)) {
        ShowZoneInStatusBar(zone);
        ApplyZoneModes(zone);
    }
}

// A null name opens the dialog; a given name is looked up in "main". The result is false when
// nothing was chosen or the variable is absent, and the worksheet then stays as it was.
bool Arrays::Load_HighLevel(const char* name) {
    CommandScope scope;
    QDString folder(kAutosaveFolder), variable(name ? name : "");
    if (!name && (!chooseVariable(kStorageOpen, folder, variable) || pInstance != this))
        return false;
    if (!variableExists(folder.Text(), variable.Text()))
        return false;
    // Read and check first; the worksheet on screen changes only for a
    // variable that is a worksheet.
    VexoStoredWorksheet sheet;
    bool format1 = true;
    {
        QDReadMCSFile file(variable.Text(), folder.Text(), MCS_TYPE_MEM);
        if (!VexoWorksheetFile::Read(file, true, sheet)) {
            format1 = false;
            // The first attempt has already moved through its file, so the second format is tried
            // on a newly opened one.
            QDReadMCSFile again(variable.Text(), folder.Text(), MCS_TYPE_MEM);
            if (!VexoWorksheetFile::Read(again, false, sheet)) {
                // A variable the user picked that is no worksheet leaves the
                // work on screen alone.
                if (!name) {
                    CUserInterface::msgBox("Error", "This variable is not a Vexo worksheet.");
                    return false;
                }
                // A named variable that fits neither format is loaded as an empty sheet:
                // FromStored then puts up two blank lines and the call still returns true.
                sheet = VexoStoredWorksheet();
            }
        }
    }
    FromStored(sheet, format1);
    return true;
}
