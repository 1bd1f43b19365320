// Interpreting the registry files: initialising, measuring and marking the
// variables that the definition lines name.
#include <cstdint>
#include <cstring>
#include <vector>

#include "apps/shared/registry/Registry.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "core/storage/ClibFolders.h"

namespace {

constexpr unsigned char kRegistryType = 85;
constexpr int kWordMax = 255;  // a special entry's word holds up to 254 bytes

// The file initialisers in the order they are offered a file entry.
const int kFileOrder[] = {kRegistryGroupSetup, kRegistryGroupStat,  kRegistryGroupGraph,
                          kRegistryGroupRuncas, kRegistryGroupSolve, kRegistryGroupCalc};

// Only initialising needs the group's handlers. Measuring and marking go straight to "system", so
// they also work for a line whose group is unknown.
void codeEntry(int operation, const RegistryGroupHandlers* h, unsigned short code, unsigned* size) {
    unsigned char name[3];
    RegistryCodeName(code, name);
    switch (operation) {
    case kRegistryInitialize:
        if (h && h->initCode)
            h->initCode(code, name);
        break;
    case kRegistrySize:
        if (size)
            *size += Registry::SizeCode(code);
        break;
    case kRegistryLink:
        RegistryMark("system", name);
        break;
    default:
        break;
    }
}

void fileEntry(int operation, const unsigned char* folder, const unsigned char* name, unsigned* size) {
    switch (operation) {
    case kRegistryInitialize: {
        // The first group that answers 1 owns the entry and ends the search.
        for (const int g : kFileOrder) {
            const RegistryGroupHandlers* h = RegistryHandlersOf(g);
            if (h && h->initFile && h->initFile(folder, name) == 1)
                return;
        }
        // No group claimed the variable, so resetting it means deleting it.
        RegistryDelete(reinterpret_cast<const char*>(folder), name);
        break;
    }
    case kRegistrySize:
        if (size)
            *size += Registry::SizeFile(folder, name);
        break;
    case kRegistryLink:
        RegistryMark(reinterpret_cast<const char*>(folder), name);
        break;
    default:
        break;
    }
}

void specialEntry(int operation, const RegistryGroupHandlers* h, const unsigned char* item,
                  const unsigned char* word, unsigned* size) {
    // A special word has meaning only to its group's handler, so without handlers it is passed
    // over and the scan goes on.
    if (!h)
        return;
    switch (operation) {
    case kRegistryInitialize:
        if (h->initSpecial)
            h->initSpecial(item, word);
        break;
    case kRegistrySize:
        if (size && h->sizeSpecial)
            *size += h->sizeSpecial(item, word);
        break;
    case kRegistryLink:
        if (h->linkSpecial)
            h->linkSpecial(item, word);
        break;
    default:
        break;
    }
}

// After an entry: "," goes on, the end finishes, anything else stops.
int follow(const unsigned char*& p) {
    if (*p == ',') {
        ++p;
        return 1;
    }
    // A comma at the very end is accepted: the cursor then stands on the NUL and the loop in
    // AnalizeType finishes with true.
    return *p == 0 ? 0 : -1;
}

} // namespace

int Registry::GetGroup(const unsigned char* name) {
    static const struct {
        const char* name;
        int group;
    } kGroups[] = {{"Graph", kRegistryGroupGraph},   {"Stat", kRegistryGroupStat}, {"Runcas", kRegistryGroupRuncas},
                   {"Solve", kRegistryGroupSolve},   {"Calc", kRegistryGroupCalc}, {"Setup", kRegistryGroupSetup}};
    for (const auto& g : kGroups)
        if (RegistryNameEquals(name, g.name))
            return g.group;
    // RegistryHandlersOf answers null for this number, so codes and special words of such a line
    // have no handler.
    return kRegistryGroupNone;
}

