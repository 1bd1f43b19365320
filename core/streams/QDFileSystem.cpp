/*
 * Supplies the default behaviour of the back ends: the base class stores name, path, error code
 * and flags, and answers 0 for storage operations that a derived class does not override. Names
 * pass through the virtual checks before a rename stores them, and storing a name clears the
 * sticky code. Lock requests reach the compressable class through its flag and a cast. The two
 * inert classes refuse renames, deletes and checks with a fixed nonzero result.
 */
#include "core/streams/QDFileSystem.h"

#include <cstring>

namespace {

// Being nonzero, the inert results fail name validation, so QDFile::ForceRename never gets as far
// as deleting a target on these back ends.
constexpr int kInertFlashResult = -31;
constexpr int kInertMCSResult = 255;

bool FsHasText(const char* s) { return s && *s; }

} // namespace

QDFileSystem::QDFileSystem() { m_flags &= 0xF0; }

QDFileSystem::~QDFileSystem() = default;

void QDFileSystem::GetUserName(QDString& name) { name.Init(m_name); }
void QDFileSystem::GetUserPath(QDString& path) { path.Init(m_path); }
const char* QDFileSystem::GetName() { return m_name.Text(); }
const char* QDFileSystem::GetPath() { return m_path.Text(); }

void QDFileSystem::SetName(const char* name) {
    m_name.Init(name ? name : "");
    SetErrorCode(0);
}

void QDFileSystem::SetPath(const char* path) {
    m_path.Init(path ? path : "");
    SetErrorCode(0);
}

void QDFileSystem::Open(int, int) {}
void QDFileSystem::Close() {}
void QDFileSystem::ReInitialize() {}
int QDFileSystem::FileExists() { return 0; }
int QDFileSystem::FileSize() { return 0; }
int QDFileSystem::ReadData(void*, int) { return 0; }
int QDFileSystem::WriteData(const void*, int) { return 0; }
int QDFileSystem::Delete() { return 0; }
int QDFileSystem::NameCheck(const char*) { return 0; }
int QDFileSystem::PathCheck(const char*) { return 0; }
void QDFileSystem::ErrorMessage(QDString* text) {
    if (text) text->Init(m_customMessage);
}

// Changes only the stored texts, and only after the checks pass; a failed check is kept as the
// sticky code. A null argument leaves its part alone, an empty path clears it: ("A", null) keeps
// the path, ("A", "") empties it. Without a name the path is checked even if it is empty.
int QDFileSystem::Rename(const char* name, const char* path) {
    int result = 0;
    if (FsHasText(name)) {
        result = NameCheck(name);
        if (result == 0 && path) result = FsHasText(path) ? PathCheck(path) : 0;
    } else {
        result = PathCheck(path);
    }
    if (result != 0) {
        m_errorCode = result;
        return result;
    }
    // The texts may be this back end's own name or path.
    const QDString newName(name ? name : "");
    const QDString newPath(path ? path : "");
    // Closing comes before the new texts are stored, so an overridden Close still finds the old
    // name and path.
    if (IsOpen()) Close();
    if (name) SetName(newName.Text());
    if (path) SetPath(newPath.Text());
    return 0;
}

int QDFileSystem::Move(const char* path) {
    // Moving to the current path succeeds at once, without name checks and without closing the
    // file.
    if (std::strcmp(GetPath(), path ? path : "") == 0) return 0;
    const QDString name(GetName());
    return Rename(name.Text(), path);
}

void QDFileSystem::Set(const char* name, const char* path) {
    if (IsOpen()) Close();
    SetName(name);
    SetPath(path);
}

void QDFileSystem::Set(const char* name, const char* path, bool raw) {
    if (!raw) {
        Set(name, path);
        return;
    }
    if (IsOpen()) Close();
    // The raw form writes the fields directly and so bypasses overridden SetName and SetPath; the
    // sticky code is cleared all the same.
    m_name.Init(name ? name : "");
    SetErrorCode(0);
    m_path.Init(path ? path : "");
    SetErrorCode(0);
}

int QDFileSystem::ValidateNames() {
    const int result = NameCheck(GetName());
    return result != 0 ? result : PathCheck(GetPath());
}

// Reports the first failure and, unlike Rename, does not store it, so a caller can probe names
// without disturbing the sticky code.
int QDFileSystem::ValidateNames(const char* name, const char* path) {
    const int result = NameCheck(name);
    return result != 0 ? result : PathCheck(path);
}

void QDFileSystem::SetErrorCode(int code) {
    m_errorCode = code;
    // Only zero removes the message-number mark; a nonzero code leaves the mark as it stands.
    if (code == 0) ClearFlags(FlagLangNo);
}

void QDFileSystem::SetErrorFlag(int code) {
    m_errorCode = code;
    SetFlags(FlagLangNo);
}

void QDFileSystem::SetCustomErrorMessage(const char* text) {
    m_errorCode = -1;
    m_customMessage.Init(text ? text : "");
}

int QDFileSystem::Lock(int on) {
    auto* c = IsCompressable() ? dynamic_cast<QDCompressableFileSystem*>(this) : nullptr;
    // This does not call itself: through the derived type, Lock is the virtual function of the
    // compressable class.
    return c ? c->Lock(on) : 0;
}

int QDFileSystem::IsLocked(int& locked) {
    auto* c = IsCompressable() ? dynamic_cast<QDCompressableFileSystem*>(this) : nullptr;
    // Without lock support the argument is not written, so callers must initialise it.
    return c ? c->IsLocked(locked) : 0;
}

QDCompressableFileSystem::QDCompressableFileSystem(bool reading, bool staged)
    : m_compression(reading, staged) {
    m_compression.SetFileSystem(this);
    // Set in the body, after the base constructor has cleared the low flag bits. The flag must go
    // with this type, since the lock calls test it before they cast.
    SetFlags(FlagCompressable);
}

int QDCompressableFileSystem::Lock(int) { return 0; }

int QDCompressableFileSystem::IsLocked(int& locked) {
    locked = 0;
    return 0;
}

int QDFlashFileSystem::Rename(const char*, const char*) { return kInertFlashResult; }
int QDFlashFileSystem::Delete() { return kInertFlashResult; }
int QDFlashFileSystem::NameCheck(const char*) { return kInertFlashResult; }
int QDFlashFileSystem::PathCheck(const char*) { return kInertFlashResult; }
void QDFlashFileSystem::ErrorMessage(QDString* text) {
    if (text) text->Init("");
}
int QDFlashFileSystem::Copy(const char*, const char*) { return kInertFlashResult; }
int QDFlashFileSystem::MoveFlashFile(const char*, const char*) { return kInertFlashResult; }
QDString QDFlashFileSystem::FullName(const char*, const char*) { return QDString(); }

// Hides a stored path, so Move("") succeeds as already in place, while Move("x") goes on to Rename
// and returns 255.
const char* QDMCSFileSystem::GetPath() { return ""; }
int QDMCSFileSystem::Rename(const char*, const char*) { return kInertMCSResult; }
int QDMCSFileSystem::Delete() { return kInertMCSResult; }
int QDMCSFileSystem::NameCheck(const char*) { return kInertMCSResult; }
int QDMCSFileSystem::PathCheck(const char*) { return kInertMCSResult; }
void QDMCSFileSystem::ErrorMessage(QDString* text) {
    if (text) text->Init("");
}
int QDMCSFileSystem::FileCheck() { return kInertMCSResult; }
