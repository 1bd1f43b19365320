// The storage manager's reader of exported-data files on the drive
// (`DataImport::Read`): every file is answered 0 or 32, nothing is
// allocated from a length the file does not hold, and what a file that
// reads leaves for the import lies inside it: the record with its closing
// 0, a terminated item name that is no reserved one, the data followed by
// the checksum.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "apps/storage/DataImport.h"
#include "apps/storage/ExportedDataFormat.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"

namespace {

namespace fs = std::filesystem;

// The drive on a folder of this process, made once.
const std::string& flashFolder() {
    static const std::string flash = fuzz::makeFlashDrive("-import");
    return flash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& flash = flashFolder();
    {
        std::ofstream f(flash + "/in.xqd", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    StorageAPI api;
    DataImport import;
    const int result = import.Read(api, "\\\\fls0\\in.xqd");
    if (result != 0 && result != 32) std::abort();
    if (result != 0) {
        if (!import.record.empty() || import.itemName[0]) std::abort();
        return 0;
    }
    if (import.record.size() != static_cast<size_t>(import.recordLength) + 1 || import.record.back() != 0)
        std::abort();
    if (!std::memchr(import.itemName, 0, sizeof import.itemName) || IsReservedDataName(import.itemName))
        std::abort();
    if (static_cast<uint64_t>(import.dataOffset) + import.dataLength + 2 > size) std::abort();
    return 0;
}
