// The record stream: one 32-byte record at a time, read into a read image
// (what the medium holds) and a write image (what is to be programmed).
// Fields are written into the write image only where they clear bits alone,
// so a flush can never ask the medium to set a bit.
#include <cstring>
#include <iterator>

#include "apps/storage/flashfs/VZOSFlash.h"

using namespace flashfs;

namespace {

struct Field {
    uint8_t offset;
    uint8_t size;
};

// The fields of each kind, in order; a kind not listed has no field map.
const Field kTrailerFields[] = {{0, 4}, {4, 4}, {8, 4}, {12, 2}, {14, 18}};
const Field kBlockFields[] = {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 2}, {22, 10}};
const Field kFolderFields[] = {{0, 4}, {4, 4}, {8, 16}, {24, 8}};
const Field kFileFields[] = {{0, 4}, {4, 4}, {8, 24}};
const Field kFragmentFields[] = {{0, 4},  {4, 4},  {8, 2},  {10, 2}, {12, 2}, {14, 2},
                                 {16, 2}, {18, 2}, {20, 2}, {22, 2}, {24, 2}, {26, 6}};

struct FieldMap {
    const Field* fields;
    int count;
};

uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
void PutBe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
void PutBe16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

FieldMap MapOf(const uint8_t* image) {
    switch (KindOf(Be32(image))) {
    case KIND_TRAILER: return {kTrailerFields, int(std::size(kTrailerFields))};
    case KIND_BLOCK: return {kBlockFields, int(std::size(kBlockFields))};
    case KIND_FOLDER: return {kFolderFields, int(std::size(kFolderFields))};
    case KIND_FILE: return {kFileFields, int(std::size(kFileFields))};
    case KIND_FRAGMENT: return {kFragmentFields, int(std::size(kFragmentFields))};
    default: return {nullptr, 0};
    }
}

uint32_t FieldStart(const uint8_t* image, uint32_t position) {
    if (position > 31)
        return 0;
    const FieldMap map = MapOf(image);
    for (int i = 0; i < map.count; ++i)
        if (position >= map.fields[i].offset && position < uint32_t(map.fields[i].offset + map.fields[i].size))
            return map.fields[i].offset;
    return position;
}

// Whether size may be taken at position of a record of this image's kind.
bool SizeFits(const uint8_t* image, uint32_t position, int size) {
    const FieldMap map = MapOf(image);
    if (!map.fields)
        return size > 0 && size < 32 && position + uint32_t(size) <= 32;
    for (int i = 0; i < map.count; ++i)
        if (map.fields[i].offset == position)
            return map.fields[i].size == size;
    return false;
}

} // namespace

void VZOSFlash::stream_close() {
    tagEntryStream& s = gFls.entry_stream;
    s.current = 0;
    s.readPos = 0;
    s.writePos = 0;
    std::memset(s.readImage, 0xFF, sizeof s.readImage);
    std::memset(s.writeImage, 0xFF, sizeof s.writeImage);
    s.fill = 0xFFFF;
}

int VZOSFlash::ReadWord(uint32_t address, uint32_t* value) {
    uint8_t bytes[4];
    if (cmd_Read(address, bytes, 4) != 4)
        return FLS_SHORT_IO;
    *value = Be32(bytes);
    return 0;
}

// The start of the control block a trailer points to. A pointer that is
// not the start of a block of the medium other than block 0 is damage.
int VZOSFlash::NextControlBlock(uint32_t trailer, bool alternateFirst, uint32_t* start) {
    uint32_t next = 0xFFFFFFFF;
    int r = 0;
    if (alternateFirst) {
        r = ReadWord(trailer + 8, &next);
        if (r < 0)
            return r;
    }
    if (next == 0xFFFFFFFF) {
        r = ReadWord(trailer + 4, &next);
        if (r < 0)
            return r;
    }
    if (next == 0xFFFFFFFF)
        return FLS_RANGE;
    if (next < kMediumStart + kBlockSize || next >= kMediumEnd || (next - kMediumStart) % kBlockSize != 0)
        return FLS_INCONSISTENT;
    *start = next;
    return 0;
}

int VZOSFlash::EntryAddress(uint32_t n, uint32_t* address) {
    if (n > kNoEntry)
        return FLS_RANGE;
    if (n < kEntriesPerBlock) {
        *address = kMediumStart + 32 * n;
        return 0;
    }
    uint32_t second = 0;
    int r = NextControlBlock(kMediumStart + kTrailerOffset, false, &second);
    if (r < 0)
        return r;
    if (n == kNoEntry) {
        // A third control block is not supported.
        uint32_t third = 0;
        r = NextControlBlock(second + kTrailerOffset, false, &third);
        return r == FLS_RANGE || r == FLS_SHORT_IO ? r : FLS_INCONSISTENT;
    }
    *address = second + 32 * (n - kEntriesPerBlock);
    return 0;
}

