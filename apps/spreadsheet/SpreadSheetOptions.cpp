/*
 * Loads and stores two options as one small main-memory record, with separate variable names for
 * the sheet and the picture plot. Loading first moves a copy out of the old folder, then looks in
 * the system folder; a missing or unreadable record ends in Reset. Reading and writing share
 * OptionsHeader and must keep the same field order: header, version word, scroll bar byte,
 * direction int.
 */
#include "apps/spreadsheet/SpreadSheetOptions.h"

#include "core/QDString.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

constexpr char kOldFolder[] = "SheetSys";

const char* VariableName(bool picturePlot) { return picturePlot ? "PPOpts" : "SSOpts"; }

QDMEMFileHeader OptionsHeader(bool picturePlot) {
    return QDMEMFileHeader(picturePlot ? "PicturePlot" : "Spreadsheet", "Options", 1, 0);
}

// Options kept by older versions in their own folder move to "system".
void MoveOldOptions(const char* name) {
    if (BMCSSearchVariable(kOldFolder, name, nullptr, nullptr, nullptr, nullptr) == 0) {
        BMCSMoveVariable(kOldFolder, name, CONST_MCS_SYSTEM_FOLDER_NAME, name);
        BMCSDeleteVariable(kOldFolder, name);
    }
    if (BMCSSearchFolder(kOldFolder, nullptr, nullptr) == 0) BMCSDeleteFolder(kOldFolder);
}

} // namespace

void SpreadSheetOptions::Open(bool picturePlot) {
    const char* name = VariableName(picturePlot);
    MoveOldOptions(name);
    if (BMCSSearchVariable(CONST_MCS_SYSTEM_FOLDER_NAME, name, nullptr, nullptr, nullptr, nullptr) != 0) {
        Reset();
        return;
    }
    QDReadMCSFile file(name, CONST_MCS_SYSTEM_FOLDER_NAME, MCS_TYPE_MEM);
    BMCSVariableLockOff(CONST_MCS_SYSTEM_FOLDER_NAME, name);
    Open(file, picturePlot);
}

void SpreadSheetOptions::Open(QDReadFile& file, bool picturePlot) {
    QDMEMFileHeader header = OptionsHeader(picturePlot);
    header.Read(file);
    // A failed header read is turned into Version() + 1, here 2, so the one test below rejects
    // damaged and newer records alike.
    const int version = file.IsNotError() ? static_cast<short>(file.ReadWord()) : Version() + 1;
    if (version > Version() || !file.IsNotError()) {
        Reset();
        return;
    }
    // Both values go into locals first, so a record that breaks off after the byte cannot leave
    // one new option beside an old one.
    const int shown = file.ReadByte();
    const int advance = file.ReadInt();
    if (!file.IsNotError()) {
        Reset();
        return;
    }
    scrollBarsShown = shown;
    advanceDirection = advance;
}

bool SpreadSheetOptions::Save(bool picturePlot) {
    const char* name = VariableName(picturePlot);
    QDWriteMCSFile file(name, CONST_MCS_SYSTEM_FOLDER_NAME, MCS_TYPE_MEM);
    BMCSVariableLockOff(CONST_MCS_SYSTEM_FOLDER_NAME, name);
    // The record is written once before Realize and once after it; both passes use the same
    // overload, so they put out the same fields.
    Save(file, picturePlot);
    file.Realize();
    Save(file, picturePlot);
    return file.IsNotError();
}

void SpreadSheetOptions::Save(QDWriteFile& file, bool picturePlot) {
    QDMEMFileHeader header = OptionsHeader(picturePlot);
    header.Write(file);
    file.WriteWord(static_cast<unsigned short>(Version()));
    file.WriteByte(scrollBarsShown);
    file.WriteInt(advanceDirection);
}

int GetCurrentFolder(QDString& name) {
    // Eight characters and the terminator.
    char folder[9] = {};
    const int error = BMCSGetCurrentFolder(folder, nullptr, nullptr);
    if (error == 0) name.Init(folder);
    return error;
}
