// The whole-state file of an image as it stands, taken now and written
// later, on any thread: byte for byte the file SaveImage would have written
// at the moment it was taken. Taking it copies the folders and main memory
// (already in the device's order) and needs what a save needs, the image's
// owner (the calculator held); writing compresses main memory and writes the
// file and touches nothing of the image, so the calculator can go on
// meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class FlashFileSystem;
class FlashFolder;
class UtlFile;

class FlashImageSnapshot {
public:
    FlashImageSnapshot() = default;
    ~FlashImageSnapshot();
    FlashImageSnapshot(const FlashImageSnapshot&) = delete;
    FlashImageSnapshot& operator=(const FlashImageSnapshot&) = delete;

    // False when the image could not be saved (no main memory, a malformed
    // variable); the image then counts as unsaved still. Otherwise the image
    // counts as saved, in the state taken, as after SaveImage.
    bool Take(FlashFileSystem& image);
    // False when nothing was taken or the file could not be written; the
    // file named stays as it was then.
    bool Write(const char* path) const;

private:
    std::vector<FlashFolder*> folders;
    std::vector<unsigned char> device;
    uint32_t topAddress = 0;
    bool taken = false;
};

// The pieces SaveImage and a snapshot share (FlashImageFile.cpp): the
// main-memory record of a compressed stream, and the file around it, which
// replaces the one at path only when written whole.
bool VqdWriteMainMemoryRecord(UtlFile& file, uint32_t topAddress, const std::vector<unsigned char>& stream);
bool VqdWriteImageFile(const char* path, const std::vector<FlashFolder*>& folders,
                       const std::function<bool(UtlFile&)>& mainMemory);
