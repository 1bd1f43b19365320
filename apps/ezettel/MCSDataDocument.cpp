/*
 * Reads and writes worksheet documents whose content is a reference to calculator memory, and
 * moves that content to and from main memory. The constructors put the fitting reference into the
 * document's data, and loading, saving and the document type then go through it. Reading takes the
 * document header first and applies its version while the data is read. The later functions store
 * and convert notes, list a folder's variables and move them to another folder.
 */
#include "apps/ezettel/MCSDataDocument.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/ezettel/Notes2DModuleWindow.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "toolkit/widgets/QDList.h"

namespace {

// The version stored with the document governs its reference's record.
struct ObjectVersion {
    // Sets the file's object version for the life of this object and keeps the one it replaces.
    // The destructor puts that back on every way out of the reading function, so objects read
    // later are not taken for this document's version.
    ObjectVersion(QDReadFile& f, unsigned short version)
        : file(f), previous(f.SetObjectVersion(static_cast<short>(version))) {}
    ~ObjectVersion() { file.SetObjectVersion(previous); }
    QDReadFile& file;
    short previous;
};

} // namespace

// ---- the base ----------------------------------------------------------------------------

int MCSDataDocument::LoadToMCS() { return Reference() ? Reference()->LoadToSystem() : 0; }

// Zero is also the answer when there is no reference, here and in LoadToMCS.
int MCSDataDocument::SaveFromMCS() { return Reference() ? Reference()->SaveFromSystem() : 0; }

void MCSDataDocument::MCSDataRead(QDReadFile& file) { data.Read(file); }

void MCSDataDocument::MCSDataWrite(QDWriteFile& file) { data.Write(file); }

// refreshFirst chooses whether the file is reinitialized before or after the header is read.
// RUNCASDocument needs it after, the other callers before. The version can be applied only once
// the header has supplied it.
void MCSDataDocument::readAsVersion(QDReadFile& file, bool refreshFirst) {
    if (refreshFirst) file.ReInitialize();
    QDDocument::Read(file);
    if (!refreshFirst) file.ReInitialize();
    ObjectVersion version(file, VersionRead());
    if (file.IsNotError()) data.Read(file);
}

void MCSDataDocument::Read(QDReadFile& file) { readAsVersion(file, true); }

void MCSDataDocument::Write(QDWriteFile& file) {
    QDDocument::Write(file);
    if (file.IsNotError()) data.Write(file);
}

MCSSysDocument::MCSSysDocument() { data.AddReference(new QDMCSSystemReference); }

RUNCASDocument::RUNCASDocument() { data.AddReference(new QDMCSRunCasReference); }

void RUNCASDocument::Read(QDReadFile& file) { readAsVersion(file, false); }

MCSRefDocument::MCSRefDocument(unsigned char dataType, int moduleType) {
    data.AddReference(new QDMCSReference(dataType, static_cast<unsigned short>(moduleType)));
}

// Taken from the reference rather than stored here, so it follows whatever reference the document
// holds; 0 without one.
int MCSRefDocument::DocType() { return Reference() ? Reference()->ModuleType() : 0; }

// ---- application data with or without a snapshot ------------------------------------------

MCSRefAndSysDocument::MCSRefAndSysDocument(unsigned char dataType, int moduleType, bool with)
    : withSystem(with ? 1 : 0) {
    const auto module = static_cast<unsigned short>(moduleType);
    if (with)
        data.AddReference(new QDMCSIncludeSystemReference(dataType, module));
    else
        data.AddReference(new QDMCSReference(dataType, module));
}

int MCSRefAndSysDocument::DocType() { return Reference() ? Reference()->ModuleType() : 0; }

// The record is a header, a flag byte from flagVersion on, the application data and, if the flag
// is set, a system snapshot.
void MCSRefAndSysDocument::Read(QDReadFile& file) {
    file.ReInitialize();
    QDDocument::Read(file);
    ObjectVersion version(file, VersionRead());
    // Older records have no flag byte, so none is read and they count as having no snapshot. Any
    // non-zero byte becomes 1, to compare with withSystem, which is 0 or 1.
    const unsigned char stored =
        VersionRead() >= flagVersion ? static_cast<unsigned char>(file.ReadByte() != 0) : 0;
    if (!file.IsNotError()) return;
    if (stored == withSystem) {
        data.Read(file);
        return;
    }
    // Written by a document of the other kind: the application part is
    // read, a snapshot in the record is read and thrown away.
    if (auto* with = dynamic_cast<QDMCSIncludeSystemReference*>(Reference()))
        with->ReadOwn(file);
    else if (Reference())
        Reference()->Read(file);
    // The snapshot is read to bring the file past it, so that whatever follows is read from the
    // right place. With 1 stored and withSystem 0 this step runs; with 0 stored and withSystem 1,
    // ReadOwn has already taken all there is.
    if (stored && file.IsNotError()) {
        QDMCSSystemReference dropped;
        dropped.Read(file);
    }
}

void MCSRefAndSysDocument::Write(QDWriteFile& file) {
    QDDocument::Write(file);
    if (!file.IsNotError()) return;
    // Read expects this byte right after the header, before the data.
    file.WriteByte(withSystem);
    data.Write(file);
}

// ---- notes and help ----------------------------------------------------------------------

MCSNotesDocument::MCSNotesDocument(unsigned char dataType, int moduleType) : MCSRefDocument(dataType, moduleType) {}

