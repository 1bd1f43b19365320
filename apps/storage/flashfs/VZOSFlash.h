// The sector flash file system of the drive "\\fls0\": a two-level tree
// (folders in the root, files in the root or in a root folder) on a NOR
// medium of 25 blocks of 64 KiB at 0x270000-0x3FFFFF of the flash image.
// The medium is programmed only from 1 to 0 and erased a block at a time,
// so every record is a 32-byte entry that only ever loses bits: appended
// blank -> live -> (committed) -> deleted. Entries 0-24 describe the
// physical blocks; the rest hold folder, file and fragment records.
//
// All state is process-wide (one file system per process) and unguarded:
// one caller at a time. BfileFLS_HandleInitialize must run first. The
// medium is reached only through out_cmd_Read/out_cmd_Write; nothing in the
// program opens flash_handle, the tests open an image file as the medium.
//
// Every operation answers a negative code on failure (see FlsError).
// Anything read from the medium (next pointers, block start addresses,
// data-block ids) is checked against the medium's range before use, so a
// damaged image is refused rather than followed out of the medium.
#pragma once

#include <cstdint>

#include "core/storage/StorageAPI.h"

using FLG32 = uint32_t;

namespace flashfs {

enum FlsError : int {
    FLS_NOT_FOUND = -1,
    FLS_RANGE = -2,
    FLS_PATH = -3,
    FLS_NO_SPACE = -4,
    FLS_NOT_DRIVE = -5,
    FLS_INCONSISTENT = -6,
    FLS_BUSY = -8,
    FLS_NO_IDS = -12,
    FLS_EXISTS = -13,
    FLS_NOT_FILE = -16,
    FLS_SEEK = -19,
    FLS_CHAIN = -20,
    FLS_NO_BLOCK = -26,
    FLS_NO_FIND_HANDLE = -30,
    FLS_SHORT_IO = -31,
    FLS_WRONG_KIND = -34,
    FLS_NOT_PROGRAMMABLE = -35,
};

constexpr uint32_t kMediumStart = 0x270000;
constexpr uint32_t kMediumEnd = 0x400000; // one past the last byte
constexpr uint32_t kBlockSize = 0x10000;
constexpr int kBlockCount = 25;
constexpr int kEntriesPerBlock = 2047;
constexpr uint16_t kNoEntry = 4094;
constexpr uint16_t kLastEntry = 4093;
constexpr uint32_t kTrailerOffset = 0xFFE0;
constexpr uint32_t kRootParent = 0xFFFFFFFF;
constexpr int kHandleSlots = 13; // 12 for callers, slot 12 scratch
constexpr int kScratch = 12;
constexpr int kFindHandles = 4;
constexpr int kNameMax = 245;

// Record kinds, bits 16-27 of a header word.
constexpr uint32_t KIND_TRAILER = 0x100;
constexpr uint32_t KIND_FOLDER = 0x110;
constexpr uint32_t KIND_FILE = 0x120;
constexpr uint32_t KIND_FRAGMENT = 0x130;
constexpr uint32_t KIND_BLOCK = 0x200;

inline uint32_t KindOf(uint32_t header) { return (header >> 16) & 0xFFF; }
inline uint32_t IdOf(uint32_t header) { return header & 0xFFFF; }
// A folder's or file's identity: its header word without the flag bits.
inline uint32_t IdentityOf(uint32_t header) { return header & 0x0FFFFFFF; }

} // namespace flashfs

struct tagEntryInfo {
    uint16_t entry;
    uint32_t header;
    uint32_t parent;
    uint16_t name[flashfs::kNameMax + 1];
};

struct tagOptionFileInfo {
    uint16_t entry;
    uint32_t blockStart;
    uint32_t header;
    uint32_t owner;
    uint16_t type;
    uint16_t count;
    uint16_t number;
    uint16_t blockId;
    uint16_t offset;
    uint16_t lengthM1;
    uint16_t reserved20;
    uint16_t reserved22;
};

struct tagBlockInfo {
    uint16_t entry;
    uint32_t header;
    uint32_t start;
    uint32_t usage;
    uint32_t spare;
    uint32_t eraseCount;
    uint16_t state;
};

