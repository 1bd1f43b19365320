// Writer and reader of the whole-state file: numbers as fixed-width
// lower-case hexadecimal text (byte 2, word 4, double word 8 digits), blocks
// as raw bytes, and a running 8-bit sum of the values' bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

namespace safefile {
class SafeWrite;
}

// The value of one hexadecimal digit of either case; -1 for any other byte.
int UtlHexValue(int c);

class UtlFile {
public:
    // Mode 0 reads; any other mode saves: into a new file that takes the
    // named file's place at Close, and only where a save may go (a regular
    // file or nothing, in the name's folder: core/host/SafeFile.h). A save
    // never closed leaves the named file as it was. Only a regular file is
    // read: a FIFO, a device or a folder leaves the file invalid at once.
    // Backslashes in the path become slashes.
    UtlFile(const char* path, int mode);
    ~UtlFile();
    UtlFile(const UtlFile&) = delete;
    UtlFile& operator=(const UtlFile&) = delete;

    bool IsValid() const { return valid; }

    void WriteByte(unsigned v);
    void WriteWord(unsigned v);
    void WriteDword(uint32_t v);
    void Write(const void* buffer, uint32_t n);

    // Exactly 2, 4 or 8 hexadecimal digits of either case.
    void ReadByte(unsigned char* v);
    void ReadWord(unsigned short* v);
    void ReadDword(uint32_t* v);
    void Read(void* buffer, uint32_t n);

    void AddToChecksum(const void* buffer, uint32_t n);
    // (256 - sum) mod 256, which also becomes the running sum.
    unsigned char CalculateChecksum();
    unsigned char Checksum() const { return checksum; }

    void SeekToStart();
    void SavePosition();
    void RestorePosition();

    // True when nothing is left to read.
    bool AtEnd();
    // Bytes left to read after the current position; -1 when not known.
    long long BytesLeft();
    // Closes the stream; a writer stays valid only when everything reached
    // the file and it took the named file's place. With toDisk a file that
    // replaces another is on the disk (synced) before the rename.
    bool Close(bool toDisk = false);

    // Why the last save begun on this thread failed: the system's error
    // number (a full disk, a file too large); 0 while it goes well and for
    // a save refused by its target (SafeFile.h).
    static int LastSaveError();

private:
    void NoteWriteFailure(int error);
    bool ReadHex(int digits, uint32_t* value);
    void WriteHex(int digits, uint32_t value);

    int mode;
    bool valid = false;
    unsigned char checksum = 0;
    long savedPosition = -1;
    std::FILE* file = nullptr;
    std::unique_ptr<safefile::SafeWrite> save;
};
