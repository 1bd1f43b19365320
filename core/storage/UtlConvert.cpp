#include "core/storage/UtlConvert.h"

#include <initializer_list>
#include <cstring>

#include "core/SystemHooks.h"
#include "core/storage/MCSInternal.h"
#include "core/QDBreakCheckDisable.h"

uint16_t __UtlSwapWord(uint16_t value) { return static_cast<uint16_t>((value >> 8) | (value << 8)); }

uint32_t __UtlSwapDword(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

void __UtlSwapWord2(void* p) {
    auto* b = static_cast<unsigned char*>(p);
    const unsigned char t = b[0];
    b[0] = b[1];
    b[1] = t;
}

void __UtlSwapDword2(void* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    v = __UtlSwapDword(v);
    std::memcpy(p, &v, 4);
}

uint64_t __UtlSwapDword2Plus(uint64_t value) {
    return (static_cast<uint64_t>(__UtlSwapDword(static_cast<uint32_t>(value))) << 32) |
           __UtlSwapDword(static_cast<uint32_t>(value >> 32));
}

uint16_t __McsSwapWord(uint16_t value) { return __UtlSwapWord(value); }
uint32_t __McsSwapDword32(uint32_t value) { return __UtlSwapDword(value); }

void UtlConvertWord(void* p, uint16_t* value, int direction) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    const uint16_t swapped = __UtlSwapWord(v);
    std::memcpy(p, &swapped, 2);
    if (value) *value = direction == 0 ? v : swapped;
}

void UtlConvertDword(void* p, uint32_t* value, int direction) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    const uint32_t swapped = __UtlSwapDword(v);
    std::memcpy(p, &swapped, 4);
    if (value) *value = direction == 0 ? v : swapped;
}

uint32_t UtlConvertContext::word(uint32_t offset) {
    if (!ok || static_cast<uint64_t>(offset) + 2 > size) {
        ok = false;
        return 0;
    }
    uint16_t v;
    std::memcpy(&v, data + offset, 2);
    const uint16_t swapped = __UtlSwapWord(v);
    if (!dry)
        std::memcpy(data + offset, &swapped, 2);
    return direction == 0 ? v : swapped;
}

uint32_t UtlConvertContext::dword(uint32_t offset) {
    if (!ok || static_cast<uint64_t>(offset) + 4 > size) {
        ok = false;
        return 0;
    }
    uint32_t v;
    std::memcpy(&v, data + offset, 4);
    const uint32_t swapped = __UtlSwapDword(v);
    if (!dry)
        std::memcpy(data + offset, &swapped, 4);
    return direction == 0 ? v : swapped;
}

UtlConvertContext UtlConvertContext::sub(uint32_t offset, uint32_t length) {
    if (!ok || static_cast<uint64_t>(offset) + length > size) {
        ok = false;
        return {data, 0, direction, dry, false};
    }
    return {data + offset, length, direction, dry, true};
}

