/*
 * Finds, reads, recolours and deletes graph items kept as function variables in one folder, each
 * named by a form prefix and an item number, such as y3 or xt3. Callers start from a number, a
 * prefix or a type code; the name is built, checked to belong to a function record, and then its
 * expression or its eight bytes of flags are read. No lookup is cached between calls, so each sees
 * the store as it stands. A parametric item spans two records, xt and yt, which can exist without
 * each other.
 */
#include "apps/graph/GraphFunctionRecords.h"

#include <cstdio>
#include <cstring>

#include "apps/graph/GraphSheetFlags.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "system/SetupFlags.h"

namespace {

const char kRecordFolder[] = "system";
const char kShadePrefix[] = "\xED\xB9";

struct RecordFormInfo {
    short code;
    const char* prefix;
    const char* relation;
};

// Several codes share a prefix: five of them lead to y, so a name alone does not tell the
// relation. The parametric code leads to the xt record; yt has no entry.
const RecordFormInfo kRecordForms[] = {
    {GRAPH_TYPE_Y, "y", "="},           {GRAPH_TYPE_PARAM, "xt", "="},     {GRAPH_TYPE_R, "r", "="},
    {GRAPH_TYPE_X, "x", "="},           {GRAPH_TYPE_Y_GT, "y", ">"},       {GRAPH_TYPE_X_GT, "x", ">"},
    {GRAPH_TYPE_Y_LT, "y", "<"},        {GRAPH_TYPE_X_LT, "x", "<"},       {GRAPH_TYPE_Y_GE, "y", "\xEE\x13"},
    {GRAPH_TYPE_X_GE, "x", "\xEE\x13"}, {GRAPH_TYPE_Y_LE, "y", "\xEE\x12"}, {GRAPH_TYPE_X_LE, "x", "\xEE\x12"},
    {GRAPH_TYPE_SHADE, kShadePrefix, "\xEE\x83"}, {GRAPH_TYPE_PICTURE_PLOT, "py", ""},
};

const RecordFormInfo* FindRecordForm(int code) {
    for (const RecordFormInfo& f : kRecordForms)
        if (f.code == code)
            return &f;
    return nullptr;
}

// The record's data when it exists as a user function.
unsigned char* RecordData(const unsigned char* name, uint32_t* size = nullptr) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t bytes = 0;
    if (BMCSSearchVariable(kRecordFolder, name, &type, nullptr, &data, &bytes) || type != MCS_TYPE_FUNCTION)
        return nullptr;
    if (size)
        *size = bytes;
    return data;
}

// The expression of an existing record, or null when its parts do not fit.
const unsigned char* RecordExpression(const unsigned char* name) {
    // The expression lies inside the record's data, at the offset the macro reader gives. With 40
    // bytes of data, offset 39 is accepted and 40 gives null.
    uint32_t size = 0;
    unsigned char* data = RecordData(name, &size);
    uint32_t start = 0, length = 0;
    if (!data || InterMediate_MacroObjRead(kRecordFolder, reinterpret_cast<const char*>(name), &start, &length))
        return nullptr;
    return start < size ? data + start : nullptr;
}

bool ReadRecordFlags(const unsigned char* name, _GRAPHTYPE* flags) {
    // Read into a local block first, so a failed read leaves *flags as it was; GetMCSGraph and
    // GetMCSGraphPy count on that to keep their zeroed block.
    unsigned char bytes[8];
    if (InterMediate_GraphFlagRead(kRecordFolder, reinterpret_cast<const char*>(name), bytes))
        return false;
    std::memcpy(flags, bytes, 8);
    return true;
}

// GetMCSGraph and GetGraphFunctionColor take the stored colour only from records of macro type 4
// and use the item's default colour otherwise.
bool IsCurrentRecordLayout(const unsigned char* name) {
    uint32_t type = 0;
    return GetMacroType(kRecordFolder, reinterpret_cast<const char*>(name), &type) == 0 && type == 4;
}

int DeleteRecordForm(const char* prefix, int n) {
    unsigned char name[12];
    GraphFunctionName(prefix, n, name);
    return BMCSDeleteVariable(kRecordFolder, name);
}

} // namespace

void GraphFunctionName(const char* prefix, int n, unsigned char* out) {
    // out needs nine bytes, and all are cleared because GetGraphExpType copies nine. Prefix y with
    // 12345678 becomes y1234567.
    std::memset(out, 0, 9);
    // A record name holds eight characters: a longer one is cut there.
    if (std::snprintf(reinterpret_cast<char*>(out), 9, "%s%d", prefix, n) > 8)
        out[8] = 0;
}

