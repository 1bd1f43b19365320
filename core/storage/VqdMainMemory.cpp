#include "core/storage/VqdMainMemory.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSCheck.h"
#include "core/storage/MCSRemap.h"
#include "core/storage/UtlConvert.h"

MCSActiveBlockScope::MCSActiveBlockScope(unsigned char* block) : saved(mcsState()) { SetMCSTopAddress(block); }

MCSActiveBlockScope::~MCSActiveBlockScope() {
    mcsState() = saved;
    MCSForgetFolderIndex();
}

int ConvertMCSStart(unsigned char* top) {
    if (!top || UtlConvertMCS(top, 0) != 0)
        return 255;
    BMCSSwapFolders(top);
    BMCSSwapSpecial(top);
    return 0;
}

int ConvertMCSFinish(unsigned char* top) {
    if (!top)
        return 255;
    BMCSSwapSpecial(top);
    BMCSSwapFolders(top);
    if (UtlConvertMCS(top, 1) == 0)
        return 0;
    // Refused whole: the words go back to the order they came in.
    BMCSSwapFolders(top);
    BMCSSwapSpecial(top);
    return 255;
}

bool VqdDeviceMainMemory(std::vector<unsigned char>& device) {
    const unsigned char* live = mcsState().block;
    if (!live)
        return false;
    // The block itself is never changed: the copy is converted.
    device.assign(live, live + MCS_TOTAL_SIZE);
    return ConvertMCSStart(device.data()) == 0;
}

bool VqdCompressMainMemory(const std::vector<unsigned char>& device, std::vector<unsigned char>& stream) {
    if (device.size() != MCS_TOTAL_SIZE)
        return false;
    // Left uninitialised: the stream of a main memory is a few kilobytes,
    // and only the pages it is written to are ever touched.
    const std::unique_ptr<unsigned char[]> room(new unsigned char[kVqdStreamRoom]);
    uLongf size = kVqdStreamRoom;
    if (compress(room.get(), &size, device.data(), MCS_TOTAL_SIZE) != Z_OK)
        return false;
    stream.assign(room.get(), room.get() + size);
    return true;
}

bool VqdDeflateMainMemory(std::vector<unsigned char>& stream) {
    std::vector<unsigned char> device;
    return VqdDeviceMainMemory(device) && VqdCompressMainMemory(device, stream);
}

unsigned char* VqdInflateMainMemory(uint32_t base, uint32_t length, const unsigned char* stream,
                                    uint32_t compressed) {
    if (!stream || length != MCS_TOTAL_SIZE || compressed == 0 || compressed > kVqdStreamRoom)
        return nullptr;
    auto* block = static_cast<unsigned char*>(std::calloc(1, MCS_TOTAL_SIZE));
    if (!block)
        return nullptr;
    uLongf size = MCS_TOTAL_SIZE;
    bool ok = uncompress(block, &size, stream, compressed) == Z_OK && size == MCS_TOTAL_SIZE;
    if (ok) {
        MCSActiveBlockScope active(block);
        ok = BMCSRemapByteSwapped(base) == 0 && UtlConvertMCS(block, 1) == 0 && BMCSMemoryCheck(nullptr) == 0;
    }
    if (!ok) {
        std::free(block);
        return nullptr;
    }
    return block;
}