namespace {

// A converter that fails a nested item fails the whole item.
void convertNested(UtlConvertContext& outer, UtlConvertContext inner, MCSConvertFn fn) {
    if (!outer.ok || !inner.ok) {
        outer.ok = false;
        return;
    }
    fn(inner);
    if (!inner.ok)
        outer.ok = false;
}

const MCSConvertRow* findRow(const MCSConvertRow* table, uint32_t code) {
    for (const MCSConvertRow* r = table; r && r->code != 0xFFFFFFFFu; ++r)
        if (r->code == code)
            return r;
    return nullptr;
}

// Both passes of one item: a dry pass that checks, then the swapping pass.
int convertChecked(MCSConvertFn fn, void* data, uint32_t size, int direction) {
    UtlConvertContext check{static_cast<unsigned char*>(data), size, direction, true, true};
    fn(check);
    if (!check.ok)
        return -1;
    UtlConvertContext swap{static_cast<unsigned char*>(data), size, direction, false, true};
    fn(swap);
    return 1;
}

// Elements of a list or matrix: count descriptors from offset 4, the data
// part behind them.
void convertElements(UtlConvertContext& c, uint32_t count) {
    const uint64_t dataStart = 4 + 4ull * count;
    if (dataStart > c.size) {
        c.ok = false;
        return;
    }
    for (uint32_t k = 0; k < count && c.ok; ++k) {
        const uint32_t d = c.dword(4 + 4 * k);
        const uint64_t at = dataStart + (d & 0x00FFFFFF);
        if (at > c.size) {
            c.ok = false;
            return;
        }
        const MCSConvertRow* row = findRow(gMCSListMatConvertTable, d >> 24);
        if (row)
            convertNested(c, c.sub(static_cast<uint32_t>(at), c.size - static_cast<uint32_t>(at)), row->convert);
    }
}

bool nameIs(const void* name, const char* what) {
    unsigned char a[8], b[8];
    mcs::name8(name, a);
    mcs::name8(what, b);
    return mcs::nameCmp(a, b) == 0;
}

void convertMemByName(UtlConvertContext& c, const void* name) {
    if (nameIs(name, "LISTSYS"))
        UtlConvertListSys(c);
    else if (nameIs(name, "STATCALC"))
        UtlConvertStatCalc(c);
    else if (nameIs(name, "STATSYS"))
        UtlConvertStatSys(c);
}

void convertContainer(UtlConvertContext& c) {
    if (c.size < 8) {
        c.ok = false;
        return;
    }
    const uint32_t count = c.dword(c.size - 8);
    const uint32_t body = c.size - 8;
    if (static_cast<uint64_t>(count) * MCS_ENTRY_SIZE > body) {
        c.ok = false;
        return;
    }
    // Items lie behind the directory, one after another: an item over the
    // directory or over another item would be swapped twice.
    uint64_t free = static_cast<uint64_t>(count) * MCS_ENTRY_SIZE;
    for (uint32_t k = 0; k < count && c.ok; ++k) {
        const uint32_t e = k * MCS_ENTRY_SIZE;
        const uint32_t offset = c.dword(e + 8);
        const uint32_t size = c.dword(e + 12);
        if (offset < free || static_cast<uint64_t>(offset) + size > body) {
            c.ok = false;
            return;
        }
        free = static_cast<uint64_t>(offset) + size;
        const unsigned char* name = c.data + e;
        const unsigned char type = c.data[e + 16];
        UtlConvertContext item = c.sub(offset, size);
        if (type == MCS_TYPE_MEM) {
            convertMemByName(item, name);
            if (!item.ok)
                c.ok = false;
        } else if (!nameIs(name, "summary")) {
            if (const MCSConvertRow* row = findRow(gMCSConvertTable, type))
                convertNested(c, item, row->convert);
        }
    }
}

// The conversion of one variable by folder, name and type.
void convertVariable(UtlConvertContext& c, const void* folder, const void* name, int type) {
    if (nameIs(folder, "system") && nameIs(name, "summary"))
        return;
    if (type == MCS_TYPE_CONTAINER) {
        convertContainer(c);
    } else if (type == MCS_TYPE_MEM) {
        convertMemByName(c, name);
    } else if (const MCSConvertRow* row = findRow(gMCSConvertTable, static_cast<uint32_t>(type))) {
        row->convert(c);
    }
}

// One folder of a block (head words and area addresses in host order):
// count, entries and data, entries first to end - 1 when data is given.
void convertFolder(unsigned char* blk, MCSFolderRecord* rec, int n, int direction, bool dry, bool& ok,
                   uint32_t first = 0, uint32_t last = UINT32_MAX, unsigned char* data = nullptr) {
    const uint32_t top = mcs::topAddress();
    uint32_t freeTop;
    std::memcpy(&freeTop, blk + MCS_HDR_FREE_TOP, 4);
    const uint32_t start = rec->area - top;
    const uint32_t end = (n == 1 ? freeTop : mcs::recordAt(blk, n - 1)->area) - top;
    if (start < MCS_MANAGEMENT_SIZE || end > MCS_TOTAL_SIZE || end < start || (start & 3)) {
        ok = false;
        return;
    }
    UtlConvertContext area{blk + start, end - start, direction, dry, true};
    UtlConvertContext countWord{reinterpret_cast<unsigned char*>(&rec->count), 2, direction, dry, true};
    const uint32_t count = countWord.word(0);
    if (static_cast<uint64_t>(count) * MCS_ENTRY_SIZE > area.size) {
        ok = false;
        return;
    }
    const uint32_t stop = last < count ? last : count;
    uint64_t next = data ? static_cast<uint64_t>(data - area.data) : 0;
    for (uint32_t k = first; k < stop && area.ok; ++k) {
        const uint32_t e = k * MCS_ENTRY_SIZE;
        const uint32_t offset = area.dword(e + 8);
        const uint32_t size = area.dword(e + 12);
        const uint64_t at = data ? next : offset;
        if (at + size > area.size || at < static_cast<uint64_t>(count) * MCS_ENTRY_SIZE) {
            ok = false;
            return;
        }
        next = at + size;
        UtlConvertContext item = area.sub(static_cast<uint32_t>(at), size);
        convertVariable(item, rec->name, area.data + e, area.data[e + 16]);
        if (!item.ok)
            area.ok = false;
    }
    ok = ok && area.ok;
}

int folderNumberOf(const unsigned char* blk, const MCSFolderRecord* rec) {
    const auto off = static_cast<uint64_t>(reinterpret_cast<const unsigned char*>(rec) - blk);
    if (reinterpret_cast<const unsigned char*>(rec) < blk || off < MCS_FOLDER_TABLE || off >= MCS_MANAGEMENT_SIZE ||
        (off - MCS_FOLDER_TABLE) % MCS_RECORD_SIZE)
        return 0;
    return static_cast<int>((MCS_MANAGEMENT_SIZE - off) / MCS_RECORD_SIZE);
}

} // namespace

