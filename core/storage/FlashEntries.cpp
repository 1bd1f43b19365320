/*
 * Implements the named entries of the flash tree and their records in the whole-state file. A file
 * record is a tag, a name, type, attributes, size and bytes; a folder record is a tag, a name and
 * a file count, with the file records behind it. The lookups by name rest on the lists being
 * sorted by QD_StringCmp, so a name must not change while its entry is in a list. Readers check
 * each length before using it and report failure by returning false.
 */
#include "core/storage/FlashEntries.h"

#include <cstdlib>
#include <cstring>

#include "core/storage/FlashNames.h"
#include "core/storage/SystemHeap.h"
#include "core/storage/UtlFile.h"
#include "numbers/QDStringFunctions.h"

template <typename Entry>
size_t FlashLowerBound(const std::vector<Entry*>& list, const char* text) {
    size_t lo = 0, hi = list.size();
    while (lo < hi) {
        // With names a, c, e and text d, the range 0..3 gives mid 1; c is below d, so lo becomes
        // 2. Mid 2 holds e, so hi becomes 2 and the result is 2, the slot where d belongs.
        const size_t mid = (lo + hi) / 2;
        if (QD_StringCmp(list[mid]->Name(), text) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The template body is in this source file, so other sources can link just the entry types
// instantiated here. A new entry type needs its own line.
template size_t FlashLowerBound<FlashFile>(const std::vector<FlashFile*>&, const char*);
template size_t FlashLowerBound<FlashFolder>(const std::vector<FlashFolder*>&, const char*);

FlashBase::~FlashBase() { delete[] name; }

void FlashBase::SetName(const char* text) {
    if (!text)
        return;
    const int previous = SetDisableHeapLimit(1);
    const size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    SetDisableHeapLimit(previous);
    // Freed after the copy is made, so text may be the entry's own current name.
    delete[] name;
    name = copy;
}

bool FlashBase::WriteName(UtlFile& file) const {
    const size_t n = std::strlen(Name());
    if (n == 0 || n > static_cast<size_t>(FLASH_NAME_MAX))
        return false;
    file.WriteWord(static_cast<unsigned>(n));
    file.Write(Name(), static_cast<uint32_t>(n));
    return file.IsValid();
}

bool FlashBase::ReadName(UtlFile& file) {
    unsigned short n = 0;
    file.ReadWord(&n);
    if (!file.IsValid() || n == 0 || n > FLASH_NAME_MAX)
        return false;
    char text[FLASH_NAME_MAX + 1];
    file.Read(text, n);
    // A zero byte inside the stated length would make the C string shorter than its record, and
    // the name would not be written back the same.
    if (!file.IsValid() || std::memchr(text, 0, n))
        return false;
    text[n] = 0;
    if (!IsValidFlashName(text))
        return false;
    SetName(text);
    return true;
}

FlashFile::~FlashFile() { std::free(data); }

// Takes ownership of bytes in both cases. For n of 0 the buffer is freed here, which keeps the
// rule that data is null when size is 0.
void FlashFile::Adopt(unsigned char* bytes, uint32_t n) {
    std::free(data);
    data = n ? bytes : nullptr;
    if (!n)
        std::free(bytes);
    size = n;
}

bool FlashFile::Write(UtlFile& file) const {
    file.WriteByte(kTag);
    if (!WriteName(file))
        return false;
    file.WriteByte(type);
    file.WriteByte(attributes);
    file.WriteDword(size);
    if (size)
        file.Write(data, size);
    return file.IsValid();
}

// Name, type and attributes are stored as they are read, so a failed read can leave them new
// beside the old bytes. The data changes last, through Adopt.
bool FlashFile::Read(UtlFile& file) {
    if (!ReadName(file))
        return false;
    file.ReadByte(&type);
    file.ReadByte(&attributes);
    uint32_t n = 0;
    file.ReadDword(&n);
    if (!file.IsValid() || n > FLASH_CAPACITY)
        return false;
    // The stated size must be in what is left of the file before anything
    // is allocated for it.
    const long long left = file.BytesLeft();
    if (left < 0 || n > left)
        return false;
    unsigned char* bytes = nullptr;
    if (n) {
        bytes = static_cast<unsigned char*>(std::malloc(n));
        if (!bytes)
            return false;
        file.Read(bytes, n);
        if (!file.IsValid()) {
            std::free(bytes);
            return false;
        }
    }
    Adopt(bytes, n);
    return true;
}

FlashFolder::~FlashFolder() {
    for (FlashFile* f : files)
        delete f;
}

bool FlashFolder::Write(UtlFile& file) const {
    // The count is stored in a 16-bit word, so 65535 files is the most a record can state.
    if (files.size() > 0xFFFF)
        return false;
    file.WriteByte(kTag);
    if (!WriteName(file))
        return false;
    file.WriteWord(static_cast<unsigned>(files.size()));
    if (!file.IsValid())
        return false;
    for (const FlashFile* f : files)
        if (!f->Write(file))
            return false;
    return true;
}

bool FlashFolder::Read(UtlFile& file) {
    if (!ReadName(file))
        return false;
    file.ReadWord(&fileCount);
    return file.IsValid();
}

FlashFile* FlashFolder::FindFile(const char* fileName) const {
    if (!fileName)
        return nullptr;
    const size_t at = FlashLowerBound(files, fileName);
    return at < files.size() && QD_StringCmp(files[at]->Name(), fileName) == 0 ? files[at] : nullptr;
}

bool FlashFolder::AddFile(FlashFile* file) {
    if (!file || !file->name)
        return false;
    const size_t at = FlashLowerBound(files, file->name);
    if (at < files.size() && QD_StringCmp(files[at]->Name(), file->name) == 0)
        return false;
    files.insert(files.begin() + static_cast<long>(at), file);
    return true;
}

bool FlashFolder::RemoveFile(FlashFile* file) {
    for (size_t i = 0; i < files.size(); ++i) {
        // Matched by address, so the result does not depend on the file's name.
        if (files[i] == file) {
            files.erase(files.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

uint64_t FlashFolder::GetUsedSpace() const {
    uint64_t sum = 0;
    for (const FlashFile* f : files)
        sum += f->size;
    return sum;
}

FlashFile* FlashFolder::FindNextFile(const char* last, const char* pattern) const {
    size_t start = 0;
    if (last) {
        const size_t at = FlashLowerBound(files, last);
        if (at < files.size() && QD_StringCmp(files[at]->Name(), last) == 0)
            start = at + 1;
    }
    for (size_t i = start; i < files.size(); ++i)
        if (IsFlashPathMatch(pattern, files[i]->Name()))
            return files[i];
    return nullptr;
}

bool FlashFolder::HasOpenFile() const {
    for (const FlashFile* f : files)
        if (f->isOpen)
            return true;
    return false;
}
