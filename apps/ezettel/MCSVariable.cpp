/*
 * Stores main-memory variables and whole folders on a worksheet stream and makes them again from
 * it. A folder record is a name, a count and that many variable records; reading takes them in the
 * same order, once the folder has been emptied. Unless swapping is disabled, data is converted in
 * place in main memory, around a write and after a read. Reading changes main memory, so the
 * stream is reinitialised after such a change and before more is read. Most errors stay on the
 * stream, where they stop the records that follow.
 */
#include "apps/ezettel/MCSVariable.h"

#include <cstring>
#include <vector>

#include "core/storage/ClibFolders.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/SystemHeap.h"
#include "core/storage/UtlConvert.h"
#include "core/streams/QDFile.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "core/streams/QDZMCSFileSystem.h"
#include "system/Messages.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {

constexpr int kErrNoVariable = 48;
constexpr int kErrNoFolder = 64;
const char kEZetFolder[] = "eZet";

// At most the first 8 bytes, as main memory keeps names.
QDString name8(const char* text) {
    // The array starts zeroed and is one byte longer than the copy can fill, so a cut name still
    // ends: "ABCDEFGHIJ" becomes "ABCDEFGH". Null gives an empty name.
    char cut[MCSVariable::kNameBytes + 1] = {};
    if (text) std::strncpy(cut, text, MCSVariable::kNameBytes);
    return QDString(cut);
}

} // namespace

int UtlConvertVariable(char const* folder, char const* name, UtlConvertFormat format) {
    if (!folder || !*folder || !name || !*name) return kErrNoVariable;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (int e = BMCSSearchVariable(folder, name, &type, nullptr, &data, &size)) return e;
    UtlConvertVariable(folder, name, data, type, size, format);
    return 0;
}

void UtlConvert(unsigned char* data, unsigned char dataType, unsigned int size, UtlConvertFormat format) {
    if (!data) return;
    if (dataType == MCS_TYPE_CONTAINER)
        UtlConvertContainer(data, size, format);
    else
        UtlConvertData(data, dataType, format, size);
}

MCSVariable::MCSVariable(char const* folderName, char const* variableName, unsigned char type)
    : folder(name8(folderName)), name(name8(variableName)), dataType(type) {}

int MCSVariable::Recall(unsigned char** data) {
    *data = nullptr;
    size = 0;
    if (folder.IsEmpty() || name.IsEmpty()) return kErrNoVariable;
    uint32_t found = 0;
    const int e = BMCSSearchVariable(folder.Text(), name.Text(), nullptr, nullptr, data, &found);
    if (e != 0) {
        *data = nullptr;
        return e;
    }
    size = found;
    return 0;
}

int MCSVariable::UtlConvert(UtlConvertFormat format) { return UtlConvertVariable(folder.Text(), name.Text(), format); }

void MCSVariable::Write(QDWriteFile& file, int withFolder) {
    if (file.GetErrorCode() != 0) return;
    if (withFolder) folder.Write(file);
    name.Write(file);
    file.WriteByte(static_cast<int>(dataType));
    unsigned char* data = nullptr;
    const int found = Recall(&data);
    // A missing variable and an empty one both close the record with size 0, which keeps its
    // layout complete; only the missing one has a nonzero found to put on the stream.
    if (found != 0 || size == 0) {
        file.WriteInt(0);
        file.SetErrorCode(found);
        return;
    }
    const bool swap = !QDFile::AllByteSwappingDisabled();
    // This converts the live variable, not a copy. data points at those same bytes, so they go out
    // in device order and have to be turned back below, or the application would find them
    // swapped.
    if (swap) UtlConvert(UtlToDevice);
    file.WriteInt(static_cast<int>(size));
    file.WriteBytes(data, static_cast<int>(size));
    if (swap) UtlConvert(UtlToHost);
}

