#include <sys/stat.h>
#include <unistd.h>

#include <QStorageInfo>
#include <QString>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/StorageState.h"

using namespace storage_internal;

namespace {
std::string folderOf(const std::string& path) { return parentOf(path); }

std::string joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '\\' ? folder + name : folder + "\\" + name;
}
} // namespace

// ---- copying -------------------------------------------------------------------

int StorageAPI::DfileHDD_FileCopy(const StorageChar* from, const StorageChar* to, int overwrite) {
    std::string a, b;
    if (!toBytes(from, a) || !toBytes(to, b))
        return DFILE_ERR_PATH_LONG;
    return fileCopy(a, b, overwrite);
}

bool StorageAPI::sameFile(const std::string& a, const std::string& b) const {
    const int deviceA = deviceOf(a), deviceB = deviceOf(b);
    std::string hostA, hostB;
    if (deviceA < 0 || deviceB < 0 || hostOfAny(a, deviceA, hostA) != 0 || hostOfAny(b, deviceB, hostB) != 0)
        return false;
    struct stat sa, sb;
    return stat(hostA.c_str(), &sa) == 0 && stat(hostB.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

int StorageAPI::fileCopy(const std::string& from, const std::string& to, int overwrite) {
    // A file copied onto itself stays as it is: recreating the target would
    // empty the source before it is read.
    if (sameFile(from, to))
        return DFILE_ERR_EXISTS;
    // Both ends are opened through the drive's checks: a link that leads
    // out, or anything but a regular file, is never read or written. The
    // source is opened first: a target it cannot replace stays as it was.
    const std::vector<StorageChar> wideFrom = widen(from), wideTo = widen(to);
    const int in = Dfile_OpenFile(wideFrom.data(), 128);
    if (in < 0)
        return in;
    int r = createEntry(to, 1, 0);
    if (r == DFILE_ERR_EXISTS && overwrite) {
        if ((r = deleteEntry(to)) == 0)
            r = createEntry(to, 1, 0);
    }
    if (r) {
        Dfile_CloseFile(in);
        return r;
    }
    const int out = Dfile_OpenFile(wideTo.data(), 2);
    if (out < 0) {
        Dfile_CloseFile(in);
        return out;
    }
    char buffer[4096];
    int result = 0;
    for (;;) {
        const int n = Dfile_ReadFile(in, buffer, sizeof buffer, -1);
        if (n <= 0) {
            result = n;
            break;
        }
        const int w = Dfile_WriteFile(out, buffer, n);
        if (w != n) {
            result = w < 0 ? w : DFILE_ERR_FULL;
            break;
        }
    }
    const int c1 = Dfile_CloseFile(in);
    const int c2 = Dfile_CloseFile(out);
    if (result)
        return result;
    return c1 ? c1 : c2;
}

int StorageAPI::DfileHDD_MultiFileCopy(const StorageChar* from, const StorageChar* to, int overwrite) {
    std::string a, b;
    if (!toBytes(from, a) || !toBytes(to, b))
        return DFILE_ERR_PATH_LONG;
    return multiFileCopy(a, b, overwrite);
}

int StorageAPI::multiFileCopy(const std::string& from, const std::string& to, int overwrite) {
    if (hasWildcard(from)) {
        DfileSearchState state;
        StorageChar name[kPathUnits];
        tagFindEntry entry;
        bool failed = false;
        for (int r = findFirst(from, state, name, &entry, 1, 1); r == 0; r = DfileHDD_FindNext(state, name, &entry, 1)) {
            const int type = entry.type & 0x0F;
            if (type == 0 || type == 8 || type == 9)
                continue;
            std::string file;
            toBytes(name, file);
            const int c = fileCopy(joined(folderOf(from), file), joined(to, file), overwrite);
            if (c != 0 && c != DFILE_ERR_EXISTS)
                failed = true;
        }
        return failed ? 1 : 0;
    }
    if (to.find('.') != std::string::npos)
        return fileCopy(from, to, overwrite);
    return fileCopy(from, joined(to, lastComponent(from)), overwrite);
}

int StorageAPI::DfileHDD_DirectoryCopy(const StorageChar* from, const StorageChar* to, int overwrite) {
    std::string a, b;
    if (!toBytes(from, a) || !toBytes(to, b))
        return DFILE_ERR_PATH_LONG;
    return directoryCopy(a, b, overwrite);
}

int StorageAPI::directoryCopy(const std::string& from, const std::string& to, int overwrite) {
    const int r = createEntry(to, 5, 0);
    if (r != 0 && r != DFILE_ERR_EXISTS)
        return 0;
    return multiFileCopy(joined(from, "*.*"), to, overwrite);
}

int StorageAPI::DfileHDD_SearchDirectory(const StorageChar* folder, const StorageChar* after, StorageChar* nameOut) {
    std::string f, a, name;
    if (!toBytes(folder, f) || !toBytes(after, a))
        return DFILE_ERR_PATH_LONG;
    const int r = searchDirectory(f, a, name);
    if (r == 0 && nameOut) {
        const std::vector<StorageChar> wide = widen(name);
        std::copy(wide.begin(), wide.end(), nameOut);
    }
    return r;
}

// Sub-folders only: links are not walked into.
int StorageAPI::searchDirectory(const std::string& folder, const std::string& after, std::string& name) {
    DfileSearchState state;
    const int r = findFirst(joined(folder, "*.*"), state, nullptr, nullptr, 1, 1);
    if (r == DFILE_ERR_NOT_FOUND)
        return 1;
    if (r < 0)
        return r;
    bool passed = after.empty();
    for (const DfileSearchEntry& item : state.entries) {
        if (!passed) {
            passed = item.name == after;
            continue;
        }
        if (item.folder && !item.link && item.dots == 0) {
            name = item.name;
            return 0;
        }
    }
    return 1;
}

int StorageAPI::DfileHDD_CopyEntry(const StorageChar* from, const StorageChar* to, int) {
    std::string a, b;
    if (!toBytes(from, a) || !toBytes(to, b))
        return DFILE_ERR_PATH_LONG;
    if (hasWildcard(b))
        return DFILE_ERR_NOT_ALLOWED;
    if (hasWildcard(a))
        return multiFileCopy(a, b, 1);
    tagFindEntry entry;
    if (const int r = getFileInfo(a, &entry))
        return r;
    if ((entry.type & 0x0F) != 0)
        return multiFileCopy(a, b, 1);
    const int r = directoryCopy(a, b, 1);
    if (r < 0)
        return r;
    // Depth first over the sub-folders, both sides in step.
    struct Level {
        std::string from, to, after;
    };
    std::vector<Level> stack{{a, b, std::string()}};
    while (!stack.empty()) {
        Level& level = stack.back();
        std::string child;
        const int s = searchDirectory(level.from, level.after, child);
        if (s < 0)
            return s;
        if (s == 1) {
            stack.pop_back();
            continue;
        }
        level.after = child;
        Level next{joined(level.from, child), joined(level.to, child), std::string()};
        const int c = directoryCopy(next.from, next.to, 1);
        if (c < 0)
            return c;
        stack.push_back(next);
    }
    return 0;
}

// ---- space --------------------------------------------------------------------------

int StorageAPI::Dfile_GetMediaFree(const StorageChar* devicePath, int* free) {
    const int device = device_check(devicePath);
    if (device < 0)
        return DFILE_ERR_DEVICE;
    if (free)
        *free = device == 3 ? 0x10000000 : 0x7FFFFFFF;
    return 0;
}

int StorageAPI::DfileHDD_GetMediaFree(const StorageChar*, int* free) {
    if (free)
        *free = 0x7FFFFFFF;
    return 0;
}

int StorageAPI::DfileHDD_GetMediaSizeFree(const StorageChar* pattern, int* used) {
    std::string p;
    if (!toBytes(pattern, p))
        return DFILE_ERR_PATH_LONG;
    return usedSpace(p, used);
}

int StorageAPI::usedSpace(const std::string& pattern, int* used) {
    DfileSearchState state;
    if (findFirst(pattern, state, nullptr, nullptr, 0, 1) != 0)
        return 0;
    for (const DfileSearchEntry& item : state.entries) {
        if (item.dots)
            continue;
        if (!item.folder) {
            *used += static_cast<int>((item.size + 4095u) / 4096u * 4096u);
        } else if (!item.link) {
            usedSpace(joined(joined(folderOf(pattern), item.name), "*"), used);
            *used += 4096;
        }
    }
    return 0;
}

int StorageAPI::Dfile_ChkDataFree(const StorageChar* path, int size) {
    std::string bytes;
    if (!fitsLimit(path, bytes))
        return DFILE_ERR_PATH_LONG;
    const QStorageInfo volume(QString::fromLocal8Bit(slashes(flashFolder).c_str()));
    return volume.bytesAvailable() < size ? DFILE_ERR_FULL : 0;
}

int StorageAPI::DfileHDD_SearchDataNumberInFolder(const char* hostFolder, int* count) {
    const std::string host = hostFolder ? hostFolder : "";
    if (!insideDrive(host, false))
        return DFILE_ERR_NOT_ALLOWED;
    std::vector<FolderItem> items;
    listFolder(host, items);
    *count += static_cast<int>(items.size());
    return 0;
}

// ---- temporary and side files ----------------------------------------------------

int StorageAPI::CreateUniqeTempFile(const char* folder, const char* prefix, char* out) {
    const std::string host = slashes(folder ? folder : "");
    if (!insideDrive(host, false))
        return -1;
    QTemporaryFile file(QString::fromLocal8Bit(host.c_str()) + "/" + QString::fromLocal8Bit(prefix ? prefix : "") +
                        "XXXXXX.tmp");
    file.setAutoRemove(false);
    if (!file.open())
        return -1;
    std::string path = file.fileName().toLocal8Bit().toStdString();
    if (path.size() >= static_cast<size_t>(kPathUnits)) {
        file.remove();
        return -1;
    }
    debugLine("temp: ", path);
    for (char& c : path)
        if (c == '/')
            c = '\\';
    std::memcpy(out, path.c_str(), path.size() + 1);
    return 0;
}

int StorageAPI::MakeResourceForkFileName(const char* name, char* out) {
    const size_t n = std::strlen(name);
    if (n > 262)
        return 0;
    const char* slash = std::strrchr(name, '\\');
    const size_t head = slash ? static_cast<size_t>(slash - name) + 1 : 0;
    std::memcpy(out, name, head);
    out[head] = '.';
    out[head + 1] = '_';
    std::memcpy(out + head + 2, name + head, n - head + 1);
    return 1;
}

void StorageAPI::DeleteResourceForkFile(const char* name) {
    char side[kPathUnits + 2];
    if (!MakeResourceForkFileName(name, side))
        return;
    StorageAPIState& state = storageAPIState();
    const int saved = state.ROnlyEnableFlag;
    state.ROnlyEnableFlag = 0;
    Dfile_DeleteEntry(widen(side).data());
    state.ROnlyEnableFlag = saved;
}

bool StorageAPI::ExistResourceForkInFlash(const char* name) {
    char side[kPathUnits + 2];
    tagFindEntry entry;
    return MakeResourceForkFileName(name, side) && Dfile_GetFileInfo(widen(side).data(), &entry) == 0;
}

int StorageAPI::RenameResourceForkFolder(const char* oldName, const char* newName, int isFolder) {
    char a[kPathUnits + 2], b[kPathUnits + 2];
    if (!MakeResourceForkFileName(oldName, a) || !MakeResourceForkFileName(newName, b))
        return DFILE_ERR_PATH_LONG;
    return Dfile_RenameEntry(widen(a).data(), widen(b).data(), nullptr, isFolder);
}