struct tagFlashPointer {
    uint32_t address;
    uint8_t state; // 0xFF free, 0 in use
};

struct tagFindInfo {
    uint16_t entry; // 4094: closed
    uint32_t folder;
    uint16_t pattern[flashfs::kNameMax + 1];
};

// The one record the stream holds: positions are byte positions within it.
struct tagEntryStream {
    uint32_t current;
    uint32_t readPos;
    uint32_t writePos;
    uint8_t readImage[32];
    uint8_t writeImage[32];
    uint16_t fill;
};

// The process-wide state of the file system; zeroed at start, so
// BfileFLS_HandleInitialize must free the handle slots before any use.
struct FlsState {
    tagFlashPointer flpt[flashfs::kHandleSlots];
    tagEntryInfo entinf[flashfs::kHandleSlots];
    tagOptionFileInfo opfinf[flashfs::kHandleSlots];
    tagFindInfo ffinf[flashfs::kFindHandles];
    uint16_t entcnt;
    tagEntryStream entry_stream;
};
extern FlsState gFls;
// Told of every medium access before its range is checked; empty in the
// program. The fuzz target fills it to catch a damaged record that gets as
// far as an address outside the medium.
extern void (*gFlsMediumProbe)(uint32_t offset, int size);
extern const uint32_t sector_tbl[flashfs::kBlockCount];

class VZOSFlash {
public:
    // Medium primitives; addresses outside the medium are refused (-1).
    int cmd_Read(uint32_t offset, void* buffer, int size);
    int cmd_Write(uint32_t offset, const void* data, int size);
    int cmd_SectorErase(uint32_t offset);

    // Flag sets: index 0 is the most significant bit.
    int BfileFLS_BitSetSet(FLG32* flags, int index, int value);
    int BfileFLS_BitSetReset(FLG32* flags);
    int BfileFLS_BitSetTest(const FLG32* flags, int index);
    int BfileFLS_Get32BitFlag(const FLG32* flags, int index);
    int BfileFLS_BitSetFlip(FLG32* flags, int index, int ignored);
    int BfileFLS_BitSetAny(const FLG32* flags);  // 1 for a zero word
    int BfileFLS_BitSetNone(const FLG32* flags); // 1 for a non-zero word
    int BfileFLS_BitSet(FLG32* flags, int operation, int index, int value);

    // The record stream.
    int entry_open(uint32_t n);
    int header_open(uint32_t k);
    void stream_seekg(uint32_t position);
    void stream_seekp(uint32_t position);
    // Both answer the bytes taken (0 when the size does not fit the field).
    int stream_read(void* buffer, int size);
    int stream_write(const void* data, int size);
    void stream_fill(uint16_t value);
    void stream_close();
    int entry_flush();
    int header_flush();

    // Record readers and searches.
    int EntInfRead(uint32_t n, tagEntryInfo* info);
    int OpfInfRead(uint32_t n, tagOptionFileInfo* info);
    int BlcInfRead(uint32_t n, tagBlockInfo* info);
    int CtrlBlcRead(uint32_t n, uint32_t* word);
    int EntTypeRead(uint32_t n, uint32_t* header, uint32_t* parent);
    int BfileFLS_GetFileEntry(uint32_t* n, tagEntryInfo* info);
    int BfileFLS_GetInfoEntry(uint32_t* n, tagOptionFileInfo* info);
    int BfileFLS_GetBlockHeader(uint32_t n, tagBlockInfo* info);
    // The flash address of offset in the data block with that id; -6 when
    // no block carries the id or its record is damaged.
    int BfileFLS_GetDataAddress(int ignored, uint16_t blockId, uint16_t offset);
    int BfileFLS_GetBlockNumber(uint32_t address);
    int EntryNameSrc(const uint16_t* name, uint32_t parent, uint16_t* n);
    int OpfInfSrc(uint32_t owner, uint16_t number, uint16_t* n);
    int CheckFileInfoEntry(uint32_t owner, uint16_t number, uint16_t* n);
    int BlcInfSrc(int index, uint16_t* n);
    int CheckBlockInfoHeader(int index, uint16_t* n);
    int ChildEntSrc(uint32_t identity, uint16_t* n);
    int CheckChildEntry(uint32_t identity);
    int BfileFLS_FolderSearch(const uint16_t* name, uint32_t* identity);
    int GetNewEntryID(uint16_t* n);

