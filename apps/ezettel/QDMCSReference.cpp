/*
 * Keeps a strip's application data in a main-memory variable and carries it between that variable
 * and the worksheet file. Read makes the variable from the stream, LoadToSystem readies it before
 * the application opens, SaveFromSystem has the application store and takes the new size, and
 * Write sends the bytes out. These steps share size, dataType and oldFormat; Exists and Recall
 * judge the item by size, so it must be kept right. System references do the same with a packed
 * "system" folder. QDMCSData holders count their shares, and the last to let go deletes the
 * reference and, through its destructor, the variable.
 */
#include "apps/ezettel/QDMCSReference.h"

#include <cstring>

#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/MCSVariable.h"
#include "cas/linalg/RandomDraws.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibSystemFolder.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDFileErrorStrings.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "core/streams/SystemFolderSnapshot.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/SystemFolder.h"

namespace {

constexpr const char* kSystemFolder = "system";
// The stored form gained the data type at object version 3, the old-format
// flag at 4; the system record of an include-system reference at 2.
constexpr short kWithDataType = 3;
constexpr short kWithFlag = 4;
constexpr short kWithSystemRecord = 2;

bool itemExists(const QDString& folder, const QDString& name) {
    return !folder.IsEmpty() && !name.IsEmpty() &&
           BMCSSearchVariable(folder.Text(), name.Text(), nullptr, nullptr, nullptr, nullptr) == 0;
}

} // namespace

// ---- the reference ----------------------------------------------------------------

QDMCSReference::QDMCSReference(unsigned char type, unsigned short module)
    : folderName(kFolder), moduleType(module), dataType(type) {}

// With a count above zero the variable is left in memory. A reference embedded as a member, such
// as the system part of an include-system reference, starts at count 0, so its variable goes with
// its owner.
QDMCSReference::~QDMCSReference() {
    if (referenceCount == 0) cleanup();
}

QDString QDMCSReference::UniqueID3() {
    const int r = alg_rand();
    // One draw gives three base-26 digits, lowest first: 1000 gives 12, 12 and 1, so "MMB".
    char letters[4] = {static_cast<char>('A' + r % 26), static_cast<char>('A' + (r / 26) % 26),
                       static_cast<char>('A' + (r / 676) % 26), 0};
    return QDString(letters);
}

void QDMCSReference::GenerateUniqueID() {
    // A name that is set and free is kept, so after cleanup has deleted the variable the same name
    // serves again. A new one is drawn only while the name is empty or taken.
    while (itemName.IsEmpty() || itemExists(folderName, itemName)) {
        char name[7] = {};
        std::memcpy(name, UniqueID3().Text(), 3);
        std::memcpy(name + 3, UniqueID3().Text(), 3);
        itemName.Init(name);
    }
}

void QDMCSReference::initialize() {
    cleanup();
    GenerateUniqueID();
}

void QDMCSReference::cleanup() {
    // The name stays set after the delete. The item is deleted only when size has reached
    // minimumSize, so a system reference, whose minimum is 4, would leave its variable behind if
    // size were zeroed first.
    if (!folderName.IsEmpty() && !itemName.IsEmpty() && size >= minimumSize && itemExists(folderName, itemName)) {
        BMCSDeleteVariable(folderName.Text(), itemName.Text());
        size = 0;
    }
}

uint32_t QDMCSReference::Recall(unsigned char** data) {
    if (data) *data = nullptr;
    if (folderName.IsEmpty() || itemName.IsEmpty() || size < minimumSize) return 0;
    unsigned char type = 0;
    unsigned char* found = nullptr;
    uint32_t n = 0;
    if (BMCSSearchVariable(folderName.Text(), itemName.Text(), &type, nullptr, &found, &n) != 0) return 0;
    if (data) *data = found;
    dataType = type;
    return n;
}

uint32_t QDMCSReference::GetSize() {
    uint32_t n = 0;
    if (itemExists(folderName, itemName))
        BMCSSearchVariable(folderName.Text(), itemName.Text(), nullptr, nullptr, nullptr, &n);
    size = n;
    return n;
}

bool QDMCSReference::Exists() {
    return !itemName.IsEmpty() && !folderName.IsEmpty() && size >= minimumSize && itemExists(folderName, itemName);
}

