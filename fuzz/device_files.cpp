// The device file API on paths, names and patterns that come from documents
// and users: opening, reading and writing, searching with wildcards,
// classifying, creating, renaming, deleting and copying entries of the
// storage drive. Whatever the input, nothing outside the flash folder may
// change: a file and a folder beside it are checked after every input, and
// a link inside the drive points at them.
//
// The input: byte 0 picks the operations and the open mode, byte 1 the size
// of a created file; the rest holds up to three parts separated by NUL
// bytes: a path, a second path or search pattern, and the bytes to write.
// A part that starts with "~" is taken as a path of the drive ("\\fls0\"
// put in front). Afterwards the storage file lists read the drive's root
// and its folder as the input left them, each list becomes the lines of a
// file tree, and the tree is searched for the written bytes: by part of a
// name from the top and on from the hit, and by whole name.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/storage/FileManager.h"
#include "apps/storage/LineItemVisitor.h"
#include "apps/storage/QDFileList.h"
#include "core/storage/EZettelLists.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"

namespace {

namespace fs = std::filesystem;

const std::string kKept = "kept outside the drive";

struct Drive {
    std::string documents;  // host form, "/"
    std::string flash;
    std::string outsideFile;
    std::string outsideFolderFile;
};

void put(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::string get(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

const Drive& drive() {
    // Never destroyed: the clean-up at exit still reads it.
    static const Drive& d = *[] {
        auto* made = new Drive;
        Drive& r = *made;
        const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm/qd-fuzz-" + std::to_string(getpid())
                                                              : fuzz::tempPath();
        r.documents = base + "-documents";
        fs::create_directories(r.documents + "/other");
        std::atexit([] { std::error_code e; fs::remove_all(drive().documents, e); });
        r.outsideFile = r.documents + "/outside.txt";
        r.outsideFolderFile = r.documents + "/other/inside-other.txt";
        if (!fuzz::useFlashDrive(r.documents)) std::abort();
        r.flash = r.documents + "/Flash_Folder";
        return made;
    }();
    return d;
}

// A fresh drive for every input: a file, a folder with a file, and a link
// that leads out of it.
void resetDrive(const Drive& d) {
    std::error_code e;
    // Read-only entries of the last input become removable again first.
    const auto writable = fs::perms::owner_all;
    fs::permissions(d.flash, writable, fs::perm_options::add, e);
    for (auto it = fs::recursive_directory_iterator(d.flash, e); !e && it != fs::recursive_directory_iterator();
         it.increment(e))
        if (!it->is_symlink()) fs::permissions(it->path(), writable, fs::perm_options::add, e);
    e.clear();
    for (const auto& entry : fs::directory_iterator(d.flash, e)) fs::remove_all(entry.path(), e);
    fs::create_directories(d.flash + "/sub", e);
    put(d.flash + "/a.txt", "alpha");
    put(d.flash + "/sub/b.g3m", "beta");
    fs::create_directory_symlink(d.documents, d.flash + "/sub/out", e);
    fs::create_symlink(d.outsideFile, d.flash + "/link.txt", e);
    put(d.outsideFile, kKept);
    put(d.outsideFolderFile, kKept);
    chmod(d.outsideFile.c_str(), 0644);
    chmod(d.outsideFolderFile.c_str(), 0644);
}

std::vector<StorageChar> units(const std::string& part) {
    std::string bytes = part;
    if (!bytes.empty() && bytes[0] == '~') bytes = "\\\\fls0\\" + bytes.substr(1);
    std::vector<StorageChar> u;
    for (unsigned char c : bytes) u.push_back(c);
    u.push_back(0);
    return u;
}

void checkOutside(const Drive& d) {
    struct stat s {};
    if (get(d.outsideFile) != kKept || get(d.outsideFolderFile) != kKept) std::abort();
    if (stat(d.outsideFile.c_str(), &s) != 0 || (s.st_mode & 07777) != 0644) std::abort();
    if (!fs::is_directory(d.flash)) std::abort();
}

// The listing as the storage dialog shows it, searched for text.
void searchTree(const tagFileMngList& list, int kind, const std::string& text, uint8_t ops) {
    fuzz::startToolkit();
    auto* root = new QDFileWindow(KitRect(0, 0, 319, 400), nullptr, 1, 2);
    for (int i = 0; i < list.count; ++i) {
        const LISTDSECT& e = list.records[i];
        const int folder = VZAPPfList::GetfListData(&e.word, FileManager::FolderFlag);
        auto* line = new QDLineItem(e.longName, static_cast<unsigned short>(i + 2), static_cast<long long>(e.size), 0xA041,
                                    e.longName, kind, folder, static_cast<unsigned char>(ops & 0x13));
        root->AddToEnd(line, 0);
        if (folder) {
            auto* sub = new QDFileList(root->fullRect, root, 1, 1);
            sub->AddToEnd(new QDLineItem(e.shortName, 1, 0, 0xA041, 0), 0);
            sub->PositionAndSize();
            line->SetDirectory(sub);
        }
    }
    root->PositionAndSize();
    SearchVisitor first(root, nullptr, text.c_str(), ops & 1);
    first.ApplyToContainer(root);
    SearchVisitor again(root, first.hit, text.c_str(), ops & 1);
    again.ApplyToContainer(root);
    if (first.hit && !first.hit->GetRoot()) std::abort();
    root->FindString(text.c_str(), true, ops & 4, (ops >> 5) & 3);
    IsCheckedVisitor checks(root);
    checks.GetCheckFlag();
    ClearAllVisitor clear(root);
    clear.ApplyToContainer(root);
    if (root->first) std::abort();
    delete root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    const Drive& d = drive();
    resetDrive(d);
    const uint8_t ops = data[0];
    int fileSize = data[1] * 16;
    std::vector<std::string> parts(3);
    size_t part = 0;
    for (size_t i = 2; i < size; ++i) {
        if (data[i] == 0 && part < 2) {
            ++part;
            continue;
        }
        parts[part].push_back(static_cast<char>(data[i]));
    }
    const std::vector<StorageChar> path = units(parts[0]), other = units(parts[1]);
    const std::string& bytes = parts[2];

    StorageAPI api;
    api.device_check(path.data());
    api.StoragePathCheck(path.data(), ops & 1);
    api.Dfile_IsAllowedName(path.data());
    api.Dfile_GetDataType(path.data(), 1, ops & 1);
    tagFindEntry entry;
    api.Dfile_GetFileInfo(path.data(), &entry);
    api.Dfile_GetFileSize(-1, path.data());
    api.CheckPathLength(path.data(), other.data(), ops & 1);
    int isFile = 0;
    api.ExistFileOrFolderInFlash(path.data(), &isFile);

    const int handle = api.Dfile_OpenFile(path.data(), (ops >> 1) & 3);
    if (handle >= 0) {
        char buffer[256];
        if (!bytes.empty()) api.Dfile_WriteFile(handle, bytes.data(), static_cast<int>(bytes.size()));
        api.Dfile_SeekFile(handle, 0, 0);
        api.Dfile_ReadFile(handle, buffer, sizeof buffer, 0);
        api.Dfile_GetFileSize(handle, nullptr);
        api.Dfile_CloseFile(handle);
    }

    DfileSearchState search;
    StorageChar name[StorageAPI::kPathUnits];
    if (api.Dfile_FindFirst(other.data(), search, name, &entry, ops & 8) >= 0)
        for (int i = 0; i < 64 && api.Dfile_FindNext(search, name, &entry) >= 0; ++i) {
        }

    if (ops & 0x10) api.Dfile_CreateEntry(path.data(), (ops & 1) ? 5 : 1, &fileSize);
    if (ops & 0x20) api.Dfile_RenameEntry(path.data(), other.data(), nullptr, ops & 1);
    if (ops & 0x40) api.Dfile_SetFileInfo(path.data(), (ops & 1) ? 0x20 : 0);
    if (ops & 0x80) {
        if (ops & 1) api.DfileHDD_DirectoryCopy(path.data(), other.data(), ops & 4);
        else api.DfileHDD_FileCopy(path.data(), other.data(), ops & 4);
    }
    if ((ops & 0x30) == 0x30) api.Dfile_DeleteEntry(other.data());
    if ((ops & 0xC0) == 0xC0) api.Dfile_DeleteEntry(path.data());

    // The lists of the root and of a folder, with short names: every kind
    // of the drive (the eZettel kind reads the flash image instead).
    static const int kKinds[] = {0, 2, 9, 10, 11, 1, 4, 6};
    FileManager manager;
    tagFileMngList list;
    FileManager::ListInit(&list, 0);
    const int kind = kKinds[(ops >> 2) & 7];
    for (const char* folder : {"~", "~sub\\*"}) {
        FileManager::ListClear(&list, 0);
        manager.MakeListMain(units(folder).data(), &list, kind, 0, ops & 2, 0, 0, 1, ops & 1, nullptr);
        searchTree(list, kind, bytes.substr(0, 64), ops);
    }
    FileManager::ListFree(&list);
    checkOutside(d);
    return 0;
}