// Entries are carried out as they are met, from left to right. A false result therefore means that
// the text broke off at a malformed entry, with those before it already done.
bool Registry::AnalizeType(int operation, int groupNumber, const unsigned char* itemName, const unsigned char* text,
                           unsigned* size) {
    const RegistryGroupHandlers* h = RegistryHandlersOf(groupNumber);
    const bool setupItem = RegistryNameEquals(itemName, "Setup");
    const unsigned char* p = text;
    if (!p)
        return true;
    while (*p) {
        if (*p == '"') {
            ++p;
            unsigned char folder[kNameMax + 1], name[kNameMax + 1];
            if (!GetStringCode(&p, folder, name))
                return false;
            // The entry is parsed in any case, so that the cursor gets past it and bad syntax is
            // still noticed.
            if (setupItem)
                fileEntry(operation, folder, name, size);
        } else if (*p == '(') {
            ++p;
            unsigned char word[kWordMax];
            if (!GetTokubetuCode(&p, word, kWordMax))
                return false;
            specialEntry(operation, h, itemName, word, size);
        } else {
            unsigned short first = 0;
            int after = GetICode(&first, &p, false);
            if (after == 1) {
                unsigned short last = 0;
                // A range with nothing after "~" is malformed.
                if (!*p)
                    return false;
                after = GetICode(&last, &p, false);
                // Answers 4 and 5 mean that a quote or "(" stands where the upper code should be.
                if (after > 3)
                    return false;
                // The counter is wider than a code, so a range up to 0xFFFF still ends. A range
                // whose last code is below its first does nothing.
                for (unsigned code = first; code <= last; ++code)
                    codeEntry(operation, h, static_cast<unsigned short>(code), size);
            } else {
                codeEntry(operation, h, first, size);
            }
            // GetICode has already skipped the comma, so follow must not look for another one.
            if (after == 0)
                continue;
            if (after == 2)
                break;
            return false;
        }
        const int next = follow(p);
        if (next < 0)
            return false;
        if (next == 0)
            break;
    }
    return true;
}

bool Registry::InitType(int groupNumber, const unsigned char* itemName, const unsigned char* text) {
    return AnalizeType(kRegistryInitialize, groupNumber, itemName, text, nullptr);
}

bool Registry::InitType(const unsigned char* groupName, const unsigned char* itemName, const unsigned char* text) {
    return InitType(GetGroup(groupName), itemName, text);
}

bool Registry::LineInitialize(const unsigned char* line) {
    // The fields passed on belong to this object and last until its next AnalizeLine.
    AnalizeLine(line);
    return InitType(group, item, content);
}

unsigned Registry::SizeType(int groupNumber, const unsigned char* itemName, const unsigned char* text) {
    unsigned size = 0;
    // The result is ignored, so malformed text gives the sum of the entries before the break.
    AnalizeType(kRegistrySize, groupNumber, itemName, text, &size);
    return size;
}

unsigned Registry::SizeType(const unsigned char* groupName, const unsigned char* itemName,
                            const unsigned char* text) {
    return SizeType(GetGroup(groupName), itemName, text);
}

unsigned Registry::LineSize(const unsigned char* line) {
    AnalizeLine(line);
    return SizeType(group, item, content);
}

unsigned Registry::SizeCode(unsigned short code) {
    unsigned char name[3];
    RegistryCodeName(code, name);
    return RegistryVariableSize("system", name);
}

unsigned Registry::SizeFile(const void* folder, const void* name) {
    return RegistryVariableSize(static_cast<const char*>(folder), name);
}