void QDMCSReference::ForceModuleStore() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return;
    QDModuleWindow* target = frame->ActiveWindow();
    if (!target || target->ModuleType() != moduleType) {
        target = frame->OtherWindow(frame->ActiveWindow());
        if (target && target->ModuleType() != moduleType) target = nullptr;
    }
    if (target) target->Message(KitMessage(45, target, nullptr));
}

int QDMCSReference::LoadToSystem() {
    // An existing variable is left for the application to open. Otherwise there is a free name and
    // size 0, so that the application has a name to store under.
    if (Exists()) return 0;
    GenerateUniqueID();
    size = 0;
    return 0;
}

int QDMCSReference::SaveFromSystem() {
    // The store must come before GetSize, or the size taken would be that of the previous data.
    ForceModuleStore();
    GetSize();
    oldFormat = 0;
    return 0;
}

void QDMCSReference::UtlConvert(int format) {
    UtlConvertVariable(folderName.Text(), itemName.Text(), static_cast<UtlConvertFormat>(format));
}

void QDMCSReference::Read(QDReadFile& file) {
    cleanup();
    GenerateUniqueID();
    // Bytes of an earlier record must not be written back if this read fails.
    lastStored.clear();
    file.ReInitialize();
    if (!file.IsNotError()) return;
    const uint32_t n = static_cast<uint32_t>(file.ReadInt());
    // Write puts out a lone 0 when there is nothing to keep, so no type or flag follows here. A
    // system record needs more than 4 bytes to count.
    if (!file.IsNotError() || n <= minimumSize) {
        size = 0;
        return;
    }
    const short version = file.GetObjectVersion();
    // Below version 3 there is no type byte and dataType stays as the caller set it. At version 3
    // the flag is inferred from the type, 'N' meaning old format; from 4 on it has its own byte.
    if (version >= kWithDataType) {
        dataType = static_cast<unsigned char>(file.ReadByte());
        if (version == kWithDataType)
            oldFormat = dataType == kSnapshotType;
        else
            oldFormat = file.ReadByte() != 0;
        if (oldFormat) EZettelDocument::OldBetaFile(true);
    }
    // The length comes from the file: refused before anything is made.
    if (!file.IsNotError() || !file.EnoughLeft(n)) {
        if (file.IsNotError()) file.SetErrorFlag(QDFile::ErrBadLength);
        size = 0;
        return;
    }
    unsigned char* data = nullptr;
    int error = ClibCreateVariableArea(folderName.Text(), itemName.Text(), dataType, n, &data);
    // size is set before Recall, which answers 0 for a size under the minimum. Recall then
    // confirms that the area has the length asked for.
    size = n;
    if (error == 0 && Recall(&data) != n) error = ErrSizeChanged;
    if (error == 0 && data) {
        file.ReInitialize();
        // The stream goes into a buffer first and from there into the variable. lastStored keeps
        // device order; only the variable is converted below.
        lastStored.resize(n);
        file.ReadBytes(lastStored.data(), static_cast<int>(n));
        // Main memory may have moved while the stream read.
        Recall(&data);
        if (data) std::memcpy(data, lastStored.data(), n);
        lastStoredType = dataType;
        lastStoredFlag = oldFormat;
        if (!QDFile::ReadByteSwappingDisabled()) UtlConvert(1);
        return;
    }
    if (file.IsNotError()) file.SetCustomErrorMessage(MCSErrorString(error));
    // cleanup tests size, so size is zeroed only afterwards.
    if (referenceCount == 0) cleanup();
    size = 0;
}

void QDMCSReference::writeRecord(QDWriteFile& file, uint32_t n, unsigned char type, unsigned char flag,
                                 const unsigned char* bytes) {
    file.WriteInt(static_cast<int>(n));
    file.WriteByte(type);
    file.WriteByte(flag);
    file.WriteBytes(bytes, static_cast<int>(n));
}

