/*
 * Adds the stream rules on top of a replaceable back end, which holds the names, the open state
 * and the sticky error code. Opening resets the process-wide swap switches and restarts the
 * compressor's raw count, so a switch has to be set after Open to take effect. Renaming and
 * deleting deal with the lock of a compressable back end: the plain calls leave it in place, the
 * forced ones lift it first.
 */
#include "core/streams/QDFile.h"

#include "core/CoreHooks.h"
#include "core/SystemHooks.h"
#include "core/streams/QDFileSystem.h"

bool QDFile::m_all_byte_swapping_disabled = false;
bool QDFile::m_read_byte_swapping_disabled = false;

QDFile::~QDFile() { delete m_fs; }

void QDFile::SetFileSystem(QDFileSystem* fs) {
    // Passing the current back end again keeps it; a different pointer, null included, deletes the
    // old one, and pointers got from GetFileSystem or GetCompressor die with it.
    if (fs != m_fs) delete m_fs;
    m_fs = fs;
}

int QDFile::FileSize() { return m_fs ? m_fs->FileSize() : 0; }
int QDFile::ReadData(void* dst, int n) { return m_fs ? m_fs->ReadData(dst, n) : 0; }
int QDFile::WriteData(const void* src, int n) { return m_fs ? m_fs->WriteData(src, n) : 0; }

const char* QDFile::GetName() const { return m_fs ? m_fs->GetName() : ""; }
const char* QDFile::GetPath() const { return m_fs ? m_fs->GetPath() : ""; }

void QDFile::SetName(const char* name) {
    if (m_fs) m_fs->SetName(name);
}

void QDFile::SetPath(const char* path) {
    if (m_fs) m_fs->SetPath(path);
}

void QDFile::Set(const char* name, const char* path) {
    if (m_fs) m_fs->Set(name, path);
}

void QDFile::Open(int mode, int size) {
    if (!m_fs) return;
    ResetByteSwapping();
    m_fs->Open(mode, size);
    if (QDCompression* compressor = GetCompressor()) compressor->RestartRawCount();
}

void QDFile::Close() {
    if (m_fs) m_fs->Close();
}

void QDFile::ReInitialize() {
    if (m_fs) m_fs->ReInitialize();
}

int QDFile::Delete() { return m_fs ? m_fs->Delete() : 0; }
int QDFile::FileExists() { return m_fs ? m_fs->FileExists() : 0; }
int QDFile::Lock(int on) { return m_fs ? m_fs->Lock(on) : 0; }
int QDFile::IsLocked(int& locked) { return m_fs ? m_fs->IsLocked(locked) : 0; }

int QDFile::Rename(const char* name, const char* path) {
    if (!m_fs) return 0;
    int locked = 0;
    if (m_fs->IsCompressable()) {
        const int r = m_fs->IsLocked(locked);
        if (r != 0) return r;
    }
    const int r = m_fs->Rename(name, path);
    if (r != 0) return r;
    // Puts the lock back once the back end has taken the new name; a back end without locks leaves
    // locked at 0 and skips this.
    if (locked) m_fs->Lock(locked);
    return 0;
}

int QDFile::ForceRename(const char* name, const char* path) {
    if (!m_fs) return 0;
    // Copies are needed because the SetName and SetPath calls below replace the back end's texts,
    // and name or path may point into those same texts.
    const QDString oldName(m_fs->GetName());
    const QDString oldPath(m_fs->GetPath());
    const QDString newName(name ? name : "");
    const QDString newPath(path ? path : "");
    const bool compressable = m_fs->IsCompressable();

    // The target goes only when the rename can take its place: a bad new
    // name or a missing source would otherwise lose the target for nothing.
    if (m_fs->ValidateNames(newName.Text(), newPath.Text()) == 0 && m_fs->FileExists()) {
        // The back end stands for the target during the delete and for the source again
        // afterwards. Renaming A to B runs as: name B, unlock, delete, name A, unlock, rename to
        // B.
        m_fs->SetName(newName.Text());
        m_fs->SetPath(newPath.Text());
        if (compressable) m_fs->Lock(0);
        m_fs->Delete();
        m_fs->SetName(oldName.Text());
        m_fs->SetPath(oldPath.Text());
    }
    int locked = 0;
    if (compressable) {
        const int r = m_fs->IsLocked(locked);
        if (r != 0) {
            m_fs->SetErrorCode(0);
            return r;
        }
        m_fs->Lock(0);
    }
    const int r = m_fs->Rename(newName.Text(), newPath.Text());
    // On success the back end names the renamed file; on failure the source
    // gets its lock back.
    if (locked) m_fs->Lock(locked);
    // The sticky code is cleared even after a failed rename, so the caller learns the outcome from
    // the return value alone.
    m_fs->SetErrorCode(0);
    return r;
}