void SetFunctionString(unsigned char* name, int code, int n) {
    // An unknown code leaves the name empty, which callers test through name[0]. With n = 0 the
    // prefix stands alone: r instead of r3.
    name[0] = 0;
    const RecordFormInfo* f = FindRecordForm(code);
    if (!f)
        return;
    // The name's field holds eleven characters: a longer one is cut there.
    const int length = n ? std::snprintf(reinterpret_cast<char*>(name), 12, "%s%d", f->prefix, n)
                         : std::snprintf(reinterpret_cast<char*>(name), 12, "%s", f->prefix);
    if (length > 11)
        name[11] = 0;
}

void AddFunctionString(unsigned char* name, int code) {
    const RecordFormInfo* f = FindRecordForm(code);
    if (!f)
        return;
    char* text = reinterpret_cast<char*>(name);
    const size_t used = std::strlen(text);
    // The buffer is taken to hold 16 bytes, more than the 12 SetFunctionString needs. y3 with
    // GRAPH_TYPE_Y becomes y3=; a full buffer gets nothing added.
    std::snprintf(text + used, used < 16 ? 16 - used : 0, "%s", f->relation);
}

int GetMCSGraphPy(int n, const unsigned char** first, _GRAPHTYPE* flags) {
    unsigned char name[12];
    GraphFunctionName("py", n, name);
    *first = RecordData(name) ? RecordExpression(name) : nullptr;
    *flags = _GRAPHTYPE{};
    if (!*first)
        return 0;
    ReadRecordFlags(name, flags);
    return 1;
}

int GetMCSGraph(int n, const unsigned char** first, const unsigned char** second, _GRAPHTYPE* flags) {
    const unsigned char* a = nullptr;
    const unsigned char* b = nullptr;
    _GRAPHTYPE block{};
    // Starts true so that an item with only a yt record is still found: when no prefix matches,
    // the yt lookup below runs.
    bool parametric = true;
    for (const char* prefix : {"y", "x", "r", kShadePrefix, "xt"}) {
        unsigned char name[12];
        GraphFunctionName(prefix, n, name);
        if (!RecordData(name))
            continue;
        a = RecordExpression(name);
        ReadRecordFlags(name, &block);
        if (!IsCurrentRecordLayout(name))
            block.color = SetDefaultGraphColor(n);
        parametric = std::strcmp(prefix, "xt") == 0;
        break;
    }
    // A non-parametric record counts as found even when its expression is null; a parametric item
    // needs at least one readable half.
    bool found = a != nullptr || !parametric;
    if (parametric) {
        unsigned char name[12];
        GraphFunctionName("yt", n, name);
        if (RecordData(name)) {
            b = RecordExpression(name);
            ReadRecordFlags(name, &block);
            if (!IsCurrentRecordLayout(name))
                block.color = SetDefaultGraphColor(n);
        }
        found = a != nullptr || b != nullptr;
    }
    // Clears whatever was read on the way, so a missing item reports null expressions, otherwise
    // zero flags and its default colour.
    if (!found) {
        a = b = nullptr;
        block = _GRAPHTYPE{};
        block.color = SetDefaultGraphColor(n);
    }
    if (first)
        *first = a;
    if (second)
        *second = b;
    if (flags)
        *flags = block;
    return found ? 1 : 0;
}

int GetGraphExpType(unsigned char* name, int n) {
    for (const char* prefix : {"y", "x", "r", kShadePrefix, "xt", "yt"}) {
        unsigned char candidate[12];
        GraphFunctionName(prefix, n, candidate);
        if (RecordData(candidate)) {
            std::memcpy(name, candidate, 9);
            return 1;
        }
    }
    return 0;
}

bool GetChecked(int code, int n) {
    unsigned char name[12];
    SetFunctionString(name, code, n);
    _GRAPHTYPE flags;
    // The order matters: flags has no value until ReadRecordFlags succeeds.
    return name[0] && RecordData(name) && ReadRecordFlags(name, &flags) && flags.checked;
}

uint16_t GetGraphFunctionColor(int code, int n) {
    unsigned char name[12];
    SetFunctionString(name, code, n);
    _GRAPHTYPE flags;
    if (!name[0] || !RecordData(name) || !ReadRecordFlags(name, &flags) || !IsCurrentRecordLayout(name))
        return SetDefaultGraphColor(n);
    return flags.color;
}

uint16_t SetDefaultGraphColor(int n) {
    // A negative n would give a negative remainder and an index before the table. From 1 on the
    // colours repeat every five items: 1 and 6 both take 0x633F.
    if (n <= 0)
        return 0x0000;
    static const uint16_t kColours[5] = {0x0000, 0x633F, 0xF986, 0x0660, 0xF99B};
    return kColours[n % 5];
}

