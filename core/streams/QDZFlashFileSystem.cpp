/*
 * Runs a stream over the handle-based C file interface. Open checks the names, gets a reading or a
 * replacing handle and notes the announced size. ReadData and WriteData move bytes through that
 * handle and turn a failure into the error code, after which they transfer nothing more. Close
 * weighs that code and the count of written bytes to decide whether the new content is kept or
 * abandoned. Copy uses two handles of its own, and the moves are built from Copy, Delete, the base
 * class's Rename and Lock, in that order.
 */
#include "core/streams/QDZFlashFileSystem.h"

#include <algorithm>
#include <cstring>

#include "core/SystemHooks.h"
#include "core/storage/FlashNames.h"
#include "core/storage/cFile.h"
#include "core/streams/QDFileErrorStrings.h"

namespace {

constexpr int kFlashTooManyFiles = 470;
constexpr int kFlashCopyFailed = 225;
constexpr int kFlashWriteError = 19;
constexpr int kFlashReadError = 25;
constexpr int kFlashCopyChunk = 1024;

bool zfHasText(const char* s) { return s && *s; }

// NameCheck takes a byte in this range, together with the byte after it, as one character.
bool zfLeadByte(unsigned char c) { return c >= 0xEC && c <= 0xEE; }

} // namespace

QDZFlashFileSystem::QDZFlashFileSystem(bool reading, bool staged) : QDCompressableFileSystem(reading, staged) {}

QDZFlashFileSystem::~QDZFlashFileSystem() { QDZFlashFileSystem::Close(); }

// The separator appears only between two non-empty parts: "A.ZET" and "B" give "A.ZET\B", while a
// path without a name stays "A.ZET" and so addresses the folder entry itself.
QDString QDZFlashFileSystem::FullName(const char* name, const char* path) {
    QDString full(path ? path : "");
    if (zfHasText(path) && zfHasText(name))
        full += "\\";
    if (zfHasText(name))
        full += name;
    return full;
}

void QDZFlashFileSystem::Open(int write, int size) {
    if (IsOpen())
        Close();
    // The flag marks a write refused for lack of space, so a new attempt must start without the
    // mark of an earlier one.
    ClearFlags(FlagOverwrite);
    SetErrorCode(ValidateNames());
    if (GetErrorCode() != 0)
        return;
    const QDString full = FullName(GetName(), GetPath());
    m_writing = write != 0;
    m_created = false;
    m_announced = size;
    m_written = 0;

    int64_t handle;
    if (!m_writing) {
        handle = cFile_Open(full.Text(), 1);
    } else {
        int existing = 0, type = 0, attributes = 0;
        const int info = cFile_GetFileInfo(full.Text(), &existing, &type, &attributes);
        // The size of the file being replaced counts as room: with 1000 bytes free and 500
        // existing, 1500 passes and 1501 is refused. The sum is made in long long so that it
        // cannot overflow an int. For a file that does not exist yet this test is skipped and
        // cFile_CreateEntry decides.
        if (info == 0 && static_cast<long long>(cFile_GetFreeSize()) + existing < size) {
            SetErrorCode(FLASH_ERR_NO_SPACE);
            SetFlags(FlagOverwrite);
            return;
        }
        systemHooks().CalcBusyDispON();
        if (info != 0) {
            handle = cFile_CreateEntry(full.Text(), size);
            // Remembered because only an entry made by this call may be removed when the write
            // fails; a file that was there before must survive.
            m_created = handle == 0;
        } else {
            handle = 0;
        }
        if (handle == 0) {
            handle = cFile_OpenForReplace(full.Text());
            // Without a replacing handle the entry created just above has no use, so a failed Open
            // takes it away again.
            if (handle < 0 && m_created) {
                cFile_RemoveEntry(full.Text());
                m_created = false;
            }
        }
    }
    // A negative handle is an error code. FLASH_ERR_TOO_MANY is reported through SetErrorFlag with
    // its own number, the others are passed on unchanged.
    if (handle >= 0)
        m_device = handle;
    else if (handle == FLASH_ERR_TOO_MANY)
        SetErrorFlag(kFlashTooManyFiles);
    else
        SetErrorCode(static_cast<int>(handle));
    // FlagOpen is set only on full success, and Close does nothing without it, so a failed Open
    // needs no Close.
    if (GetErrorCode() == 0)
        SetFlags(FlagOpen);
    else
        m_device = 0;
}

void QDZFlashFileSystem::Close() {
    if (!IsOpen())
        return;
    if (m_writing) {
        // Both conditions count: with 100 bytes announced, a stream that ends after 96 is
        // abandoned even though no call failed.
        const bool complete = GetErrorCode() == 0 && m_written == m_announced;
        if (complete) {
            cFile_Close(m_device);
        } else if (cFile_Abandon(m_device) == 0 && m_created) {
            // Reached only when the handle was given up successfully and the entry was new.
            cFile_RemoveEntry(FullName(GetName(), GetPath()).Text());
        }
    } else {
        cFile_Close(m_device);
    }
    ClearFlags(FlagOpen);
    m_device = 0;
    m_writing = m_created = false;
}

