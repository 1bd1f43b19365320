/*
 * Typed reads and writes by name first settle which folder the name belongs to, then work on that
 * folder. Reads go through findForRead, which tries the folders in turn and keeps the variable it
 * finds; writes go through ClibSetFolderNameWrite and pass the settled pair to the BMCS functions.
 * The result is left in the caller's buffers, so a second call with the same buffers finds a
 * folder given and skips the resolution. The area, existence and lock functions at the end take
 * their folder and name as they stand.
 */
#include "core/storage/ClibVariables.h"

#include <cstring>

#include "core/CoreHooks.h"
#include "core/storage/ClibInternal.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "numbers/obcd.h"

using namespace clib;

namespace {

bool emptyFolder(const void* folder) { return static_cast<const unsigned char*>(folder)[0] == 0; }

void setFolder(void* folderBuffer, const char* name) {
    unsigned char n8[8];
    mcs::name8(name, n8);
    putName(folderBuffer, n8);
}

void setCurrentFolder(void* folderBuffer) {
    unsigned char current[9] = {};
    BMCSGetCurrentFolder(current, nullptr, nullptr);
    putName(folderBuffer, current);
}

// Resolves for reading (see ClibSetFolderNameRead) and keeps the variable
// the resolution found, so that a read looks it up once.
int findForRead(void* folder, void* name, mcs::Var& v) {
    // With a folder given, a failed search is reported as kErrNoVariable whatever its cause; the
    // resolved paths below pass on the search's own code.
    if (!emptyFolder(folder))
        return mcs::findVar(folder, name, v) == 0 ? 0 : mcs::kErrNoVariable;
    char stored[9];
    // A system name ends the resolution here: if "system" does not hold it, no other folder is
    // tried.
    if (systemName(name, stored)) {
        setFolder(folder, "system");
        std::memcpy(name, stored, 9);
        return mcs::findVar(folder, name, v);
    }
    if (const int level = localLevel(); level > 0) {
        // The folder buffer is overwritten even when the local search fails; the steps below then
        // replace it, so after a complete miss it reads "library".
        localName(level, static_cast<char*>(folder));
        if (mcs::findVar(folder, name, v) == 0)
            return 0;
    }
    setCurrentFolder(folder);
    if (mcs::findVar(folder, name, v) == 0)
        return 0;
    setFolder(folder, "library");
    return mcs::findVar(folder, name, v);
}

// The stored size is sizeof(T), which readTyped demands back exactly, so both sides must use the
// same T for a type.
template <typename T>
int writeTyped(void* folder, void* name, int type, const T* value) {
    if (int e = ClibSetFolderNameWrite(folder, name))
        return e;
    return BMCSCreateVariable(folder, name, type, sizeof(T), value);
}

template <typename T>
int readTyped(void* folder, void* name, int type, T* value) {
    mcs::Var v;
    if (int e = findForRead(folder, name, v))
        return e;
    // Type is checked before size, and value stays untouched on either error.
    if (v.entry->type != type)
        return kErrType;
    if (v.entry->size != sizeof(T))
        return kErrSize;
    std::memcpy(value, v.data, sizeof(T));
    return 0;
}

} // namespace

namespace clib {

// The stored form of a system variable's name, or false. The answer
// depends on the name alone; the answers for recent names are kept, as a
// running program asks about the same names at every turn of a loop. In 64
// slots every one-letter name has a slot of its own.
bool systemName(const void* nameBuffer, char* stored) {
    // One remembered answer. The hook pointer is part of the key, so installing another
    // SysVarCheck makes the old answers stale without clearing the table; a fresh slot's null
    // pointer matches no installed hook.
    struct Known {
        int (*check)(const char*, char*) = nullptr;
        char name[9] = {};
        char stored[9] = {};
        bool system = false;
    };
    // Each thread has its own table, so no lock is needed.
    thread_local Known known[64];
    // name8 fills at most the first 8 bytes; the ninth stays 0 and ends the string handed to the
    // check.
    char name[9] = {};
    mcs::name8(nameBuffer, reinterpret_cast<unsigned char*>(name));
    uint64_t word;
    std::memcpy(&word, name, 8);
    // The shift by 58 leaves the top 6 bits of the 64-bit product, a slot from 0 to 63. Different
    // names may share a slot and displace each other, hence the comparison of the whole name
    // below.
    Known& k = known[(word * 0x9E3779B97F4A7C15ull) >> 58];
    const auto check = coreHooks().SysVarCheck;
    if (k.check != check || std::memcmp(k.name, name, 9) != 0) {
        std::memset(k.stored, 0, 9);
        k.system = check(name, k.stored) == 1;
        std::memcpy(k.name, name, 9);
        k.check = check;
    }
    // Copied for ordinary names too, so callers use stored only when the answer is true.
    std::memcpy(stored, k.stored, 9);
    return k.system;
}

} // namespace clib

int ClibSetFolderNameWrite(void* folder, void* name) {
    // A given folder is accepted without looking whether it or the variable exists.
    if (!emptyFolder(folder))
        return 0;
    char stored[9];
    if (systemName(name, stored)) {
        setFolder(folder, "system");
        std::memcpy(name, stored, 9);
        return 0;
    }
    if (const int level = localLevel(); level > 0) {
        localName(level, static_cast<char*>(folder));
        // A local folder is chosen only for a name it already holds; otherwise the write goes on
        // to the current folder, or fails in local-only mode.
        if (exists(folder, name))
            return 0;
        if (localOnly())
            return kErrLocalOnly;
    }
    // "library" is not searched for writing: a name that reads from there is written to the
    // current folder instead.
    setCurrentFolder(folder);
    return 0;
}

