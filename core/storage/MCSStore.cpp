/*
 * Builds, releases and measures the active main-memory block and finds folder records in it or in
 * a block given by address. When building, the block and its top address enter the shared state
 * first, because the header and record helpers work on that state; names, areas, allocation bounds
 * and the current folder follow. The record getters for the active block are thin calls of the
 * variants that take a block.
 */
#include "core/storage/MCSStore.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/storage/MCSFolders.h"
#include "core/storage/MCSInternal.h"
#include "core/storage/MCSPrimitives.h"

using namespace mcs;

constinit MCSState g_mcsState;

// Dropping the owner is enough to empty the index; the slot bytes stay as they are.
void MCSForgetFolderIndex() {
    mcsState().indexBlock = nullptr;
    MCSNoteChange();
}

namespace {

// The name is cut at 8 bytes and has no terminator when it fills them, as "@APLWORK" and
// "@LOCAL40" do, so a record's name must not be read as a C string.
void writeRecordName(int n, const char* name) {
    MCSFolderRecord* r = record(n);
    std::memset(r->name, 0, 8);
    std::memcpy(r->name, name, std::strlen(name) < 8 ? std::strlen(name) : 8);
}

// Folder record pointer and number of a given block, by name.
int searchFolderIn(const unsigned char* blk, const void* name, MCSFolderRecord** rec,
                   unsigned char* number) {
    unsigned char n8[8];
    if (!name8(name, n8))
        return kErrEmptyName;
    if (!blk)
        return kErrNoFolder;
    auto* b = const_cast<unsigned char*>(blk);
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        MCSFolderRecord* r = recordAt(b, n);
        if (nameCmp(r->name, n8) == 0) {
            if (rec) *rec = r;
            if (number) *number = static_cast<unsigned char>(n);
            return 0;
        }
    }
    return kErrNoFolder;
}

} // namespace

int BMCSInitial() {
    auto* blk = static_cast<unsigned char*>(std::calloc(1, MCS_TOTAL_SIZE));
    if (!blk)
        return kErrInconsistent;
    MCSState& st = mcsState();
    st.block = blk;
    st.topAddress = MCS_TOP_ADDRESS;
    MCSForgetFolderIndex();

    const char* const systemNames[] = {"system", "library", "@REV3", "@REV2", "@REV1"};
    // Counts down from 134: library is 133, then @REV3 is 132 and @REV1 is 130.
    for (int i = 0; i < 5; ++i)
        writeRecordName(MCS_FOLDER_SYSTEM - i, systemNames[i]);
    for (int level = 1; level <= MCS_LOCAL_LEVEL_MAX; ++level) {
        char name[24];
        std::snprintf(name, sizeof name, "@LOCAL%d", level);
        writeRecordName(MCS_FOLDER_LOCAL_BASE + level, name);
    }
    writeRecordName(MCS_FOLDER_MAIN, "main");
    writeRecordName(MCS_FOLDER_APLWORK, "@APLWORK");
    // The folders start empty and share one address right behind the management part, which is
    // also the free top.
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n)
        record(n)->area = st.topAddress + MCS_MANAGEMENT_SIZE;
    setHdrWord(MCS_HDR_FREE_TOP, st.topAddress + MCS_MANAGEMENT_SIZE);

    BMCSAllocInitial();
    MCSFolderRecord* mainRec = nullptr;
    unsigned char number = 0;
    // Looks up what was just written as a check on the table; the number must lie in 2 to 89
    // before main becomes the current folder.
    if (int e = BMCSSearchFolder("main", &mainRec, &number))
        return e;
    if (number < MCS_FOLDER_MAIN || number > MCS_FOLDER_LAST_USER)
        return kErrNotUserFolder;
    if (int e = BMCSSetCurrentFolder("main", &mainRec, &number))
        return e;
    setHdrWord(MCS_HDR_PC_SLOT, 0);
    blk[MCS_HDR_LOCAL_LEVEL] = 0;
    BMCSSetReDrawOff();
    return 0;
}

void BMCSFreeBlock() {
    MCSState& st = mcsState();
    std::free(st.block);
    st.block = nullptr;
    MCSForgetFolderIndex();
}

// Puts both upper bounds back to the block's end. The free top is not touched, so folders and
// variables stay.
void BMCSAllocInitial() {
    if (!block())
        return;
    setHdrWord(MCS_HDR_FREE_END, endAddress());
    setHdrWord(MCS_HDR_ALLOC_BOTTOM, endAddress());
}

void BMCSAllocAllFree() { BMCSAllocInitial(); }

void* QtMCSAddAddressCk(uint32_t address, void* hostPointer, int flag) {
    return flag ? static_cast<void*>(QtMCSAddAddress(address)) : hostPointer;
}

unsigned char* MCSGetMCSTopAddress() { return block(); }

uint32_t MCSGetMCSTotalSize() { return MCS_TOTAL_SIZE; }

uint32_t MCSGetFreeTopAddress(unsigned char** freeTop) {
    uint32_t ft, fe;
    if (!freeRange(ft, fe)) {
        if (freeTop) *freeTop = nullptr;
        return 0;
    }
    if (freeTop) *freeTop = hostPtr(ft);
    return fe - ft;
}

int BMCSGetCapacity(uint32_t* total, uint32_t* used, uint32_t* freeCount) {
    const uint32_t f = freeBytes();
    if (total) *total = MCS_TOTAL_SIZE;
    if (freeCount) *freeCount = f;
    // Derived from the free count, so used and free add up to 0x80000.
    if (used) *used = MCS_TOTAL_SIZE - f;
    return 0;
}

int MCSGetAPLWORKManagementAddress(MCSFolderRecord** rec) {
    return MCSGetAPLWORKManagementAddress2(block(), rec);
}

int GetFolderManagementAdr(int n, MCSFolderRecord** rec) { return GetFolderManagementAdr2(block(), n, rec); }

int GetFolderDataTopAdr(int n, unsigned char** data) {
    if (data) *data = nullptr;
    Folder f;
    if (int e = folderAt(n, f))
        return e;
    // An empty folder gets its own error, since there is no first variable for data(0) to name.
    if (f.count == 0)
        return kErrNoVariable;
    unsigned char* d = f.data(0);
    if (!d)
        return kErrInconsistent;
    if (data) *data = d;
    return 0;
}

uint32_t MCSGetCurrentForderManAddress(uint32_t* address) {
    const uint32_t a = block() ? hdrWord(MCS_HDR_CURRENT_FOLDER) : 0;
    if (address) *address = a;
    return a;
}

int BMCSSearchFolder2(const unsigned char* blk, const void* name, MCSFolderRecord** rec,
                      unsigned char* number) {
    if (rec) *rec = nullptr;
    if (number) *number = 0;
    return searchFolderIn(blk, name, rec, number);
}

int MCSGetAPLWORKManagementAddress2(const unsigned char* blk, MCSFolderRecord** rec) {
    return GetFolderManagementAdr2(blk, MCS_FOLDER_APLWORK, rec);
}

int GetFolderManagementAdr2(const unsigned char* blk, int n, MCSFolderRecord** rec) {
    if (rec) *rec = nullptr;
    // A null block is reported like a bad number; the result was cleared before, so no old pointer
    // survives a failure.
    if (n < 1 || n > MCS_FOLDER_COUNT || !blk)
        return kErrFolderNumber;
    if (rec) *rec = recordAt(const_cast<unsigned char*>(blk), n);
    return 0;
}