    // Paths, handles and files. A path is "\\fls0\" then a name, or a
    // root folder's name, a backslash and a name; components between the
    // first and the last are not looked at.
    int BfileFLS_ReadPath(const uint16_t** path, uint32_t* folder);
    int BfileFLS_GetDataType(const uint16_t* name, int isPath, int inRoot);
    int BfileFLS_GetFileHandle();
    int BfileFLS_HandleCheck(int h);
    int BfileFLS_OpenFile(const uint16_t* path);
    void BfileFLS_CloseFile(int h);
    int BfileFLS_FlashEntry(int h);
    int flsFlashFile(int h);
    int FileClose(int h, int writeCount);
    int BfileFLS_SeekFile(int h, int position);
    int BfileFLS_GetCurPos(int h, int* position);
    int BfileFLS_ReadFile(int h, void* buffer, int length, int position);
    int BfileFLS_WriteFile(int h, const void* data, int length);
    int flsSeekFile(int h, int position);
    int flsInsertWriteFile(int h, const void* data, int length, int position);
    int BfileFLS_GetEntrySize(uint32_t entry, int ignored, uint32_t* space, uint32_t* length);
    int BfileFLS_GetFileSize(int h);
    int BfileFLS_GetFileAttribute(uint32_t entry, tagFindEntry* find);
    int BfileFLS_GetFileInfo(const uint16_t* path, tagFindEntry* find);

    // Blocks: roles, allocation by wear, the spare block, control block 2,
    // placing new data, free space, erasing and format.
    int BfileFLS_CreateBlock(uint32_t high, uint32_t low);
    int BfileFLS_GetBlock(uint32_t high, uint32_t low);
    int BfileFLS_GetTempBlock(uint32_t high, uint32_t low);
    int BfileFLS_GetFreeBlock();
    int GetFreeBlock(int* index);
    int GetEraseBlock();
    int GetEraseCount(int32_t* counts);
    int BfileFLS_CreateSpareBlock();
    int CreateSpareBlock(uint16_t* entry);
    int BfileFLS_ReadSpareBlock(void* buffer, int size, int offset);
    int BfileFLS_WriteSpareBlock(const void* data, int size, int offset);
    int BfileFLS_EraseSpareBlock();
    int BfileFLS_CreateCtrlBlock();
    int CreateCtrlBlock(int reserve);
    int BfileFLS_FreeDataAreaSearch(int dataType, uint32_t size, uint16_t* blockId, uint16_t* offset);
    int BfileFLS_GetDataFree(const uint16_t* device, int dataType);
    int BfileFLS_ChkDataFree(const uint16_t* path, int size);
    int BfileFLS_GetMediaFree(const uint16_t* device, uint32_t* free);
    int BfileFLS_EraseBlock(int index);
    int BfileFLS_BlankCheck(uint32_t address, uint32_t size);
    int flsBlankCheck(uint32_t address, uint32_t* blank);
    int BfileFLS_CreateInfoHeader(const int32_t* counts);
    int flsInitialize(const int32_t* counts);
    int CreateBlcInfHeader(const int32_t* counts);
    int flsFormat(int mode);
    int FormatDrv0(const uint16_t* device, int mode);
    int flsFormatDevice(const uint16_t* device, int erase);
    int flsResetDevice(const uint16_t* device);
    int BfileFLS_Diagnosis();

