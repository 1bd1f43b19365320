/*
 * Packs the graph settings and the function records into one variable, a graph memory, and puts
 * them back from it. The variable has a fixed header followed by the records, function by
 * function, main form before "yt". No record offsets are stored, so StoGMEM and RclGMEM must walk
 * the records in the same order and add up the sizes from the header. RclGMEM and IsRclGMEM read a
 * memory through GmLoad, which checks its sizes first. The two commands at the end add the name
 * dialog and the error window.
 */
#include "apps/graph-app/GraphMemory.h"

#include <cstring>
#include <string>
#include <vector>

#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "system/SystemReals.h"

namespace {

constexpr char kGmRecordFolder[] = "system";
// These are byte offsets that fit together: five names of 16 bytes fill 0 to 79, five reals of 12
// bytes run from 212 to 271, and four flags of 4 bytes from 272 to 287, right before the entries
// at 288. Changing one shifts the others and makes stored memories unreadable.
constexpr uint32_t kGmSheets = 80;
constexpr uint32_t kGmView = 80;
constexpr uint32_t kGmReals = 212;
constexpr uint32_t kGmFlags = 272;
constexpr uint32_t kGmEntries = 288;
// One byte for the form code, four for the main record's size and four for the "yt" size. The
// entry of function 2 therefore starts at 288 + 9 = 297.
constexpr uint32_t kGmEntrySize = 9;
constexpr uint32_t kGmDirectoryEntry = 20;
constexpr int kGmMacroTypeOffset = 8;

// Prefixes of the main forms by their code (1-5), and the order in which a
// function's main record is looked for.
const char* const kGmFormPrefix[6] = {nullptr, "y", "x", "r", "xt", "\xED\xB9"};
// Shade (5) is tried before "xt" (4). The first form found is the one that is stored.
const int kGmSearchOrder[5] = {1, 2, 3, 5, 4};

// The five reals after the view window: table start, end and step, then
// the x and y zoom factors.
const char kGmRealNames[5][3] = {
    {'\xE4', '\x2C', 0}, {'\xE4', '\x2D', 0}, {'\xE4', '\x2E', 0}, {'\xE4', '\x24', 0}, {'\xE4', '\x25', 0},
};

// Cuts the name to eight characters and keeps the ninth byte zero; a null name becomes an empty
// one.
void GmName(const char* in, char* out) {
    std::memset(out, 0, 9);
    if (in)
        std::strncpy(out, in, 8);
}

// A stored function record's data, copied.
bool GmRecord(const char* prefix, int n, std::vector<unsigned char>* out) {
    unsigned char name[12];
    GraphFunctionName(prefix, n, name);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kGmRecordFolder, name, &type, nullptr, &data, &size) || type != MCS_TYPE_FUNCTION || !data)
        return false;
    // The bytes are copied so that they outlive the record: GmSaved needs them after
    // DeleteMCSGraph has run. A null out only asks whether the record exists.
    if (out)
        out->assign(data, data + size);
    return true;
}

uint32_t GmRecordSize(const char* prefix, int n) {
    unsigned char name[12];
    GraphFunctionName(prefix, n, name);
    unsigned char type = 0;
    uint32_t size = 0;
    if (BMCSSearchVariable(kGmRecordFolder, name, &type, nullptr, nullptr, &size) || type != MCS_TYPE_FUNCTION)
        return 0;
    return size;
}

// Copied bytewise because the sizes are not aligned; the first one lies at offset 289.
void PutU32(std::vector<unsigned char>& v, uint32_t at, uint32_t value) { std::memcpy(&v[at], &value, 4); }
uint32_t GetU32(const unsigned char* p) {
    uint32_t value = 0;
    std::memcpy(&value, p, 4);
    return value;
}
int32_t GetI32(const unsigned char* p) {
    int32_t value = 0;
    std::memcpy(&value, p, 4);
    return value;
}

// Turns a storage error into the number that the commands show. 47 and 64 are also what StoGMEM
// answers for a locked memory and for one in use.
int GmCreateError(int mcsError) {
    if (mcsError == 50 || mcsError == 53)
        return 47;
    if (mcsError == 52)
        return 64;
    return 4;
}

