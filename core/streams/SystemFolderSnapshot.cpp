/*
 * Packs the main-memory folder "system" into one variable of another folder and unpacks it again.
 * Packing turns the folder into stored byte order in place, writes its raw area and item count,
 * and turns it back. Unpacking works the other way round on a private copy, which is converted and
 * checked before the folder is emptied and overwritten. Both directions locate the raw bytes
 * through the folder records, and the order of fields in snapWrite must match the order of reads
 * in UncompressSystemFolder.
 */
#include "core/streams/SystemFolderSnapshot.h"

#include <cstring>
#include <vector>

#include "core/SystemHooks.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/UtlConvert.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDZMCSFileSystem.h"
#include "core/storage/SystemVariableSave.h"

// When true, a snapshot is read in the old form: the item count and the table's offsets and sizes
// are taken as they stand, without swapping.
bool gbFolderByteSwapHack = false;

namespace {

constexpr int kSnapNoRoom = 16;
constexpr int kSnapNotUserFolder = 70;
constexpr int kSnapNoMemory = 95;
constexpr int kSnapBad = 255;
constexpr const char* kSnapSystem = "system";
const unsigned char kSnapKeep[] = "eScreen";

struct SnapArea {
    MCSFolderRecord* record = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
};

// The data area of a folder: from its area address to the next folder's.
// Read from the records' area words only, so it is found while the
// folder's own table is in the stored byte order.
int snapAreaOf(MCSFolderRecord* record, SnapArea& area) {
    const unsigned char* block = MCSGetMCSTopAddress();
    const auto offset = reinterpret_cast<const unsigned char*>(record) - block;
    // Records are numbered from the end of the management block: one that starts two record sizes
    // before that end has number 2, and its data ends where the area of number 1 begins. A number
    // below 2 has no such neighbour and is refused.
    const long number = (static_cast<long>(MCS_MANAGEMENT_SIZE) - offset) / static_cast<long>(MCS_RECORD_SIZE);
    MCSFolderRecord* next = nullptr;
    if (!block || number < 2 || number > MCS_FOLDER_COUNT ||
        GetFolderManagementAdr(static_cast<int>(number) - 1, &next) != 0 || !next)
        return kSnapBad;
    area.record = record;
    area.data = QtMCSAddAddress(record->area);
    // The areas must be in ascending order, or the unsigned subtraction below would wrap to a huge
    // size.
    if (!area.data || !QtMCSAddAddress(next->area) || next->area < record->area)
        return kSnapBad;
    area.size = next->area - record->area;
    return 0;
}

int snapSystemArea(SnapArea& area) {
    MCSFolderRecord* record = nullptr;
    if (int e = BMCSSearchFolder(kSnapSystem, &record, nullptr))
        return e;
    return snapAreaOf(record, area);
}

// Swaps the low two bytes and drops the rest: 0x1234 becomes 0x3412.
uint16_t snapSwap16(uint32_t v) { return static_cast<uint16_t>(((v & 0xFF) << 8) | ((v >> 8) & 0xFF)); }

void snapWrite(QDWriteFile& file, MCSFolderRecord* system, COMPRESSION_Type type, uint16_t count) {
    // Looked up anew in each pass, because Realize runs between them and sizes a variable in the
    // same store, which may move this area.
    SnapArea area;
    if (int e = snapAreaOf(system, area)) {
        file.SetErrorCode(e);
        return;
    }
    file.WriteAndSetCompressionFlag(type);
    file.WriteInt(static_cast<int>(area.size));
    file.WriteBytes(area.data, static_cast<int>(area.size));
    // The count and the closing zero are stored uncompressed, so the reader has to switch
    // compression off at the same point.
    file.SetCompress(COMPRESSION_NONE);
    file.WriteInt(snapSwap16(count));
    file.WriteInt(0);
}

// Both passes of one snapshot write; the file's error code.
int snapWriteTwice(QDWriteMCSFile& file, MCSFolderRecord* system, COMPRESSION_Type type, uint16_t count) {
    // The counting pass is always uncompressed, so the variable is opened at the plain size. A
    // compressed second pass then usually leaves a surplus, which CompressSystemFolder cuts off.
    snapWrite(file, system, COMPRESSION_NONE, count);
    file.Realize();
    // If Realize did not reach writing mode and left no error of its own, kSnapBad makes sure the
    // failure is still seen.
    if (file.IsWriting() && file.IsOpen())
        snapWrite(file, system, type, count);
    else if (file.IsNotError())
        file.SetErrorCode(kSnapBad);
    return file.GetErrorCode();
}

// Copies the bytes because p need not be aligned for a 32-bit access.
uint32_t snapWord32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Puts a snapshot's item table and data in host order and checks that the
// table describes exactly its bytes. False (the copy then unusable) when
// anything does not fit.
bool snapToHostOrder(std::vector<unsigned char>& image, uint32_t count, bool oldForm) {
    const uint64_t size = image.size();
    if (static_cast<uint64_t>(count) * MCS_ENTRY_SIZE > size || count == 0)
        return false;
    uint64_t expected = static_cast<uint64_t>(count) * MCS_ENTRY_SIZE;
    for (uint32_t k = 0; k < count; ++k) {
        unsigned char* entry = image.data() + MCS_ENTRY_SIZE * k;
        if (!oldForm) {
            __UtlSwapDword2(entry + 8);
            __UtlSwapDword2(entry + 12);
        }
        const uint32_t offset = snapWord32(entry + 8);
        const uint32_t itemSize = snapWord32(entry + 12);
        // Items must follow the table and each other without gaps: with two entries the first
        // offset is 2 * MCS_ENTRY_SIZE, and if that item has 8 bytes the second starts 8 later.
        // Sizes are non-zero whole words.
        if (offset != expected || itemSize == 0 || itemSize % 4 || expected + itemSize > size)
            return false;
        // The 8-byte names must be strictly ascending, which also rules out duplicates.
        if (k > 0 && std::memcmp(entry - MCS_ENTRY_SIZE, entry, 8) >= 0)
            return false;
        expected += itemSize;
    }
    if (expected != size)
        return false;
    // Conversion waits until the whole table has been checked, so each offset and size handed to a
    // converter lies inside the image.
    for (uint32_t k = 0; k < count; ++k) {
        const unsigned char* entry = image.data() + MCS_ENTRY_SIZE * k;
        unsigned char* data = image.data() + snapWord32(entry + 8);
        const uint32_t itemSize = snapWord32(entry + 12);
        const unsigned char type = entry[16];
        // The ninth byte is the terminator, since a name may fill all 8 bytes of its field.
        char name[9] = {};
        std::memcpy(name, entry, 8);
        int r;
        if (oldForm)
            r = type ? UtlConvertData(data, type, 1, itemSize) : 0;
        else
            r = UtlConvertVariable(kSnapSystem, name, data, type, itemSize, 1);
        if (r < 0)
            return false;
    }
    return true;
}

} // namespace

