// Main memory: one 512 KB block of folders and typed variables. Everything
// inside the block refers to other places in it by 32-bit device addresses
// (top address + offset), so the block can be saved, loaded and moved whole.
// Words are kept in host byte order while the calculator runs.
#pragma once

#include <cstdint>
#include <cstring>

constexpr uint32_t MCS_TOP_ADDRESS = 0x8CF80000;
constexpr uint32_t MCS_TOTAL_SIZE = 0x80000;
constexpr uint32_t MCS_MANAGEMENT_SIZE = 2400;
constexpr uint32_t MCS_FOLDER_TABLE = 256;
constexpr int MCS_FOLDER_COUNT = 134;
constexpr uint32_t MCS_RECORD_SIZE = 16;
constexpr uint32_t MCS_ENTRY_SIZE = 20;
constexpr int MCS_NAME_LENGTH = 8;

// Header offsets.
constexpr uint32_t MCS_HDR_FREE_TOP = 0;
constexpr uint32_t MCS_HDR_CURRENT_FOLDER = 4;
constexpr uint32_t MCS_HDR_FREE_END = 8;
constexpr uint32_t MCS_HDR_ALLOC_BOTTOM = 12;
constexpr uint32_t MCS_HDR_PC_SLOT = 16;
constexpr uint32_t MCS_HDR_LOCAL_LEVEL = 20;
constexpr uint32_t MCS_HDR_REDRAW = 24;
constexpr uint32_t MCS_HDR_LOCAL_ONLY = 40;

// Folder numbers.
constexpr int MCS_FOLDER_APLWORK = 1;
constexpr int MCS_FOLDER_MAIN = 2;
constexpr int MCS_FOLDER_FIRST_USER = 3;
constexpr int MCS_FOLDER_LAST_USER = 89;
constexpr int MCS_FOLDER_LOCAL_BASE = 89; // "@LOCAL" + level is 89 + level
constexpr int MCS_LOCAL_LEVEL_MAX = 40;
constexpr int MCS_FOLDER_REV1 = 130;
constexpr int MCS_FOLDER_REV2 = 131;
constexpr int MCS_FOLDER_REV3 = 132;
constexpr int MCS_FOLDER_LIBRARY = 133;
constexpr int MCS_FOLDER_SYSTEM = 134;

// Attribute bits of folders and variables.
constexpr unsigned char MCS_ATTR_LOCKED = 0x01;
constexpr unsigned char MCS_ATTR_IN_USE = 0x02;
constexpr unsigned char MCS_ATTR_USED = 0x04;
constexpr unsigned char MCS_ATTR_CURSOR = 0x40;
constexpr unsigned char MCS_ATTR_SELECTED = 0x80;

// Data-type codes.
enum : unsigned char {
    MCS_TYPE_REAL = 1,
    MCS_TYPE_COMPLEX = 2,
    MCS_TYPE_INTEGER = 3,
    MCS_TYPE_FLOAT = 4,
    MCS_TYPE_STRING = 5,
    MCS_TYPE_EXPRESSION = 6,
    MCS_TYPE_FILE = 9,
    MCS_TYPE_LIST = 10,
    MCS_TYPE_RESERVED11 = 11,
    MCS_TYPE_MATRIX = 12,
    MCS_TYPE_TREE = 18,
    MCS_TYPE_VIEW_WINDOW = 22,
    MCS_TYPE_PROGRAM = 71,
    MCS_TYPE_FUNCTION = 72,
    MCS_TYPE_PICTURE = 77,
    MCS_TYPE_MEM = 78,
    MCS_TYPE_EXE = 79,
    MCS_TYPE_GMEM = 80,
    MCS_TYPE_3DGRAPH = 81,
    MCS_TYPE_CONTAINER = 83,
    MCS_TYPE_GEOMETRY = 84,
    MCS_TYPE_REGISTRY = 85,
};
// A variable whose type has this bit is never replaced by a creation.
constexpr unsigned char MCS_TYPE_KEEP_BIT = 0x40;

struct MCSFolderRecord {
    unsigned char name[8]; // zero-padded; 8 bytes without terminator
    uint32_t area;         // device address of the folder's area
    uint16_t count;        // number of variables
    unsigned char attr;
    unsigned char zero;
};

struct MCSDirEntry {
    unsigned char name[8];
    uint32_t offset; // of the data from the start of the folder's area
    uint32_t size;   // multiple of 4, not 0
    unsigned char type;
    unsigned char attr;
    unsigned char zero;
    unsigned char folder; // number of the folder holding the entry
};