void MCSVariable::Read(QDReadFile& file, int withFolder) {
    file.ReInitialize();
    if (file.GetErrorCode() != 0) return;
    if (withFolder) {
        QDString stored;
        stored.Read(file);
        folder = name8(stored.Text());
    }
    QDString stored;
    stored.Read(file);
    name = name8(stored.Text());
    dataType = static_cast<unsigned char>(file.ReadByte());
    const int announced = file.ReadInt();
    if (file.GetErrorCode() != 0) {
        size = 0;
        return;
    }
    // The size comes from the file: it must lie within what the stream
    // still holds before main memory or a buffer is given it.
    if (announced < 0 || !file.EnoughLeft(announced)) {
        size = 0;
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    size = static_cast<uint32_t>(announced);

    int error = kErrNoVariable;
    if (!folder.IsEmpty() && !name.IsEmpty()) {
        QDZMCSFileSystem store(dataType, false);
        store.Set(name.Text(), folder.Text());
        store.Open(1, static_cast<int>(size));
        error = store.GetErrorCode();
        store.Close();
    }
    // Making the variable may have moved things in main memory: the stream finds its data again
    // first, and the variable's address is looked up only now.
    file.ReInitialize();
    unsigned char* data = nullptr;
    uint32_t room = 0;
    if (error == 0 && size > 0)
        error = BMCSSearchVariable(folder.Text(), name.Text(), nullptr, nullptr, &data, &room);
    // Reading size bytes into a smaller variable would run past its end: with size 20 and room 12
    // the record is skipped instead.
    if (error == 0 && size > room) error = QDFile::ErrInsufficientMemory;
    if (error == 0) {
        if (size > 0) {
            file.ReadBytes(data, static_cast<int>(size));
            if (!QDFile::ReadByteSwappingDisabled()) UtlConvert(UtlToHost);
        }
        return;
    }
    // The variable could not be placed: skip its data and say why, so that
    // the next variable is still read.
    if (CheckMalloc(size)) {
        std::vector<unsigned char> skipped(size);
        if (size > 0) file.ReadBytes(skipped.data(), static_cast<int>(size));
        PushErrorMessage(MCSErrorToLangNo(error));
    } else {
        // Without a buffer to skip through, the next record cannot be reached, so the error goes
        // on the stream and ends the loop in MCSFolder::Read.
        file.SetErrorCode(error);
    }
}

void MCSFolder::Write(QDWriteFile& file) {
    name.Write(file);
    MCSFolderRecord* record = nullptr;
    if (name.IsEmpty() || BMCSSearchFolder(name.Text(), &record, nullptr) != 0 || !record) {
        file.WriteInt(0);
        return;
    }
    // Copy the directory first: writing converts data in place, and the
    // names must not move under the loop.
    struct Entry {
        char name[MCSVariable::kNameBytes + 1];
        unsigned char type;
    };
    std::vector<Entry> entries;
    const auto* dir = reinterpret_cast<const MCSDirEntry*>(QtMCSAddAddress(record->area));
    for (uint32_t k = 0; dir && k < record->count; ++k) {
        Entry e = {};
        std::memcpy(e.name, dir[k].name, MCSVariable::kNameBytes);
        e.type = dir[k].type;
        entries.push_back(e);
    }
    file.WriteInt(static_cast<int>(entries.size()));
    for (const Entry& e : entries) MCSVariable(name.Text(), e.name, e.type).Write(file, 0);
}

void MCSFolder::Read(QDReadFile& file) {
    QDString stored;
    stored.Read(file);
    if (file.GetErrorCode() != 0) return;
    // A folder that knows its name takes only its own record: a worksheet
    // must not empty another folder of main memory.
    if (!name.IsEmpty() && stored != name) {
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    name = stored;
    // Clearing waits until the name has been accepted, and since it changes main memory the stream
    // is reinitialised before the count is read.
    const int cleared = ClearAll();
    file.ReInitialize();
    if (cleared != 0) {
        file.SetErrorCode(cleared);
        return;
    }
    const int count = file.ReadInt();
    // The empty name and type 0 are replaced from the record, while the folder stays as given
    // because withFolder is 0. A negative count reads nothing.
    for (int i = 0; i < count && file.GetErrorCode() == 0; ++i) MCSVariable(name.Text(), "", 0).Read(file, 0);
}

int MCSFolder::ClearAll() {
    if (name.IsEmpty()) return kErrNoFolder;
    MCSFolderRecord* record = nullptr;
    // A failed search is taken to mean a missing folder; a newly created one has nothing to
    // delete.
    if (BMCSSearchFolder(name.Text(), &record, nullptr) != 0) return BMCSCreateFolder(name.Text(), nullptr);
    return ClibDeleteValAll(name.Text());
}

void Write_eZetFolder(QDWriteFile& file) { MCSFolder(kEZetFolder).Write(file); }
void Read_eZetFolder(QDReadFile& file) { MCSFolder(kEZetFolder).Read(file); }
int Clear_eZetFolder() { return MCSFolder(kEZetFolder).ClearAll(); }