int CompressSystemFolder(const unsigned char* folder, const unsigned char* name) {
    const char* folderName = reinterpret_cast<const char*>(folder);
    const char* variable = reinterpret_cast<const char*>(name);
    // The snapshot cannot live in the folder it copies.
    if (folderName && std::strcmp(folderName, kSnapSystem) == 0)
        return kSnapNotUserFolder;
    SnapArea area;
    if (int e = snapSystemArea(area))
        return e;
    // Read before the conversion, while it is in host order; snapWrite swaps it for storing.
    const uint16_t count = area.record->count;
    if (UtlConvertMCSFolder(area.record, 0) != 0)
        return kSnapBad;

    QDWriteMCSFile file(variable, folderName, MCS_TYPE_MEM);
    // From the conversion above until the one back, "system" is in stored byte order. Errors are
    // collected in result and must not cause an early return.
    int result = snapWriteTwice(file, area.record, COMPRESSION_LZ, count);
    if (result == 0) {
        auto* fs = static_cast<QDZMCSFileSystem*>(file.GetFileSystem());
        if (fs->Remaining() > 0) {
            const uint32_t size = fs->Consumed() + fs->Remaining();
            // With 101 bytes consumed and 99 left, size is 200 and used 104, so 96 bytes are cut
            // at offset 104. If fewer than 4 bytes are left, as with 198 and 2, there is no whole
            // word to cut, and kSnapNoRoom leads to the plain form.
            const uint32_t used = (fs->Consumed() + 3) & ~3u;
            if (used < size)
                result = BMCSDeleteData(folderName, variable, used, size - used);
            else
                result = kSnapNoRoom;
            file.SetErrorCode(result);
        }
    }
    if (result != 0) {
        // The compressed form did not fit: the snapshot is stored plainly.
        QDWriteMCSFile plain(variable, folderName, MCS_TYPE_MEM);
        result = snapWriteTwice(plain, area.record, COMPRESSION_NONE, count);
    }
    // Runs whether or not the write succeeded; a write error takes precedence over this result.
    const int back = UtlConvertMCSFolder(area.record, 1);
    file.Close();
    return result != 0 ? result : back;
}

