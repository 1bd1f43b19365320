// The sector flash file system over a damaged medium: a formatted image
// whose control block (byte 0 odd: from its block records on, else from
// the first folder and file record on) and first data block are overlaid
// with the input. Start-up, searches, opening, reading, writing, renaming
// and deleting then run on whatever the records say; no access may leave
// the medium at 0x270000-0x3FFFFF.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "apps/storage/flashfs/VZOSFlash.h"
#include "runtime/DeviceServices.h"

namespace {

// The size is compared with the space left instead of adding it to the offset, so the sum cannot
// wrap: 8 bytes at 0x3FFFF8 pass, 9 abort.
void Probe(uint32_t offset, int size) {
    if (size < 0 || offset < 0x270000 || offset > 0x400000 || uint32_t(size) > 0x400000 - offset)
        std::abort();
}

// Going through uint8_t keeps a byte above 0x7F from being sign-extended. Callers pass data() of
// the temporary, which lives until the call returns.
std::vector<uint16_t> Path(const char* s) {
    std::vector<uint16_t> v;
    for (; *s; ++s)
        v.push_back(uint8_t(*s));
    v.push_back(0);
    return v;
}

struct Medium {
    std::vector<uint8_t> formatted;
    Medium() {
        const std::string path = fuzz::tempPath() + "-flash";
        flash_handle = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        // The open descriptor keeps the file usable after its name is gone.
        unlink(path.c_str());
        std::vector<uint8_t> blank(0x400000, 0xFF);
        (void)!pwrite(flash_handle, blank.data(), blank.size(), 0);
        VZOSFlash fs;
        fs.BfileFLS_HandleInitialize();
        fs.flsFormat(2);
        fs.BfileFLS_CreateEntry(Path("\\\\fls0\\A.txt").data(), 1, 100);
        fs.BfileFLS_CreateEntry(Path("\\\\fls0\\F").data(), 5, 0);
        // At 0x12000 bytes this file extends past 0x10000, so the later 64-byte read at 0xFFF8
        // crosses that boundary inside it.
        fs.BfileFLS_CreateEntry(Path("\\\\fls0\\F\\B.w4e").data(), 1, 0x12000);
        formatted.resize(0x190000);
        (void)!pread(flash_handle, formatted.data(), formatted.size(), 0x270000);
        // Set last, so the probe comes into force once the clean image has been built and copied.
        gFlsMediumProbe = Probe;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Medium medium;
    if (size == 0)
        return 0;
    (void)!pwrite(flash_handle, medium.formatted.data(), medium.formatted.size(), 0x270000);
    const uint32_t control = (data[0] & 1) ? 0x270000 : 0x270320;
    // Room up to 0x280000 is 0x10000 bytes, or 0xFCE0 when starting at 0x270320. Input beyond that
    // continues at 0x290000, for at most another 0x10000 bytes.
    const size_t inControl = std::min<size_t>(size - 1, 0x280000 - control);
    (void)!pwrite(flash_handle, data + 1, inControl, control);
    if (size - 1 > inControl)
        (void)!pwrite(flash_handle, data + 1 + inControl, std::min<size_t>(size - 1 - inControl, 0x10000),
                      0x290000);

    // Created after the overlay, so start-up reads the damaged records.
    VZOSFlash fs;
    if (fs.BfileFLS_HandleInitialize() < 0)
        return 0;
    int find = -1;
    uint16_t name[13] = {};
    tagFindEntry entry;
    std::vector<std::vector<uint16_t>> found;
    // The limit of 8 ends the loop even if damaged records keep the search going.
    for (int r = fs.flsFindFirst(Path("\\\\fls0\\*.*").data(), &find, name, &entry); r == 0 && found.size() < 8;
         r = fs.flsFindNext(find, name, &entry)) {
        std::vector<uint16_t> path = Path("\\\\fls0\\");
        // Drops the terminator so that the found name joins the prefix.
        path.pop_back();
        for (int i = 0; i < 12 && name[i]; ++i)
            path.push_back(name[i]);
        path.push_back(0);
        found.push_back(path);
    }
    if (find >= 0)
        fs.flsFindClose(find);
    // Added by hand because the search covers the root, not folder F.
    found.push_back(Path("\\\\fls0\\F\\B.w4e"));
    uint8_t buffer[64];
    for (const auto& path : found) {
        fs.BfileFLS_GetFileInfo(path.data(), &entry);
        const int h = fs.BfileFLS_OpenFile(path.data());
        if (h < 0)
            continue;
        fs.BfileFLS_ReadFile(h, buffer, sizeof buffer, 0);
        fs.BfileFLS_ReadFile(h, buffer, sizeof buffer, 0x10000 - 8);
        fs.BfileFLS_WriteFile(h, buffer, 8);
        fs.flsInsertWriteFile(h, buffer, 8, 96);
        fs.BfileFLS_GetFileSize(h);
        fs.BfileFLS_CloseFile(h);
    }
    fs.flsRenameEntry(Path("\\\\fls0\\A.txt").data(), Path("\\\\fls0\\R.txt").data());
    // The front is the first entry found, or B.w4e if the search gave none.
    if (!found.empty())
        fs.BfileFLS_DeleteEntry(found.front().data(), 1);
    fs.BfileFLS_DeleteEntry(Path("\\\\fls0\\F").data(), 1);
    fs.BfileFLS_CreateEntry(Path("\\\\fls0\\N.txt").data(), 1, 300);
    return 0;
}