int QDZFlashFileSystem::FileExists() {
    if (IsOpen())
        return m_device >= 0;
    int size = 0, type = 0, attributes = 0;
    return cFile_GetFileInfo(FullName(GetName(), GetPath()).Text(), &size, &type, &attributes) == 0;
}

// An open file is measured through its handle, a closed one by name. Failures give 0, so the
// result alone does not tell an empty file from a missing one.
int QDZFlashFileSystem::FileSize() {
    if (IsOpen())
        return m_device > 0 ? std::max(cFile_FileLength(m_device), 0) : 0;
    int size = 0, type = 0, attributes = 0;
    return cFile_GetFileInfo(FullName(GetName(), GetPath()).Text(), &size, &type, &attributes) == 0 ? size : 0;
}

// A short read is an error, not a partial success. With n == 0 nothing is read and the return
// value just tells whether the stream is open and free of errors.
int QDZFlashFileSystem::ReadData(void* dst, int n) {
    if (n < 0) {
        SetErrorCode(kFlashReadError);
    } else if (n > 0 && IsOpen() && GetErrorCode() == 0) {
        if (cFile_Read(m_device, dst, n) != n)
            SetErrorCode(kFlashReadError);
    }
    return IsOpen() && GetErrorCode() == 0;
}

int QDZFlashFileSystem::WriteData(const void* src, int n) {
    if (n < 0) {
        SetErrorCode(kFlashWriteError);
    } else if (n > 0 && IsOpen() && GetErrorCode() == 0) {
        // A negative result is already an error code and is kept as such; a short count becomes
        // the general write error. m_written grows only by blocks stored in full, which is what
        // Close relies on.
        const int r = cFile_Write(m_device, src, n);
        if (r < 0)
            SetErrorCode(r);
        else if (r != n)
            SetErrorCode(kFlashWriteError);
        else
            m_written += n;
    }
    return IsOpen() && GetErrorCode() == 0;
}

int QDZFlashFileSystem::Delete() {
    if (IsOpen())
        Close();
    const int r = cFile_RemoveEntry(FullName(GetName(), GetPath()).Text());
    SetErrorCode(r);
    m_device = 0;
    ClearFlags(FlagOpen);
    return r;
}

int QDZFlashFileSystem::Lock(int on) {
    systemHooks().CalcBusyDispON();
    // The low bit carries the lock state; IsLocked reads the same bit back from the attributes.
    const int r = cFile_ChangeEntry(FullName(GetName(), GetPath()).Text(), 0x8000 + (on ? 1 : 0));
    SetErrorCode(r);
    return r;
}

int QDZFlashFileSystem::IsLocked(int& locked) {
    int size = 0, type = 0, attributes = 0;
    const int r = cFile_GetFileInfo(FullName(GetName(), GetPath()).Text(), &size, &type, &attributes);
    SetErrorCode(r);
    // Reads as unlocked when the query fails, so the return value must be looked at first.
    locked = r == 0 ? (attributes & 1) : 0;
    return r;
}

int QDZFlashFileSystem::NameCheck(const char* text) {
    if (!zfHasText(text))
        return FLASH_ERR_GENERAL;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const size_t bytes = std::strlen(text);
    size_t characters = 0;
    // Counts characters, not bytes: a lead byte and its follower advance the count by one, so five
    // such pairs, 10 bytes, just reach the minimum of 5.
    for (size_t i = 0; i < bytes; ++i, ++characters)
        if (zfLeadByte(s[i]) && i + 1 < bytes)
            ++i;
    if (characters < 5 || characters > 30)
        return FLASH_ERR_GENERAL;
    // Success comes at the first ordinary character, so the refused ones matter only ahead of it:
    // "*abcd" fails, "abcd*" passes. Text of nothing but spaces falls out of the loop and fails.
    for (size_t i = 0; i < bytes; ++i) {
        const unsigned char c = s[i];
        if (zfLeadByte(c) && i + 1 < bytes)
            return 0;
        if (c == ' ')
            continue;
        if (c == '.') {
            // A dot met before any ordinary character needs at least four bytes after it. In "
            // .ZET" the dot is at index 2 of 6 bytes, 2 + 4 >= 6, so a bare extension is refused.
            if (i + 4 >= bytes)
                return FLASH_ERR_GENERAL;
            continue;
        }
        if (c == '*' || c == '?' || c == '\\')
            return FLASH_ERR_GENERAL;
        return 0;
    }
    return FLASH_ERR_GENERAL;
}

int QDZFlashFileSystem::PathCheck(const char* text) { return NameCheck(text); }