void UtlConvertDummy(UtlConvertContext&) {}
void UtlConvertString(UtlConvertContext&) {}
void UtlConvertExpression(UtlConvertContext&) {}
void UtlConvertFile(UtlConvertContext&) {}
void UtlConvert3DGraph(UtlConvertContext&) {}
void UtlConvertGeometry(UtlConvertContext&) {}
void UtlConvertRegistry(UtlConvertContext&) {}
void UtlConvertSummary(UtlConvertContext&) {}

void UtlConvertReal(UtlConvertContext& c) { c.word(10); }

void UtlConvertComplex(UtlConvertContext& c) {
    c.word(10);
    c.word(22);
}

void UtlConvertProgram(UtlConvertContext& c) {
    c.dword(0);
    c.dword(4);
    c.dword(8);
}

void UtlConvertExe(UtlConvertContext& c) { UtlConvertProgram(c); }

void UtlConvertFunction(UtlConvertContext& c) {
    c.dword(0);
    c.dword(4);
    const uint32_t kind = c.dword(8);
    if (kind == 3 || kind == 4)
        c.word(12);
    if (kind == 4)
        c.word(16);
}

void UtlConvertList(UtlConvertContext& c) { convertElements(c, c.word(0)); }

void UtlConvertMatrix(UtlConvertContext& c) {
    const uint32_t rows = c.word(0);
    const uint32_t columns = c.word(2);
    convertElements(c, rows * columns);
}

void UtlConvertPicture(UtlConvertContext& c) {
    c.word(2);
    c.word(4);
    c.dword(6);
}

void UtlConvertViewWindow(UtlConvertContext& c) {
    for (uint32_t k = 0; k < 11; ++k)
        c.word(10 + 12 * k);
}

void UtlConvertGmem(UtlConvertContext& c) {
    UtlConvertContext view = c.sub(80, 132);
    convertNested(c, view, UtlConvertViewWindow);
    for (uint32_t at = 222; at <= 270; at += 12)
        c.word(at);
    for (uint32_t at = 272; at <= 284; at += 4)
        c.dword(at);
    uint32_t lengths[200];
    for (uint32_t r = 0; r < 100; ++r) {
        lengths[2 * r] = c.dword(288 + 9 * r + 1);
        lengths[2 * r + 1] = c.dword(288 + 9 * r + 5);
    }
    uint64_t at = 1188;
    for (uint32_t i = 0; i < 200 && c.ok; ++i) {
        if (lengths[i] == 0)
            continue;
        if (at + lengths[i] > c.size) {
            c.ok = false;
            return;
        }
        convertNested(c, c.sub(static_cast<uint32_t>(at), lengths[i]), UtlConvertFunction);
        at += lengths[i];
    }
}

void UtlConvertTreeStructure(UtlConvertContext& c) {
    const int e = systemHooks().ConvertFlatTree(c.data, c.direction, c.size, c.dry);
    if (e)
        c.ok = false;
}

void UtlConvertListSys(UtlConvertContext& c) { c.dword(0); }

void UtlConvertStatCalc(UtlConvertContext& c) {
    c.dword(0);
    c.dword(4);
}

void UtlConvertStatSys(UtlConvertContext& c) {
    const uint32_t count = c.word(0);
    c.word(2);
    if (4 + 60ull * count > c.size) {
        c.ok = false;
        return;
    }
    for (uint32_t k = 0; k < count; ++k) {
        const uint32_t r = 4 + 60 * k;
        c.dword(r);
        c.dword(r + 4);
        c.dword(r + 56);
    }
}

void UtlConvertGraphRange(UtlConvertContext& c) {
    c.word(10);
    c.word(22);
    c.word(34);
}

void UtlConvertElementInfo(void* descriptor, unsigned char* kind, uint32_t* offset, int direction) {
    uint32_t d = 0;
    UtlConvertDword(descriptor, &d, direction);
    if (kind) *kind = static_cast<unsigned char>(d >> 24);
    if (offset) *offset = d & 0x00FFFFFF;
}

