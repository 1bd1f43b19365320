#include "core/host/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <set>
#include <vector>

namespace safefile {
namespace {

// As many links as the system itself follows in one name.
constexpr int kMaxLinks = 40;
// A save's new file is the target's name with this and six letters or
// digits: a name no one gives a file by chance, so that what a save left
// unfinished can be told from the user's own files and removed.
constexpr char kUnfinishedMark[] = ".saving-";
constexpr size_t kUniqueLetters = 6;

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string lastOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string realFolder(const std::string& folder) {
    char buffer[PATH_MAX];
    return ::realpath(folder.c_str(), buffer) ? std::string(buffer) : std::string();
}

bool inside(const std::string& real, const std::string& bound) {
    if (bound == "/")
        return true;
    return real == bound || (real.size() > bound.size() && real.compare(0, bound.size(), bound) == 0 &&
                             real[bound.size()] == '/');
}

// The end of the links found at p, placed in its real folder.
SaveTarget settle(const std::string& p, const std::string& bound, Target kind) {
    SaveTarget out;
    const std::string name = lastOf(p);
    const std::string where = realFolder(folderOf(p));
    if (where.empty()) {
        out.kind = Target::Unreachable;
    } else if (!inside(where, bound)) {
        out.kind = Target::OutsideFolder;
    } else if (name.empty() || name == "." || name == "..") {
        out.kind = Target::NotRegular;  // the name is a folder's
    } else {
        out.kind = kind;
        out.path = (where == "/" ? std::string() : where) + "/" + name;
    }
    return out;
}

// The link's target; a relative one counts from the link's folder. Empty
// when the link cannot be read.
std::string followLink(const std::string& link, const struct stat& info) {
    std::vector<char> buffer(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size())
        return std::string();
    std::string target(buffer.data(), static_cast<size_t>(n));
    if (target[0] != '/')
        target = folderOf(link) + "/" + target;
    return target;
}

void syncFolder(const std::string& file) {
    const int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool letterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// What a save of the file name puts before its six letters: the name cut
// where the whole would pass the longest name a folder takes, so that a
// file whose name nearly fills it can still be saved.
std::string unfinishedPrefix(const std::string& name) {
    const size_t room = NAME_MAX - (sizeof kUnfinishedMark - 1) - kUniqueLetters;
    return name.substr(0, std::min(name.size(), room)) + kUnfinishedMark;
}

// Whether entry is a name a save of the file name makes.
bool unfinishedSaveOf(const std::string& entry, const std::string& name) {
    const std::string prefix = unfinishedPrefix(name);
    if (entry.size() != prefix.size() + kUniqueLetters || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < entry.size(); ++i)
        if (!letterOrDigit(entry[i]))
            return false;
    return true;
}

const char* refusalText(Target kind) {
    switch (kind) {
    case Target::NotRegular: return "is not a regular file";
    case Target::OutsideFolder: return "leads out of its folder";
    case Target::BadLink: return "is a loop of links";
    default: return "cannot be reached";
    }
}

// Each refused name is told once for each use ('r' reading, 'w' saving):
// the settings ask for theirs often.
bool firstRefusal(char use, const std::string& name) {
    std::string key(1, use);
    key += name;
    static std::mutex mutex;
    static std::set<std::string> told;
    std::lock_guard<std::mutex> lock(mutex);
    return told.insert(key).second;
}

} // namespace

SaveTarget ResolveSaveTarget(const std::string& path, const std::string& folder) {
    SaveTarget out;
    if (path.empty())
        return out;
    const std::string bound = realFolder(folder.empty() ? folderOf(path) : folder);
    if (bound.empty())
        return out;
    std::string p = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info;
        if (::lstat(p.c_str(), &info) != 0)
            return errno == ENOENT ? settle(p, bound, Target::Absent) : out;
        if (!S_ISLNK(info.st_mode))
            return settle(p, bound, S_ISREG(info.st_mode) ? Target::Regular : Target::NotRegular);
        p = followLink(p, info);
        if (p.empty())
            return out;
    }
    out.kind = Target::BadLink;
    return out;
}

int OpenRegular(const std::string& path, int flags) {
    flags &= ~(O_CREAT | O_EXCL);
    struct stat info;
    // Looked at before the open: opening a device may act on it.
    if (::stat(path.c_str(), &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode)) {
        errno = ENXIO;
        return -1;
    }
    // Should a FIFO have taken the file's place meanwhile, the open still
    // does not wait, and the check below refuses it.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 ||
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    return fd;
}

int OpenForReading(const std::string& path) { return OpenRegular(path, O_RDONLY); }

bool IsRegularOrAbsent(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(info.st_mode);
}

// ---- the save -----------------------------------------------------------------

SafeWrite::SafeWrite(const std::string& path, const std::string& folder) : target(ResolveSaveTarget(path, folder)) {
    if (!MaySave(target.kind))
        return;
    replacing = target.kind == Target::Regular;
    mode_t mode = 0644;
    struct stat old;
    if (replacing && ::stat(target.path.c_str(), &old) == 0)
        mode = old.st_mode & 07777;
    temp = folderOf(target.path) + "/" + unfinishedPrefix(lastOf(target.path)) + std::string(kUniqueLetters, 'X');
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        temp.clear();
        return;
    }
    ::fchmod(fd, mode);
}