// Masking the low two bits makes the settings 4 to 7 dotted and all others normal.
unsigned char GetSetupLineType() { return (GetGSETUP_FLAG(GSETUP_GRAPH_TYPE) & ~3) == 4 ? LINE_DOTTED : LINE_NORMAL; }

int TypeButtonIndex(int typeIndex) {
    static const int kButtons[13] = {0, 3, 6, 9, 1, 2, 4, 5, 7, 8, 10, 11, 12};
    // Index 1 gives 3, 4 gives 1, and anything outside 1 to 12 gives 0.
    return typeIndex >= 1 && typeIndex <= 12 ? kButtons[typeIndex] : 0;
}

// Here 0 means success and 4 failure, the opposite sense of ReadRecordFlags.
int ReadGraphFlags(const unsigned char* name, _GRAPHTYPE* flags) {
    return RecordData(name) && ReadRecordFlags(name, flags) ? 0 : 4;
}

int WriteGraphFlags(const unsigned char* name, const _GRAPHTYPE& flags) {
    if (!RecordData(name))
        return 4;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    return InterMediate_GraphFlagWrite(kRecordFolder, reinterpret_cast<const char*>(name), bytes);
}

int DeleteMCSGraphSub(int n) {
    int result = 0;
    for (const char* prefix : {"y", "x", "r", kShadePrefix})
        result = DeleteRecordForm(prefix, n);
    return result;
}

int DeleteMCSGraph(int n) {
    DeleteMCSGraphSub(n);
    DeleteRecordForm("xt", n);
    return DeleteRecordForm("yt", n);
}

void DeleteMCSGraphs(int first, int last) {
    // DeleteMCSGraph's forms in its order. A form of which the folder holds
    // no variable at all is passed over: a fresh memory holds none, and
    // each deletion would look its name up.
    const char* const forms[] = {"y", "x", "r", kShadePrefix, "xt", "yt"};
    // Filled once before the loop; deleting a form's last record on the way only costs some
    // needless lookups.
    bool present[6];
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        present[i] = BMCSSearchVal3(kRecordFolder, forms[i], nullptr, static_cast<int>(std::strlen(forms[i]))) == 0;
        any |= present[i];
    }
    if (!any)
        return;
    for (int n = first; n <= last; ++n)
        for (int i = 0; i < 6; ++i)
            if (present[i])
                DeleteRecordForm(forms[i], n);
}

// Leaves the yt record in place, so the other half of a parametric pair survives; DeleteMCSGraphYt
// mirrors this.
int DeleteMCSGraphXt(int n) {
    DeleteMCSGraphSub(n);
    return DeleteRecordForm("xt", n);
}

int DeleteMCSGraphYt(int n) {
    DeleteMCSGraphSub(n);
    return DeleteRecordForm("yt", n);
}

int DeleteMCSGraphPy(int n) { return DeleteRecordForm("py", n); }

void McsGraphColorSaveLoad(uint16_t* colours, uint16_t colour, bool save) {
    const int sheet = Sheet();
    for (int i = 0; i < 20; ++i) {
        // A sheet covers 20 items: sheet 2 runs from 41 to 60. colours needs 20 entries.
        const int n = sheet * 20 + i + 1;
        _GRAPHTYPE found;
        if (!GetMCSGraph(n, nullptr, nullptr, &found))
            continue;
        unsigned char name[12];
        SetFunctionString(name, found.type, n);
        _GRAPHTYPE flags;
        if (!name[0] || ReadGraphFlags(name, &flags))
            continue;
        // Saving leaves the entries of missing items unwritten. Entries are matched by position on
        // the current sheet, so a load must run on the sheet that was saved.
        if (save) {
            colours[i] = flags.color;
            flags.color = colour;
        } else {
            flags.color = colours[i];
        }
        WriteGraphFlags(name, flags);
    }
}

void McsGraphColorSave(uint16_t* colours, uint16_t colour) { McsGraphColorSaveLoad(colours, colour, true); }

void McsGraphColorLoad(uint16_t* colours) { McsGraphColorSaveLoad(colours, 0, false); }

// 0 stands for a missing variable, as it does in FileSize.
int FileType(const char* folder, const unsigned char* name) {
    unsigned char type = 0;
    return BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) ? 0 : type;
}

int FileSize(const char* folder, const unsigned char* name) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    return BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) ? 0 : static_cast<int>(size);
}

unsigned char* TopAddress(const char* folder, const unsigned char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    return BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) ? nullptr : data;
}
