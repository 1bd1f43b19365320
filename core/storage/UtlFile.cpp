#include "core/storage/UtlFile.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/host/SafeFile.h"

int UtlHexValue(int c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

thread_local int tLastSaveError = 0;

unsigned char utlByteSum(uint32_t value, int bytes) {
    unsigned sum = 0;
    for (int i = 0; i < bytes; ++i)
        sum += (value >> (8 * i)) & 0xFF;
    return static_cast<unsigned char>(sum);
}

} // namespace

UtlFile::UtlFile(const char* path, int m) : mode(m) {
    if (!path)
        return;
    std::string p(path);
    for (char& c : p)
        if (c == '\\')
            c = '/';
    int fd;
    if (mode == 0) {
        fd = safefile::OpenForReading(p);
    } else {
        // The stream gets a descriptor of its own; the save keeps its own
        // until the commit.
        tLastSaveError = 0;
        save = std::make_unique<safefile::SafeWrite>(p);
        fd = save->IsOpen() ? ::dup(save->Descriptor()) : -1;
        if (!save->IsOpen())
            NoteWriteFailure(save->Error());
        else if (fd < 0)
            NoteWriteFailure(errno);
    }
    if (fd >= 0) {
        file = ::fdopen(fd, mode == 0 ? "rb" : "wb");
        if (!file) {
            NoteWriteFailure(errno);
            ::close(fd);
        }
    }
    valid = file != nullptr;
}

int UtlFile::LastSaveError() { return tLastSaveError; }

void UtlFile::NoteWriteFailure(int error) {
    if (mode != 0 && tLastSaveError == 0)
        tLastSaveError = error;
}

UtlFile::~UtlFile() {
    if (file)
        std::fclose(file);
}

void UtlFile::WriteHex(int digits, uint32_t value) {
    if (!valid)
        return;
    checksum = static_cast<unsigned char>(checksum + utlByteSum(value, digits / 2));
    char text[12];
    std::snprintf(text, sizeof text, "%0*x", digits, static_cast<unsigned>(value));
    valid = std::fwrite(text, 1, static_cast<size_t>(digits), file) == static_cast<size_t>(digits);
    if (!valid)
        NoteWriteFailure(errno);
}

void UtlFile::WriteByte(unsigned v) { WriteHex(2, v & 0xFF); }
void UtlFile::WriteWord(unsigned v) { WriteHex(4, v & 0xFFFF); }
void UtlFile::WriteDword(uint32_t v) { WriteHex(8, v); }

void UtlFile::Write(const void* buffer, uint32_t n) {
    if (!valid || n == 0)
        return;
    AddToChecksum(buffer, n);
    valid = std::fwrite(buffer, 1, n, file) == n;
    if (!valid)
        NoteWriteFailure(errno);
}

bool UtlFile::ReadHex(int digits, uint32_t* value) {
    if (!valid)
        return false;
    char text[8];
    if (std::fread(text, 1, static_cast<size_t>(digits), file) != static_cast<size_t>(digits)) {
        valid = false;
        return false;
    }
    uint32_t v = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = UtlHexValue(static_cast<unsigned char>(text[i]));
        if (d < 0) {
            valid = false;
            return false;
        }
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    checksum = static_cast<unsigned char>(checksum + utlByteSum(v, digits / 2));
    *value = v;
    return true;
}

void UtlFile::ReadByte(unsigned char* v) {
    uint32_t x;
    if (ReadHex(2, &x) && v)
        *v = static_cast<unsigned char>(x);
}

void UtlFile::ReadWord(unsigned short* v) {
    uint32_t x;
    if (ReadHex(4, &x) && v)
        *v = static_cast<unsigned short>(x);
}

void UtlFile::ReadDword(uint32_t* v) {
    uint32_t x;
    if (ReadHex(8, &x) && v)
        *v = x;
}

void UtlFile::Read(void* buffer, uint32_t n) {
    if (!valid || n == 0)
        return;
    valid = std::fread(buffer, 1, n, file) == n;
    if (valid)
        AddToChecksum(buffer, n);
}

void UtlFile::AddToChecksum(const void* buffer, uint32_t n) {
    const auto* p = static_cast<const unsigned char*>(buffer);
    unsigned sum = checksum;
    for (uint32_t i = 0; i < n; ++i)
        sum += p[i];
    checksum = static_cast<unsigned char>(sum);
}

unsigned char UtlFile::CalculateChecksum() {
    checksum = static_cast<unsigned char>(256 - checksum);
    return checksum;
}

void UtlFile::SeekToStart() {
    if (file)
        valid = std::fseek(file, 0, SEEK_SET) == 0;
}

void UtlFile::SavePosition() {
    if (!valid)
        return;
    savedPosition = std::ftell(file);
    valid = savedPosition >= 0;
}

void UtlFile::RestorePosition() {
    if (valid && savedPosition >= 0)
        valid = std::fseek(file, savedPosition, SEEK_SET) == 0;
}

bool UtlFile::AtEnd() {
    if (!file)
        return true;
    const int c = std::fgetc(file);
    if (c == EOF)
        return true;
    std::ungetc(c, file);
    return false;
}

long long UtlFile::BytesLeft() {
    if (!file)
        return -1;
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0) {
        valid = false;
        return -1;
    }
    return end < here ? -1 : static_cast<long long>(end - here);
}

bool UtlFile::Close(bool toDisk) {
    if (!file)
        return false;
    const bool flushed = std::fflush(file) == 0;
    if (!flushed)
        NoteWriteFailure(errno);
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        NoteWriteFailure(errno);
    file = nullptr;
    if (mode != 0) {
        valid = valid && flushed && closed && save->Commit(toDisk);
        if (!valid)
            NoteWriteFailure(save->Error());
        save.reset();
    }
    return valid;
}