SafeWrite::~SafeWrite() { Abandon(); }

bool SafeWrite::Write(const void* data, size_t size) {
    if (fd < 0 || failed)
        return false;
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            failed = true;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SafeWrite::Commit(bool durable) {
    if (fd < 0)
        return false;
    bool ok = !failed;
    if (ok && durable && replacing && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    fd = -1;
    // What was looked at must still be there: a FIFO or a link put in its
    // place meanwhile is not replaced.
    struct stat now;
    if (ok)
        ok = ::lstat(target.path.c_str(), &now) == 0 ? S_ISREG(now.st_mode) : errno == ENOENT;
    if (ok && ::rename(temp.c_str(), target.path.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        Abandon();
        return false;
    }
    temp.clear();
    if (durable && replacing)
        syncFolder(target.path);
    return true;
}

bool SafeWrite::CommitNew() {
    if (fd < 0)
        return false;
    bool ok = !failed;
    ok = ::close(fd) == 0 && ok;
    fd = -1;
    if (ok)
        ok = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.path.c_str(), RENAME_NOREPLACE) == 0;
    if (!ok) {
        Abandon();
        return false;
    }
    temp.clear();
    return true;
}

void SafeWrite::Abandon() {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!temp.empty())
        ::unlink(temp.c_str());
    temp.clear();
}

int RemoveUnfinishedSaves(const std::string& path, const std::string& folder) {
    const SaveTarget target = ResolveSaveTarget(path, folder);
    if (target.path.empty())
        return 0;
    const std::string name = lastOf(target.path);
    const int fd = ::open(folderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR* list = ::fdopendir(fd);
    if (!list) {
        ::close(fd);
        return 0;
    }
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(list))
        if (unfinishedSaveOf(entry->d_name, name))
            found.push_back(entry->d_name);
    // Looked at and removed through the folder that was searched, without
    // following a link: a link or anything else of that name stays.
    int removed = 0;
    for (const std::string& entry : found) {
        struct stat info;
        if (::fstatat(::dirfd(list), entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && ::unlinkat(::dirfd(list), entry.c_str(), 0) == 0)
            ++removed;
    }
    ::closedir(list);
    return removed;
}

bool WriteFile(const std::string& path, const void* data, size_t size, const std::string& folder, Target* refused) {
    SafeWrite save(path, folder);
    if (refused)
        *refused = save.Kind();
    return save.IsOpen() && save.Write(data, size) && save.Commit();
}

bool CopyToNewFile(const std::string& from, const std::string& to, const std::string& folder) {
    SafeWrite save(to, folder);
    if (save.Kind() != Target::Absent || !save.IsOpen())
        return false;
    const int in = OpenForReading(from);
    if (in < 0)
        return false;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!save.Write(buffer, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    return ok && save.CommitNew();
}

// ---- the desktop's names ---------------------------------------------------------

std::string LocalName(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool WriteFile(const QString& path, const QByteArray& bytes, const QString& folder) {
    return WriteFile(LocalName(path), bytes.constData(), static_cast<size_t>(bytes.size()), LocalName(folder));
}

bool CopyToNewFile(const QString& from, const QString& to, const QString& folder) {
    return CopyToNewFile(LocalName(from), LocalName(to), LocalName(folder));
}

bool MayRead(const QString& path) {
    if (IsRegularOrAbsent(LocalName(path)))
        return true;
    if (firstRefusal('r', LocalName(path)))
        qWarning("\"%s\" is not a regular file: it is not read", qPrintable(path));
    return false;
}

bool MaySaveTo(const QString& path, const QString& folder) {
    Target kind = ResolveSaveTarget(LocalName(path), LocalName(folder)).kind;
    // The settings class makes a missing folder for its file; so does its gate.
    if (kind == Target::Unreachable && folder.isEmpty() && !QFileInfo::exists(QFileInfo(path).path()) &&
        QDir().mkpath(QFileInfo(path).path()))
        kind = ResolveSaveTarget(LocalName(path)).kind;
    if (MaySave(kind))
        return true;
    if (firstRefusal('w', LocalName(path)))
        qWarning("\"%s\" %s: nothing is saved there", qPrintable(path), refusalText(kind));
    return false;
}

} // namespace safefile