void QDZFlashFileSystem::ErrorMessage(QDString* text) { QDBackEndErrorMessage(*this, FlashErrorString, text); }

int QDZFlashFileSystem::Copy(const char* name, const char* path, int flag) {
    // A file cannot be copied onto itself; null arguments compare as empty text.
    if (std::strcmp(path ? path : "", GetPath()) == 0 && std::strcmp(name ? name : "", GetName()) == 0)
        return FLASH_ERR_GENERAL;
    if (int r = PathCheck(path))
        return r;
    if (int r = NameCheck(name))
        return r;
    systemHooks().CalcBusyDispON();
    cFile_MkFolder(path);
    const int64_t source = cFile_Open(FullName(GetName(), GetPath()).Text(), 1);
    if (source < 0)
        return static_cast<int>(source);
    const int length = cFile_FileLength(source);
    // The free space must exceed the length: a file of 1000 bytes needs at least 1001 free.
    if (length >= cFile_GetFreeSize()) {
        cFile_Close(source);
        return FLASH_ERR_NO_SPACE;
    }
    const QDString target = FullName(name, path);
    if (int r = cFile_CreateEntry2(target.Text(), length, flag)) {
        cFile_Close(source);
        return r;
    }
    const int64_t destination = cFile_Open(target.Text(), 2);
    if (destination < 0) {
        cFile_Close(source);
        cFile_RemoveEntry(target.Text());
        return static_cast<int>(destination);
    }
    unsigned char chunk[kFlashCopyChunk];
    int result = 0;
    // A file of 2500 bytes goes in blocks of 1024, 1024 and 452. A short read or write sets
    // result, which ends the loop.
    for (int done = 0; done < length && result == 0;) {
        const int n = std::min(length - done, kFlashCopyChunk);
        if (cFile_Read(source, chunk, n) != n || cFile_Write(destination, chunk, n) != n)
            result = kFlashCopyFailed;
        done += n;
    }
    cFile_Close(source);
    cFile_Close(destination);
    if (result != 0)
        cFile_RemoveEntry(target.Text());
    return result;
}

// The order matters, because IsLocked, Copy, Delete and Lock all work on the name this object
// currently holds. The lock state is read and the old file deleted under the old name; only after
// the base class has taken the new name does Lock reach the new file.
int QDZFlashFileSystem::MoveFlashFile(const char* name, const char* path) {
    int locked = 0;
    if (int r = IsLocked(locked))
        return r;
    if (int r = Copy(name, path, 1)) {
        SetErrorCode(r);
        return r;
    }
    Delete();
    const QDString newName(name ? name : "");
    const QDString newPath(path ? path : "");
    const int r = QDFileSystem::Rename(newName.Text(), newPath.Text());
    Lock(locked);
    return r;
}

int QDZFlashFileSystem::Rename(const char* name, const char* path) {
    SetErrorCode(0);
    const QDString newName(name ? name : "");
    const QDString newPath(path ? path : "");
    const QDString oldName(GetName());
    const QDString oldPath(GetPath());
    int code = PathCheck(newPath.Text());

    // A changed folder with a file name means copy and delete. An empty new name means the folder
    // itself is renamed, and that is handled further down.
    if (newPath != oldPath && !newName.IsEmpty()) {
        if (code == 0)
            code = NameCheck(newName.Text());
        if (code != 0) {
            SetErrorCode(code);
            // The return value here only signals failure; the reason is in the error code.
            return 1;
        }
        int locked = 0;
        if (int r = IsLocked(locked))
            return r;
        if (int r = Copy(newName.Text(), newPath.Text(), 1)) {
            SetErrorCode(r);
            return r;
        }
        Delete();
        const int r = QDFileSystem::Rename(newName.Text(), newPath.Text());
        Lock(locked);
        SetErrorCode(r);
        return r;
    }

    // The folder is known to be unchanged here, since a changed one was handled above, so an equal
    // name leaves nothing to do.
    if (!newName.IsEmpty() && newName == oldName)
        return 0;
    if (newName.IsEmpty() && newPath == oldPath)
        return 0;
    if (code == 0 && !newName.IsEmpty())
        code = NameCheck(newName.Text());
    if (code != 0) {
        SetErrorCode(code);
        return code;
    }
    // The stored entry is renamed first, so that a refused rename leaves
    // this back end naming the file that still exists.
    const int r = newName.IsEmpty()
                      ? cFile_Rename(oldPath.Text(), newPath.Text())
                      : cFile_Rename(FullName(oldName.Text(), oldPath.Text()).Text(),
                                     FullName(newName.Text(), newPath.Text()).Text());
    if (r != 0) {
        SetErrorCode(r);
        return r;
    }
    const int b = QDFileSystem::Rename(newName.Text(), newPath.Text());
    SetErrorCode(b);
    return b;
}
