/*
 * Makes, fills and removes the lists a calculation works on, and keeps in made a record of folder
 * and name for each list that is the wizard's own. A name is first chosen with FreeName or
 * FreeCellList, then Create makes the list and records it through Adopt, and the element functions
 * fill or read it. DeleteAll, also run by the destructor, removes just what the record holds.
 */
#include "apps/statwizard/SWWorkLists.h"

#include <cstdio>
#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/obcd.h"

namespace {

constexpr int kRealElement = 1;
constexpr uint32_t kRealSize = 12;
constexpr int kInvalidDataType = 32;

// 9-byte buffers, as the list functions want them.
struct Names {
    Names(const char* f, const char* n) {
        // At most 8 characters are copied into a zeroed 9-byte buffer, so the last byte stays as
        // terminator and longer names are cut.
        std::strncpy(folder, f ? f : "", 8);
        std::strncpy(name, n ? n : "", 8);
    }
    char folder[9] = {};
    char name[9] = {};
};

} // namespace

bool VariableExists(const char* folder, const char* name) {
    Names n(folder, name);
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    return BMCSSearchVariable(n.folder, n.name, &type, &entry, &data, &size) == 0;
}

int GetListSize(const char* folder, const char* name) {
    Names n(folder, name);
    uint32_t size = 0, count = 0;
    unsigned char* data = nullptr;
    MCSDirEntry* entry = nullptr;
    // A failed lookup counts as an empty list, so callers cannot tell the two apart by the size.
    if (ClibGetListInfo(n.folder, n.name, &size, &data, &entry, &count) != 0) return 0;
    return static_cast<int>(count);
}

int AddOBCDToList(const obcd& value, const char* folder, const char* name, int index) {
    Names n(folder, name);
    return ClibSetListData(n.folder, n.name, kRealSize, static_cast<uint32_t>(index), kRealElement, &value);
}

int AddIntToList(int value, const char* folder, const char* name, int index) {
    obcd v{};
    Cal_longto_OBC(value, &v);
    return AddOBCDToList(v, folder, name, index);
}

int ConvertListEntryToOBCD(const char* folder, const char* name, int index, obcd* out) {
    Names n(folder, name);
    const uint16_t e = KernelListReal(CalListRef{n.folder, n.name}, static_cast<uint32_t>(index), out);
    if (e == 0) return 0;
    return e == KERR_WRONG_TYPE ? kInvalidDataType : e;
}

std::string SWWorkLists::FreeName(const char* folder, const std::string& base) const {
    auto ours = [&](const std::string& name) {
        for (const auto& [f, n] : made)
            if (f == folder && n == name) return true;
        return false;
    };
    if (ours(base) || !VariableExists(folder, base.c_str())) return base;
    for (char digit = '1'; digit <= '9'; ++digit) {
        const std::string name = base + digit;
        // A name over 8 characters would be cut by Names and hit another variable. So a taken
        // "factor" gives "factor1", while a taken 8-character base yields "".
        if (name.size() <= 8 && (ours(name) || !VariableExists(folder, name.c_str()))) return name;
    }
    return "";
}

int SWWorkLists::Create(const char* folder, const std::string& name, int count) {
    Names n(folder, name.c_str());
    if (BMCSSearchFolder(n.folder, nullptr, nullptr) != 0 && BMCSCreateFolder(n.folder, nullptr) != 0) return 4;
    // Deletes whatever has this name without asking whose it is, so the name must come from
    // FreeName or FreeCellList.
    BMCSDeleteVariable(n.folder, n.name);
    if (int e = ClibCreateList(n.folder, n.name, kRealSize, static_cast<uint32_t>(count), kRealElement)) return e;
    // Noted after the creation succeeded, so a failed list never enters the record.
    Adopt(folder, name);
    return 0;
}

void SWWorkLists::Adopt(const char* folder, const std::string& name) {
    for (const auto& [f, n] : made)
        if (f == folder && n == name) return;
    made.emplace_back(folder, name);
}

void SWWorkLists::DeleteAll() {
    for (const auto& [f, n] : made) {
        Names names(f.c_str(), n.c_str());
        BMCSDeleteVariable(names.folder, names.name);
    }
    made.clear();
}

std::string GetCellListName(int n) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "cells%02d", n);
    return text;
}

int SWWorkLists::FreeCellList(const char* folder, int start) const {
    // When the user owns cells07, FreeName offers "cells071"; that differs from the plain name, so
    // the search moves on to 8.
    for (int n = start; n < 100; ++n)
        if (FreeName(folder, GetCellListName(n)) == GetCellListName(n)) return n;
    return -1;
}