int UncompressSystemFolder(const unsigned char* folder, const unsigned char* name) {
    const char* folderName = reinterpret_cast<const char*>(folder);
    const char* variable = reinterpret_cast<const char*>(name);
    QDReadMCSFile file(variable, folderName, MCS_TYPE_MEM);
    if (int e = static_cast<QDZMCSFileSystem*>(file.GetFileSystem())->FileCheck())
        return e;
    file.ReadAndSetCompressionFlag();
    const int stated = file.ReadInt();
    if (!file.IsNotError())
        return file.GetErrorCode();
    if (stated == 0)
        return kSnapBad;
    // One item entry at least, whole words, and no more than main memory.
    if (stated < static_cast<int>(MCS_ENTRY_SIZE + 4) || stated % 4 || stated > static_cast<int>(MCS_TOTAL_SIZE))
        return kSnapBad;
    const uint32_t b = static_cast<uint32_t>(stated);
    uint32_t total = 0, used = 0, freeCount = 0;
    if (BMCSGetCapacity(&total, &used, &freeCount) != 0)
        return kSnapBad;
    SnapArea current;
    if (int e = snapSystemArea(current))
        return e;
    // The present content of "system" will be deleted, so its size counts as available: 3000 free
    // and 2000 in use admit 5000. The sum is made in 64 bits.
    if (static_cast<uint64_t>(freeCount) + current.size < b)
        return kSnapNoMemory;
    if (!file.EnoughLeft(b))
        return kSnapBad;

    // The whole snapshot is read and checked before "system" is touched.
    std::vector<unsigned char> image(b);
    file.ReadBytes(image.data(), static_cast<int>(b));
    file.SetCompress(COMPRESSION_NONE);
    const uint32_t storedCount = static_cast<uint32_t>(file.ReadInt());
    file.ReadInt();
    if (!file.IsNotError())
        return file.GetErrorCode();
    // The writer stores a 16-bit count, so a larger value cannot be one.
    if (storedCount > 0xFFFF)
        return kSnapBad;
    const uint32_t count = gbFolderByteSwapHack ? storedCount : snapSwap16(storedCount);
    if (!snapToHostOrder(image, count, gbFolderByteSwapHack))
        return kSnapBad;
    // The back end holds a pointer into main memory, so it is closed before the store is
    // rearranged.
    file.Close();

    // This variable is carried over the deletion and put back at the end, even when a step in
    // between fails.
    const bool kept = SaveSystemVariable(kSnapKeep) == 0;
    int result = BMCSFolderLockOff(kSnapSystem);
    if (result == 0)
        result = ClibDeleteValAll(kSnapSystem);
    // A single placeholder whose entry and data together take b bytes makes the folder exactly as
    // large as the image, which then overwrites both. The size test below confirms this before the
    // copy.
    if (result == 0)
        result = BMCSCreateVariable(kSnapSystem, variable, MCS_TYPE_CONTAINER, b - MCS_ENTRY_SIZE, nullptr);
    SnapArea area;
    if (result == 0)
        result = snapSystemArea(area);
    if (result == 0 && area.size != b)
        result = kSnapBad;
    if (result == 0) {
        std::memcpy(area.data, image.data(), b);
        // The record still counts just the placeholder, so it must be given the number of items in
        // the image.
        area.record->count = static_cast<uint16_t>(count);
        // The memcpy went past the store's own functions, so the change has to be announced here.
        MCSNoteChange();
        result = systemHooks().GSETUP_MCS2GLB_FLAG();
    }
    if (kept)
        RestoreSystemVariable(kSnapKeep);
    return result;
}

extern "C" void ResetStaticGlobals() { systemHooks().ResetGeometryStaticGlobals(); }
