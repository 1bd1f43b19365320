/*
 * Loads and stores a small settings record kept as a main-memory variable. Reading and writing
 * share one header and one field order, so a change to either side needs the same change in the
 * other. Construction loads at once, while storing waits for a call to Save, and a load that ends
 * in an error falls back to the reset values.
 */
#include "apps/addins/bitmapedit/BitEditOptions.h"

#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {
QDMEMFileHeader optionsHeader() { return QDMEMFileHeader("BitEdit", "Options", 1, 0); }
} // namespace

BitEditOptions::BitEditOptions() { Open(); }

void BitEditOptions::Reset() {
    floatingToolbar = 0;
    drawOpaque = 1;
    thirdFlag = 0;
    toolbarX = 0;
    toolbarY = 0;
}

void BitEditOptions::Open() {
    // With no stored record the members keep what they hold, which on construction means the
    // in-class defaults.
    if (BMCSSearchVariable(CONST_MCS_SYSTEM_FOLDER_NAME, VariableName, nullptr, nullptr, nullptr, nullptr) != 0)
        return;
    QDReadMCSFile file(VariableName, CONST_MCS_SYSTEM_FOLDER_NAME, MCS_TYPE_MEM);
    BMCSVariableLockOff(CONST_MCS_SYSTEM_FOLDER_NAME, VariableName);
    Open(file);
}

void BitEditOptions::Open(QDReadFile& file) {
    QDMEMFileHeader header = optionsHeader();
    header.Read(file);
    // A record of another kind is not read on: its bytes mean something
    // else.
    if (!file.IsNotError()) {
        Reset();
        return;
    }
    const int version = static_cast<short>(file.ReadWord());
    if (version >= 4) {
        Reset();
        return;
    }
    floatingToolbar = file.ReadByte() != 0;
    drawOpaque = file.ReadByte() != 0;
    // Versions below 2 carry just the two flags above, 2 adds this one, and 3 adds the place and
    // both names. Fields that an older record lacks keep their present values.
    if (version >= 2)
        thirdFlag = file.ReadByte() != 0;
    if (version >= 3 && file.IsNotError()) {
        toolbarX = static_cast<short>(file.ReadWord());
        toolbarY = static_cast<short>(file.ReadWord());
        // The string reader refuses a length past the record's end.
        QDString folder, name;
        // Both names go into locals first, so an error in the second leaves the old pair untouched
        // instead of mixing old and new.
        folder.Read(file);
        if (file.IsNotError())
            name.Read(file);
        if (file.IsNotError()) {
            lastFolder = folder;
            lastName = name;
        }
    }
    if (!file.IsNotError())
        Reset();
}

bool BitEditOptions::Save() {
    QDWriteMCSFile file(VariableName, CONST_MCS_SYSTEM_FOLDER_NAME, MCS_TYPE_MEM);
    BMCSVariableLockOff(CONST_MCS_SYSTEM_FOLDER_NAME, VariableName);
    // The record is written once before Realize and once after it, so Save(file) must produce the
    // same bytes both times.
    Save(file);
    file.Realize();
    Save(file);
    return file.IsNotError();
}

void BitEditOptions::Save(QDWriteFile& file) {
    QDMEMFileHeader header = optionsHeader();
    header.Write(file);
    file.WriteWord(static_cast<unsigned short>(Version()));
    file.WriteByte(static_cast<int>(floatingToolbar));
    file.WriteByte(static_cast<int>(drawOpaque));
    file.WriteByte(static_cast<int>(thirdFlag));
    file.WriteWord(static_cast<unsigned short>(toolbarX));
    file.WriteWord(static_cast<unsigned short>(toolbarY));
    lastFolder.Write(file);
    lastName.Write(file);
}
