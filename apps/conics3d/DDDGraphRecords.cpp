#include "apps/conics3d/DDDGraphRecords.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "apps/graph/GraphFunctionRecords.h"
#include "core/CalculatorCharset.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "system/Messages.h"

namespace {

const char kFolder[] = "system";

// The intermediate code of a stored user function, or null when it is
// missing or its parts do not fit its data.
unsigned char* FunctionCode(const unsigned char* name) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kFolder, name, &type, nullptr, &data, &size) || type != MCS_TYPE_FUNCTION || !data)
        return nullptr;
    uint32_t start = 0, length = 0;
    if (InterMediate_MacroObjRead(kFolder, reinterpret_cast<const char*>(name), &start, &length))
        return nullptr;
    return start < size ? data + start : nullptr;
}

bool FunctionExists(const unsigned char* name) {
    unsigned char type = 0;
    return BMCSSearchVariable(kFolder, name, &type, nullptr, nullptr, nullptr) == 0 && type == MCS_TYPE_FUNCTION;
}

void ReadFlags(const unsigned char* name, _GRAPHTYPE& g) {
    unsigned char bytes[8];
    if (InterMediate_GraphFlagRead(kFolder, reinterpret_cast<const char*>(name), bytes) == 0)
        std::memcpy(&g, bytes, 8);
}

// Records written before colours were kept carry another macro type.
bool HasColours(const unsigned char* name) {
    uint32_t type = 0;
    return FunctionExists(name) &&
           GetMacroType(kFolder, reinterpret_cast<const char*>(name), &type) == 0 && type == 4;
}

void Name(const char* prefix, int n, unsigned char* out) {
    std::memset(out, 0, 9);
    std::snprintf(reinterpret_cast<char*>(out), 9, "%s%d", prefix, n);
}

} // namespace

void zn(int n, unsigned char* name, int type) { Name(type == GRAPH_TYPE_PARAM ? "Xst" : "z", n, name); }

int DDDGetMCSGraph(int n, unsigned char*& a, unsigned char*& b, unsigned char*& c, _GRAPHTYPE& g) {
    a = b = c = nullptr;
    unsigned char name[9];
    Name("z", n, name);
    if (FunctionExists(name)) {
        a = FunctionCode(name);
        ReadFlags(name, g);
    } else {
        bool found = false;
        unsigned char** out[3] = {&a, &b, &c};
        const char* const prefixes[3] = {"Xst", "Yst", "Zst"};
        for (int i = 0; i < 3; ++i) {
            Name(prefixes[i], n, name);
            if (!FunctionExists(name))
                continue;
            *out[i] = FunctionCode(name);
            ReadFlags(name, g);
            found = true;
        }
        if (!found) {
            g.checked = 0;
            g.color = SetDefaultGraphColor(n);
            g.reserved = 0;
            return 0;
        }
        // name is now "Zst" n, the last record looked up.
    }
    if (!HasColours(name)) {
        g.color = SetDefaultGraphColor(n);
        g.reserved = 0;
    }
    return 1;
}

namespace {
const char* const kGraphForms[] = {"z", "Xst", "Yst", "Zst"};
} // namespace

int DDDDeleteMCSGraph(int n) {
    int result = 0;
    for (const char* form : kGraphForms) {
        unsigned char name[9];
        Name(form, n, name);
        result = BMCSDeleteVariable(kFolder, name);
    }
    return result;
}

void DDDDeleteMCSGraphs(int first, int last) {
    // A form of which the folder holds no variable at all is passed over:
    // a fresh memory holds none, and each deletion would look its name up.
    bool present[4];
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        present[i] = BMCSSearchVal3(kFolder, kGraphForms[i], nullptr, static_cast<int>(std::strlen(kGraphForms[i]))) == 0;
        any |= present[i];
    }
    if (!any)
        return;
    for (int n = first; n <= last; ++n)
        for (int i = 0; i < 4; ++i)
            if (present[i]) {
                unsigned char name[9];
                Name(kGraphForms[i], n, name);
                BMCSDeleteVariable(kFolder, name);
            }
}

void SetSheetName(int n, unsigned char* name) {
    std::memset(name, 0, 16);
    const char* word = GetLang(774);
    char number[12];
    std::snprintf(number, sizeof number, "%d", n);
    const size_t digits = std::strlen(number);
    // The word is cut so that the number still fits in 15 bytes, and never
    // between the two bytes of a character.
    const size_t room = digits < 15 ? 15 - digits : 0;
    size_t used = 0;
    for (const char* p = word ? word : ""; *p;) {
        const size_t step = IsLeadByte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
        if (used + step > room)
            break;
        std::memcpy(name + used, p, step);
        used += step;
        p += step;
    }
    std::memcpy(name + used, number, digits < 15 - used ? digits : 15 - used);
}