// A graph memory's bytes, copied out, after the checks that every stated
// size fits: the entries' forms and record sizes (the records are created
// as they are, so each must at least hold a record header and flags).
struct GmImage {
    std::vector<unsigned char> bytes;
    // n counts from 1. Entries may be read only after GmLoad has made sure that the bytes cover
    // the header.
    const unsigned char* Entry(int n) const { return bytes.data() + kGmEntries + kGmEntrySize * (n - 1); }
    int Form(int n) const { return Entry(n)[0]; }
    uint32_t MainSize(int n) const { return GetU32(Entry(n) + 1); }
    uint32_t YtSize(int n) const { return GetU32(Entry(n) + 5); }
};

// 0 stands for no record; otherwise 20 and 24 pass, while 16 and 22 do not.
bool GmRecordSizeValid(uint32_t size) { return size == 0 || (size >= 20 && size % 4 == 0); }

int GmLoad(const char* folder, const char* name, GmImage* image) {
    char f[9], v[9];
    GmName(folder, f);
    GmName(name, v);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(f, v, &type, nullptr, &data, &size) || type != kGraphMemoryType || !data)
        return 32;
    if (size < kGraphMemoryHeaderSize)
        return 32;
    image->bytes.assign(data, data + size);
    // Summed in 64 bits, so that large stated sizes cannot wrap round to a small total and pass
    // the check.
    uint64_t total = kGraphMemoryHeaderSize;
    for (int n = 1; n <= kGraphMemoryFunctions; ++n) {
        const int form = image->Form(n);
        const uint32_t mainSize = image->MainSize(n), ytSize = image->YtSize(n);
        if (form > 5 || (form == 0 && mainSize != 0) || !GmRecordSizeValid(mainSize) || !GmRecordSizeValid(ytSize))
            return 32;
        total += static_cast<uint64_t>(mainSize) + ytSize;
    }
    // Bytes left over after the last record are allowed, since StoGMEM can leave unused zeros
    // there.
    return total <= size ? 0 : 32;
}

// Creates record prefix n from bytes: 0 or the main-memory error.
int GmCreate(const char* prefix, int n, const unsigned char* bytes, uint32_t size) {
    unsigned char name[12];
    GraphFunctionName(prefix, n, name);
    return BMCSCreateVariable(kGmRecordFolder, name, MCS_TYPE_FUNCTION, size, bytes);
}

// Function n's records as they stand, to put back after a failed create.
struct GmSaved {
    std::vector<std::pair<std::string, std::vector<unsigned char>>> records;
    // Must run before the function's records are deleted; afterwards there is nothing left to
    // copy.
    void Take(int n) {
        for (const char* prefix : {"y", "x", "r", "\xED\xB9", "xt", "yt"}) {
            std::vector<unsigned char> data;
            if (GmRecord(prefix, n, &data))
                records.emplace_back(prefix, std::move(data));
        }
    }
    void PutBack(int n) const {
        for (const auto& [prefix, data] : records)
            GmCreate(prefix.c_str(), n, data.data(), static_cast<uint32_t>(data.size()));
    }
};

} // namespace