static_assert(sizeof(MCSFolderRecord) == 16 && sizeof(MCSDirEntry) == 20);

constexpr int MCS_FOLDER_INDEX_SLOTS = 64;

// The active block: its host address and the device address of its first
// byte. The flash image makes its own block active by setting both.
// Beside it the folder index: every lookup of a folder by name (and so of
// every variable) would otherwise compare the name with the records one by
// one, and the local folders of programs lie past the ninetieth. A slot,
// picked by a hash of the name, keeps the number of the folder last found
// under a name of that hash; a hit counts only when that record still
// bears the name, and the index belongs to one block: another block made
// active, a fresh or cleared block and every change of a folder's name
// empty it (MCSForgetFolderIndex).
struct MCSState {
    unsigned char* block = nullptr;
    uint32_t topAddress = MCS_TOP_ADDRESS;
    unsigned char* indexBlock = nullptr;
    unsigned char folderIndex[MCS_FOLDER_INDEX_SLOTS] = {};
    // Counts the changes that move or rename anything (a variable made,
    // deleted, resized or renamed, bytes moved, a folder's record or a
    // whole block written): a place found while it held still stands.
    uint32_t changes = 0;
};
// The process's one state of main memory (MCSStore.cpp), read through an
// inline accessor: a running program asks for its position at every step.
// It has constant members only, so it is set before any code runs.
extern MCSState g_mcsState;
inline MCSState& mcsState() { return g_mcsState; }
// Empties the folder index and counts a change; main memory's own changes
// call it, and so must code that writes folder records or a whole block in
// place.
void MCSForgetFolderIndex();
// Counts a change that moves or renames variables (see MCSState::changes).
inline void MCSNoteChange() { ++g_mcsState.changes; }

// Builds a fresh active block; returns 0 (240, 64 or 70 when "main" cannot
// be found where it was just written). A block that was active before is
// not released.
int BMCSInitial();
// Releases the active block.
void BMCSFreeBlock();
void BMCSAllocInitial();
void BMCSAllocAllFree();

// Host pointer of a device address of the active block; null for an address
// outside the block (its end included).
// (These three are inline: a running program reads its position through
// them several times a statement.)
inline unsigned char* QtMCSAddAddress(uint32_t address) {
    const MCSState& st = mcsState();
    const uint32_t offset = address - st.topAddress;
    return st.block && offset <= MCS_TOTAL_SIZE ? st.block + offset : nullptr;
}
void* QtMCSAddAddressCk(uint32_t address, void* hostPointer, int flag);
// (Compared as numbers: without a block no slot lies at the header's
// offset from address 0, so the block needs no test of its own.)
inline int QtIsPCexePointer(const void* slot) {
    return reinterpret_cast<uintptr_t>(slot) - reinterpret_cast<uintptr_t>(mcsState().block) == MCS_HDR_PC_SLOT ? 1
                                                                                                             : 0;
}
// The program counter held in a slot: a device address when the slot is the
// header's program-counter slot (null when it does not lie in the block),
// otherwise the host pointer stored in the slot.
inline unsigned char* QtMCSAddAddressEx(void* slot) {
    if (!slot)
        return nullptr;
    if (QtIsPCexePointer(slot)) {
        // The slot lies in the block, so the block is there.
        const MCSState& st = mcsState();
        uint32_t address;
        std::memcpy(&address, slot, sizeof address);
        const uint32_t offset = address - st.topAddress;
        return offset <= MCS_TOTAL_SIZE ? st.block + offset : nullptr;
    }
    unsigned char* p;
    std::memcpy(&p, slot, sizeof p);
    return p;
}

unsigned char* MCSGetMCSTopAddress();
uint32_t MCSGetMCSTotalSize();
// Free bytes; the free top as a host pointer.
uint32_t MCSGetFreeTopAddress(unsigned char** freeTop);
int BMCSGetCapacity(uint32_t* total, uint32_t* used, uint32_t* freeBytes);

int MCSGetAPLWORKManagementAddress(MCSFolderRecord** record);
int GetFolderManagementAdr(int n, MCSFolderRecord** record);
// First variable's data of folder n; 48 for an empty folder.
int GetFolderDataTopAdr(int n, unsigned char** data);
uint32_t MCSGetCurrentForderManAddress(uint32_t* address);

// The same on a block given by its host address.
int BMCSSearchFolder2(const unsigned char* block, const void* name, MCSFolderRecord** record,
                      unsigned char* number);
int MCSGetAPLWORKManagementAddress2(const unsigned char* block, MCSFolderRecord** record);
int GetFolderManagementAdr2(const unsigned char* block, int n, MCSFolderRecord** record);