// With freeText set the function takes over the buffer and frees it on every return, so it must
// come from new[] and the caller must not touch it again. A null text stores empty notes.
bool MCSNotesDocument::StoreData(char* text, bool freeText) {
    std::unique_ptr<char[]> owned(freeText ? text : nullptr);
    QDMCSReference* ref = Reference();
    if (!ref) return false;
    // A reference without an item name is loaded first, because the names to store under are read
    // from it below.
    if (ref->ItemName().IsEmpty()) ref->LoadToSystem();
    StringMathObject notes(QDString(text ? text : ""));
    owned.reset();
    // The old variable goes only when the new one is made.
    if (!StoreNotes(ref->FolderName().Text(), ref->ItemName().Text(), notes)) return false;
    // Reached only after the store succeeded, so a failed one leaves the reference's type as it
    // was.
    ref->SetDataType(kNotesType);
    ref->GetSize();
    return true;
}

// False means nothing was converted, which includes notes that are already in the new format.
bool MCSNotesDocument::ConvertOldFormat() {
    QDMCSReference* ref = Reference();
    if (!ref || ref->ItemName().IsEmpty()) return false;
    unsigned char type = 0;
    unsigned char* bytes = nullptr;
    uint32_t n = 0;
    if (BMCSSearchVariable(ref->FolderName().Text(), ref->ItemName().Text(), &type, nullptr, &bytes, &n) != 0 ||
        type != kOldNotesType)
        return false;
    const unsigned char* text = nullptr;
    const unsigned char* rest = nullptr;
    int kind = 0;
    if (InterMediate_VarDisp2(bytes, n, kOldNotesType, &text, &rest, &kind) != 0 || kind == IM_DISP_NONE || !text)
        return false;
    // The buffer starts zeroed and has one byte more than strncpy may fill, so a text cut at
    // kMaxOldText still ends in a zero. StoreData frees it.
    auto* buffer = new char[kMaxOldText + 1]();
    std::strncpy(buffer, reinterpret_cast<const char*>(text), kMaxOldText);
    return StoreData(buffer, true);
}

MCSHelpTextDocument::MCSHelpTextDocument() : MCSNotesDocument(kNotesType, kModuleType) {}

void MCSHelpTextDocument::Write(QDWriteFile& file) {
    // The word and the zero take the place of the header QDDocument::Write would put down; Read
    // takes them in through QDDocument::Read, so their sizes and order must fit it.
    file.WriteWord(kVersion);
    file.WriteInt(0);
    if (file.IsNotError()) data.Write(file);
}

void MCSHelpTextDocument::Read(QDReadFile& file) { readAsVersion(file, true); }

// ---- wrappers ----------------------------------------------------------------------------

MCSWrapperDocument::MCSWrapperDocument(unsigned char dataType, int moduleType, QDDocument* document)
    : MCSRefDocument(dataType, moduleType) {
    // Without an inner document the wrapper behaves as a plain reference document.
    if (document) inner.SetObject(document);
}

int MCSWrapperDocument::DocType() { return inner.Get() ? inner->DocType() : MCSRefDocument::DocType(); }

// Nothing in the file tells which branch wrote it, so the reading wrapper must have an inner
// document exactly when the writing one had.
void MCSWrapperDocument::Write(QDWriteFile& file) {
    if (inner.Get())
        inner->Write(file);
    else
        MCSDataDocument::Write(file);
}

void MCSWrapperDocument::Read(QDReadFile& file) {
    if (inner.Get())
        inner->Read(file);
    else
        MCSDataDocument::Read(file);
}

// ---- folders -----------------------------------------------------------------------------

int GetVariableList(unsigned char* folder, QDList& names) {
    MCSFolderRecord* record = nullptr;
    // A folder that is not found answers 0, the same as an empty one.
    if (BMCSSearchFolder(folder, &record, nullptr) != 0 || !record) return 0;
    const unsigned char* area = QtMCSAddAddress(record->area);
    if (!area) return 0;
    int listed = 0;
    for (uint32_t k = 0; k < record->count; ++k) {
        const auto* entry = reinterpret_cast<const MCSDirEntry*>(area + MCS_ENTRY_SIZE * k);
        // Names fill up to eight bytes and need not end in a zero. The ninth byte stays 0, so a
        // full eight-letter name is still a proper string.
        char name[9] = {};
        std::memcpy(name, entry->name, 8);
        // The list's user must delete these strings. Names already in the list stay there.
        names.Append(new QDString(name));
        ++listed;
    }
    return listed;
}

namespace {

// The folder's names, taken out of the list.
std::vector<std::string> namesOf(const unsigned char* folder) {
    // Works on copies of the names, so the caller can move variables while it goes through them,
    // although that changes the folder's directory.
    QDList names;
    GetVariableList(const_cast<unsigned char*>(folder), names);
    std::vector<std::string> out;
    while (void* p = names.Pop()) {
        auto* name = static_cast<QDString*>(p);
        // Inserting at the front reverses the order in which Pop hands the names out.
        out.insert(out.begin(), name->Text());
        delete name;
    }
    return out;
}

} // namespace

int ClibMoveAllVariables(const unsigned char* from, const unsigned char* to) {
    if (int e = BMCSSearchFolder(from, nullptr, nullptr)) return e;
    if (int e = BMCSSearchFolder(to, nullptr, nullptr)) return e;
    int last = 0;
    // What could not move the first time (locked or in use) is tried once
    // more; its error is answered.
    for (int pass = 0; pass < 2; ++pass) {
        // Reset for each pass, so an error cured by the second try is not answered. If A moves and
        // B fails at first, the second pass lists only B; once that moves, the answer is 0.
        last = 0;
        for (const std::string& name : namesOf(from)) {
            BMCSDeleteVariable(to, name.c_str());
            if (int e = BMCSMoveVariable(from, name.c_str(), to, name.c_str())) last = e;
        }
    }
    return last;
}

// Looks in the system folder only, and any error from the search counts as not there.
bool VarNotExist(const unsigned char* name) {
    return BMCSSearchVariable("system", name, nullptr, nullptr, nullptr, nullptr) != 0;
}
