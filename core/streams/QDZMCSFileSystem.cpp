/*
 * Serves a stream directly out of a variable's memory. Open finds or sizes the variable and leaves
 * m_data pointing into the store; ReadData and WriteData copy at that pointer and move it on
 * together with m_remaining and m_consumed. The pointer is borrowed and holds only until the store
 * moves its data, so Open searches again after resizing and ReInitialize does so in mid-stream.
 * With an empty name, Rename, Delete and the lock methods act on the folder instead of a variable.
 */
#include "core/streams/QDZMCSFileSystem.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/storage/ClibFolders.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDFileErrorStrings.h"

namespace {

constexpr int kMcsStreamWriteError = 19;
constexpr int kMcsStreamShrunk = 21;
constexpr int kMcsStreamReadError = 25;
constexpr int kMcsStreamLocked = 50;
constexpr int kMcsStreamWrongType = 51;
constexpr unsigned char kMcsStreamDefaultType = 9;

bool zmHasText(const char* s) { return s && *s; }

} // namespace

QDZMCSFileSystem::QDZMCSFileSystem(unsigned char type, bool reading)
    : QDCompressableFileSystem(reading, false), m_type(type ? type : kMcsStreamDefaultType) {}

QDZMCSFileSystem::~QDZMCSFileSystem() { QDZMCSFileSystem::Close(); }

const char* QDZMCSFileSystem::GetPath() {
    // The current folder is looked up once and then kept in m_path, so a later change of current
    // folder does not redirect this object. If the query fails the path stays empty and the next
    // call asks again.
    if (m_path.IsEmpty()) {
        char current[16] = {};
        if (BMCSGetCurrentFolder(current, nullptr, nullptr) == 0)
            m_path.Init(current);
    }
    return m_path.Text();
}

int QDZMCSFileSystem::Search(unsigned char** data, uint32_t* size, unsigned char* attributes) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    const int r = BMCSSearchVariable(GetPath(), GetName(), &type, &entry, data, size);
    if (r != 0)
        return r;
    // Filled in before the type is compared, so that Open can see the lock of a variable that has
    // another type.
    if (attributes)
        *attributes = entry ? entry->attr : 0;
    return type == m_type ? 0 : kMcsStreamWrongType;
}

void QDZMCSFileSystem::Open(int write, int size) {
    m_data = nullptr;
    m_remaining = m_consumed = 0;
    ClearFlags(FlagOpen);
    SetErrorCode(ValidateNames());
    if (GetErrorCode() != 0)
        return;
    unsigned char* data = nullptr;
    uint32_t found = 0;
    unsigned char attributes = 0;
    const int search = Search(&data, &found, &attributes);
    // A variable of another type still occupies the name. It counts as existing for the lock test,
    // but its data is not taken over.
    const bool exists = search == 0 || search == kMcsStreamWrongType;
    if (search == 0) {
        m_data = data;
        m_remaining = found;
    }
    // Provisional when writing: the code for a missing variable is replaced below once the
    // variable has been created. If size is not positive, or the type is wrong, the search result
    // stands.
    SetErrorCode(search);

    if (write) {
        if (exists && (attributes & MCS_ATTR_LOCKED)) {
            SetErrorCode(kMcsStreamLocked);
            return;
        }
        if (size > 0 && search != kMcsStreamWrongType) {
            // Rounds up to whole words: 10 gives 12, and 12 stays 12. After 10 announced bytes are
            // written, m_remaining is therefore still 2.
            const uint32_t stored = (static_cast<uint32_t>(size) + 3) & ~3u;
            int r = 0;
            if (!exists) {
                r = ClibCreateVariableArea(GetPath(), GetName(), m_type, stored, nullptr);
            } else if (found > stored) {
                // Cuts the surplus off the end: going from 40 to 24 bytes removes 16 at offset 24.
                r = BMCSDeleteData(GetPath(), GetName(), stored, found - stored);
            } else if (found < stored) {
                // Grows at the end, at offset found, so the existing bytes keep their place until
                // the stream overwrites them.
                r = BMCSInsertArea(GetPath(), GetName(), found, stored - found, 0);
            }
            SetErrorCode(r);
            // The store may have moved the data.
            if (r == 0) {
                SetErrorCode(Search(&data, &found));
                m_data = GetErrorCode() == 0 ? data : nullptr;
                m_remaining = GetErrorCode() == 0 ? found : 0;
            }
        }
    }
    if (GetErrorCode() == 0)
        SetFlags(FlagOpen);
}

int QDZMCSFileSystem::FileCheck() {
    if (int r = ValidateNames())
        return r;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    return Search(&data, &size);
}

// There is nothing to flush, because WriteData has already put the bytes in the variable.
// m_consumed keeps its count until the next Open.
void QDZMCSFileSystem::Close() {
    ClearFlags(FlagOpen);
    m_data = nullptr;
    m_remaining = 0;
}

// For use after the store may have moved its data during a stream. The variable is searched again
// and the position rebuilt from the count: with 100 bytes consumed of 240, m_data points at offset
// 100 and 140 remain. A variable that is gone, or shorter than what was consumed, ends the stream
// with an error.
void QDZMCSFileSystem::ReInitialize() {
    if (!IsOpen() || GetErrorCode() != 0)
        return;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (Search(&data, &size) == 0 && size >= m_consumed) {
        m_remaining = size - m_consumed;
        m_data = data + m_consumed;
    } else {
        m_remaining = 0;
        m_data = nullptr;
        SetErrorCode(kMcsStreamShrunk);
    }
}

