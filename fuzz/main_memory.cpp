// The main-memory block of a whole-state file after decompression: its
// relocation, the byte-order conversion of every variable and the memory
// check. The stream's and the file's checksums would refuse nearly every
// mutated file before the block is looked at, so the input is laid over a
// valid block in device order (holding a variable of each converted kind),
// which is then compressed and framed as a saved file with a right checksum.
//
// Byte 0: bit 0 takes the next two bytes as the place of the overlay in
// eight-byte steps (an overlay past the end ends at the block's end, where
// the allocation table lies), else it starts at the block's header;
// bit 1 takes the next four bytes as the base address the file states.
// A block that loads must save and load again (a quarter of them, by a
// hash of the input).
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/UtlFile.h"

namespace {

void put16(std::vector<unsigned char>& v, size_t at, uint16_t x) { std::memcpy(v.data() + at, &x, 2); }
void put32(std::vector<unsigned char>& v, size_t at, uint32_t x) { std::memcpy(v.data() + at, &x, 4); }

// A real number record: twelve bytes, its exponent word last.
std::vector<unsigned char> real(unsigned char digit) {
    std::vector<unsigned char> r(12, 0);
    r[0] = digit;
    put16(r, 10, 0x0101);
    return r;
}

// A list (or a matrix when columns > 0) of count reals, in host order.
std::vector<unsigned char> elements(uint16_t count, uint16_t columns) {
    std::vector<unsigned char> v(4 + 4u * count + 12u * count, 0);
    put16(v, 0, columns ? static_cast<uint16_t>(count / columns) : count);
    put16(v, 2, columns);
    for (uint16_t k = 0; k < count; ++k) {
        put32(v, 4 + 4u * k, (1u << 24) | (12u * k));
        const std::vector<unsigned char> r = real(static_cast<unsigned char>(k + 1));
        std::memcpy(v.data() + 4 + 4u * count + 12u * k, r.data(), r.size());
    }
    return v;
}

// x^2+3x-1 as a flat tree in host order.
const unsigned char kQuadratic[] = {
    0x40, 0x00, 0x0d, 0x03, 0x00, 0x0e, 0x02, 0x00, 0x03, 0x00, 0x00, 0x78, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x02, 0x00,
    0x01, 0x01, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x78, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
};

void store(const char* folder, const char* name, int type, const std::vector<unsigned char>& data) {
    if (BMCSCreateVariable(folder, name, type, static_cast<uint32_t>(data.size()), data.data()) != 0)
        std::abort();
}

struct ValidBlock {
    uint32_t base = 0;
    std::vector<unsigned char> device; // the block as a file holds it, uncompressed
};

// A fresh state with variables of the converted kinds, saved once and
// decompressed again.
const ValidBlock& validBlock() {
    static const ValidBlock valid = [] {
        fuzz::startCasHeap();
        FlashFileSystem& image = *GetActiveFlashImage();
        image.DestroyImage();
        image.NewImage();
        image.ActivateMCS();
        store("main", "R", MCS_TYPE_REAL, real(7));
        std::vector<unsigned char> complex = real(1);
        const std::vector<unsigned char> imaginary = real(2);
        complex.insert(complex.end(), imaginary.begin(), imaginary.end());
        store("main", "Z", MCS_TYPE_COMPLEX, complex);
        store("main", "S", MCS_TYPE_STRING, {'a', 'b', 'c', 0});
        store("main", "L", MCS_TYPE_LIST, elements(3, 0));
        store("main", "M", MCS_TYPE_MATRIX, elements(4, 2));
        store("main", "P", MCS_TYPE_PROGRAM, std::vector<unsigned char>(16, 1));
        std::vector<unsigned char> function(20, 0);
        put32(function, 8, 4);
        store("main", "F", MCS_TYPE_FUNCTION, function);
        store("main", "PIC", MCS_TYPE_PICTURE, std::vector<unsigned char>(12, 2));
        store("main", "T", MCS_TYPE_TREE, std::vector<unsigned char>(kQuadratic, kQuadratic + sizeof kQuadratic));
        std::vector<unsigned char> statsys(4 + 60, 0);
        put16(statsys, 0, 1);
        store("main", "STATSYS", MCS_TYPE_MEM, statsys);

        const std::string path = fuzz::tempPath() + "-valid";
        {
            UtlFile file(path.c_str(), 1);
            if (!image.SaveMCS(file) || !file.Close())
                std::abort();
        }
        ValidBlock v;
        UtlFile file(path.c_str(), 0);
        unsigned char tag = 0;
        uint32_t length = 0, compressed = 0;
        file.ReadByte(&tag);
        file.ReadDword(&v.base);
        file.ReadDword(&length);
        file.ReadDword(&compressed);
        std::vector<unsigned char> stream(compressed);
        file.Read(stream.data(), compressed);
        v.device.resize(length);
        uLongf size = length;
        if (!file.IsValid() || length != MCS_TOTAL_SIZE ||
            uncompress(v.device.data(), &size, stream.data(), compressed) != Z_OK || size != length)
            std::abort();
        std::remove(path.c_str());
        return v;
    }();
    return valid;
}

// A state file of no flash folders and this block.
bool writeStateFile(const char* path, uint32_t base, const std::vector<unsigned char>& block) {
    static std::vector<unsigned char> stream(compressBound(block.size()));
    uLongf size = stream.size();
    if (compress2(stream.data(), &size, block.data(), block.size(), Z_BEST_SPEED) != Z_OK) return false;
    UtlFile file(path, 1);
    file.WriteWord(2);
    file.WriteWord(0);
    file.WriteByte(3);
    file.WriteDword(base);
    file.WriteDword(static_cast<uint32_t>(block.size()));
    file.WriteDword(static_cast<uint32_t>(size));
    file.Write(stream.data(), static_cast<uint32_t>(size));
    file.WriteByte(4);
    file.WriteByte(file.CalculateChecksum());
    return file.Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ValidBlock& valid = validBlock();
    if (size < 1 || size > valid.device.size()) return 0;
    const unsigned flags = data[0];
    ++data;
    --size;
    size_t at = 0;
    if ((flags & 1) && size >= 2) {
        at = 8u * (data[0] | static_cast<size_t>(data[1]) << 8);
        data += 2;
        size -= 2;
    }
    uint32_t base = valid.base;
    if ((flags & 2) && size >= 4) {
        std::memcpy(&base, data, 4);
        data += 4;
        size -= 4;
    }
    static std::vector<unsigned char> block;
    block = valid.device;
    if (at + size > block.size()) at = block.size() - size;
    std::memcpy(block.data() + at, data, size);

    static const std::string path = fuzz::tempPath() + "-state";
    static const std::string again = fuzz::tempPath() + "-again";
    static const bool removedAtExit = (std::atexit([] {
                                           std::remove(path.c_str());
                                           std::remove(again.c_str());
                                       }),
                                       true);
    (void)removedAtExit;
    if (!writeStateFile(path.c_str(), base, block)) return 0;
    FlashFileSystem& image = *GetActiveFlashImage();
    if (!image.OpenImage(path.c_str())) return 0;

    // What was checked and taken must go out and come back: a compression
    // of the whole block, for a quarter of the inputs.
    if (!fuzz::oneInFour(data, size)) return 0;
    {
        UtlFile out(again.c_str(), 1);
        if (!image.SaveMCS(out) || !out.Close()) std::abort();
    }
    UtlFile in(again.c_str(), 0);
    unsigned char tag = 0;
    in.ReadByte(&tag);
    if (tag != 3 || !image.LoadMCS(in)) std::abort();
    return 0;
}
