// A temporary image file of 0x400000 bytes of 0xFF as the flash medium,
// opened as flash_handle for the life of the fixture.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/storage/flashfs/VZOSFlash.h"
#include "runtime/DeviceServices.h"

namespace flashfs_test {

class FlashImage {
public:
    FlashImage() {
        char path[] = "/tmp/flashfs-XXXXXX";
        fd_ = mkstemp(path);
        path_ = path;
        std::vector<uint8_t> blank(0x400000, 0xFF);
        (void)!write(fd_, blank.data(), blank.size());
        previous_ = flash_handle;
        flash_handle = fd_;
    }
    ~FlashImage() {
        flash_handle = previous_;
        close(fd_);
        unlink(path_.c_str());
    }
    FlashImage(const FlashImage&) = delete;
    FlashImage& operator=(const FlashImage&) = delete;

    void Put(uint32_t offset, const std::vector<uint8_t>& bytes) {
        (void)!pwrite(fd_, bytes.data(), bytes.size(), offset);
    }
    void Put32(uint32_t offset, uint32_t v) {
        Put(offset, {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    }
    void Put16(uint32_t offset, uint16_t v) { Put(offset, {uint8_t(v >> 8), uint8_t(v)}); }
    std::vector<uint8_t> Get(uint32_t offset, size_t size) {
        std::vector<uint8_t> bytes(size);
        (void)!pread(fd_, bytes.data(), size, offset);
        return bytes;
    }
    uint32_t Get32(uint32_t offset) {
        const auto b = Get(offset, 4);
        return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    }
    // The whole image, to show that an operation changed nothing.
    std::vector<uint8_t> All() { return Get(0, 0x400000); }

    static uint32_t Entry(uint32_t n) { return 0x270000 + 32 * n; }

    // A laid-out medium: the 25 block records (block 0 control block 1,
    // block 1 the spare, data blocks given as {block, id}) and control
    // block 1's trailer.
    void Lay(const std::vector<std::pair<int, uint16_t>>& dataBlocks = {}) {
        for (int n = 0; n < 25; ++n) {
            const uint32_t at = Entry(n);
            Put32(at, 0x42000000 + n + 1);
            Put32(at + 4, 0x270000 + 0x10000 * n);
            if (n == 0)
                Put32(at + 8, 0x00FF0001);
            if (n == 1)
                Put32(at + 12, 0x0FFFFFFF);
            Put32(at + 16, 0);
        }
        for (auto [block, id] : dataBlocks)
            Put32(Entry(block) + 8, id);
        Put32(0x27FFE0, 0x01000001);
    }

    // A record at entry n: header, parent/owner, then a name as 16-bit
    // characters (for folders and files).
    void Record(uint32_t n, uint32_t header, uint32_t parent, const std::u16string& name = u"") {
        Put32(Entry(n), header);
        Put32(Entry(n) + 4, parent);
        std::vector<uint8_t> bytes;
        for (char16_t c : name) {
            bytes.push_back(uint8_t(c >> 8));
            bytes.push_back(uint8_t(c));
        }
        if (!bytes.empty())
            Put(Entry(n) + 8, bytes);
    }
    void Fragment(uint32_t n, uint16_t id, uint32_t owner, uint16_t number, uint16_t count, uint16_t blockId,
                  uint16_t offset, uint16_t lengthM1, bool uncommitted = false) {
        Put32(Entry(n), (uncommitted ? 0xD1300000 : 0x51300000) + id);
        Put32(Entry(n) + 4, owner);
        Put16(Entry(n) + 8, 1);
        Put16(Entry(n) + 10, count);
        Put16(Entry(n) + 12, number);
        Put16(Entry(n) + 14, blockId);
        Put16(Entry(n) + 16, offset);
        Put16(Entry(n) + 18, lengthM1);
    }

    const std::string& PathName() const { return path_; }

    // A 16-bit path string with its terminator.
    static std::vector<uint16_t> Path(const std::u16string& s) {
        std::vector<uint16_t> v(s.begin(), s.end());
        v.push_back(0);
        return v;
    }

private:
    int fd_ = -1;
    int previous_ = -1;
    std::string path_;
};

} // namespace flashfs_test