void QDMCSReference::Write(QDWriteFile& file) {
    if (!file.IsNotError()) return;
    // An item the application stored after the strip had closed goes out
    // too: a window closed from the menu bar stores its data as it goes,
    // after the worksheet took the item's size (then still none).
    if (size <= minimumSize && Exists()) GetSize();
    unsigned char* data = nullptr;
    // A plain reference has minimumSize 0, so Exists can hold with size 0 and the step above picks
    // the item up. A system reference with size 0 fails Exists and goes out as empty.
    const uint32_t n = size > minimumSize ? Recall(&data) : 0;
    if (size <= minimumSize) {
        file.WriteInt(0);
        return;
    }
    // A size of 120 with a Recall of 0, for example, means that the item was deleted since. Its
    // last bytes go out with the type and flag they were stored with, not the current ones.
    if (n <= minimumSize || !data) {
        // The variable has gone: the worksheet keeps what it held last,
        // and the user hears of it.
        if (lastStored.size() > minimumSize) {
            writeRecord(file, static_cast<uint32_t>(lastStored.size()), lastStoredType, lastStoredFlag,
                        lastStored.data());
        } else {
            file.WriteInt(0);
        }
        PushErrorMessage(kGoneMessage);
        return;
    }
    // A variable that grew or shrank since it was stored goes out whole.
    size = n;
    // The copy is converted to device order and the variable itself is left alone, as the
    // application may go on using it. The same copy becomes the fallback for a later Write.
    lastStored.assign(data, data + n);
    if (!QDFile::AllByteSwappingDisabled())
        ::UtlConvert(lastStored.data(), dataType, n, UtlToDevice);
    lastStoredType = dataType;
    lastStoredFlag = oldFormat;
    writeRecord(file, n, dataType, oldFormat, lastStored.data());
}

// ---- the "system" snapshot ------------------------------------------------------------

QDMCSSystemReference::QDMCSSystemReference() : QDMCSReference(kSnapshotType, 0) { minimumSize = 4; }

void QDMCSSystemReference::Read(QDReadFile& file) {
    // A record too old to carry a type byte is taken as packed; a newer one overwrites this.
    dataType = kPackedSystemType;
    QDMCSReference::Read(file);
}

int QDMCSSystemReference::LoadToSystem() {
    if (int e = BMCSFolderLockOff(kSystemFolder)) return e;
    if (!Exists()) return InitSystemFolder();
    int error = 0;
    if (dataType == kPackedSystemType) {
        error = ClibUnPackSystemFolder(folderName.Text(), itemName.Text());
    } else {
        // The flag is global and is lowered right after the call, so that it does not affect a
        // later uncompress.
        gbFolderByteSwapHack = oldFormat != 0;
        error = UncompressSystemFolder(reinterpret_cast<const unsigned char*>(folderName.Text()),
                                       reinterpret_cast<const unsigned char*>(itemName.Text()));
        gbFolderByteSwapHack = false;
    }
    if (error != 0) {
        // Both unpackers check the whole snapshot before "system" changes:
        // a damaged one leaves it alone, and the strip opens on a fresh one.
        return InitSystemFolder();
    }
    systemHooks().RegistInitializeNewDefaults();
    if (PatchMissingSystemData()) EZettelDocument::OldBetaFile(true);
    return 0;
}

int QDMCSSystemReference::SaveFromSystem() {
    // The snapshot is packed afresh into the room the old one leaves, so the
    // old one goes first; its bytes are kept aside and put back when the new
    // one cannot be made (main memory full), or the strip would be left
    // with no snapshot at all.
    std::vector<unsigned char> kept;
    unsigned char* data = nullptr;
    const uint32_t keptSize = Exists() ? Recall(&data) : 0;
    if (keptSize > minimumSize && data) kept.assign(data, data + keptSize);
    const unsigned char keptType = dataType;
    const unsigned char keptFlag = oldFormat;
    const QDString keptName = itemName;
    auto failed = [&](int error) {
        // A half-made item is removed first to free its name and room. size stays 0 when the old
        // bytes cannot be put back, and Exists then says no.
        if (itemExists(folderName, itemName)) BMCSDeleteVariable(folderName.Text(), itemName.Text());
        size = 0;
        if (!kept.empty()) {
            itemName = keptName;
            if (BMCSCreateVariable(folderName.Text(), itemName.Text(), keptType, keptSize, kept.data()) == 0) {
                size = keptSize;
                dataType = keptType;
                oldFormat = keptFlag;
            }
        }
        return error;
    };
    cleanup();
    GenerateUniqueID();
    if (int e = CompressSystemFolder(reinterpret_cast<const unsigned char*>(folderName.Text()),
                                     reinterpret_cast<const unsigned char*>(itemName.Text())))
        return failed(e);
    oldFormat = 0;
    dataType = kSnapshotType;
    unsigned char type = 0;
    uint32_t n = 0;
    if (int e = BMCSSearchVariable(folderName.Text(), itemName.Text(), &type, nullptr, nullptr, &n))
        return failed(e);
    size = n;
    if (n == minimumSize) return failed(ErrTooSmall);
    if (type == kSnapshotType) return 0;
    return failed(ErrWrongType);
}

