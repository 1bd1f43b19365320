// The one way the program opens the desktop's files: documents, settings,
// exported items, pictures, the device file API's files and every other
// file it reads or writes.
//
// A file is read only when it is a regular file: the check never waits (a
// FIFO would hold the open until a writer came, a device may do anything
// when opened). A save never writes into the file it replaces: it writes a
// new file beside it and renames that over it once complete, and only when
// what is there is a regular file or nothing. A save named through
// symbolic links goes to the file at their end (the links stay) when that
// lies in the save's folder (by default the folder the name is in), never
// out of it.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

namespace safefile {

// What a save of a name would replace.
enum class Target {
    Regular,       // a regular file
    Absent,        // nothing (a link may lead to the name): the save creates it
    NotRegular,    // a FIFO, a device, a socket or a folder
    OutsideFolder, // the name, or the links it leads through, end out of the folder
    BadLink,       // a loop of links, or a chain too long to follow
    Unreachable,   // the folder is missing or cannot be searched
};

// Whether a save may go ahead.
inline bool MaySave(Target t) { return t == Target::Regular || t == Target::Absent; }

struct SaveTarget {
    Target kind = Target::Unreachable;
    // The file the save replaces or creates: the end of the links.
    std::string path;
};

// Where a save of path must go. folder bounds it (empty: the folder path
// names); both may be relative to the working folder.
SaveTarget ResolveSaveTarget(const std::string& path, const std::string& folder = std::string());

// Opens path (through links) with flags (no O_CREAT) only when it is a
// regular file; -1 otherwise, with errno set (ENXIO for a file of another
// kind). Never waits for a FIFO's other end, never opens a device.
int OpenRegular(const std::string& path, int flags);
int OpenForReading(const std::string& path);

// True when path names a regular file or nothing: a reader that opens the
// file itself (the settings class) may then go ahead. Does not open it.
bool IsRegularOrAbsent(const std::string& path);

// A save in progress: the new file beside the target, renamed over it by
// Commit; dropped unless committed.
class SafeWrite {
public:
    explicit SafeWrite(const std::string& path, const std::string& folder = std::string());
    ~SafeWrite();
    SafeWrite(const SafeWrite&) = delete;
    SafeWrite& operator=(const SafeWrite&) = delete;

    // False when the save is refused (see Kind) or its new file cannot be made.
    bool IsOpen() const { return fd >= 0; }
    Target Kind() const { return target.kind; }
    // The new file, open for writing; -1 when not open.
    int Descriptor() const { return fd; }
    // The whole buffer, or false (the save then fails).
    bool Write(const void* data, size_t size);
    // Closes the new file and puts it in the target's place. With durable,
    // a file that replaces another reaches the disk before the rename, and
    // the rename after it: a crash leaves the old or the new file, whole.
    bool Commit(bool durable = true);
    // The same, but only when nothing has come to the target's place: an
    // existing file is never replaced.
    bool CommitNew();
    // Removes the new file; the target stays as it was.
    void Abandon();
    // Why the new file could not be made, written or put in place: the
    // system's error number; 0 for a refusal or a save that went well.
    int Error() const { return error; }

private:
    SaveTarget target;
    std::string temp;
    int fd = -1;
    bool replacing = false;
    bool failed = false;
    int error = 0;
};

// The new files that saves of path began and never finished (the program
// ended in the middle of one): only names a save makes, only regular files
// of this user, beside the file the save would replace. Answers how many
// were removed. Call it only while nothing saves that file.
int RemoveUnfinishedSaves(const std::string& path, const std::string& folder = std::string());

// A whole file at once; false when refused or when it could not be written
// (refused, when given, then tells why).
bool WriteFile(const std::string& path, const void* data, size_t size, const std::string& folder = std::string(),
               Target* refused = nullptr);

// Copies the regular file from to the name to, where nothing may be yet:
// an existing file is never replaced.
bool CopyToNewFile(const std::string& from, const std::string& to, const std::string& folder = std::string());

// The same for the desktop's names.
std::string LocalName(const QString& path);
bool WriteFile(const QString& path, const QByteArray& bytes, const QString& folder = QString());
bool CopyToNewFile(const QString& from, const QString& to, const QString& folder = QString());

// For readers and writers that open the file themselves: whether they may.
// A refusal is written once per name to the program's log. MaySaveTo
// makes a missing folder of the name, as the settings class would.
bool MayRead(const QString& path);
bool MaySaveTo(const QString& path, const QString& folder = QString());

} // namespace safefile
