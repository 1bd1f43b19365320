#include "apps/system/EZettelFileList.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/CalculatorCharset.h"
#include "core/storage/FlashNames.h"
#include "core/storage/cFile.h"

namespace {
constexpr int kExtension = 4;  // ".ZET" and ".EZE"

char* copyOf(const char* s) {
    if (!s) return nullptr;
    char* c = new char[std::strlen(s) + 1];
    std::strcpy(c, s);
    return c;
}

void replace(char*& field, const char* s) {
    delete[] field;
    field = copyOf(s);
}

// The bytes a display-name part may hold: the part buffers are 544 bytes.
constexpr size_t kPartBytes = 543;

// The name without its last four bytes: empty for a shorter name, and no
// longer than a part buffer holds (never ending inside a two-byte
// character).
std::string withoutExtension(const char* s) {
    const size_t n = std::strlen(s);
    if (n < static_cast<size_t>(kExtension)) return std::string();
    size_t keep = n - kExtension;
    if (keep > kPartBytes) {
        keep = kPartBytes;
        // Step back over a lead byte whose second byte would be cut off.
        size_t i = 0;
        while (i < keep) i += IsLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1;
        if (i > keep) keep = i - 2;
    }
    return std::string(s, keep);
}

// The names of the flash image's entries matching pattern, in search order.
std::vector<std::string> Matches(const std::string& pattern, std::vector<unsigned>* sizes) {
    std::vector<std::string> names;
    cFileHandle handle = 0;
    unsigned char name[FLASH_NAME_MAX + 1] = {};
    int size = 0, type = 0;
    for (int r = cFile_FindFirst(pattern.c_str(), &handle, name, &size, &type); r == 0;
         r = cFile_FindNext(handle, name, &size, &type)) {
        names.emplace_back(reinterpret_cast<const char*>(name));
        if (sizes) sizes->push_back(static_cast<unsigned>(size));
    }
    if (handle) cFile_FindClose(handle);
    return names;
}
} // namespace

stFileData::stFileData(const char* folderName, const char* file, unsigned bytes)
    : folder(copyOf(folderName)), fileName(copyOf(file)), size(bytes) {}

stFileData::~stFileData() {
    delete[] folder;
    delete[] fileName;
    delete[] fullName;
    delete[] dispName;
}

void stFileData::SetFolder(const char* name) { replace(folder, name); }
void stFileData::SetName(const char* name) { replace(fileName, name); }

int stFileData::GetFileNameLen() const {
    const int n = static_cast<int>((folder ? std::strlen(folder) : 0) + (fileName ? std::strlen(fileName) : 0));
    return n ? n + 1 : 0;
}

int stFileData::GetDispFileNameLen() const {
    const int n = static_cast<int>((folder ? withoutExtension(folder).size() : 0) +
                                   (fileName ? withoutExtension(fileName).size() : 0));
    return n ? n + 1 : 0;
}

bool stFileData::GetFileName(char** out) {
    if (!folder || !fileName) return false;
    replace(fullName, (std::string(folder) + "\\" + fileName).c_str());
    if (out) *out = fullName;
    return true;
}

bool stFileData::GetDispFileName(char** out) {
    if (!folder || !fileName) return false;
    replace(dispName, (withoutExtension(folder) + "\\" + withoutExtension(fileName)).c_str());
    if (out) *out = dispName;
    return true;
}

eZetFile::eZetFile() {
    cFile_StartDisk();
    const std::vector<std::string> folders = Matches("*.ZET", nullptr);
    std::vector<std::vector<std::string>> files(folders.size());
    std::vector<std::vector<unsigned>> sizes(folders.size());
    int total = 0;
    for (size_t i = 0; i < folders.size(); ++i) {
        files[i] = Matches(folders[i] + "\\*.EZE", &sizes[i]);
        total += static_cast<int>(files[i].size());
    }
    if (total <= 0) return;
    // The entries come from the same searches that were counted, so a
    // folder that changes meanwhile cannot make the fill run past them;
    // the bound says so once more.
    entries = new stFileData*[total]();
    for (size_t i = 0; i < folders.size(); ++i)
        for (size_t j = 0; j < files[i].size() && count < total; ++j)
            entries[count++] = new stFileData(folders[i].c_str(), files[i][j].c_str(), sizes[i][j]);
}

eZetFile::~eZetFile() {
    for (int i = 0; i < count; ++i) delete entries[i];
    delete[] entries;
}

bool eZetFile::GetFileName(int n, char** out) {
    stFileData* e = Entry(n);
    return e && e->GetFileName(out);
}

bool eZetFile::GetDispFileName(int n, char** out) {
    stFileData* e = Entry(n);
    return e && e->GetDispFileName(out);
}

unsigned eZetFile::GetFileSize(int n) {
    stFileData* e = Entry(n);
    return e ? e->size : 0;
}

bool eZetFile::KillFile(int n) {
    stFileData* e = Entry(n);
    char* name = nullptr;
    if (!e || !e->GetFileName(&name)) return false;
    if (cFile_RemoveEntry(name) < 0) return false;
    delete e;
    entries[n - 1] = nullptr;
    return true;
}

void eZetFile::KillFolder() {
    // Names first: removing while the search is open would disturb it.
    for (const std::string& folder : Matches("*.ZET", nullptr)) cFile_RemoveEntry(folder.c_str());
}