int StoGMEM(const char* folder, const char* name) {
    // Every existing record counts towards the size; the part not written
    // stays zero.
    uint64_t size = kGraphMemoryHeaderSize;
    for (int n = 1; n <= kGraphMemoryFunctions; ++n)
        for (const char* prefix : {"y", "x", "r", "xt", "yt", "\xED\xB9"})
            size += GmRecordSize(prefix, n);
    // Keeps the size within 32 bits, which the casts further down depend on.
    if (size > 0xFFFFFFF0u)
        return 4;
    std::vector<unsigned char> image(static_cast<size_t>(size), 0);

    for (int k = 0; k < 5; ++k) {
        char element[kSheetNameSize] = {}, standard[kSheetNameSize] = {};
        GetSheetNameElement("Sheet", k, element);
        DefaultSheetName(k + 1, standard);
        // A standard name is stored as empty, and recall fills in the standard name again. The
        // element index starts at 0, the number for the standard name at 1.
        if (std::strcmp(element, standard) == 0)
            element[0] = 0;
        std::memcpy(&image[kGmSheets * 0 + 16 * k], element, kSheetNameSize);
    }
    _ViewWindow w{};
    LoadVWin(w);
    std::memcpy(&image[kGmView], &w, sizeof w);
    for (int i = 0; i < 5; ++i) {
        obcd v{};
        ReadSystemRealData(kGmRealNames[i], &v);
        std::memcpy(&image[kGmReals + 12 * i], &v, 12);
    }
    PutU32(image, kGmFlags, static_cast<uint32_t>(Sheet()));
    PutU32(image, kGmFlags + 4, static_cast<uint32_t>(IsXLog()));
    PutU32(image, kGmFlags + 8, static_cast<uint32_t>(IsYLog()));
    PutU32(image, kGmFlags + 12, static_cast<uint32_t>(IsUndefined()));

    uint32_t at = kGraphMemoryHeaderSize;
    for (int n = 1; n <= kGraphMemoryFunctions; ++n) {
        unsigned char* entry = &image[kGmEntries + kGmEntrySize * (n - 1)];
        std::vector<unsigned char> record;
        // Only one main form per function goes in. If both "y" (40 bytes) and "x" (60 bytes)
        // exist, 100 bytes are reserved, "y" is written and "x" is left out.
        for (int form : kGmSearchOrder)
            if (GmRecord(kGmFormPrefix[form], n, &record)) {
                entry[0] = static_cast<unsigned char>(form);
                const auto bytes = static_cast<uint32_t>(record.size());
                std::memcpy(entry + 1, &bytes, 4);
                std::memcpy(&image[at], record.data(), record.size());
                at += bytes;
                break;
            }
        // Looked up separately, whichever main form was found, and placed directly after it.
        if (GmRecord("yt", n, &record)) {
            const auto bytes = static_cast<uint32_t>(record.size());
            std::memcpy(entry + 5, &bytes, 4);
            std::memcpy(&image[at], record.data(), record.size());
            at += bytes;
        }
    }
    char f[9], v[9];
    GmName(folder, f);
    GmName(name, v);
    MCSDirEntry* entry = nullptr;
    unsigned char type = 0;
    uint32_t oldSize = 0;
    if (BMCSSearchVariable(f, v, &type, &entry, nullptr, &oldSize) == 0 && entry && type == kGraphMemoryType) {
        // A graph memory keeps its type: it is resized and overwritten.
        if (entry->attr & MCS_ATTR_LOCKED)
            return 47;
        if (entry->attr & (MCS_ATTR_IN_USE | MCS_ATTR_USED))
            return 64;
        const auto newSize = static_cast<uint32_t>(image.size());
        int error = 0;
        // Where the bytes are inserted or removed does not matter, as the whole content is
        // overwritten next. Going from 500 to 620 bytes inserts 120.
        if (newSize > oldSize)
            error = BMCSInsertArea(f, v, 0, newSize - oldSize, 0);
        else if (newSize < oldSize)
            error = BMCSDeleteData(f, v, 0, oldSize - newSize);
        if (error)
            return GmCreateError(error);
        unsigned char* data = nullptr;
        uint32_t size = 0;
        // The data is looked up again after the resize, and its size must match exactly before
        // anything is copied over it.
        if (BMCSSearchVariable(f, v, nullptr, nullptr, &data, &size) != 0 || !data || size != newSize)
            return 4;
        std::memcpy(data, image.data(), newSize);
        return 0;
    }
    if (const int error = BMCSCreateVariable(f, v, kGraphMemoryType, static_cast<uint32_t>(image.size()), image.data()))
        return GmCreateError(error);
    return 0;
}

bool IsRclGMEM(const char* folder, const char* name) {
    GmImage image;
    if (GmLoad(folder, name, &image) != 0)
        return false;
    uint64_t needed = 0;
    int mains = 0;
    for (int n = 1; n <= kGraphMemoryFunctions; ++n) {
        // Each record costs its size plus 20 bytes for its directory entry: a main record of 40
        // and a "yt" of 36 need 60 + 56 = 116.
        for (uint32_t size : {image.MainSize(n), image.YtSize(n)})
            if (size)
                needed += size + kGmDirectoryEntry;
        if (image.MainSize(n))
            ++mains;
    }
    // Records of an older layout grow by their flag block when recalled.
    const uint32_t firstType = image.bytes.size() >= kGraphMemoryHeaderSize + kGmMacroTypeOffset + 4
                                   ? GetU32(&image.bytes[kGraphMemoryHeaderSize + kGmMacroTypeOffset])
                                   : 4;
    if (firstType != 4)
        needed += 4ull * mains;
    uint64_t released = 0;
    for (int n = 1; n <= kGraphMemoryFunctions; ++n) {
        uint32_t size = 0;
        for (const char* prefix : {"y", "x", "r", "\xED\xB9"})
            if ((size = GmRecordSize(prefix, n)) != 0)
                break;
        // A function with several forms is counted by the first one found, and "xt" and "yt" count
        // only if there is no other form. That keeps the estimate of released space on the low
        // side.
        if (size) {
            released += size + kGmDirectoryEntry;
            continue;
        }
        for (const char* prefix : {"xt", "yt"})
            if ((size = GmRecordSize(prefix, n)) != 0)
                released += size + kGmDirectoryEntry;
    }
    return MCSGetFreeTopAddress(nullptr) + released >= needed;
}

