// An add-in file on the storage drive, as the presence check reads it
// (`AddinFileIsWhole`, `CheckExistQuarkel`), with the expectation taken
// from the file's own header so that whole files go the full way; and the
// same bytes as an element photograph's zlib stream
// (`QuarkelInflatePicture`), which must inflate whole or show blank.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "apps/addins/quarkel/QuarkelData.h"
#include "system/AddinPresence.h"

namespace {

// A documents folder of our own, made once.
const std::string& flashFolder() {
    static const std::string flash = [] {
        char pattern[] = "/tmp/addin-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        std::string documents = made ? made : "/tmp";
        fuzz::useFlashDrive(documents);
        return documents + "/Flash_Folder";
    }();
    return flash;
}

uint32_t field(const uint8_t* data, size_t size, size_t at) {
    if (size < at + 4) return 0;
    return static_cast<uint32_t>(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream f(flashFolder() + "/quarkel.Q2E", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SetAddinExpectation(AddinQuarkel, {field(data, size, 92), field(data, size, 32)});
    const int present = CheckExistQuarkel();
    if (present != 0 && present != 1) std::abort();

    QuarkelPicture picture = QuarkelPictureAt(0);
    picture.data = data;
    picture.compressedSize = size;
    std::vector<uint16_t> pixels(static_cast<size_t>(kQuarkelPictureWidth) * kQuarkelPictureHeight, 0x1234);
    if (!QuarkelInflatePicture(picture, pixels.data()))
        for (uint16_t p : pixels)
            if (p != 0xFFFF) std::abort();
    return 0;
}