// Looks for the name only; unlike FileCheck, it also accepts a variable of another data type.
int QDZMCSFileSystem::FileExists() {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    return BMCSSearchVariable(GetPath(), GetName(), &type, &entry, &data, &size) == 0;
}

int QDZMCSFileSystem::FileSize() {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(GetPath(), GetName(), &type, &entry, &data, &size) != 0)
        return 0;
    return static_cast<int>(size);
}

int QDZMCSFileSystem::ReadData(void* dst, int n) {
    if (IsOpen() && GetErrorCode() == 0) {
        // Asking for zero bytes counts as a read error here, while WriteData lets it pass.
        if (n < 0 || !m_data || n == 0 || m_remaining == 0) {
            SetErrorCode(kMcsStreamReadError);
        } else {
            const uint32_t k = std::min(static_cast<uint32_t>(n), m_remaining);
            std::memcpy(dst, m_data, k);
            m_data += k;
            m_remaining -= k;
            m_consumed += k;
            // What is there is still delivered: a request for 10 with 6 left copies 6, advances by
            // 6 and then sets the error.
            if (k < static_cast<uint32_t>(n))
                SetErrorCode(kMcsStreamReadError);
        }
    }
    return IsOpen() && GetErrorCode() == 0;
}

int QDZMCSFileSystem::WriteData(const void* src, int n) {
    if (n < 0) {
        SetErrorCode(kMcsStreamWriteError);
    } else if (IsOpen() && GetErrorCode() == 0 && n > 0) {
        // Writing never enlarges the variable; the size given to Open is the limit. A block that
        // crosses the end is stored as far as it fits and then reported as an error.
        if (!m_data || m_remaining == 0) {
            SetErrorCode(kMcsStreamWriteError);
        } else {
            const uint32_t k = std::min(static_cast<uint32_t>(n), m_remaining);
            std::memcpy(m_data, src, k);
            m_data += k;
            m_remaining -= k;
            m_consumed += k;
            if (k < static_cast<uint32_t>(n))
                SetErrorCode(kMcsStreamWriteError);
        }
    }
    return IsOpen() && GetErrorCode() == 0;
}

int QDZMCSFileSystem::Rename(const char* name, const char* path) {
    const QDString oldName(GetName());
    const QDString oldPath(GetPath());
    // The base class takes the new names first, so that GetName and GetPath supply them for the
    // store calls below.
    int r = QDFileSystem::Rename(name, path);
    if (r == 0) {
        const QDString newName(GetName());
        const QDString newPath(GetPath());
        if (!oldName.IsEmpty() || !newName.IsEmpty()) {
            // A move also carries the new name, so a change of both folder and name takes this one
            // call.
            if (newPath != oldPath)
                r = BMCSMoveVariable(oldPath.Text(), oldName.Text(), newPath.Text(), newName.Text());
            else if (newName != oldName)
                r = BMCSRenameVariable(oldPath.Text(), oldName.Text(), newName.Text());
        } else if (newPath != oldPath) {
            // PathCheck accepts any text, so a folder's new name has to be checked here.
            r = NameCheck(newPath.Text());
            if (r == 0)
                r = BMCSRenameFolder(oldPath.Text(), newPath.Text());
        }
    }
    if (r != 0) {
        // The store kept the old names, so this object must go back to them too.
        QDFileSystem::Rename(oldName.Text(), oldPath.Text());
        SetErrorCode(r);
    }
    return r;
}

int QDZMCSFileSystem::Delete() {
    // An empty name deletes the whole folder. The result is only returned, not set as the error
    // code.
    const int r = zmHasText(GetName()) ? BMCSDeleteVariable(GetPath(), GetName()) : BMCSDeleteFolder(GetPath());
    m_data = nullptr;
    m_remaining = 0;
    ClearFlags(FlagOpen);
    return r;
}

int QDZMCSFileSystem::NameCheck(const char* text) {
    // The check may rewrite the name into its stored form: it gets a copy.
    std::string copy(text ? text : "");
    // The buffer has at least 16 bytes, zero-filled, and always room for the terminator: an
    // 8-character name gets 16, a 20-character one 21.
    copy.resize(std::max<size_t>(copy.size() + 1, 16), '\0');
    return ClibMCSNameChk(copy.data());
}

int QDZMCSFileSystem::PathCheck(const char*) { return 0; }

void QDZMCSFileSystem::ErrorMessage(QDString* text) { QDBackEndErrorMessage(*this, MCSErrorString, text); }

int QDZMCSFileSystem::Lock(int on) {
    if (zmHasText(GetName()))
        return on ? BMCSVariableLockOn(GetPath(), GetName()) : BMCSVariableLockOff(GetPath(), GetName());
    return on ? BMCSFolderLockOn(GetPath()) : BMCSFolderLockOff(GetPath());
}

int QDZMCSFileSystem::IsLocked(int& locked) {
    locked = 0;
    unsigned char attributes = 0;
    const int r = zmHasText(GetName()) ? BMCSGetVariableAttribute(GetPath(), GetName(), &attributes)
                                       : BMCSGetFolderAttribute(GetPath(), &attributes);
    if (r == 0)
        locked = attributes & MCS_ATTR_LOCKED;
    return r;
}
