/*
 * Searches, classifies, creates, renames and deletes the entries of a drive that is kept in a host
 * folder. Public calls turn the wide path into bytes; the path calls named Dfile add length or
 * device checks that their DfileHDD counterparts skip, and both then meet in shared inner
 * functions that resolve the host path and make the system calls. A search reads the whole listing
 * into the caller's DfileSearchState at once, and later steps only walk that list. Deleting also
 * depends on ROnlyEnableFlag in the shared storage state, which ForceDeleteFlashFile changes for
 * the length of one call.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <strings.h>

#include "core/storage/StorageAPI.h"
#include "core/storage/StorageHostNames.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/StorageState.h"

using namespace storage_internal;

namespace {

// Sizes are 32-bit on the drive: a host file of 4 GiB or more reads as the
// largest size, never as its size modulo 4 GiB.
uint32_t hostSize(off_t bytes) {
    // Without this test a negative size would turn into a huge unsigned number and read as the
    // largest size.
    if (bytes < 0) return 0;
    return static_cast<unsigned long long>(bytes) > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
}

const char* const kReservedNames[] = {"AUX",  "CON",  "NUL",  "PRN",  "COM1", "COM2", "COM3", "COM4",
                                      "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                      "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// Extensions of the calculator family's own data files, by data type. A
// family is tested by its pattern first; a name of the family that is none
// of its members is an ordinary file.
const char kFirstSpecial[] = "*.w4a";  // 2, add-in applications
const char kSecondSpecial[] = "*.w4l"; // 4, languages
const char kWorkFile[] = "EZETWORK.tmp";
// One group of related extensions: pattern decides whether a name belongs to the group, members
// whether it gets the group's type.
struct Family {
    const char* pattern;
    std::vector<const char*> members;
    int type;
};
const Family kFamilies[] = {
    {"*.w4m*", {"*.w4m", "*.w4mx", "*.w4mz"}, 6},
    {"*.q2?", {"*.q2d", "*.q2k"}, 6},
    {"*.w4e*", {"*.w4e", "*.w4ex", "*.w4ez"}, 3},
    {"*.w4n", {"*.w4n"}, 5},
    {"*.csv", {"*.csv"}, 11},
};

bool matchName(const char* pattern, const std::string& name) {
    return StorageWildcardMatch(pattern, name.c_str(), true, true);
}

// Case-insensitive name order of a folder listing; ties by the bytes.
bool listOrder(const DfileSearchEntry& a, const DfileSearchEntry& b) {
    // "B" and "b" are equal to strcasecmp, and the byte comparison then puts "B" first. The
    // listing therefore does not depend on the order in which the host returns names.
    const int c = strcasecmp(a.name.c_str(), b.name.c_str());
    return c != 0 ? c < 0 : a.name < b.name;
}

// The entry's name is already the drive's form of the host name, which
// the calculator can show and which opens the file again, so it needs no
// substitute name whether names are checked or not.
void fillName(StorageChar* nameOut, std::string name) {
    if (!nameOut)
        return;
    // One unit stays free for the terminator, so a longer name is cut rather than left without an
    // end.
    if (name.size() > static_cast<size_t>(StorageAPI::kPathUnits - 1))
        name.resize(StorageAPI::kPathUnits - 1);
    // Writes all kPathUnits units, so the caller's array must be that large. Going through
    // unsigned char keeps a byte such as 0x81 at 0x81 instead of sign-extending it.
    for (int i = 0; i < StorageAPI::kPathUnits; ++i)
        nameOut[i] = i < static_cast<int>(name.size()) ? static_cast<unsigned char>(name[i]) : 0;
}

// Uses stat, which follows links: a link whose target is gone counts as not existing. Code that
// must see the link itself calls lstat instead.
bool exists(const std::string& host, struct stat* st = nullptr) {
    struct stat local;
    return stat(host.c_str(), st ? st : &local) == 0;
}

// A reserved word counts alone or before a dot: "CON" and "CON.txt" are reserved, "CONSOLE" is
// not, and "COM10" is not caught by "COM1". Only the last component is looked at.
bool reservedLast(const std::string& path) {
    const std::string last = lastComponent(path);
    for (const char* reserved : kReservedNames) {
        const size_t n = std::strlen(reserved);
        if (last.compare(0, n, reserved) == 0 && (last.size() == n || last[n] == '.'))
            return true;
    }
    return false;
}
} // namespace

// ---- searches ----------------------------------------------------------------

int StorageAPI::Dfile_FindFirst(const StorageChar* pattern, DfileSearchState& state, StorageChar* nameOut,
                                tagFindEntry* entry, int matchPattern) {
    std::string bytes;
    if (!fitsLimit(pattern, bytes))
        return DFILE_ERR_PATH_LONG;
    if (deviceOf(bytes) != 1)
        return DFILE_ERR_DEVICE;
    return findFirst(bytes, state, nameOut, entry, 1, matchPattern);
}

int StorageAPI::Dfile_FindNext(DfileSearchState& state, StorageChar* nameOut, tagFindEntry* entry) {
    return DfileHDD_FindNext(state, nameOut, entry, 1);
}

int StorageAPI::DfileHDD_FindFirst(const StorageChar* pattern, DfileSearchState& state, StorageChar* nameOut,
                                   tagFindEntry* entry, int checkNames, int matchPattern) {
    std::string bytes;
    if (!toBytes(pattern, bytes))
        return DFILE_ERR_PATH_LONG;
    return findFirst(bytes, state, nameOut, entry, checkNames, matchPattern);
}

// Fills state with the complete result and hands out the first entry through DfileHDD_FindNext.
// The old content of state is dropped first, so one state serves one search at a time, even when
// the new search fails.
int StorageAPI::findFirst(const std::string& pattern, DfileSearchState& state, StorageChar* nameOut,
                          tagFindEntry* entry, int checkNames, int matchPattern) {
    state.entries.clear();
    state.next = 0;
    std::string host;
    if (const int r = hostOfDrive(pattern, host))
        return r;
    struct stat st;
    std::string trimmed = host;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    // A path that names an existing folder finds that folder itself, as a single entry. Listing
    // its contents takes a last component such as "*.*".
    if (exists(host, &st) && S_ISDIR(st.st_mode)) {
        DfileSearchEntry self;
        self.name = storage_names::DriveNameOfHost(lastComponent(trimmed));
        self.folder = true;
        self.writable = (st.st_mode & S_IWUSR) != 0;
        self.size = hostSize(st.st_size);
        state.entries.push_back(self);
    } else {
        // The pattern is matched against the drive's names, in the
        // drive's own form.
        const std::string last = lastComponent(driveRest(pattern));
        const std::string parent = parentOf(trimmed);
        // These two patterns skip matching altogether, so names without a dot are found as well.
        // They are also the only ones that bring "." and ".." into the result.
        const bool everything = last == "*.*" || last == "*";
        if (DIR* dir = opendir(parent.c_str())) {
            while (dirent* e = readdir(dir)) {
                DfileSearchEntry item;
                item.name = storage_names::DriveNameOfHost(e->d_name);
                item.dots = item.name == "." ? 8 : item.name == ".." ? 9 : 0;
                if (!everything && (item.dots || (matchPattern && !StorageWildcardMatch(last.c_str(),
                                                                                          item.name.c_str(), false,
                                                                                          false))))
                    continue;
                const std::string path = parent + "/" + e->d_name;
                struct stat ls;
                // An entry can disappear between readdir and this call; it is then left out and
                // the search goes on.
                if (lstat(path.c_str(), &ls) != 0)
                    continue;
                item.link = S_ISLNK(ls.st_mode);
                // A link that leads out of the drive is not part of it.
                if (item.link && !insideDrive(path, false))
                    continue;
                struct stat es;
                // For a link without a reachable target the link's own data stands in, so it is
                // still listed.
                if (stat(path.c_str(), &es) != 0)
                    es = ls;
                item.folder = S_ISDIR(es.st_mode);
                // Hidden is not a stored mark: it follows from a leading dot in the name, and "."
                // and ".." are exempt.
                item.hidden = item.dots == 0 && item.name[0] == '.';
                // Read-only is the entry's own mark, whoever runs the
                // program (an administrator may write anything).
                item.writable = (es.st_mode & S_IWUSR) != 0;
                item.size = hostSize(es.st_size);
                state.entries.push_back(item);
            }
            closedir(dir);
        }
        std::sort(state.entries.begin(), state.entries.end(), listOrder);
    }
    // An unreadable or missing parent folder ends here too, because opendir then added nothing.
    if (state.entries.empty())
        return DFILE_ERR_NOT_FOUND;
    return DfileHDD_FindNext(state, nameOut, entry, checkNames);
}

// Returns the entry at state.next and moves on by one. At the end it gives DFILE_ERR_END, on
// repeated calls too. The list dates from the first step, so later changes in the folder do not
// show.
int StorageAPI::DfileHDD_FindNext(DfileSearchState& state, StorageChar* nameOut, tagFindEntry* entry,
                                  int checkNames) {
    if (state.next >= state.entries.size())
        return DFILE_ERR_END;
    const DfileSearchEntry& item = state.entries[state.next++];
    // Filled even without nameOut, because the type below is worked out from this same, possibly
    // shortened name.
    StorageChar name[kPathUnits];
    (void)checkNames;
    fillName(name, item.name);
    if (nameOut)
        std::copy(name, name + kPathUnits, nameOut);
    if (entry) {
        int type = item.dots;
        if (!type) {
            std::string bytes;
            toBytes(name, bytes);
            // The low four bits hold the data type, the next two the marks. A hidden, read-only
            // "*.csv" file gives 11 | 0x10 | 0x20 = 0x3B, a plain writable folder 0. The dot
            // entries keep bare 8 and 9.
            type = item.folder ? 0 : dataType(bytes, 0, 1);
            if (item.hidden)
                type |= 0x10;
            if (!item.writable)
                type |= 0x20;
        }
        entry->type = static_cast<uint16_t>(type);
        entry->fileSize = entry->dataSize = item.size;
    }
    return 0;
}

// ---- classification and checks -------------------------------------------

int StorageAPI::Dfile_GetDataType(const StorageChar* path, int nameIsLast, int bySpecialNames) {
    std::string bytes;
    if (!fitsLimit(path, bytes))
        return DFILE_ERR_PATH_LONG;
    return dataType(bytes, nameIsLast, bySpecialNames);
}

// Gives the data type from the name alone, without touching the host, so it cannot tell a folder
// from a file; callers handle folders beforehand. A name that fits nothing is type 1.
int StorageAPI::dataType(const std::string& path, int nameIsLast, int bySpecialNames) {
    std::string name = path;
    bool specials = bySpecialNames != 0;
    if (nameIsLast) {
        const size_t slash = path.rfind('\\');
        name = slash == std::string::npos ? path : path.substr(slash + 1);
        // With nameIsLast the path decides about the special names and bySpecialNames is
        // overridden. "\\fls1\x.w4a" has its last backslash at index 6 and gives 2;
        // "\\fls1\sub\x.w4a" has it further on and gives 1.
        specials = slash != std::string::npos && path.compare(0, slash, "\\\\fls1") == 0 && slash == 6;
    }
    if (specials) {
        if (matchName(kFirstSpecial, name))
            return 2;
        if (matchName(kSecondSpecial, name))
            return 4;
        if (name == kWorkFile)
            return 7;
    }
    if (name == ".")
        return 8;
    if (name == "..")
        return 9;
    // "a.w4mx" passes the pattern "*.w4m*" and matches a member, giving 6. "a.w4mq" passes the
    // pattern but matches no member and gives 1 at once, without trying later families.
    for (const Family& family : kFamilies) {
        if (!matchName(family.pattern, name))
            continue;
        for (const char* member : family.members)
            if (matchName(member, name))
                return family.type;
        return 1;
    }
    return 1;
}

// Gives 1 for an allowed name and 0 for a reserved one, but an error code for a path that is too
// long, so a nonzero result alone does not mean allowed.
int StorageAPI::Dfile_IsAllowedName(const StorageChar* path) {
    std::string bytes;
    if (!fitsLimit(path, bytes))
        return DFILE_ERR_PATH_LONG;
    return reservedLast(bytes) ? 0 : 1;
}

int StorageAPI::CheckPathLength(const StorageChar* oldPath, const StorageChar* newPath, int withContents) {
    std::string a, b;
    if (!toBytes(oldPath, a) || !toBytes(newPath, b))
        return DFILE_ERR_PATH_LONG;
    return checkPathLength(a, b, withContents);
}

int StorageAPI::checkPathLength(const std::string& oldPath, const std::string& newPath, int withContents) {
    // The drive's own limits (a folder 244 bytes, a file 256), not the
    // host's: the length of the folder that holds the drive plays no part.
    const size_t limit = withContents ? 244 : kMaxDrivePath;
    // Both paths are measured without their drive prefix, and at every level of the recursion,
    // since each level calls this function again with longer paths.
    for (const std::string* p : {&oldPath, &newPath})
        if (driveRest(*p).size() > limit)
            return DFILE_ERR_PATH_LONG;
    if (!withContents)
        return 0;
    std::string oldHost, newHost;
    // An old path that cannot be resolved has no contents to measure; the rename that follows
    // reports its own error.
    if (hostOfDrive(oldPath, oldHost) != 0)
        return 0;
    hostOfDrive(newPath, newHost);
    std::vector<FolderItem> items;
    if (!listFolder(oldHost, items))
        return 0;
    for (const auto& [name, isFolder] : items) {
        debugLine(isFolder ? "dir : " : "file: ", name);
        if (isFolder) {
            // Lengths are counted in the drive's form of the name, which can differ from the
            // host's.
            const std::string own = storage_names::DriveNameOfHost(name);
            // A renamed folder takes its contents along, so each of them must fit under the new
            // name. With a new folder path of 240 bytes, a file name of 20 makes 240 + 1 + 20 =
            // 261, which is over the file limit of 256.
            if (checkPathLength(oldPath + "\\" + own, newPath + "\\" + own, 1) == DFILE_ERR_PATH_LONG)
                return DFILE_ERR_PATH_LONG;
        } else if (driveRest(newPath).size() + 1 + storage_names::DriveNameOfHost(name).size() > kMaxDrivePath) {
            return DFILE_ERR_PATH_LONG;
        }
    }
    return 0;
}

int StorageAPI::Dfile_CheckFileStatus(const StorageChar* path) {
    std::string bytes;
    if (!fitsLimit(path, bytes))
        return DFILE_ERR_PATH_LONG;
    const int device = deviceOf(bytes);
    if (device < 0)
        return DFILE_ERR_DEVICE;
    std::string host;
    const int r = hostOfAny(bytes, device, host);
    if (r == DFILE_ERR_PATH_LONG && device == 1)
        return 0;
    if (r)
        return r;
    // The result is built from bits. With a probe that succeeds, a file its owner may write gives
    // 0x7000, one he may not write gives 0xE000, and a path with nothing there 0xC000.
    int status = 0x4000;
    struct stat st;
    if (exists(host, &st)) {
        status |= 0x2000;
        if (st.st_mode & S_IWUSR)
            status |= 0x1000;
    }
    // The probe file is made on the drive itself, never elsewhere.
    const std::string probe = canonicalRoot() + "/tmpXXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable, terminated copy; the
    // finished name is then used for unlink.
    std::vector<char> name(probe.begin(), probe.end());
    name.push_back(0);
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        status |= 0x1000;
    } else {
        close(fd);
        unlink(name.data());
    }
    if (!(status & 0x1000))
        status |= 0x8000;
    return status;
}

// Answers for paths on device 1 only, as Dfile_GetFileInfo does. isFile is written only when
// something was found, and type 0 in the low four bits means a folder.
bool StorageAPI::ExistFileOrFolderInFlash(const StorageChar* path, int* isFile) {
    tagFindEntry entry;
    if (Dfile_GetFileInfo(path, &entry) != 0)
        return false;
    if (isFile)
        *isFile = (entry.type & 0x0F) == 0 ? 0 : 1;
    return true;
}

// ---- file information -------------------------------------------------------

int StorageAPI::Dfile_GetFileInfo(const StorageChar* path, tagFindEntry* entry) {
    std::string bytes;
    if (!fitsLimit(path, bytes))
        return DFILE_ERR_PATH_LONG;
    if (deviceOf(bytes) != 1)
        return DFILE_ERR_DEVICE;
    return getFileInfo(bytes, entry);
}

int StorageAPI::DfileHDD_GetFileInfo(const StorageChar* path, tagFindEntry* entry) {
    std::string bytes;
    if (!toBytes(path, bytes))
        return DFILE_ERR_PATH_LONG;
    return getFileInfo(bytes, entry);
}

int StorageAPI::getFileInfo(const std::string& path, tagFindEntry* entry) {
    if (deviceOf(path) != 1)
        return DFILE_ERR_NOT_FOUND;
    std::string host;
    // Other resolving errors are folded into "not found"; only the length error keeps its own
    // code.
    if (const int r = hostOfDrive(path, host))
        return r == DFILE_ERR_PATH_LONG ? r : DFILE_ERR_NOT_FOUND;
    struct stat st;
    if (!exists(host, &st))
        return DFILE_ERR_NOT_FOUND;
    // Without an entry the call is a plain test for existence.
    if (!entry)
        return 0;
    entry->id = 4094;
    entry->property = 0;
    entry->address = 0x270000;
    entry->protect = 0;
    if (S_ISDIR(st.st_mode)) {
        entry->type = 0;
        entry->fileSize = entry->dataSize = 4096;
    } else {
        // The full path is passed with nameIsLast, so the special types are given only to files
        // directly in "\\fls1".
        entry->type = static_cast<uint16_t>(dataType(path, 1, 0));
        entry->fileSize = entry->dataSize = hostSize(st.st_size);
        entry->protect = (st.st_mode & S_IRUSR) ? 0 : 1;
    }
    return 0;
}

namespace {
// Read-only takes every write bit away; writable gives the owner read and
// write and nobody else anything new.
int setReadOnly(const std::string& host, bool readOnly) {
    struct stat st;
    if (stat(host.c_str(), &st) != 0)
        return -1;
    mode_t mode = st.st_mode & 07777;
    // 0644 becomes 0444 when read-only and 0644 again when writable. The owner's read bit is set
    // in both cases, and the bits above the permissions are kept.
    mode = readOnly ? (mode & ~mode_t(0222)) | S_IRUSR : mode | S_IRUSR | S_IWUSR;
    return chmod(host.c_str(), mode);
}
} // namespace

int StorageAPI::Dfile_SetFileInfo(const StorageChar* path, int attributes) {
    if (device_check(path) != 1)
        return DFILE_ERR_DEVICE;
    return DfileHDD_SetFileInfo(path, attributes);
}

int StorageAPI::DfileHDD_SetFileInfo(const StorageChar* path, int attributes) {
    std::string bytes, host;
    if (!toBytes(path, bytes))
        return DFILE_ERR_PATH_LONG;
    if (const int r = hostOfDrive(bytes, host))
        return r;
    // Only bit 0x20 is acted on. The hidden bit 0x10 has no effect, since hiding depends on the
    // name.
    return setReadOnly(host, attributes & 0x20) == 0 ? 0 : HDDdev_ErrorConv();
}

// Sets the same mark as DfileHDD_SetFileInfo, but from bit 0x01, the encoding of _fileattributes,
// and with one fixed code for a failed change.
int StorageAPI::DfileHDD_SetFileAttributes(const StorageChar* path, unsigned attributes) {
    std::string bytes, host;
    if (!toBytes(path, bytes))
        return DFILE_ERR_PATH_LONG;
    if (const int r = hostOfDrive(bytes, host))
        return r;
    return setReadOnly(host, attributes & 0x01) == 0 ? 0 : DFILE_ERR_TOO_MANY;
}

void StorageAPI::Dfile_ConvertFileEntryInfo(const _fileattributes* from, tagFindEntry* to) {
    if (!from || !to)
        return;
    // Kind 1 with flags 0x09 becomes type 0x31: a file (1), read-only (0x20) and hidden (0x10).
    int type = from->kind == 5 ? 0 : 1;
    if (from->flags & 0x01)
        type |= 0x20;
    if (from->flags & 0x08)
        type |= 0x10;
    to->type = static_cast<uint16_t>(type);
    to->fileSize = to->dataSize = from->size;
    to->id = 0;
    to->property = 0;
    to->address = 0;
}

void StorageAPI::Dfile_ConvertFileEntryInfo(const tagFindEntry* from, _fileattributes* to) {
    if (!from || !to)
        return;
    to->recordSize = 20;
    // Types such as 3, 6 or 11 all become kind 1, so the exact data type is lost on the way to
    // _fileattributes and back. The marks survive: type 0x31 gives flags 0x8009.
    const int dataType = from->type & 0x0F;
    to->kind = dataType == 0 || dataType == 10 ? 5 : 1;
    uint16_t flags = 0x8000;
    if (from->type & 0x10)
        flags |= 0x08;
    if (from->type & 0x20)
        flags |= 0x01;
    to->flags = flags;
    to->size = from->fileSize;
}

// ---- creating, renaming, deleting -----------------------------------------

int StorageAPI::Dfile_CreateEntry(const StorageChar* path, int kind, int* size) {
    std::string bytes;
    if (!toBytes(path, bytes) || measured(bytes) > (kind == 5 ? 244u : 256u))
        return DFILE_ERR_PATH_LONG;
    const int device = deviceOf(bytes);
    // Only device 1 takes the path through createEntry with its reserved names and initial size;
    // on device 3 a new file starts empty.
    if (device == 1)
        return createEntry(bytes, kind, size ? static_cast<unsigned>(*size) : 0);
    if (device != 3)
        return DFILE_ERR_DEVICE;
    std::string host;
    if (const int r = hostOfAny(bytes, 3, host))
        return r;
    if (kind == 5)
        return mkdir(host.c_str(), 0755) == 0 ? 0 : HDDdev_ErrorConv();
    const int fd = open(host.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return HDDdev_ErrorConv();
    close(fd);
    return 0;
}

int StorageAPI::DfileHDD_CreateEntry(const StorageChar* path, int kind, unsigned size) {
    std::string bytes;
    if (!toBytes(path, bytes))
        return DFILE_ERR_PATH_LONG;
    return createEntry(bytes, kind, size);
}

int StorageAPI::createEntry(const std::string& path, int kind, unsigned size) {
    if (reservedLast(path))
        return DFILE_ERR_NOT_ALLOWED;
    std::string host;
    if (const int r = hostOfDrive(path, host))
        return r;
    if (kind == 5) {
        if (mkdir(host.c_str(), 0755) == 0)
            return 0;
        if (host.empty())
            return DFILE_ERR_BAD_HANDLE;
        const size_t slash = host.rfind('/');
        // Tells a missing parent folder from other failures. For "/a/b/c" the parent "/a/b" is
        // tested; a host path with a single slash is left out, because its parent would be the
        // empty string.
        if (std::count(host.begin(), host.end(), '/') >= 2 && !exists(host.substr(0, slash)))
            return DFILE_ERR_NOT_ALLOWED;
        return DFILE_ERR_EXISTS;
    }
    // O_EXCL makes the call fail if the name is taken, in one step with the creation, so an
    // existing file is never emptied or overwritten.
    const int fd = open(host.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ENOENT ? DFILE_ERR_PATH_LONG : HDDdev_ErrorConv();
    static const char zeros[4096] = {};
    // Fills the new file with zeros in blocks: a size of 5000 takes one write of 4096 bytes and
    // one of 904. Size 0 writes nothing.
    for (unsigned left = size; left > 0;) {
        const unsigned n = left < sizeof zeros ? left : sizeof zeros;
        if (write(fd, zeros, n) != static_cast<ssize_t>(n))
            break;
        left -= n;
    }
    close(fd);
    return 0;
}

int StorageAPI::Dfile_RenameEntry(const StorageChar* oldPath, const StorageChar* newPath, _securitydesc*,
                                  int isFolder) {
    // Path and length errors are settled before the devices are looked at, so they win when both
    // apply. For a folder, CheckPathLength also walks the contents.
    if (StoragePathCheck(oldPath, isFolder) || StoragePathCheck(newPath, isFolder))
        return DFILE_ERR_PATH_LONG;
    if (const int r = CheckPathLength(oldPath, newPath, isFolder))
        return r;
    // Both ends on the drive: a rename never moves an entry out of it.
    if (device_check(oldPath) != 1 || device_check(newPath) != 1)
        return DFILE_ERR_DEVICE;
    return DfileHDD_RenameEntry(oldPath, newPath);
}

int StorageAPI::DfileHDD_RenameEntry(const StorageChar* oldPath, const StorageChar* newPath) {
    std::string a, b;
    if (!toBytes(oldPath, a) || !toBytes(newPath, b))
        return DFILE_ERR_PATH_LONG;
    // Only the new name is tested, so an entry that already bears a reserved name can still be
    // renamed to another one.
    if (reservedLast(b))
        return DFILE_ERR_NOT_ALLOWED;
    std::string from, to;
    const int r1 = hostOfDrive(a, from, true);
    const int r2 = hostOfDrive(b, to, true);
    if (r1 == DFILE_ERR_PATH_LONG || r2 == DFILE_ERR_PATH_LONG)
        return DFILE_ERR_PATH_LONG;
    // A forbidden path at either end outranks the other resolving errors, which are all reported
    // as a device error.
    if (r1 || r2)
        return r1 == DFILE_ERR_NOT_ALLOWED || r2 == DFILE_ERR_NOT_ALLOWED ? DFILE_ERR_NOT_ALLOWED : DFILE_ERR_DEVICE;
    struct stat st;
    // rename would silently replace an existing file, so a taken target is refused first. lstat
    // also notices a link without a target there. Renaming an entry to its own name fails for the
    // same reason.
    if (lstat(from.c_str(), &st) != 0 || lstat(to.c_str(), &st) == 0)
        return DFILE_ERR_RENAME;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : DFILE_ERR_RENAME;
}

int StorageAPI::Dfile_DeleteEntry(const StorageChar* path, _securitydesc*) {
    std::string bytes;
    if (!fitsLimit(path, bytes))
        return DFILE_ERR_PATH_LONG;
    const int device = deviceOf(bytes);
    if (device == 1)
        return deleteEntry(bytes);
    if (device != 3)
        return DFILE_ERR_DEVICE;
    std::string host;
    if (const int r = hostOfAny(bytes, 3, host, true))
        return r;
    // Paths of device 3 do not pass through deleteFolder, so the drive's own folder is ruled out
    // here as well.
    if (host == canonicalRoot())
        return DFILE_ERR_NOT_ALLOWED;
    return unlink(host.c_str()) == 0 ? 0 : HDDdev_ErrorConv();
}

int StorageAPI::DfileHDD_DeleteEntry(const StorageChar* path) {
    std::string bytes;
    if (!toBytes(path, bytes))
        return DFILE_ERR_PATH_LONG;
    return deleteEntry(bytes);
}

int StorageAPI::deleteEntry(const std::string& path) {
    std::string host;
    if (const int r = hostOfDrive(path, host, true))
        return r;
    // With a trailing slash lstat would follow a link to a folder, and the folder's contents would
    // be deleted instead of the link.
    while (host.size() > 1 && host.back() == '/')
        host.pop_back();
    struct stat st;
    // Nothing at that path counts as success, so deleting twice gives 0 both times.
    if (lstat(host.c_str(), &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return deleteFolder(host);
    // chmod follows links, so without the link test the mode of the link's target would change. A
    // nonzero ROnlyEnableFlag leaves the mode alone.
    if (!S_ISLNK(st.st_mode) && storageAPIState().ROnlyEnableFlag == 0)
        chmod(host.c_str(), (st.st_mode & 07777) | S_IWUSR);
    return unlink(host.c_str()) == 0 ? 0 : HDDdev_ErrorConv();
}

// Takes a host path, unlike the other DfileHDD calls, so it does not go through hostOfDrive and
// has to check by itself that the folder lies in the drive before anything is removed.
int StorageAPI::DfileHDD_DeleteFolder(const char* hostPath) {
    std::string host = hostPath ? hostPath : "";
    while (host.size() > 1 && host.back() == '/')
        host.pop_back();
    if (!insideDrive(host, true))
        return DFILE_ERR_NOT_ALLOWED;
    return deleteFolder(host);
}

// Links are removed as links, never followed; the drive's own folder is
// never removed.
int StorageAPI::deleteFolder(const std::string& host) {
    char resolved[PATH_MAX];
    // The real path is compared, so another spelling of the drive's folder, through ".." or a
    // link, is recognised too. The recursion repeats this test for each subfolder.
    if (!realpath(host.c_str(), resolved) || canonicalRoot() == resolved)
        return DFILE_ERR_NOT_ALLOWED;
    std::vector<FolderItem> items;
    if (!listFolder(host, items))
        return HDDdev_ErrorConv();
    // Results of subfolders are not looked at here: one that could not be removed makes the rmdir
    // at the end fail, and that error is returned.
    for (const auto& [name, folder] : items)
        if (folder)
            deleteFolder(host + "/" + name);
    for (const auto& [name, folder] : items) {
        if (folder)
            continue;
        const std::string path = host + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode))
            chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR);
        // The first file that cannot be removed stops the work; what was deleted before it stays
        // deleted.
        if (unlink(path.c_str()) != 0)
            return HDDdev_ErrorConv();
    }
    return rmdir(host.c_str()) == 0 ? 0 : HDDdev_ErrorConv();
}

// Deletes with ROnlyEnableFlag at 0, so deleteEntry adds the owner's write bit first. The flag is
// shared state, so the saved value must be put back whatever the result; a return placed between
// the two assignments would change later deletions.
int StorageAPI::ForceDeleteFlashFile(const StorageChar* path) {
    StorageAPIState& state = storageAPIState();
    const int saved = state.ROnlyEnableFlag;
    state.ROnlyEnableFlag = 0;
    const int r = Dfile_DeleteEntry(path);
    state.ROnlyEnableFlag = saved;
    return r;
}