const MCSConvertRow gMCSConvertTable[] = {
    {1, UtlConvertReal},         {2, UtlConvertComplex},  {3, UtlConvertDummy},   {4, UtlConvertDummy},
    {5, UtlConvertString},       {6, UtlConvertExpression}, {71, UtlConvertProgram}, {72, UtlConvertFunction},
    {9, UtlConvertFile},         {10, UtlConvertList},    {11, UtlConvertDummy},  {12, UtlConvertMatrix},
    {77, UtlConvertPicture},     {78, UtlConvertDummy},   {79, UtlConvertExe},    {80, UtlConvertGmem},
    {81, UtlConvert3DGraph},     {18, UtlConvertTreeStructure}, {83, UtlConvertDummy}, {84, UtlConvertGeometry},
    {85, UtlConvertRegistry},    {0xFFFFFFFFu, nullptr},
};

const MCSConvertRow gMCSListMatConvertTable[] = {
    {1, UtlConvertReal},       {2, UtlConvertComplex},          {4, UtlConvertString},
    {8, UtlConvertExpression}, {16, UtlConvertTreeStructure},   {0, UtlConvertDummy},
    {0xFFFFFFFFu, nullptr},
};

int UtlConvertData(const MCSConvertRow* table, void* data, int type, int direction, uint32_t size) {
    // A conversion broken off half-way would leave mixed byte orders.
    QDBreakCheckDisable noBreak;
    const MCSConvertRow* row = findRow(table, static_cast<uint32_t>(type));
    if (!row)
        return 0;
    return convertChecked(row->convert, data, size, direction);
}

int UtlConvertData(void* data, int type, int direction, uint32_t size) {
    return UtlConvertData(gMCSConvertTable, data, type, direction, size);
}

int UtlConvertListMatData(void* data, int kind, int direction, uint32_t size) {
    return UtlConvertData(gMCSListMatConvertTable, data, kind, direction, size);
}

int UtlConvertMem(const void* name, void* data, int direction, uint32_t size) {
    QDBreakCheckDisable noBreak;
    if (!nameIs(name, "LISTSYS") && !nameIs(name, "STATCALC") && !nameIs(name, "STATSYS"))
        return 0;
    for (bool dry : {true, false}) {
        UtlConvertContext c{static_cast<unsigned char*>(data), size, direction, dry, true};
        convertMemByName(c, name);
        if (!c.ok)
            return -1;
    }
    return 1;
}

int UtlConvertContainer(void* data, uint32_t size, int direction) {
    QDBreakCheckDisable noBreak;
    return convertChecked(convertContainer, data, size, direction);
}

int UtlConvertVariable(const void* folder, const void* name, void* data, int type, uint32_t size, int direction) {
    QDBreakCheckDisable noBreak;
    if (nameIs(folder, "system") && nameIs(name, "summary"))
        return 1;
    const bool known = type == MCS_TYPE_CONTAINER || type == MCS_TYPE_MEM ||
                       findRow(gMCSConvertTable, static_cast<uint32_t>(type));
    for (bool dry : {true, false}) {
        UtlConvertContext c{static_cast<unsigned char*>(data), size, direction, dry, true};
        convertVariable(c, folder, name, type);
        if (!c.ok)
            return -1;
    }
    return known ? 1 : 0;
}

int UtlConvertMCSFolder(MCSFolderRecord* record, int direction) {
    unsigned char* blk = mcs::block();
    const int n = blk ? folderNumberOf(blk, record) : 0;
    if (!n)
        return mcs::kErrInconsistent;
    bool ok = true;
    convertFolder(blk, record, n, direction, true, ok);
    if (!ok)
        return mcs::kErrInconsistent;
    convertFolder(blk, record, n, direction, false, ok);
    return 0;
}

int UtlConvertMCSFolder2(MCSFolderRecord* record, uint32_t first, uint32_t end, void* data, int direction) {
    unsigned char* blk = mcs::block();
    const int n = blk ? folderNumberOf(blk, record) : 0;
    auto* d = static_cast<unsigned char*>(data);
    if (!n || d < blk || d > blk + MCS_TOTAL_SIZE)
        return mcs::kErrInconsistent;
    const uint32_t areaStart = record->area - mcs::topAddress();
    if (areaStart > MCS_TOTAL_SIZE || d < blk + areaStart)
        return mcs::kErrInconsistent;
    bool ok = true;
    convertFolder(blk, record, n, direction, true, ok, first, end, d);
    if (!ok)
        return mcs::kErrInconsistent;
    convertFolder(blk, record, n, direction, false, ok, first, end, d);
    return 0;
}

int UtlConvertMCS(unsigned char* block, int direction) {
    if (!block)
        return mcs::kErrInconsistent;
    bool ok = true;
    for (int n = MCS_FOLDER_COUNT; n >= 1 && ok; --n)
        convertFolder(block, mcs::recordAt(block, n), n, direction, true, ok);
    if (!ok)
        return mcs::kErrInconsistent;
    for (int n = MCS_FOLDER_COUNT; n >= 1; --n)
        convertFolder(block, mcs::recordAt(block, n), n, direction, false, ok);
    return 0;
}