    // Entries: create, delete, rename, find by pattern and the work file
    // "\\fls0\EZETWORK.tmp" (two whole blocks). Kind 5 is a folder, 1 a file.
    int BfileFLS_CreateEntry(const uint16_t* path, int kind, int size);
    int BfileFLS_CreateNameEntry(const uint16_t* path, int kind, tagEntryInfo* info);
    int BfileFLS_NewEntryCreateCheck(uint32_t parent, const uint16_t* name, int kind, uint32_t* header);
    int BfileFLS_InfoEntryNumCreate(uint32_t* header);
    int BfileFLS_CreateInfoEntry(uint32_t entry, uint32_t fileHeader, int dataType, int size);
    int BfileFLS_DeleteEntry(const uint16_t* path, int recursive);
    int DeleteEntInf(uint32_t identity);
    int flsRenameEntry(const uint16_t* oldPath, const uint16_t* newPath);
    int CheckEntryName(const uint16_t** path, uint16_t* entry, uint32_t* parent);
    int CheckOpenID(uint32_t entry);
    int flsChangeEntry(const uint16_t* path, int value);
    int GetFindHandle();
    int BfileFLS_FindHandleCheck(int handle);
    int flsFindFirst(const uint16_t* pathPattern, int* handle, uint16_t* name, tagFindEntry* find);
    int flsFindNext(int handle, uint16_t* name, tagFindEntry* find);
    int flsFindClose(int handle);
    int SrcEntNext(int handle, uint16_t* name, tagFindEntry* find);
    int FilterCheck(const uint16_t* pattern, const uint16_t* name);
    int BfileFLS_CheckTemporary();
    int BfileFLS_CreateTemporary();
    int BfileFLS_EraseTemporary(int blocks);
    int BfileFLS_ReadTemporary(void* buffer, int length, int position);
    int BfileFLS_WriteTemporary(const void* data, int length, int position);
    int BfileFLS_DeleteTemporary();

    // Start-up and device names.
    int BfileFLS_HandleInitialize();
    int BfileFLS_GetEntryCount();
    int BfileFLS_FileSystemCheck();
    int CheckDevName(const uint16_t* name);
    int check_fls0(const uint16_t* name);
    int isspacechr(uint16_t character);
    int ErrOut(int code);

private:
    // One fragment of a file's chain as the walk meets it.
    struct ChainStep {
        uint32_t k;       // fragment number, from 1
        uint32_t count;   // fragments in the chain
        uint32_t address; // flash address of its data
        uint32_t length;
        uint32_t start;   // file position of its first byte
    };
    // Walks the live fragments of the file at entry fileEntry in entry
    // order, checking count and numbering; visit answers true to stop.
    // 0 when stopped, -20 for a broken chain, -6 for a fragment whose data
    // would lie outside its block, or the first error met.
    template <typename Visit> int WalkChain(uint32_t fileEntry, Visit visit);
    int FileCheck(int h);
    int LiveFileRecord(uint32_t entry, uint32_t* header);
    int FindMatch(const uint16_t* path, int slot);
    int LoadBlocks(tagBlockInfo* blocks);
    int BlocksByNumber(tagBlockInfo* blocks);
    int LowestFreeId(const FLG32* map);
    int EnsureControlBlock2();
    int SpareTransfer(uint8_t* bytes, int size, int offset, bool write);
    int OpenAt(uint32_t address, uint32_t current, int writeBytes);
    int FlushAt(int addressResult, uint32_t address);
    int Transfer(int h, uint8_t* bytes, int length, int position, bool write);
    int DeleteRecord(uint32_t entry);
    int DeleteOwned(uint32_t identity);
    int WriteNameRecord(uint32_t entry, uint32_t header, uint32_t parent, const uint16_t* name, int length);
    int ProgramWord(uint32_t entry, uint32_t position, uint32_t value);
    int PhysicalIndex(uint32_t start);
    // The newest fragment record: 1 with its data-block id and the last
    // byte of its 16-byte unit, 0 when there is none.
    int NewestData(uint32_t* blockId, uint32_t* end);
    int EntryAddress(uint32_t n, uint32_t* address);
    int TrailerAddress(uint32_t k, uint32_t* address);
    int ReadWord(uint32_t address, uint32_t* value);
    int NextControlBlock(uint32_t trailer, bool alternateFirst, uint32_t* start);
    uint32_t ScanEnd() const;
};
