/*
 * Looks variables up in the store and turns their type, data and size into what a list shows: a
 * short type text, a size and a name cut to fit. One filter test serves both the check of a single
 * variable and the building of a whole folder's list. Programs share one type number, so their
 * data is examined to tell program, executable and text apart.
 */
#include "apps/storage/VariableDispList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cas/kernel/BcdTrees.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/CalComplex.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitTextThing.h"

namespace {
constexpr int kEntryBytes = 20;
constexpr int kErrNoVariable = 48;
constexpr int kErrNoFolder = 64;

// The program kind of a type-71 variable; -1 when it cannot be told.
int programKind(const unsigned char* data, uint32_t size) {
    const unsigned char *text = nullptr, *rest = nullptr;
    int kind = -1;
    if (InterMediate_VarDisp2(data, size, MCS_TYPE_PROGRAM, &text, &rest, &kind) != 0) return -1;
    return kind;
}

// The type is compared before the data is parsed, so programKind runs for programs only. A kind of
// -1 passes no filter but DispTypeAll.
bool passes(unsigned char type, const unsigned char* data, uint32_t size, unsigned char filter) {
    switch (filter) {
    case DispTypeAll: return true;
    case DispTypeExpr: return type == 1 || type == 2 || type == 6 || type == 18;
    case DispTypeList: return type == MCS_TYPE_LIST;
    case DispTypeMat: return type == MCS_TYPE_MATRIX;
    case DispTypeFunc: return type == MCS_TYPE_FUNCTION;
    case DispTypePrgm: return type == MCS_TYPE_PROGRAM && programKind(data, size) == 0;
    case DispTypeGeo: return type == MCS_TYPE_GEOMETRY;
    case DispTypeText: return type == MCS_TYPE_PROGRAM && programKind(data, size) == 2;
    case DispTypeStr: return type == MCS_TYPE_STRING;
    case DispTypePict: return type == MCS_TYPE_PICTURE;
    case DispTypeGMem: return type == MCS_TYPE_GMEM;
    case DispTypeExe: return type == MCS_TYPE_PROGRAM && programKind(data, size) == 1;
    case DispTypeMem: return type == MCS_TYPE_MEM;
    default: return false;
    }
}

// True for a real number that is finite.
bool finiteReal(cbcd& v) { return Cal_dtype(&v) == CREAL && Cal_jdata_OBC(&v.re) == CNUM; }
} // namespace

// The answer points into the store itself, not to a copy, and count is 0 whenever it is null.
const MCSDirEntry* FolderDirectory(const MCSFolderRecord* folder, uint32_t& count) {
    count = 0;
    if (!folder || !folder->count) return nullptr;
    unsigned char* area = QtMCSAddAddress(folder->area);
    // The last byte of the table must be reachable too: for 3 entries that is area + 59.
    if (!area || !QtMCSAddAddress(folder->area + kEntryBytes * folder->count - 1)) return nullptr;
    count = folder->count;
    return reinterpret_cast<const MCSDirEntry*>(area);
}

// Each text has at most four letters, which is as much as the callers copy.
const char* ValDispTypeText(unsigned char type, int kind) {
    switch (type) {
    case 1: case 2: case 6: case 18: return "EXPR";
    case 3: return "INT";
    case 4: return "FLT";
    case 5: return "STR";
    case 9: return "FILE";
    case 10: return "LIST";
    case 11: return "VECT";
    case 12: return "MAT";
    case 71: return kind == 0 ? "PRGM" : kind == 1 ? "EXE" : kind == 2 ? "TEXT" : "ERR";
    case 72: return "FUNC";
    case 77: return "PICT";
    case 78: return "MEM";
    case 79: return "EXEC";
    case 80: return "GMEM";
    case 81: return "G3D";
    case 83: return "CONT";
    case 84: return "GEO";
    case 85: return "REG";
    default: return "OTHR";
    }
}