int VZOSFlash::TrailerAddress(uint32_t k, uint32_t* address) {
    if (k > 2)
        return FLS_RANGE;
    if (k < 2) {
        *address = kMediumStart + kTrailerOffset;
        return 0;
    }
    uint32_t second = 0;
    const int r = NextControlBlock(kMediumStart + kTrailerOffset, true, &second);
    if (r < 0)
        return r;
    *address = second + kTrailerOffset;
    return 0;
}

// Reads the record at address into the read image and the first
// writeBytes of it into the write image.
int VZOSFlash::OpenAt(uint32_t address, uint32_t current, int writeBytes) {
    tagEntryStream& s = gFls.entry_stream;
    if (cmd_Read(address, s.readImage, 32) != 32) {
        stream_close();
        return FLS_SHORT_IO;
    }
    std::memcpy(s.writeImage, s.readImage, size_t(writeBytes));
    s.current = current;
    return 0;
}

int VZOSFlash::entry_open(uint32_t n) {
    stream_close();
    uint32_t address = 0;
    const int r = EntryAddress(n, &address);
    return r < 0 ? r : OpenAt(address, n, 32);
}

// The trailer's last 8 reserved bytes are never programmed.
int VZOSFlash::header_open(uint32_t k) {
    stream_close();
    uint32_t address = 0;
    const int r = TrailerAddress(k, &address);
    return r < 0 ? r : OpenAt(address, k, 24);
}

void VZOSFlash::stream_seekg(uint32_t position) {
    gFls.entry_stream.readPos = FieldStart(gFls.entry_stream.readImage, position);
}

void VZOSFlash::stream_seekp(uint32_t position) {
    gFls.entry_stream.writePos = FieldStart(gFls.entry_stream.writeImage, position);
}

void VZOSFlash::stream_fill(uint16_t value) { gFls.entry_stream.fill = value; }

int VZOSFlash::stream_read(void* buffer, int size) {
    tagEntryStream& s = gFls.entry_stream;
    if (!buffer || !SizeFits(s.readImage, s.readPos, size))
        return 0;
    const uint8_t* p = s.readImage + s.readPos;
    if (size == 4) {
        const uint32_t v = Be32(p);
        std::memcpy(buffer, &v, 4);
    } else if (size == 2) {
        const uint16_t v = Be16(p);
        std::memcpy(buffer, &v, 2);
    } else {
        auto* out = static_cast<uint16_t*>(buffer);
        for (int i = 0; i < size / 2; ++i) {
            const uint16_t c = Be16(p + 2 * i);
            out[i] = c == 0xFFFF ? s.fill : c;
        }
    }
    return size;
}

int VZOSFlash::stream_write(const void* data, int size) {
    tagEntryStream& s = gFls.entry_stream;
    if (!data || !SizeFits(s.writeImage, s.writePos, size))
        return 0;
    const uint8_t* medium = s.readImage + s.writePos;
    uint8_t* out = s.writeImage + s.writePos;
    if (size == 4) {
        uint32_t v;
        std::memcpy(&v, data, 4);
        if ((v & Be32(medium)) != v)
            return 0;
        PutBe32(out, v);
        return 4;
    }
    if (size == 2) {
        uint16_t v;
        std::memcpy(&v, data, 2);
        if ((v & Be16(medium)) != v)
            return 0;
        PutBe16(out, v);
        return 2;
    }
    const auto* in = static_cast<const uint8_t*>(data);
    bool ended = false;
    for (int i = 0; i < size / 2; ++i) {
        uint16_t c;
        std::memcpy(&c, in + 2 * i, 2);
        const uint16_t held = Be16(medium + 2 * i);
        if (!ended && c == s.fill)
            ended = true;
        if (ended) {
            // After the name the field stays blank.
            if (held != 0xFFFF)
                return 2 * i;
            PutBe16(out + 2 * i, 0xFFFF);
        } else {
            if ((c & held) != c)
                return 2 * i;
            PutBe16(out + 2 * i, c);
        }
    }
    return size;
}

namespace {
bool Programmable(const tagEntryStream& s) {
    for (int i = 0; i < 32; ++i)
        if ((s.writeImage[i] & s.readImage[i]) != s.writeImage[i])
            return false;
    return true;
}
} // namespace

// Programs the write image at address once the address is known.
int VZOSFlash::FlushAt(int addressResult, uint32_t address) {
    if (addressResult < 0)
        return addressResult;
    return cmd_Write(address, gFls.entry_stream.writeImage, 32) == 32 ? 0 : FLS_SHORT_IO;
}

int VZOSFlash::entry_flush() {
    if (!Programmable(gFls.entry_stream))
        return FLS_NOT_PROGRAMMABLE;
    uint32_t address = 0;
    const int r = EntryAddress(gFls.entry_stream.current, &address);
    return FlushAt(r, address);
}

int VZOSFlash::header_flush() {
    if (!Programmable(gFls.entry_stream))
        return FLS_NOT_PROGRAMMABLE;
    uint32_t address = 0;
    const int r = TrailerAddress(gFls.entry_stream.current, &address);
    return FlushAt(r, address);
}
