/*
 * Decides where the storage drive lives on the host and turns storage names into host paths inside
 * it. flashFolder holds the drive's folder with a trailing backslash; when it is empty there is no
 * drive and path lookups are refused. A name is checked as text for ".." and then, with links
 * resolved, against the canonical root in insideDrive. The root must exist for that, so
 * CreateFlashFolder has to succeed before paths can be resolved. The device operations at the end
 * work on the same root or merely check the device.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/storage/StorageAPI.h"
#include "core/storage/StorageHostNames.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/StorageState.h"

using namespace storage_internal;

namespace {
const char kFlashFolderName[] = "Flash_Folder";

bool isDir(const std::string& host) {
    struct stat st;
    return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The canonical form of the deepest part of the path that exists.
bool canonicalExisting(std::string path, std::string& out) {
    for (;;) {
        char buffer[PATH_MAX];
        if (realpath(path.c_str(), buffer)) {
            out = buffer;
            return true;
        }
        // Only a missing part is a reason to try a shorter path; errors such as denied access end
        // the search.
        if (errno != ENOENT && errno != ENOTDIR)
            return false;
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return false;
        // Drops the last component and tries again. For "/d/Flash_Folder/new/a.txt" with no "new"
        // folder, the third attempt resolves "/d/Flash_Folder".
        path.resize(slash);
    }
}

// No ".." component and no start at a root: the path cannot leave the
// folder it is appended to. "/" counts as a separator too, since the host
// reads it as one.
bool staysBelow(const std::string& rest) {
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/'))
        return false;
    size_t start = 0;
    // The "<=" lets an empty last component through the loop; start then equals the size, which
    // compare still accepts.
    while (start <= rest.size()) {
        size_t end = rest.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = rest.size();
        // The whole component must be "..", so "a..b" passes and "a\..\b" is refused.
        if (rest.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

StorageAPI::StorageAPI() { MemoryCurrentDirectory(1); }

StorageAPI& StorageAPI::MemoryCurrentDirectory(int mode) {
    // Cleared first, so each early return below leaves the object without a drive.
    std::memset(flashFolder, 0, sizeof flashFolder);
    if (mode != 1)
        return *this;
    StorageAPIState& state = storageAPIState();
    char document[kPathUnits] = {};
    if (state.documentFolder)
        state.documentFolder(document, sizeof document);
    document[kPathUnits - 1] = 0;
    size_t n = std::strlen(document);
    if (n == 0)
        return *this;
    // The drive never is the document folder itself: a folder of its own
    // inside it, so that formatting the drive cannot touch documents.
    std::string folder(document, n);
    if (folder.back() != '\\')
        folder += '\\';
    folder += kFlashFolderName;
    folder += '\\';
    // A path that does not fit leaves the folder empty, since a shortened one would name a
    // different place. The strict comparison keeps room for the terminator.
    if (folder.size() < sizeof flashFolder)
        std::memcpy(flashFolder, folder.c_str(), folder.size() + 1);
    return *this;
}

// Returns the size including the terminator, so a call with null tells how large the buffer must
// be. With no folder the result is 1.
int StorageAPI::GetFlashImageFolder(char* out) const {
    if (out)
        std::strcpy(out, flashFolder);
    return static_cast<int>(std::strlen(flashFolder)) + 1;
}

void StorageAPI::SetFlashFolderPath() const {
    // Each byte of the folder becomes one unit; a UTF-8 character of two bytes takes two units.
    StorageString::flib_scstowcs(storageAPIState().FlashFolderPath, flashFolder, kPathUnits);
}

const StorageChar* StorageAPI::GetFlashFolderPath() { return storageAPIState().FlashFolderPath; }

int StorageAPI::CreateFlashFolder() const {
    if (!flashFolder[0])
        return DFILE_ERR_DEVICE;
    const std::string host = slashes(flashFolder);
    // Each missing level, owner-writable only.
    for (size_t slash = host.find('/', 1); slash != std::string::npos; slash = host.find('/', slash + 1)) {
        const std::string level = host.substr(0, slash);
        // A level that appears between the test and mkdir is no error; the check after the loop
        // finds out whether it is a folder.
        if (!isDir(level) && mkdir(level.c_str(), 0755) != 0 && errno != EEXIST)
            return errnoCode(errno);
    }
    return isDir(host) ? 0 : DFILE_ERR_DEVICE;
}

// Built from the working directory of the process, not from flashFolder. The buffer needs
// kPathUnits bytes, longer paths are cut, and the returned length leaves out the terminator.
int StorageAPI::Dfile_GetCurrentPath(unsigned, char* out) {
    char cwd[PATH_MAX];
    std::string path = getcwd(cwd, sizeof cwd) ? cwd : "";
    path += "\\";
    path += kFlashFolderName;
    if (path.size() >= static_cast<size_t>(kPathUnits))
        path.resize(kPathUnits - 1);
    std::memcpy(out, path.c_str(), path.size() + 1);
    return static_cast<int>(path.size());
}

int StorageAPI::StoragePathCheck(const StorageChar* path, int isFolder) const {
    std::string bytes;
    if (!toBytes(path, bytes))
        return DFILE_ERR_PATH_LONG;
    // The prefix "\\fls0\" is not counted. A null path is read as empty and passes.
    return measured(bytes) <= (isFolder ? 244u : 256u) ? 0 : DFILE_ERR_PATH_LONG;
}

int StorageAPI::device_check(const StorageChar* path) const {
    std::string bytes;
    if (!toBytes(path, bytes))
        return -1;
    return deviceOf(bytes);
}

// Must follow the failing call directly, because another library call may change errno.
int StorageAPI::HDDdev_ErrorConv() { return errnoCode(errno); }

void StorageAPI::Dfile_SetROnlyEnableFlag(int on) { storageAPIState().ROnlyEnableFlag = on; }

int StorageAPI::Dfile_GetROnlyEnableFlag() { return storageAPIState().ROnlyEnableFlag; }

std::string StorageAPI::canonicalRoot() const {
    if (!flashFolder[0])
        return std::string();
    char buffer[PATH_MAX];
    // Resolved anew on each call, so a folder created later is found. An empty result means that
    // no folder is set or that it cannot be resolved.
    return realpath(slashes(flashFolder).c_str(), buffer) ? std::string(buffer) : std::string();
}

// With finalMayBeLink the last component itself is not followed (deleting
// a link removes the link only).
bool StorageAPI::insideDrive(const std::string& host, bool finalMayBeLink) const {
    const std::string root = canonicalRoot();
    if (root.empty())
        return false;
    std::string probe = host;
    // A trailing slash would make lstat follow the link instead of examining it.
    while (probe.size() > 1 && probe.back() == '/')
        probe.pop_back();
    std::string tail;
    if (finalMayBeLink) {
        struct stat st;
        if (lstat(probe.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            tail = lastComponent(probe);
            // For a link the folder that holds it is checked, so a link in the drive that points
            // elsewhere can still be deleted.
            probe = parentOf(probe);
        }
    }
    std::string resolved;
    if (!canonicalExisting(probe, resolved))
        return false;
    // The added "/" keeps a neighbour such as "/d/Flash_Folder2" from passing as part of
    // "/d/Flash_Folder".
    return resolved == root || resolved.compare(0, root.size() + 1, root + "/") == 0;
}

// Fills host on the way, so its content counts only when the result is 0. The order matters: the
// length is measured on the drive's form of the name, before mapping can change it.
int StorageAPI::hostOfDrive(const std::string& bytes, std::string& host, bool finalMayBeLink) const {
    if (!flashFolder[0])
        return DFILE_ERR_DEVICE;
    const std::string rest = driveRest(bytes);
    // Limited as the calculator sees the path: a long home folder must not
    // shorten the names the drive can hold.
    if (rest.size() > kMaxDrivePath)
        return DFILE_ERR_PATH_LONG;
    if (!staysBelow(rest))
        return DFILE_ERR_NOT_ALLOWED;
    // The drive's names are mapped to the host's; the mapped path is held
    // to the same rule.
    const std::string hostRest = storage_names::HostPathOfDrive(rest);
    if (!staysBelow(hostRest))
        return DFILE_ERR_NOT_ALLOWED;
    // No separator is needed between the parts, because flashFolder already ends with one.
    host = slashes(flashFolder) + hostRest;
    if (host.size() >= PATH_MAX)
        return DFILE_ERR_PATH_LONG;
    return insideDrive(host, finalMayBeLink) ? 0 : DFILE_ERR_NOT_ALLOWED;
}

int StorageAPI::hostOfAny(const std::string& bytes, int device, std::string& host, bool finalMayBeLink) const {
    if (device == 1)
        return hostOfDrive(bytes, host, finalMayBeLink);
    if (device != 3)
        return DFILE_ERR_DEVICE;
    // A host path is served only where it names the drive's own folder.
    host = slashes(bytes);
    if (host.compare(0, 2, "//") == 0)
        host.erase(0, 1);
    // The leading slash is cut off for staysBelow, which refuses it. A path such as "C:\a" fails
    // here for lack of one. Names are not mapped as on the drive, so "%5C" stays as written.
    if (host.empty() || host[0] != '/' || !staysBelow(host.substr(1)) || !insideDrive(host, finalMayBeLink))
        return DFILE_ERR_DEVICE;
    return 0;
}

// ---- device operations ----------------------------------------------------

int StorageAPI::Dfile_ResetDevice(const StorageChar* path) {
    // The path serves only to pick the device: a name of a single file on the drive still resets
    // the whole drive.
    if (device_check(path) != 1)
        return DFILE_ERR_DEVICE;
    DfileHDD_Format();
    return 0;
}

int StorageAPI::Dfile_FormatDevice(const StorageChar* path, int, int) { return Dfile_ResetDevice(path); }

int StorageAPI::DfileHDD_Format() {
    const std::string root = canonicalRoot();
    if (root.empty())
        return 0;
    std::vector<FolderItem> items;
    // If the folder cannot be read, items stays empty and nothing is deleted.
    listFolder(root, items);
    std::vector<std::string> files;
    // Links are removed as links; folders stay.
    for (const FolderItem& item : items)
        if (!item.folder)
            files.push_back(root + "/" + item.name);
    // The names are collected before the first deletion, so the folder is not changed while it is
    // being read. Files inside subfolders are not touched.
    for (const std::string& path : files) {
        debugLine("file: ", path);
        unlink(path.c_str());
    }
    return 0;
}

namespace {
// The operations below succeed for any path on the storage drive and change nothing; locking, for
// example, leaves no state for unlocking to check.
int onDriveOnly(const StorageAPI& api, const StorageChar* path) {
    return api.device_check(path) == 1 ? 0 : DFILE_ERR_DEVICE;
}
} // namespace

int StorageAPI::Dfile_MountDevice(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_UnmountDevice(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_LockSystem(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_UnlockSystem(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_CheckDevice(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_FixDevice(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_FileSystemCheck(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_ExecGarbageCollection(const StorageChar* path) { return onDriveOnly(*this, path); }
int StorageAPI::Dfile_ChangeEntry(const StorageChar* path, unsigned, _securitydesc*) { return onDriveOnly(*this, path); }

// Case matters here, unlike in flib_strmatch, and "*.*" also matches names without a dot.
int StorageAPI::wstrmatch(const StorageChar* pattern, const StorageChar* s) {
    return StorageWildcardMatch(pattern, s, false, true) ? 1 : 0;
}