// out needs 5 bytes. A missing variable or folder is a result, "NONE" with answer 0; other search
// errors are returned and leave out untouched.
int SetTypeString(const char* folder, const char* name, char* out) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const int r = BMCSSearchVariable(folder, name, &type, nullptr, &data, &size);
    const char* text = nullptr;
    if (r == kErrNoVariable || r == kErrNoFolder) {
        text = "NONE";
    } else if (r != 0) {
        return r;
    } else if (type == MCS_TYPE_REAL) {
        obcd v{};
        if (data && size >= sizeof v.b) std::memcpy(v.b, data, sizeof v.b);
        const uint16_t kind = Cal_jdata_OBC(&v);
        // Error 31 held in the value reads as no value; anything else that is not a plain number
        // shows as an expression.
        text = kind == CERR && Cal_werror_OBC(&v) == 31 ? "NONE" : kind == CNUM ? "NUM" : "EXPR";
    } else if (type == MCS_TYPE_TREE) {
        // A stored exact result that evaluates to a finite real is a number.
        std::vector<unsigned char> flat(data, data + size);
        // The conversion gets the address of a cursor into a copy, so the stored bytes and the
        // data pointer stay as they are.
        unsigned char* p = flat.data();
        cbcd value{};
        text = size && convert_flat_cbcd(&p, &value, 0) == 0 && finiteReal(value) ? "NUM" : "EXPR";
    } else if (type == MCS_TYPE_PROGRAM) {
        text = ValDispTypeText(type, programKind(data, size));
    } else {
        text = ValDispTypeText(type, 0);
    }
    std::memset(out, 0, 5);
    std::memcpy(out, text, strnlen(text, 4));
    return 0;
}


int VariableDispMain::CheckDispType(const char* folder, const char* name, unsigned char filter) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) != 0) return 0;
    return passes(type, data, size, filter) ? 1 : 0;
}

int VariableDispMain::MakeValDispList(const char* folder, unsigned char filter) {
    MCSFolderRecord* record = nullptr;
    if (!folder || BMCSSearchFolder(folder, &record, nullptr) != 0 || !record) return 0;
    uint32_t count = 0;
    const MCSDirEntry* entries = FolderDirectory(record, count);
    // At least one record per screen line: 3 variables on 14 lines give 14 records, the last 11
    // all zero.
    const int wanted = visibleLines > static_cast<int>(count) ? visibleLines : static_cast<int>(count);
    // Asks for one record even when none is wanted, as realloc with size 0 has no dependable
    // result.
    auto* grown = static_cast<_VALDISPLISTSTRUCT*>(std::realloc(list, sizeof(_VALDISPLISTSTRUCT) * (wanted ? wanted : 1)));
    if (!grown) {
        // A failed realloc leaves the old block allocated, so it is freed here.
        std::free(list);
        list = nullptr;
        capacity = 0;
        return 0;
    }
    list = grown;
    capacity = wanted;
    std::memset(list, 0, sizeof(_VALDISPLISTSTRUCT) * (wanted ? wanted : 1));
    // The directory is copied first: the type checks look variables up.
    std::vector<MCSDirEntry> copy(entries, entries + count);
    int n = 0;
    for (const MCSDirEntry& e : copy) {
        char name[9] = {};
        // The directory's name may fill all 8 bytes without a 0; the ninth byte here ends it.
        std::memcpy(name, e.name, 8);
        unsigned char* data = nullptr;
        uint32_t size = 0;
        unsigned char type = 0;
        if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) != 0) continue;
        // Pictures are left out whatever the filter says.
        if (!passes(type, data, size, filter) || type == MCS_TYPE_PICTURE || n >= capacity) continue;
        _VALDISPLISTSTRUCT& out = list[n++];
        char shown[64] = {};
        int length = 0;
        if (InterMediate_ConvertReverse(name, shown, &length, sizeof shown) != 0) std::memcpy(shown, name, 9);
        // Cut to 8 bytes at a whole character.
        size_t keep = 0;
        // After seven single bytes a two-byte character would need 9, so it is dropped whole and
        // keep stays 7.
        while (keep < 8 && shown[keep]) {
            const size_t w = KitTextThing::IsMBCSChar(static_cast<unsigned char>(shown[keep])) ? 2 : 1;
            if (keep + w > 8 || (w == 2 && !shown[keep + 1])) break;
            keep += w;
        }
        std::memcpy(out.name, shown, keep);
        out.attribute = e.attr;
        // strncpy adds no 0 after four letters; the cleared record supplies it.
        std::strncpy(out.typeText, ValDispTypeText(type, type == MCS_TYPE_PROGRAM ? programKind(data, size) : 0), 4);
        // The directory entry is counted in: 12 bytes of data show as 32.
        std::snprintf(out.sizeText, sizeof out.sizeText, "%u", static_cast<unsigned>(size + kEntryBytes));
    }
    listedCount = n;
    return n;
}