// ---- application data with a snapshot ---------------------------------------------------

QDMCSIncludeSystemReference::QDMCSIncludeSystemReference(unsigned char type, unsigned short module)
    : QDMCSReference(type, module) {}

int QDMCSIncludeSystemReference::LoadToSystem() {
    QDMCSReference::LoadToSystem();
    return system.LoadToSystem();
}

int QDMCSIncludeSystemReference::SaveFromSystem() {
    ForceModuleStore();
    GetSize();
    oldFormat = 0;
    return system.SaveFromSystem();
}

void QDMCSIncludeSystemReference::Read(QDReadFile& file) {
    QDMCSReference::Read(file);
    // A version 1 record ends after the application part. A new reference's snapshot then still
    // has size 0, and LoadToSystem starts from a fresh "system".
    if (file.GetObjectVersion() >= kWithSystemRecord) {
        file.ReInitialize();
        system.SetDataType(kPackedSystemType);
        system.Read(file);
    }
}

void QDMCSIncludeSystemReference::Write(QDWriteFile& file) {
    QDMCSReference::Write(file);
    system.Write(file);
}

void QDMCSIncludeSystemReference::UtlConvert(int format) {
    QDMCSReference::UtlConvert(format);
    system.UtlConvert(format);
}

// ---- holders --------------------------------------------------------------------------

QDMCSData::~QDMCSData() { FreeReference(); }

void QDMCSData::Read(QDReadFile& file) {
    if (reference) reference->Read(file);
}

void QDMCSData::Write(QDWriteFile& file) {
    if (reference) reference->Write(file);
}

void QDMCSData::AddReference(QDMCSReference* r) {
    if (!r) return;
    // Counting up before letting go matters when r is already held: the count runs 1, 2, 1. The
    // other way round it would reach 0 and r would be deleted.
    ++r->referenceCount;
    FreeReference();
    reference = r;
}

void QDMCSData::FreeReference() {
    if (!reference) return;
    QDMCSReference* r = reference;
    // The member is cleared before the delete, so the holder does not point at a deleted
    // reference. As the last holder uses delete, a reference given to AddReference must come from
    // new.
    reference = nullptr;
    if (r->referenceCount > 0) --r->referenceCount;
    if (r->referenceCount == 0) delete r;
}

QDMCSData& QDMCSData::operator=(const QDMCSData& other) {
    // Shares the reference and copies no data. An empty source leaves this holder as it was.
    if (this != &other && other.reference && other.reference != reference) AddReference(other.reference);
    return *this;
}

// ---- completing a snapshot ---------------------------------------------------------------

bool PatchMissingSystemData() {
    static const char* const kNeeded[] = {"Sheet", "Modify", "Graph2D", "ViewWindow", "Sheet3D", "Graph3D",
                                          "Sequence", "\xE4\x5D", "\xE4\x5E", "\xE4\x5F", "\xE4\x60",
                                          "\xE4\x61", "\xE4\x62"};
    bool missing = false;
    for (const char* name : kNeeded)
        if (VarNotExist(reinterpret_cast<const unsigned char*>(name))) missing = true;
    if (!missing) return false;
    // The snapshot's variables wait in a folder of their own (the program
    // language's local folder is left to it) while "system" is rebuilt with
    // every default, then take their places again.
    static const char* const kAside = "@EZPATCH";
    ClibDeleteFolderAndContents(kAside);
    if (BMCSCreateFolder(kAside, nullptr) != 0) return false;
    if (ClibMoveAllVariables(reinterpret_cast<const unsigned char*>(kSystemFolder),
                             reinterpret_cast<const unsigned char*>(kAside)) != 0) {
        // Nothing is rebuilt over a snapshot that could not be set aside.
        ClibMoveAllVariables(reinterpret_cast<const unsigned char*>(kAside),
                             reinterpret_cast<const unsigned char*>(kSystemFolder));
        ClibDeleteFolderAndContents(kAside);
        return false;
    }
    systemHooks().RegistryDataInitialize();
    // The defaults are built first and the snapshot's variables moved back after them, so that the
    // snapshot's own settings win.
    ClibMoveAllVariables(reinterpret_cast<const unsigned char*>(kAside),
                         reinterpret_cast<const unsigned char*>(kSystemFolder));
    ClibDeleteFolderAndContents(kAside);
    return true;
}
