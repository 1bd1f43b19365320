// The import of an exported-data file into a fresh main memory and flash
// image (`DataImport::IseZetFile`, `DataImport::ImportFile`): whatever the
// file says, nothing outside the target folder changes, no variable of a
// type that no export writes lands, and the staging name never stays.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "apps/storage/DataImport.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "core/storage/cFile.h"

namespace {

namespace fs = std::filesystem;

// Names the main memory folder that receives an import of any non-zero type but 1; type 1 goes to
// the flash folder below.
const char kVariables[] = "work";
const char kDocuments[] = "work.ZET";

const std::string& flashFolder() {
    static const std::string flash = fuzz::makeFlashDrive("-item-import");
    return flash;
}

// Stops at the first 0 or after n bytes, so a name that fills its field with no terminator is
// still read whole and never past it.
std::string field(const unsigned char* bytes, size_t n) {
    size_t k = 0;
    while (k < n && bytes[k]) ++k;
    return std::string(reinterpret_cast<const char*>(bytes), k);
}

// Every variable of main memory: folder and name to type and data, read
// from each folder's directory.
using Variables = std::map<std::string, std::string>;
Variables variables() {
    Variables all;
    MCSFolderRecord* folder = nullptr;
    for (int n = 0; n < 256 && GetFolderManagementAdr(n, &folder) == 0 && folder; ++n) {
        const std::string name = field(folder->name, sizeof folder->name);
        // An unnamed folder record is skipped rather than ending the walk, as later numbers may
        // still hold folders.
        if (name.empty()) continue;
        // The folder gets an entry of its own with an empty value, so losing or adding an empty
        // folder also shows up in the comparison.
        all[name + "/"] = "";
        MCSDirEntry* entry = nullptr;
        if (folder->count == 0 || BMCSSearchVal3(name.c_str(), "", &entry, 0) != 0) continue;
        for (int i = 0; i < folder->count; ++i, ++entry) {
            const std::string item = field(entry->name, sizeof entry->name);
            unsigned char* data = nullptr;
            uint32_t size = 0;
            unsigned char found = 0;
            if (BMCSSearchVariable(name.c_str(), item.c_str(), &found, nullptr, &data, &size) != 0) continue;
            // The type byte goes in front of the data, so a changed type alone makes the values
            // differ: type 10 with 4 data bytes gives a string of 5.
            all[name + "/" + item] =
                std::string(1, static_cast<char>(found)) + std::string(reinterpret_cast<const char*>(data), size);
        }
    }
    return all;
}

bool exportable(unsigned char type) {
    switch (type) {
    case 1: case 2: case 5: case 6: case 10: case 12: case 18:
    case 71: case 72: case 77: case 78: case 80: case 84: return true;
    default: return false;
    }
}

// The compare is clamped to the length of s, so a string shorter than the prefix is simply no
// match: "work" does not start with "work/".
bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& flash = flashFolder();
    fuzz::freshFlashImage();
    {
        std::ofstream f(flash + "/in.xqd", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Both snapshots must precede the import, since every later check is a difference against
    // them.
    const Variables before = variables();
    const auto documentsBefore = fuzz::flashEntries();

    DataImport import;
    int error = 0;
    const int type = import.IseZetFile("\\\\fls0\\in.xqd", nullptr, &error);
    // Type 0 means refusal and must carry an error code. The checks below run either way, and
    // ImportFile's result is not consulted, so an import that fails halfway is held to the same
    // rules.
    if (type == 0) {
        if (error == 0) std::abort();
    } else {
        import.ImportFile(type == 1 ? kDocuments : kVariables, "\\\\fls0\\in.xqd", nullptr, type);
    }

    const Variables after = variables();
    // Entries already in the target folder are compared too: an import may add to it but not
    // replace or remove anything.
    for (const auto& [key, value] : before) {
        const auto it = after.find(key);
        if (it == after.end() || it->second != value) std::abort();
    }
    for (const auto& [key, value] : after) {
        if (before.count(key)) continue;
        if (!startsWith(key, std::string(kVariables) + "/")) std::abort();
        if (key.find("\x01") != std::string::npos) std::abort();
        // Only a folder's own entry has an empty value; a variable without data still holds its
        // type byte and is checked.
        if (!value.empty() && !exportable(static_cast<unsigned char>(value[0]))) std::abort();
    }
    const auto documentsAfter = fuzz::flashEntries();
    for (const auto& [key, value] : documentsBefore) {
        const auto it = documentsAfter.find(key);
        if (it == documentsAfter.end() || it->second != value) std::abort();
    }
    // New entries may be the target folder or lie below it; the backslash keeps a sibling such as
    // "work.ZET2" from passing.
    for (const auto& [key, value] : documentsAfter)
        if (!documentsBefore.count(key) && key != kDocuments && !startsWith(key, std::string(kDocuments) + "\\"))
            std::abort();
    return 0;
}