int ClibSetFolderNameRead(void* folder, void* name) {
    mcs::Var v;
    return findForRead(folder, name, v);
}

int ClibSearchVariableRead(void* folder, void* name, unsigned char* type, MCSDirEntry** entry, unsigned char** data,
                           uint32_t* size) {
    mcs::Var v;
    if (int e = findForRead(folder, name, v))
        return e;
    *type = v.entry->type;
    *entry = v.entry;
    *data = v.data;
    *size = v.entry->size;
    return 0;
}

int ClibCASSearchVariable(void* folder, void* name, unsigned char* type, unsigned char** data, uint32_t* size) {
    // Cleared first so that a failed search leaves zeros; each of the three outputs may be null.
    if (type) *type = 0;
    if (data) *data = nullptr;
    if (size) *size = 0;
    mcs::Var v;
    if (int e = findForRead(folder, name, v))
        return e;
    if (type) *type = v.entry->type;
    if (data) *data = v.data;
    if (size) *size = v.entry->size;
    // findForRead has left the folder of the hit in the buffer, so its first six bytes tell a
    // local hit. The -1 is a success, so callers must not treat each nonzero answer as an error.
    return std::memcmp(folder, "@LOCAL", 6) == 0 ? -1 : 0;
}

int ClibWriteValOBCD(void* folder, void* name, const obcd* value) {
    return writeTyped(folder, name, MCS_TYPE_REAL, value);
}
int ClibReadValOBCD(void* folder, void* name, obcd* value) { return readTyped(folder, name, MCS_TYPE_REAL, value); }
int ClibWriteValCBCD(void* folder, void* name, const cbcd* value) {
    return writeTyped(folder, name, MCS_TYPE_COMPLEX, value);
}
int ClibReadValCBCD(void* folder, void* name, cbcd* value) {
    return readTyped(folder, name, MCS_TYPE_COMPLEX, value);
}
int ClibWriteValINT(void* folder, void* name, int32_t value) {
    return writeTyped(folder, name, MCS_TYPE_INTEGER, &value);
}
int ClibReadValINT(void* folder, void* name, int32_t* value) {
    return readTyped(folder, name, MCS_TYPE_INTEGER, value);
}
int ClibWriteValFLOAT(void* folder, void* name, float value) {
    return writeTyped(folder, name, MCS_TYPE_FLOAT, &value);
}
int ClibReadValFLOAT(void* folder, void* name, float* value) {
    return readTyped(folder, name, MCS_TYPE_FLOAT, value);
}

int ClibWriteVARIABLE(void* folder, void* name, int type, uint32_t size, const void* data) {
    // Checked before the resolution, so a refused size such as 6 (6 % 4 is 2) leaves both buffers
    // unchanged.
    if (size == 0 || size % 4)
        return mcs::kErrBadSize;
    if (int e = ClibSetFolderNameWrite(folder, name))
        return e;
    return BMCSCreateVariable(folder, name, type, size, data);
}

int ClibReadVARIABLE(void* folder, void* name, unsigned char* type, uint32_t length, void* destination) {
    mcs::Var v;
    if (int e = findForRead(folder, name, v))
        return e;
    if (type) *type = v.entry->type;
    // A longer variable is fine: of 12 stored bytes a length of 8 copies the first 8, while a
    // length of 16 fails. The type is already set by then, even on that failure.
    if (v.entry->size < length)
        return kErrStoredShorter;
    std::memcpy(destination, v.data, length);
    return 0;
}

int ClibWriteValData(void* folder, void* name, uint32_t offset, uint32_t length, const void* source) {
    if (int e = ClibSetFolderNameWrite(folder, name))
        return e;
    return BMCSOverWriteData(folder, name, offset, length, source);
}

int ClibInsertValData(void* folder, void* name, uint32_t offset, uint32_t length, const void* source) {
    if (int e = ClibSetFolderNameWrite(folder, name))
        return e;
    return BMCSInsertData(folder, name, offset, length, source);
}

int ClibDeleteValData(void* folder, void* name, uint32_t offset, uint32_t length) {
    if (int e = ClibSetFolderNameWrite(folder, name))
        return e;
    return BMCSDeleteData(folder, name, offset, length);
}

int ClibReadValData(void* folder, void* name, uint32_t offset, uint32_t length, void* destination) {
    if (int e = ClibSetFolderNameRead(folder, name))
        return e;
    return BMCSReadData(folder, name, offset, length, destination);
}

int ClibCreateVariableArea(const void* folder, const void* name, int type, uint32_t size, unsigned char** data) {
    if (data) *data = nullptr;
    if (int e = BMCSCreateVariable(folder, name, type, size, nullptr))
        return e;
    mcs::Var v;
    // The creation does not hand back the data's address, so the new variable is searched for;
    // data stays null if either step fails.
    if (int e = mcs::findVar(folder, name, v))
        return e;
    if (data) *data = v.data;
    return 0;
}

int ClibValExistChk(const void* folder, const void* name) { return exists(folder, name) ? 1 : 0; }

int ClibVariableLockChk(const void* folder, const void* name) {
    mcs::Var v;
    // A missing variable counts as not locked.
    return mcs::findVar(folder, name, v) == 0 && (v.entry->attr & MCS_ATTR_LOCKED) ? 1 : 0;
}
