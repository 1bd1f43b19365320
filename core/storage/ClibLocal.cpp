/*
 * Manages a stack of numbered local folders, "@LOCAL1" upwards, whose current depth is one level
 * byte in the memory block's header. Creating raises the level, deleting the active folder empties
 * it and lowers the level, and local variables go into the folder of the current level. A separate
 * header flag holds the local-only state.
 */
#include "core/storage/ClibLocal.h"

#include <cstdio>
#include <cstring>

#include "core/storage/ClibFolders.h"
#include "core/storage/ClibInternal.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "numbers/obcd.h"

using namespace clib;

int ClibInitLocalFolder() {
    char name[9];
    localName(MCS_LOCAL_LEVEL_MAX, name);
    // The deepest folder stands for the whole set: if it is not found, nothing is emptied and the
    // level stays.
    if (BMCSSearchFolder(name, nullptr, nullptr) == 0) {
        for (int level = MCS_LOCAL_LEVEL_MAX; level >= 1; --level) {
            localName(level, name);
            ClibDeleteValAll(name);
        }
        setLocalLevel(0);
    }
    return 0;
}

int ClibCreateLocalFolder(void* name, int* previousLevel, unsigned char* number) {
    const int level = localLevel();
    if (previousLevel) *previousLevel = level;
    if (level >= MCS_LOCAL_LEVEL_MAX)
        return kErrLevelFull;
    setLocalLevel(level + 1);
    char folder[9];
    localName(level + 1, folder);
    if (name)
        std::memcpy(name, folder, 9);
    if (number) *number = static_cast<unsigned char>(MCS_FOLDER_LOCAL_BASE + level + 1);
    return BMCSSearchFolder(folder, nullptr, nullptr);
}

void ClibSetLocalFolderName(void* name, int n) {
    localName(n >= 0 && n <= MCS_LOCAL_LEVEL_MAX ? n : 0, static_cast<char*>(name));
}

int ClibGetActiveLocalFolder(unsigned char** name, int* level) {
    if (name) *name = nullptr;
    // Level 0, or a null pointer, asks for the active folder; the level used is written back.
    int l = level ? *level : 0;
    if (l > MCS_LOCAL_LEVEL_MAX || l < 0)
        return kErrLevel;
    if (l == 0)
        l = localLevel();
    if (l > MCS_LOCAL_LEVEL_MAX) // a level byte from a damaged block
        return kErrLevel;
    if (level) *level = l;
    if (l == 0)
        return kErrNoLocal;
    if (name) *name = mcs::record(MCS_FOLDER_LOCAL_BASE + l)->name;
    return 0;
}

int ClibCreateLocalVal(const void* name, int* level, unsigned char* number) {
    const int l = localLevel();
    if (level) *level = l;
    if (l == 0)
        return kErrNoLocal;
    if (l > MCS_LOCAL_LEVEL_MAX)
        return kErrLevel;
    if (number) *number = static_cast<unsigned char>(MCS_FOLDER_LOCAL_BASE + l);
    char folder[9];
    localName(l, folder);
    // An existing local keeps its value. A new one starts with error 31 set in it instead of a
    // plain zero.
    if (exists(folder, name))
        return 0;
    obcd undefinedLocal{};
    Cal_seterr_OBC(31, &undefinedLocal);
    return BMCSCreateVariable(folder, name, MCS_TYPE_REAL, sizeof(obcd), &undefinedLocal);
}

int ClibDeleteLocalFolder(int level) {
    if (level > MCS_LOCAL_LEVEL_MAX || level < 0)
        return kErrLevel;
    const bool active = level == 0;
    const int l = active ? localLevel() : level;
    if (l == 0)
        return kErrNoLocal;
    if (l > MCS_LOCAL_LEVEL_MAX)
        return kErrLevel;
    char folder[9];
    localName(l, folder);
    const int e = ClibDeleteValAll(folder);
    // Only a call with 0 lowers the level, and only after the emptying worked. At level 3, passing
    // 0 leaves level 2, while passing 3 empties the same folder but stays at 3.
    if (active && e == 0)
        setLocalLevel(l - 1);
    return e;
}

void ClibSetLocalOn() {
    if (mcs::block())
        mcs::block()[MCS_HDR_LOCAL_ONLY] = 1;
}

void ClibSetLocalOff() {
    if (mcs::block())
        mcs::block()[MCS_HDR_LOCAL_ONLY] = 0;
}

int ClibChkLocalOnOff() { return localOnly() ? 1 : 0; }

int ClibSetArgvName(void* name, int n) {
    if (n > 64)
        return kErrArgv;
    char text[24];
    std::snprintf(text, sizeof text, "@argv%d", n);
    std::memset(name, 0, 9);
    // At most 8 characters are copied, so the zeroed ninth byte always ends the name.
    std::memcpy(name, text, std::strlen(text) < 8 ? std::strlen(text) : 8);
    return 0;
}