// Runs one operation over the definitions in the "LINK" section of each registry file. A null
// wanted takes them all, otherwise only lines with that item. The object's file name and fields
// are overwritten on the way.
int Registry::walk(int operation, const unsigned char* wanted, unsigned* size) {
    const int count = ClibGetTypeCount(kRegistryFileFolder, kRegistryType);
    // At the limit nothing is done, and the count itself tells the caller so.
    if (count >= kFileLimit)
        return count;
    // Each slot has nine bytes, a name of up to eight and its NUL, so the list takes 300 * 9 =
    // 2700 bytes.
    std::vector<unsigned char> names(static_cast<size_t>(kFileLimit) * 9, 0);
    const int listed = ClibGetTypeValList(kRegistryFileFolder, kRegistryType, names.data());
    const int files = listed < kFileLimit ? listed : kFileLimit;
    if (operation == kRegistryInitialize) {
        // The set-up flags must exist before the other groups initialise.
        for (int i = 1; i < files; ++i) {
            unsigned char* slot = &names[static_cast<size_t>(i) * 9];
            if (RegistryNameEquals(slot, "Setup")) {
                // The set-up file trades places with the first one. The search starts at slot 1
                // because in slot 0 it would already be first.
                unsigned char swap[9];
                std::memcpy(swap, slot, 9);
                std::memcpy(slot, names.data(), 9);
                std::memcpy(names.data(), swap, 9);
                break;
            }
        }
    }
    for (int i = 0; i < files; ++i) {
        unsigned char name[kNameMax + 1] = {};
        // Only eight bytes are copied, so the ninth stays NUL whatever the slot holds.
        std::memcpy(name, &names[static_cast<size_t>(i) * 9], kNameMax);
        if (!SetFileName(name))
            continue;
        uint32_t at = 0;
        // With no complete section n is 0 and the line loop does not run.
        const int n = GetItemNumName(reinterpret_cast<const unsigned char*>("LINK"), &at);
        // The lines are read one after another from the block's start: the
        // k-th line's own search from the file's top (GetLineLink) made a
        // file's walk quadratic, a few million instructions of every new
        // document. While the entries' work leaves the file as it was, the
        // next line is where the last one ended; otherwise it is looked up
        // afresh as before.
        const unsigned char* data = nullptr;
        uint32_t length = 0;
        // A copy is needed because an entry's handler may rewrite or move the file while its lines
        // are being walked.
        std::vector<unsigned char> before;
        if (fileData(&data, &length))
            before.assign(data, data + length);
        unsigned char nameBefore[kNameMax + 1];
        std::memcpy(nameBefore, FileName(), sizeof nameBefore);
        bool unchanged = !before.empty();
        // Line n is "</LINK>" itself, so the loop stops before it.
        for (int k = 1; k < n; ++k) {
            unsigned char line[kLineMax];
            // Once false this stays false: GetLineLink does not advance at, so the offset could
            // not be used again even if the old bytes came back. The lookup also renews data,
            // since the file may have moved with its contents unchanged.
            unchanged = unchanged && std::memcmp(nameBefore, FileName(), sizeof nameBefore) == 0 &&
                        fileData(&data, &length) && length == before.size() &&
                        std::memcmp(data, before.data(), length) == 0;
            if (unchanged) {
                at = GetLine(line, kLineMax, data, at, length);
                if (line[0] == 0xFF)
                    break;
            } else if (!GetLineLink(line, kLineMax, k)) {
                break;
            }
            AnalizeLine(line);
            // An empty group is what padding and pure comment lines leave behind.
            if (!group[0] || (wanted && !RegistryNameEquals(item, reinterpret_cast<const char*>(wanted))))
                continue;
            // A malformed definition does not stop the walk; the next line is still taken.
            AnalizeType(operation, GetGroup(group), item, content, size);
        }
    }
    return files;
}

int Registry::Initialize(const unsigned char* wanted) { return walk(kRegistryInitialize, wanted, nullptr); }

unsigned Registry::GetDataSize(const unsigned char* wanted) {
    unsigned size = 0;
    // With 300 files or more nothing reliable was summed, so the answer is 0.
    if (walk(kRegistrySize, wanted, &size) >= kFileLimit)
        return 0;
    return size;
}

// At the file limit this still answers the count, although nothing was marked.
int Registry::Link(const unsigned char* wanted) { return walk(kRegistryLink, wanted, nullptr); }