int QDFile::ForceDelete() {
    if (!m_fs) return 0;
    if (m_fs->IsCompressable()) m_fs->Lock(0);
    return m_fs->Delete();
}

void QDFile::SetErrorCode(int code) {
    if (m_fs) m_fs->SetErrorCode(code);
}

void QDFile::SetErrorFlag(int code) {
    if (m_fs) m_fs->SetErrorFlag(code);
}

int QDFile::GetErrorCode() const { return m_fs ? m_fs->GetErrorCode() : 0; }
bool QDFile::ErrCodeIsLangNo() const { return m_fs && m_fs->ErrCodeIsLangNo(); }
bool QDFile::IsOpen() const { return m_fs && m_fs->IsOpen(); }
bool QDFile::IsUsable() const { return m_fs && m_fs->IsOpen() && m_fs->GetErrorCode() == 0; }
// Without a back end this is true while IsUsable is false: having no error does not mean being
// ready for data.
bool QDFile::IsNotError() const { return !m_fs || m_fs->GetErrorCode() == 0; }
bool QDFile::IsOverwriteErr() const { return m_fs && m_fs->IsOverwriteErr(); }

void QDFile::SetMallocError() {
    if (m_fs) m_fs->SetErrorCode(ErrMalloc);
}

void QDFile::SetExceptionError() {
    if (m_fs) m_fs->SetErrorFlag(ErrException);
}

QDCompression* QDFile::GetCompressor() const {
    if (!m_fs || !m_fs->IsCompressable()) return nullptr;
    auto* c = dynamic_cast<QDCompressableFileSystem*>(m_fs);
    return c ? c->GetCompressor() : nullptr;
}

void QDFile::ErrorMessage(QDString* text) const {
    if (!text) return;
    if (m_fs) m_fs->ErrorMessage(text);
    else text->Init("");
}

void QDFile::SetCustomErrorMessage(const char* text) {
    if (m_fs) m_fs->SetCustomErrorMessage(text);
}

namespace {

constexpr int kErrorTitleMessage = 340;  // "ERROR!"

} // namespace

void QDFile::ErrorPopup() {
    QDString text;
    ErrorMessage(&text);
    coreHooks().fileErrorPopup(systemHooks().GetLang(kErrorTitleMessage), text.Text());
}

void QDFile::ShowErrorWindow() {
    if (!m_fs) return;
    QDString text;
    m_fs->ErrorMessage(&text);
    coreHooks().fileErrorWindow(systemHooks().GetLang(kErrorTitleMessage), text.Text());
}

bool QDFile::DisableAllByteSwapping(bool on) {
    const bool old = m_all_byte_swapping_disabled;
    m_all_byte_swapping_disabled = on;
    return old;
}

bool QDFile::DisableReadByteSwapping(bool on) {
    // Reports the effective state, not this switch alone: with all swapping disabled the answer is
    // true even if the read switch was off.
    const bool old = m_read_byte_swapping_disabled || m_all_byte_swapping_disabled;
    m_read_byte_swapping_disabled = on;
    return old;
}

void QDFile::ByteSwap(int& value) {
    // Unsigned, so that the right shifts bring in zeros for negative values. 0x12345678 gives the
    // parts 0x12, 0x3400, 0x560000 and 0x78000000, together 0x78563412.
    const unsigned u = static_cast<unsigned>(value);
    value = static_cast<int>((u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24));
}
