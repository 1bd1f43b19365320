// Creating, deleting, renaming and finding folders and files.
#include <algorithm>
#include <string>

#include "apps/storage/flashfs/VZOSFlash.h"

using namespace flashfs;

namespace {

// Counts 16-bit units up to the terminator, which must be there.
size_t Chars(const uint16_t* s) {
    size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

uint32_t Kind(int kind) { return kind == 5 ? KIND_FOLDER : KIND_FILE; }
// Name limits in characters, the dot of a file name included: NAME.TXT counts as 8 of the 12.
int NameChars(uint32_t kind) { return kind == KIND_FOLDER ? 8 : 12; }

const uint16_t kWorkFile[] = {'\\', '\\', 'f', 'l', 's', '0', '\\', 'E', 'Z', 'E',
                              'T',  'W',  'O', 'R', 'K', '.', 't', 'm', 'p', 0};

} // namespace

// Stores header, parent and name at offsets 0, 4 and 8 of the record. length is the width of the
// name field, 8 or 12, and must not exceed the 12 units of field. Shorter names are padded with
// zeros; a name that fills the field has no terminator, so readers must stop at the width too.
int VZOSFlash::WriteNameRecord(uint32_t entry, uint32_t header, uint32_t parent, const uint16_t* name, int length) {
    int r = entry_open(entry);
    if (r < 0)
        return r;
    uint16_t field[12] = {};
    for (int i = 0; i < length && name[i]; ++i)
        field[i] = name[i];
    stream_fill(0);
    stream_seekp(0);
    stream_write(&header, 4);
    stream_seekp(4);
    stream_write(&parent, 4);
    stream_seekp(8);
    stream_write(field, 2 * length);
    r = entry_flush();
    stream_close();
    return r;
}

// The lowest ID of 1 to 4093 the map does not carry.
int VZOSFlash::LowestFreeId(const FLG32* map) {
    for (uint32_t id = 1; id <= kLastEntry; ++id)
        if (!BfileFLS_BitSetTest(&map[id / 32], int(id % 32)))
            return int(id);
    return FLS_NO_IDS;
}

// Before a record goes into entry 2047: control block 2, made only once, so
// trailer 1's pointer is never programmed over.
int VZOSFlash::EnsureControlBlock2() {
    if (gFls.entcnt == 0 || gFls.entcnt % kEntriesPerBlock != 0)
        return 0;
    uint32_t next = 0;
    if (int r = ReadWord(kMediumStart + kTrailerOffset + 4, &next); r < 0)
        return r;
    // If the block was made but the record write after it failed, entcnt has not moved and the
    // next creation comes through here again. The pointer, no longer all ones, then keeps a second
    // block from being made.
    if (next != 0xFFFFFFFF)
        return 0;
    const int r = BfileFLS_CreateCtrlBlock();
    return r < 0 ? r : 0;
}

// One pass over the table does two jobs: it refuses a name already present under parent and
// collects the IDs in use. Both look at records of the wanted kind alone, so a folder and a file
// may share a name, and IDs are unique within their kind. The result is the entry number for the
// new record; entcnt stays as it is until the caller has written it.
int VZOSFlash::BfileFLS_NewEntryCreateCheck(uint32_t parent, const uint16_t* name, int kind, uint32_t* header) {
    const uint32_t wanted = Kind(kind);
    const int chars = NameChars(wanted);
    FLG32 map[128] = {};
    for (uint32_t n = kBlockCount; n < gFls.entcnt; ++n) {
        if (n > kLastEntry)
            return FLS_INCONSISTENT;
        tagEntryInfo& info = gFls.entinf[kScratch];
        if (int r = EntInfRead(n, &info); r < 0)
            return r;
        // A deleted record has ID 0. Its name and its ID are free again, although its place in the
        // table is not.
        if (KindOf(info.header) != wanted || IdOf(info.header) == 0)
            continue;
        // IDs past 4093 come only from damage; they take no place in the map.
        if (IdOf(info.header) <= kLastEntry)
            BfileFLS_BitSetSet(&map[IdOf(info.header) / 32], int(IdOf(info.header) % 32), 1);
        if (IdentityOf(info.parent) != IdentityOf(parent))
            continue;
        bool equal = true;
        // Upper and lower case differ here, unlike in FilterCheck. The loop ends at the first
        // difference or at the common end, so name is not read past its terminator.
        for (int i = 0; i < chars && equal; ++i) {
            const uint16_t c = info.name[i] == 0xFFFF ? 0 : info.name[i];
            equal = c == name[i];
            if (c == 0)
                break;
        }
        if (equal)
            return FLS_EXISTS;
    }
    // This has to come before the record is written, and before the caller raises entcnt past the
    // block boundary.
    if (int r = EnsureControlBlock2(); r < 0)
        return r;
    const int id = LowestFreeId(map);
    if (id < 0)
        return id;
    *header = (wanted << 16) + uint32_t(id) + 0x50000000u + (wanted == KIND_FILE ? 0x80000000u : 0);
    return gFls.entcnt;
}

// A name longer than its record holds is refused: stored cut, it could
// never be opened again by the name it was created with.
int VZOSFlash::BfileFLS_CreateNameEntry(const uint16_t* path, int kind, tagEntryInfo* info) {
    if (kind != 5 && kind != 1)
        return FLS_RANGE;
    uint32_t parent = 0;
    // path now points at the last name, and parent identifies the folder it goes into.
    if (int r = BfileFLS_ReadPath(&path, &parent); r < 0)
        return r;
    const int chars = NameChars(Kind(kind));
    const size_t length = Chars(path);
    if (length == 0)
        return FLS_RANGE;
    if (length > size_t(chars))
        return FLS_PATH;
    if (gFls.entcnt >= kNoEntry)
        return FLS_NO_IDS;
    uint32_t header = 0;
    const int entry = BfileFLS_NewEntryCreateCheck(parent, path, kind, &header);
    if (entry < 0)
        return entry;
    if (int r = WriteNameRecord(uint32_t(entry), header, parent, path, chars); r < 0)
        return r;
    // Counted once the record is written: after a failed write the same entry number is handed out
    // again.
    ++gFls.entcnt;
    // Filled in last on purpose. BfileFLS_CreateEntry passes entinf[kScratch] as info, and
    // BfileFLS_NewEntryCreateCheck reads every record it checks into that same slot.
    info->entry = uint16_t(entry);
    info->header = header;
    info->parent = parent;
    for (size_t i = 0; i <= length; ++i)
        info->name[i] = path[i];
    return 0;
}

// Fragments have an ID range of their own, separate from files and folders. The result is the
// entry number to write to, and header receives the fragment header: ID 5 gives 0xD1300005.
int VZOSFlash::BfileFLS_InfoEntryNumCreate(uint32_t* header) {
    if (gFls.entcnt >= kNoEntry)
        return FLS_NO_IDS;
    FLG32 map[128] = {};
    for (uint32_t n = kBlockCount; n < gFls.entcnt; ++n) {
        uint32_t word = 0;
        if (int r = CtrlBlcRead(n, &word); r < 0)
            return r;
        // Deleted fragments set bit 0, which does no harm because LowestFreeId starts at 1.
        if (KindOf(word) == KIND_FRAGMENT && IdOf(word) <= kLastEntry)
            BfileFLS_BitSetSet(&map[IdOf(word) / 32], int(IdOf(word) % 32), 1);
    }
    if (int r = EnsureControlBlock2(); r < 0)
        return r;
    const int id = LowestFreeId(map);
    if (id < 0)
        return id;
    *header = 0xD1300000u + uint32_t(id);
    return gFls.entcnt;
}

// Splits size bytes over as many free areas as it takes and writes one fragment record for each.
// The file record must be the newest in the table, so that its fragments land in entry + 1, entry
// + 2 and so on; the second loop depends on that.
int VZOSFlash::BfileFLS_CreateInfoEntry(uint32_t entry, uint32_t fileHeader, int dataType, int size) {
    if (size < 1)
        return FLS_RANGE;
    if (KindOf(fileHeader) != KIND_FILE)
        return FLS_WRONG_KIND;
    const uint32_t owner = IdentityOf(fileHeader);
    uint32_t left = uint32_t(size);
    uint16_t c = 0;
    while (left > 0) {
        uint16_t blockId = 0, offset = 0;
        const int length = BfileFLS_FreeDataAreaSearch(dataType, left, &blockId, &offset);
        if (length < 0)
            return length;
        if (length == 0)
            return FLS_NO_SPACE;
        uint32_t header = 0;
        const int n = BfileFLS_InfoEntryNumCreate(&header);
        if (n < 0)
            return n;
        // Fragment numbers start at 1, as WalkChain and flsSeekFile expect.
        ++c;
        if (int r = entry_open(uint32_t(n)); r < 0)
            return r;
        // Stored less one so that a full 65536 bytes still fits 16 bits, as 65535.
        const uint16_t type = uint16_t(dataType), lengthM1 = uint16_t(length - 1);
        stream_seekp(0);
        stream_write(&header, 4);
        stream_seekp(4);
        stream_write(&owner, 4);
        stream_seekp(8);
        stream_write(&type, 2);
        stream_seekp(12);
        stream_write(&c, 2);
        stream_seekp(14);
        stream_write(&blockId, 2);
        stream_seekp(16);
        stream_write(&offset, 2);
        stream_seekp(18);
        stream_write(&lengthM1, 2);
        const int r = entry_flush();
        stream_close();
        if (r < 0)
            return r;
        ++gFls.entcnt;
        // The area found may be larger than what is left; the minimum keeps the unsigned remainder
        // from wrapping below 0.
        left -= std::min<uint32_t>(left, uint32_t(length));
    }
    // How many fragments the file has is known only now, so offset 10, skipped above, is written
    // in a second pass. For a file record in entry 300 with three fragments, entries 301 to 303
    // each receive the count 3.
    for (uint32_t k = 1; k <= c; ++k) {
        if (int r = entry_open(entry + k); r < 0)
            return r;
        stream_seekp(10);
        stream_write(&c, 2);
        const int r = entry_flush();
        stream_close();
        if (r < 0)
            return r;
    }
    return 0;
}

int VZOSFlash::BfileFLS_CreateEntry(const uint16_t* path, int kind, int size) {
    tagEntryInfo& info = gFls.entinf[kScratch];
    if (kind == 5) {
        if (gFls.entcnt > kLastEntry)
            return FLS_NO_IDS;
        return BfileFLS_CreateNameEntry(path, kind, &info);
    }
    const int dataType = BfileFLS_GetDataType(path, 1, 0);
    // Type 7 is accepted at one size alone, 0x20000, the size BfileFLS_CreateTemporary asks for.
    if (dataType == 7 && size != 0x20000)
        return FLS_WRONG_KIND;
    // Checked before the name record is written, so that a refusal leaves no file record without
    // data behind.
    if (int r = BfileFLS_ChkDataFree(path, size); r < 0)
        return r;
    if (int r = BfileFLS_CreateNameEntry(path, kind, &info); r < 0)
        return r;
    return BfileFLS_CreateInfoEntry(info.entry, info.header, dataType, size);
}

// Deletes by programming the header in place, turning bits from 1 to 0 and never back. The mask
// drops the ID and the top four bits: 0xD1300005 becomes 0x01300000. ID 0 is what the other
// methods take as deleted, and the entry stays used up, since entcnt is not lowered.
int VZOSFlash::DeleteRecord(uint32_t entry) {
    uint32_t header = 0;
    if (int r = CtrlBlcRead(entry, &header); r < 0)
        return r;
    return ProgramWord(entry, 0, header & 0x0FFF0000u);
}

// Every live record whose owner or parent is identity: a file's fragments
// wherever they lie, a folder's contents and theirs.
int VZOSFlash::DeleteOwned(uint32_t identity) {
    for (uint32_t n = kBlockCount; n < ScanEnd(); ++n) {
        if (int r = entry_open(n); r < 0)
            return r;
        uint32_t header = 0xFFFFFFFF, owner = 0;
        stream_seekg(0);
        stream_read(&header, 4);
        const uint32_t kind = KindOf(header);
        const bool record = kind == KIND_FOLDER || kind == KIND_FILE || kind == KIND_FRAGMENT;
        stream_seekg(4);
        stream_read(&owner, 4);
        stream_close();
        if (!record || IdOf(header) == 0 || IdentityOf(owner) != IdentityOf(identity))
            continue;
        // The record goes before its contents are looked for. Its ID is 0 from then on, so it
        // cannot match again, and the recursion ends even if damaged folders name each other as
        // parent.
        if (int r = DeleteRecord(n); r < 0)
            return r;
        if (kind != KIND_FRAGMENT) {
            // The search starts over from the first record, because contents may lie before or
            // after their folder in the table. The identity comes from the header read before the
            // deletion.
            if (int r = DeleteOwned(IdentityOf(header)); r < 0)
                return r;
        }
    }
    return 0;
}

// Deletes a file's fragments by number, from 1 up to the count stored in them. A missing number
// ends the loop with 0, not with an error.
int VZOSFlash::DeleteEntInf(uint32_t identity) {
    for (uint32_t k = 1; k <= kLastEntry; ++k) {
        uint16_t n = 0;
        if (!OpfInfSrc(identity, uint16_t(k), &n))
            break;
        tagOptionFileInfo& fragment = gFls.opfinf[kScratch];
        if (int r = OpfInfRead(n, &fragment); r < 0)
            return r;
        if (int r = DeleteRecord(n); r < 0)
            return r;
        if (k >= fragment.count)
            break;
    }
    return 0;
}

int VZOSFlash::BfileFLS_DeleteEntry(const uint16_t* path, int) {
    tagEntryInfo& info = gFls.entinf[kScratch];
    const int found = FindMatch(path, kScratch);
    if (found < 0)
        return found;
    const uint32_t entry = uint32_t(found);
    const uint32_t identity = IdentityOf(info.header);
    const int open = CheckOpenID(entry);
    if (open < 0)
        return open;
    // An open handle on the entry itself or on something directly inside it blocks the deletion.
    if (open != 2)
        return FLS_BUSY;
    if (KindOf(info.header) == KIND_FOLDER) {
        // The contents are found by the folder's identity, so a folder of
        // the same name elsewhere is never touched; without a find handle
        // nothing at all is deleted.
        const int h = GetFindHandle();
        if (h < 0)
            return h;
        // Setting entry marks the find handle as taken while the contents are deleted. It is
        // released again before the result is tested, so an error does not keep it occupied.
        gFls.ffinf[h].entry = kBlockCount;
        gFls.ffinf[h].folder = identity;
        const int r = DeleteOwned(identity);
        gFls.ffinf[h].entry = kNoEntry;
        if (r < 0)
            return r;
    }
    if (int r = DeleteRecord(entry); r < 0)
        return r;
    // This removes a file's fragments. For a folder the pass above has already cleared the
    // contents, and this one finds nothing more.
    return DeleteOwned(identity);
}

// Returns 0 if the entry itself is open, 1 if an open handle has it as parent, and 2 if neither
// holds. The scratch slot is left out of both loops, as it holds working data. Deleting requires
// 2, while renaming accepts 1 too: the folder keeps its identity, so its open files still refer to
// it.
int VZOSFlash::CheckOpenID(uint32_t entry) {
    uint32_t header = 0;
    if (int r = CtrlBlcRead(entry, &header); r < 0)
        return r;
    const uint32_t identity = IdentityOf(header);
    for (int h = 0; h < kScratch; ++h)
        if (gFls.flpt[h].state != 0xFF && IdentityOf(gFls.entinf[h].header) == identity)
            return 0;
    for (int h = 0; h < kScratch; ++h)
        if (gFls.flpt[h].state != 0xFF && IdentityOf(gFls.entinf[h].parent) == identity)
            return 1;
    return 2;
}

// Follows path folder by folder from the root. The result is 1 if the last name exists and 0 if
// only that name is missing; in both cases path points at the last name and parent identifies its
// folder. For A\B.TXT, A is looked up under the root and B.TXT under the identity of A.
int VZOSFlash::CheckEntryName(const uint16_t** path, uint16_t* entry, uint32_t* parent) {
    const uint16_t* p = *path;
    if (p[0] == '\\' && p[1] == '\\') {
        // Comparing stops at the first difference, so a path shorter than the drive prefix is not
        // read past its terminator.
        for (int i = 0; i < 7; ++i)
            if (p[i] != kWorkFile[i])
                return FLS_NOT_DRIVE;
        p += 7;
    } else if (p[0] == '\\') {
        ++p;
    }
    if (Chars(p) > 256)
        return FLS_RANGE;
    uint32_t current = kRootParent;
    for (;;) {
        size_t end = 0;
        while (p[end] && p[end] != '\\')
            ++end;
        if (end > 242)
            return FLS_RANGE;
        uint16_t name[kNameMax + 1] = {};
        for (size_t i = 0; i < end; ++i)
            name[i] = p[i];
        uint16_t n = kNoEntry;
        const int hit = EntryNameSrc(name, current, &n);
        // The last name is handled before the test for empty ones. A path ending in a backslash
        // therefore gets here with an empty name, which flsRenameEntry refuses by its length.
        if (!p[end]) {
            *parent = current;
            *path = p;
            *entry = hit ? n : kNoEntry;
            return hit ? 1 : 0;
        }
        if (end == 0)
            return FLS_RANGE;
        if (!hit)
            return FLS_PATH;
        uint32_t header = 0;
        if (int r = CtrlBlcRead(n, &header); r < 0)
            return r;
        if (KindOf(header) != KIND_FOLDER)
            return FLS_PATH;
        current = IdentityOf(header);
        p += end + 1;
    }
}

// The new record is written before the old one is deleted: an interruption
// leaves the entry under one of its names, never under none.
int VZOSFlash::flsRenameEntry(const uint16_t* oldPath, const uint16_t* newPath) {
    uint16_t entry = 0, unused = 0;
    uint32_t oldParent = 0, newParent = 0;
    const uint16_t* oldName = oldPath;
    int r = CheckEntryName(&oldName, &entry, &oldParent);
    if (r < 0)
        return r;
    if (r == 0)
        return FLS_NOT_FOUND;
    r = CheckOpenID(entry);
    if (r < 0)
        return r;
    if (r == 0)
        return FLS_BUSY;
    const uint16_t* newName = newPath;
    r = CheckEntryName(&newName, &unused, &newParent);
    if (r < 0)
        return r;
    // A new name equal to the old one also ends here, since the entry finds itself.
    if (r == 1)
        return FLS_EXISTS;
    // Renaming stays within one folder; a path into another folder is refused, not treated as a
    // move.
    if (IdentityOf(oldParent) != IdentityOf(newParent))
        return FLS_PATH;
    uint32_t header = 0, parent = 0;
    if ((r = EntTypeRead(entry, &header, &parent)) < 0)
        return r;
    const uint32_t kind = KindOf(header);
    if (kind != KIND_FOLDER && kind != KIND_FILE)
        return FLS_WRONG_KIND;
    const size_t length = Chars(newName);
    if (length == 0)
        return FLS_RANGE;
    if (length > size_t(NameChars(kind)))
        return FLS_PATH;
    if (gFls.entcnt >= kNoEntry)
        return FLS_NO_IDS;
    if ((r = EnsureControlBlock2()) < 0)
        return r;
    // The header is written over unchanged. Fragments and folder contents refer to their owner by
    // the identity in it, so they belong to the new record without being touched.
    if ((r = WriteNameRecord(gFls.entcnt, header, parent, newName, NameChars(kind))) < 0)
        return r;
    // Raised before the old record is deleted, so the new one counts even if that deletion fails.
    ++gFls.entcnt;
    return DeleteRecord(entry);
}

int VZOSFlash::flsChangeEntry(const uint16_t*, int) { return 0; }

// Finds a free handle but does not reserve it. The handle is taken once its entry differs from
// kNoEntry, which the caller has to see to.
int VZOSFlash::GetFindHandle() {
    for (int h = 0; h < kFindHandles; ++h)
        if (gFls.ffinf[h].entry == kNoEntry)
            return h;
    return FLS_NO_FIND_HANDLE;
}

int VZOSFlash::BfileFLS_FindHandleCheck(int handle) {
    if (handle < 0 || handle >= kFindHandles || gFls.ffinf[handle].entry == kNoEntry)
        return FLS_NOT_FOUND;
    return 0;
}

int VZOSFlash::flsFindFirst(const uint16_t* pathPattern, int* handle, uint16_t* name, tagFindEntry* find) {
    const int h = GetFindHandle();
    *handle = h;
    if (h < 0)
        return h;
    uint32_t folder = 0;
    if (int r = BfileFLS_ReadPath(&pathPattern, &folder); r < 0)
        return r;
    tagFindInfo& f = gFls.ffinf[h];
    size_t i = 0;
    for (; pathPattern[i] && i < kNameMax; ++i)
        f.pattern[i] = pathPattern[i];
    f.pattern[i] = 0;
    f.folder = folder;
    // The handle is free, so its entry is kNoEntry and the search begins at the first record.
    // Without a match entry stays that way, and the handle remains free with no need to close it.
    const int r = SrcEntNext(h, name, find);
    return r < 0 ? r : 0;
}

// Continues after the last hit: with entry 250 the scan resumes at 251. A rename puts the record
// at the end of the table, so an entry renamed during a search can turn up a second time if its
// new name also matches.
int VZOSFlash::SrcEntNext(int handle, uint16_t* name, tagFindEntry* find) {
    if (handle < 0 || handle >= kFindHandles)
        return FLS_RANGE;
    tagFindInfo& f = gFls.ffinf[handle];
    tagEntryInfo& info = gFls.entinf[kScratch];
    for (uint32_t n = f.entry == kNoEntry ? kBlockCount : f.entry + 1u;; ++n) {
        // The loop has no end condition of its own; the error returned when no further entry is
        // found ends it.
        if (int r = BfileFLS_GetFileEntry(&n, &info); r < 0)
            return r;
        if (IdOf(info.header) == 0 || IdentityOf(info.parent) != IdentityOf(f.folder) ||
            !FilterCheck(f.pattern, info.name))
            continue;
        // Name and entry number are copied out of the scratch slot first, so the result does not
        // depend on that slot surviving the attribute call.
        uint16_t found[13];
        for (int i = 0; i < 13; ++i)
            found[i] = info.name[i];
        const uint32_t entry = info.entry;
        if (int r = BfileFLS_GetFileAttribute(entry, find); r < 0)
            return r;
        // Moved on only after the attributes were read, so an error leaves the search where it
        // was.
        f.entry = uint16_t(entry);
        for (int i = 0; i < 13; ++i)
            name[i] = found[i];
        return 0;
    }
}

int VZOSFlash::flsFindNext(int handle, uint16_t* name, tagFindEntry* find) {
    if (BfileFLS_FindHandleCheck(handle) < 0)
        return FLS_RANGE;
    const int r = SrcEntNext(handle, name, find);
    return r < 0 ? r : 0;
}

int VZOSFlash::flsFindClose(int handle) {
    if (BfileFLS_FindHandleCheck(handle) < 0)
        return FLS_RANGE;
    gFls.ffinf[handle].entry = kNoEntry;
    return 0;
}

namespace {

// Turns a to z into capitals and leaves other characters alone, so matching ignores case for those
// letters. The value 0xFFFF ends a name just as 0 does.
std::u16string Normal(const uint16_t* s) {
    std::u16string out;
    for (size_t i = 0; i < 244 && s[i] && s[i] != 0xFFFF; ++i)
        out.push_back(s[i] >= 'a' && s[i] <= 'z' ? char16_t(s[i] - 32) : char16_t(s[i]));
    return out;
}

bool Blank(char16_t c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs from i on.
bool OnlyBlanks(const std::u16string& s, size_t i) {
    for (; i < s.size(); ++i)
        if (!Blank(s[i]))
            return false;
    return true;
}

// Compares what follows the dots; i and j stand on the dot or at the end of their string. An empty
// extension matches only an empty one, with or without the dot, and trailing blanks do not count.
// The pattern A.* also matches the plain name A, because the star is tested before the end of the
// name, whereas A.TXT does not.
bool Extension(const std::u16string& p, size_t i, const std::u16string& n, size_t j) {
    const bool patternEnds = i >= p.size() || OnlyBlanks(p, i + 1);
    const bool nameEnds = j >= n.size() || OnlyBlanks(n, j + 1);
    if (patternEnds)
        return nameEnds;
    ++i;
    if (j < n.size())
        ++j;
    for (;; ++i, ++j) {
        if (i < p.size() && p[i] == '*')
            return true;
        if (i >= p.size())
            return OnlyBlanks(n, j);
        if (j >= n.size())
            return OnlyBlanks(p, i);
        if (p[i] != '?' && p[i] != n[j])
            return false;
    }
}

} // namespace

// Compares the part before the dot character by character and leaves the rest to Extension. The
// result is 1 for a match and 0 otherwise.
int VZOSFlash::FilterCheck(const uint16_t* pattern, const uint16_t* name) {
    const std::u16string p = Normal(pattern), n = Normal(name);
    size_t i = 0, j = 0;
    for (;;) {
        const bool pEnd = i >= p.size() || p[i] == '.';
        const bool nEnd = j >= n.size() || n[j] == '.';
        // A question mark stands for exactly one character: A? matches AB but not A.
        if (!pEnd && p[i] == '?') {
            if (nEnd)
                return 0;
            ++i, ++j;
            continue;
        }
        if (pEnd) {
            while (j < n.size() && Blank(n[j]))
                ++j;
            if (!(j >= n.size() || n[j] == '.'))
                return 0;
            return Extension(p, i, n, j) ? 1 : 0;
        }
        // A star skips the rest of the part before the dot, in pattern and name alike, and goes on
        // at the last dot of each. R*.TXT and REPORT.TXT compare R, then jump to positions 2 and
        // 6. Without a dot in the pattern everything matches, so A* accepts AB.TXT. The test comes
        // before that for the end of the name, so A* accepts A as well.
        if (p[i] == '*') {
            const size_t pd = p.rfind(u'.'), nd = n.rfind(u'.');
            if (pd == std::u16string::npos)
                return 1;
            return Extension(p, pd, n, nd == std::u16string::npos ? n.size() : nd) ? 1 : 0;
        }
        if (nEnd) {
            while (i < p.size() && Blank(p[i]))
                ++i;
            if (!(i >= p.size() || p[i] == '.'))
                return 0;
            return Extension(p, i, n, j) ? 1 : 0;
        }
        if (p[i] != n[j])
            return 0;
        ++i, ++j;
    }
}

// Tells by opening it whether the work file can be used; any failure to open counts as 0.
int VZOSFlash::BfileFLS_CheckTemporary() {
    const int h = BfileFLS_OpenFile(kWorkFile);
    if (h < 0)
        return 0;
    BfileFLS_CloseFile(h);
    return 1;
}

// Leaves an empty work file behind: an existing one has both its blocks erased, otherwise a new
// one is created. After creation the result is the number of a handle already closed, so only its
// sign matters.
int VZOSFlash::BfileFLS_CreateTemporary() {
    int h = BfileFLS_OpenFile(kWorkFile);
    if (h >= 0) {
        // Closed first, because BfileFLS_EraseTemporary opens the file itself.
        BfileFLS_CloseFile(h);
        return BfileFLS_EraseTemporary(0);
    }
    if (int r = BfileFLS_CreateEntry(kWorkFile, 1, 0x20000); r < 0)
        return r;
    h = BfileFLS_OpenFile(kWorkFile);
    if (h >= 0)
        BfileFLS_CloseFile(h);
    return h;
}

int VZOSFlash::BfileFLS_EraseTemporary(int blocks) {
    const int h = BfileFLS_OpenFile(kWorkFile);
    if (h < 0)
        return h;
    int r = 0;
    if (blocks == 0) {
        // The file's 0x20000 bytes are two halves of 0x10000. The first round erases the block the
        // handle stands in after opening, then seeks to the second half for the next round.
        for (int round = 0; round < 2 && r >= 0; ++round) {
            BfileFLS_EraseBlock(BfileFLS_GetBlockNumber(gFls.flpt[h].address));
            r = BfileFLS_SeekFile(h, 0x10000);
        }
    } else {
        // With blocks at 1 there is no seek and the first block is erased; with 2 it is the one at
        // 0x10000. The result is then the number of the erased block.
        for (int i = 1; i < blocks && r >= 0; ++i)
            r = BfileFLS_SeekFile(h, 0x10000);
        if (r >= 0) {
            r = BfileFLS_GetBlockNumber(gFls.flpt[h].address);
            BfileFLS_EraseBlock(r);
        }
    }
    BfileFLS_CloseFile(h);
    return r;
}

// Opens and closes the file on each call, so no position carries over from one call to the next.
int VZOSFlash::BfileFLS_ReadTemporary(void* buffer, int length, int position) {
    const int h = BfileFLS_OpenFile(kWorkFile);
    if (h < 0)
        return h;
    const int r = BfileFLS_ReadFile(h, buffer, length, position);
    BfileFLS_CloseFile(h);
    return r;
}

int VZOSFlash::BfileFLS_WriteTemporary(const void* data, int length, int position) {
    const int h = BfileFLS_OpenFile(kWorkFile);
    if (h < 0)
        return h;
    // BfileFLS_WriteFile takes no position and writes from the handle's own, so the handle has to
    // be placed first.
    int r = position < 0 ? BfileFLS_GetCurPos(h, &position) : BfileFLS_SeekFile(h, position);
    if (r >= 0)
        r = BfileFLS_WriteFile(h, data, length);
    BfileFLS_CloseFile(h);
    return r;
}

int VZOSFlash::BfileFLS_DeleteTemporary() {
    const int r = BfileFLS_DeleteEntry(kWorkFile, 1);
    return r < 0 ? r : 0;
}