int RclGMEM(const char* folder, const char* name) {
    GmImage image;
    // The memory is loaded and checked before any setting is touched, so a bad one changes
    // nothing.
    if (const int error = GmLoad(folder, name, &image))
        return error;
    const unsigned char* b = image.bytes.data();
    for (int k = 0; k < 5; ++k) {
        // The extra byte ends the name even if it fills all its stored bytes.
        char element[kSheetNameSize + 1] = {};
        std::memcpy(element, b + 16 * k, kSheetNameSize);
        if (element[0] == 0)
            DefaultSheetName(k + 1, element);
        SetSheetNameElement("Sheet", k, element);
    }
    _ViewWindow w{};
    std::memcpy(&w, b + kGmView, sizeof w);
    StoreVWin(w);
    for (int i = 0; i < 5; ++i) {
        obcd v{};
        std::memcpy(&v, b + kGmReals + 12 * i, 12);
        // A real that cannot be written is created instead.
        if (WriteSystemRealData(kGmRealNames[i], &v) != 0)
            CreateSystemReal(kGmRealNames[i], &v);
    }
    const int sheet = GetI32(b + kGmFlags);
    // A stored sheet outside 0 to 4 falls back to the first sheet.
    Sheet(sheet >= 0 && sheet <= 4 ? sheet : 0);
    SetXLog(GetI32(b + kGmFlags + 4) != 0);
    SetYLog(GetI32(b + kGmFlags + 8) != 0);
    SetUndefined(GetI32(b + kGmFlags + 12) != 0);

    uint32_t at = kGraphMemoryHeaderSize;
    for (int n = 1; n <= kGraphMemoryFunctions; ++n) {
        // A break stops between two functions: the settings and the functions recalled so far
        // stay, the rest keep their old records.
        if (BreakCheck())
            return 1;
        GmSaved saved;
        saved.Take(n);
        DeleteMCSGraph(n);
        const int form = image.Form(n);
        const uint32_t mainSize = image.MainSize(n), ytSize = image.YtSize(n);
        int failed = 0;
        // Form 0 comes with size 0, as GmLoad has checked, so skipping it leaves the read position
        // in step with the stored records.
        if (mainSize != 0 && form >= 1 && form <= 5) {
            failed = GmCreate(kGmFormPrefix[form], n, b + at, mainSize);
            at += mainSize;
        }
        if (!failed && ytSize != 0) {
            failed = GmCreate("yt", n, b + at, ytSize);
            at += ytSize;
        }
        // The delete removes a main record that was created before its "yt" failed, so that it
        // does not mix with the old records. Functions before n stay recalled.
        if (failed) {
            // A function is never lost to a failed create: what it had
            // comes back.
            DeleteMCSGraph(n);
            saved.PutBack(n);
            return 4;
        }
    }
    return 0;
}

int SaveGraphMemoryCommand() {
    unsigned char folder[9] = {}, name[9] = {};
    // Leaving the dialog without 1002 ends the command with 1003 and shows no error.
    if (RunStoreDialog(GetLangText(2589), folder, name, kGraphMemoryType, 0, false) != 1002)
        return 1003;
    const int error = StoGMEM(reinterpret_cast<const char*>(folder), reinterpret_cast<const char*>(name));
    if (error)
        ErrWin(error, 0);
    return error;
}

int OpenGraphMemoryCommand() {
    unsigned char folder[9] = {}, name[9] = {};
    if (RunStoreDialog(GetLangText(2588), folder, name, kGraphMemoryType, 1, false) != 1002)
        return 1003;
    const char* f = reinterpret_cast<const char*>(folder);
    const char* n = reinterpret_cast<const char*>(name);
    int error = 0;
    {
        // IsRclGMEM answers false both for a bad memory and for lack of room, so this load comes
        // first to tell 32 from 4. The block frees the copy before RclGMEM makes its own.
        GmImage image;
        error = GmLoad(f, n, &image);
    }
    if (!error && !IsRclGMEM(f, n))
        error = 4;
    if (!error)
        error = RclGMEM(f, n);
    if (error)
        ErrWin(error, 0);
    return error;
}
