// Paths, data types, file handles, opening, committing and information.
#include "apps/storage/flashfs/VZOSFlash.h"

using namespace flashfs;

namespace {

const uint16_t kPrefix[7] = {'\\', '\\', 'f', 'l', 's', '0', '\\'};

size_t Length(const uint16_t* s) {
    size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

bool SameString(const uint16_t* a, const uint16_t* b) {
    size_t i = 0;
    for (; a[i] && a[i] == b[i]; ++i) {
    }
    return a[i] == b[i];
}

uint16_t Lower(uint16_t c) { return c >= 'A' && c <= 'Z' ? uint16_t(c + 32) : c; }

} // namespace

int VZOSFlash::BfileFLS_ReadPath(const uint16_t** path, uint32_t* folder) {
    const uint16_t* p = *path;
    if (!p)
        return FLS_NOT_DRIVE;
    for (int i = 0; i < 7; ++i)
        if (p[i] != kPrefix[i])
            return FLS_NOT_DRIVE;
    size_t last = 6;
    for (size_t i = 7; p[i]; ++i)
        if (p[i] == '\\')
            last = i;
    if (last == 6) {
        *folder = kRootParent;
    } else {
        size_t end = 7;
        while (p[end] != '\\')
            ++end;
        if (end - 7 > kNameMax - 1)
            return FLS_PATH;
        uint16_t name[kNameMax] = {};
        for (size_t i = 7; i < end; ++i)
            name[i - 7] = p[i];
        const int r = BfileFLS_FolderSearch(name, folder);
        if (r < 0)
            return r;
    }
    if (Length(p + last + 1) >= kNameMax)
        return FLS_PATH;
    *path = p + last + 1;
    return 0;
}

int VZOSFlash::BfileFLS_GetDataType(const uint16_t* name, int isPath, int inRoot) {
    const uint16_t* bare = name;
    if (isPath) {
        long last = -1;
        for (size_t i = 0; name[i]; ++i)
            if (name[i] == '\\')
                last = long(i);
        bare = name + last + 1;
        inRoot = last == 6;
    }
    const size_t length = Length(name);
    long dot = -1;
    for (size_t i = 0; i < length; ++i)
        if (name[i] == '.')
            dot = long(i);
    if (dot < 0 || length - size_t(dot) - 1 != 3)
        return 1;
    const uint16_t a = Lower(name[dot + 1]), b = Lower(name[dot + 2]), c = Lower(name[dot + 3]);
    if (a == 't' && b == 'm' && c == 'p') {
        static const uint16_t work[] = {'E', 'Z', 'E', 'T', 'W', 'O', 'R', 'K', '.', 't', 'm', 'p', 0};
        return inRoot && SameString(bare, work) ? 7 : 1;
    }
    if (a != 'w' || b != '4')
        return 1;
    switch (c) {
    case 'a': return inRoot ? 2 : 1;
    case 'e': return 3;
    case 'l': return inRoot ? 4 : 1;
    case 'm': return 6;
    case 'n': return inRoot ? 5 : 1;
    default: return 1;
    }
}

int VZOSFlash::BfileFLS_GetFileHandle() {
    for (int h = 0; h < kScratch; ++h) {
        if (gFls.flpt[h].state == 0xFF) {
            gFls.flpt[h].state = 0;
            gFls.flpt[h].address = 0xFFFFFFFF;
            return h;
        }
    }
    return FLS_BUSY;
}

int VZOSFlash::BfileFLS_HandleCheck(int h) {
    if (h < 0 || h > kScratch || gFls.flpt[h].state == 0xFF || gFls.entinf[h].entry > kNoEntry)
        return FLS_NOT_FOUND;
    return 0;
}

// The walk of opening: the slot's record becomes the folder or file at
// path; its entry, or a negative code.
int VZOSFlash::FindMatch(const uint16_t* path, int slot) {
    uint32_t folder = 0;
    int r = BfileFLS_ReadPath(&path, &folder);
    if (r < 0)
        return r;
    tagEntryInfo& info = gFls.entinf[slot];
    for (uint32_t n = 0;; ++n) {
        r = BfileFLS_GetFileEntry(&n, &info);
        if (r < 0)
            return r;
        if (IdentityOf(info.parent) == IdentityOf(folder) && IdOf(info.header) != 0 &&
            SameString(info.name, path))
            return info.entry;
    }
}

int VZOSFlash::BfileFLS_OpenFile(const uint16_t* path) {
    const int h = BfileFLS_GetFileHandle();
    if (h < 0)
        return h;
    // A failed open only gives its slot back: committing the slot's
    // record here would commit whatever file the walk last looked at.
    auto release = [h](int code) {
        gFls.flpt[h].state = 0xFF;
        gFls.flpt[h].address = 0xFFFFFFFF;
        gFls.entinf[h].entry = 0xFFFF;
        return code;
    };
    const int entry = FindMatch(path, h);
    if (entry < 0)
        return release(entry);
    tagFindEntry find;
    const int r = BfileFLS_GetFileAttribute(uint32_t(entry), &find);
    if (r < 0)
        return release(r);
    gFls.flpt[h].address = find.address;
    return h;
}

void VZOSFlash::BfileFLS_CloseFile(int h) {
    if (h < 0 || h > kScratch)
        return;
    BfileFLS_FlashEntry(h);
    if (BfileFLS_HandleCheck(h) == 0) {
        gFls.flpt[h].address = 0xFFFFFFFF;
        gFls.flpt[h].state = 0xFF;
    }
}

// Commits by owner and fragment number, not by place in the table, so a
// file whose record moved (renamed) is still committed whole.
int VZOSFlash::BfileFLS_FlashEntry(int h) {
    if (h < 0 || h > kScratch || gFls.flpt[h].state == 0xFF)
        return 0;
    tagEntryInfo& info = gFls.entinf[h];
    if (!(info.header & 0x80000000u) || KindOf(info.header) != KIND_FILE || info.entry > kLastEntry)
        return 0;
    const uint32_t identity = IdentityOf(info.header);
    uint16_t n = 0;
    if (!OpfInfSrc(identity, 1, &n))
        return FLS_INCONSISTENT;
    tagOptionFileInfo& first = gFls.opfinf[kScratch];
    if (OpfInfRead(n, &first) < 0 || first.count == 0 || first.count == 0xFFFF)
        return FLS_INCONSISTENT;
    const uint32_t count = first.count;
    for (uint32_t k = count; k >= 1; --k) {
        if (!OpfInfSrc(identity, uint16_t(k), &n))
            return FLS_INCONSISTENT;
        int r = entry_open(n);
        if (r < 0)
            return r;
        uint32_t header = 0xFFFFFFFF;
        stream_seekg(0);
        stream_read(&header, 4);
        header &= 0x7FFFFFFF;
        stream_seekp(0);
        stream_write(&header, 4);
        r = entry_flush();
        stream_close();
        if (r < 0)
            return r;
    }
    int r = entry_open(info.entry);
    if (r < 0)
        return r;
    uint32_t held = 0xFFFFFFFF;
    stream_seekg(0);
    stream_read(&held, 4);
    if (KindOf(held) != KIND_FILE || IdentityOf(held) != identity) {
        stream_close();
        return FLS_INCONSISTENT;
    }
    const uint32_t committed = info.header & 0x7FFFFFFF;
    stream_seekp(0);
    stream_write(&committed, 4);
    r = entry_flush();
    stream_close();
    if (r < 0)
        return r;
    info.header = committed;
    return 0;
}

int VZOSFlash::flsFlashFile(int h) {
    if (h < 0 || h > kScratch || gFls.flpt[h].state == 0xFF || gFls.entinf[h].entry > kNoEntry)
        return FLS_RANGE;
    const uint32_t header = gFls.entinf[h].header;
    if (KindOf(header) != KIND_FILE)
        return 0;
    const uint32_t identity = IdentityOf(header);
    uint16_t n = 0;
    uint32_t count = 0;
    while (count < kNoEntry && OpfInfSrc(identity, uint16_t(count + 1), &n))
        ++count;
    for (uint32_t k = 1; k <= count; ++k) {
        if (!OpfInfSrc(identity, uint16_t(k), &n))
            return FLS_NOT_FOUND;
        if (OpfInfRead(n, &gFls.opfinf[h]) < 0)
            return FLS_NOT_FOUND;
        if (gFls.opfinf[h].count != 0xFFFF)
            return 0;
        if (entry_open(n) < 0)
            return FLS_NOT_FOUND;
        const uint16_t value = uint16_t(count);
        stream_seekp(10);
        stream_write(&value, 2);
        const int r = entry_flush();
        stream_close();
        if (r < 0)
            return r;
    }
    return 0;
}

int VZOSFlash::FileClose(int h, int writeCount) {
    if (h < 0 || h > kScratch || gFls.flpt[h].state == 0xFF)
        return 0;
    if (writeCount) {
        const int r = flsFlashFile(h);
        if (r < 0)
            return r;
    }
    gFls.flpt[h].state = 0xFF;
    return 0;
}

int VZOSFlash::BfileFLS_GetFileAttribute(uint32_t entry, tagFindEntry* find) {
    find->id = kNoEntry;
    find->type = 1;
    find->fileSize = 0;
    find->dataSize = 0;
    find->property = 0;
    find->address = kMediumStart;
    if (entry < kBlockCount)
        return FLS_RANGE;
    tagEntryInfo& info = gFls.entinf[kScratch];
    const int r = EntInfRead(entry, &info);
    if (r < 0)
        return r;
    find->id = uint16_t(entry);
    const uint32_t kind = KindOf(info.header);
    if (kind == KIND_FOLDER) {
        find->property = (info.header >> 31) & 1;
        find->type = 0;
        return 0;
    }
    if (kind != KIND_FILE)
        return 0;
    find->property = (info.header >> 31) & 1;
    uint16_t name[13];
    for (int i = 0; i < 12; ++i)
        name[i] = info.name[i] == 0xFFFF ? 0 : info.name[i];
    name[12] = 0;
    find->type = uint16_t(BfileFLS_GetDataType(name, 0, info.parent == kRootParent));
    uint32_t space = 0, length = 0;
    const int address = BfileFLS_GetEntrySize(entry, 0, &space, &length);
    if (address < 0)
        return address;
    find->fileSize = space;
    find->dataSize = length;
    find->address = uint32_t(address);
    return address;
}

int VZOSFlash::BfileFLS_GetFileInfo(const uint16_t* path, tagFindEntry* find) {
    // The scratch slot carries the walk; the caller's handles stay as they are.
    const int entry = FindMatch(path, kScratch);
    if (entry < 0)
        return entry;
    const int r = BfileFLS_GetFileAttribute(uint32_t(entry), find);
    return r < 0 ? r : 0;
}
