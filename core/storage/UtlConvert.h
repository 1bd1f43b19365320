// Byte-order conversion of stored data between host order and the device's
// order (big-endian). Each routine swaps, in place, exactly the multi-byte
// numbers of its data type and leaves text and byte fields alone.
// Direction 0 converts host to device order, 1 device to host order; the
// counts and lengths that steer a walk are read in host order either way.
// Data converted here may come from files: every walk stays inside the size
// it is given, and malformed data is refused whole, before anything changes.
#pragma once

#include <cstdint>

struct MCSFolderRecord;

uint16_t __UtlSwapWord(uint16_t value);
uint32_t __UtlSwapDword(uint32_t value);
void __UtlSwapWord2(void* p);
void __UtlSwapDword2(void* p);
uint64_t __UtlSwapDword2Plus(uint64_t value);
uint16_t __McsSwapWord(uint16_t value);
uint32_t __McsSwapDword32(uint32_t value);
// Swap in place; the value in host order.
void UtlConvertWord(void* p, uint16_t* value, int direction);
void UtlConvertDword(void* p, uint32_t* value, int direction);

// One item being converted: its bytes, the direction, and whether this pass
// only checks (dry) or swaps.
struct UtlConvertContext {
    unsigned char* data;
    uint32_t size;
    int direction;
    bool dry;
    bool ok;
    // Swaps the word at offset (not in a dry pass); its value in host order.
    uint32_t word(uint32_t offset);
    uint32_t dword(uint32_t offset);
    UtlConvertContext sub(uint32_t offset, uint32_t length);
};

using MCSConvertFn = void (*)(UtlConvertContext& c);
struct MCSConvertRow {
    uint32_t code;
    MCSConvertFn convert;
};
// Rows keyed by data-type code, and by element kind bits; both end with
// the code 0xFFFFFFFF.
extern const MCSConvertRow gMCSConvertTable[];
extern const MCSConvertRow gMCSListMatConvertTable[];

void UtlConvertDummy(UtlConvertContext& c);
void UtlConvertReal(UtlConvertContext& c);
void UtlConvertComplex(UtlConvertContext& c);
void UtlConvertString(UtlConvertContext& c);
void UtlConvertExpression(UtlConvertContext& c);
void UtlConvertProgram(UtlConvertContext& c);
void UtlConvertFunction(UtlConvertContext& c);
void UtlConvertFile(UtlConvertContext& c);
void UtlConvertList(UtlConvertContext& c);
void UtlConvertMatrix(UtlConvertContext& c);
void UtlConvertPicture(UtlConvertContext& c);
void UtlConvertExe(UtlConvertContext& c);
void UtlConvertGmem(UtlConvertContext& c);
void UtlConvert3DGraph(UtlConvertContext& c);
void UtlConvertTreeStructure(UtlConvertContext& c);
void UtlConvertGeometry(UtlConvertContext& c);
void UtlConvertRegistry(UtlConvertContext& c);
void UtlConvertViewWindow(UtlConvertContext& c);
void UtlConvertListSys(UtlConvertContext& c);
void UtlConvertStatCalc(UtlConvertContext& c);
void UtlConvertStatSys(UtlConvertContext& c);
void UtlConvertGraphRange(UtlConvertContext& c);
void UtlConvertSummary(UtlConvertContext& c);
// One element descriptor: its kind byte and offset in host order.
void UtlConvertElementInfo(void* descriptor, unsigned char* kind, uint32_t* offset, int direction);

// The item of that type: 1 converted, 0 when the type has no row (left
// as it is), -1 when the data is malformed (left as it is).
int UtlConvertData(void* data, int type, int direction, uint32_t size);
int UtlConvertData(const MCSConvertRow* table, void* data, int type, int direction, uint32_t size);
// One list or matrix element by its kind bits; the same results.
int UtlConvertListMatData(void* data, int kind, int direction, uint32_t size);
// A memory variable (type 78) by its name: "LISTSYS", "STATCALC", "STATSYS".
int UtlConvertMem(const void* name, void* data, int direction, uint32_t size);
// The packed image of a folder (type 83), item by item.
int UtlConvertContainer(void* data, uint32_t size, int direction);
// A variable by its folder, name and type ("summary" of "system" stays).
int UtlConvertVariable(const void* folder, const void* name, void* data, int type, uint32_t size, int direction);

// A folder of the active block: its count, its entries and their data.
// 0, or 255 when the folder does not fit the block or an item is malformed
// (nothing changed then).
int UtlConvertMCSFolder(MCSFolderRecord* record, int direction);
// Entries first to end - 1, the first one's data at data inside the active
// block and each next one behind the previous one.
int UtlConvertMCSFolder2(MCSFolderRecord* record, uint32_t first, uint32_t end, void* data, int direction);
// Every folder of a block whose head words and folder area addresses are in
// host order. 0, or 255 with the block unchanged.
int UtlConvertMCS(unsigned char* block, int direction);
