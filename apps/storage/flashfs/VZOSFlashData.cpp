// Positions, reading and programming of file data along a file's chain of
// fragments. Every address comes from a block record and a fragment checked
// to stay inside its block, so a damaged chain is refused, never followed.
#include <algorithm>

#include "apps/storage/flashfs/VZOSFlash.h"

using namespace flashfs;

// Goes through the record table once and hands visit one ChainStep per fragment, in file order.
// The fragments must lie in the table in that same order, since at step k the file's next fragment
// has to carry number k; a gap or a repeat ends the walk with FLS_CHAIN. A visitor returns true to
// stop, which makes the result 0, and keeps its own answer in a variable of its caller. Each step
// overwrites opfinf[kScratch].
template <typename Visit> int VZOSFlash::WalkChain(uint32_t fileEntry, Visit visit) {
    uint32_t header = 0;
    if (int r = CtrlBlcRead(fileEntry, &header); r < 0)
        return r;
    const uint32_t identity = IdentityOf(header);
    const uint32_t end = ScanEnd();
    ChainStep step{1, 0, 0, 0, 0};
    tagOptionFileInfo& fragment = gFls.opfinf[kScratch];
    // From the first record on, not from the file record: a rename moves
    // the file record to the end of the table, after its fragments.
    for (uint32_t n = kBlockCount; n < end; ++n) {
        // Most records belong to other files: their header and owner decide
        // before the data block is looked up.
        if (int r = entry_open(n); r < 0)
            return r;
        uint32_t word = 0xFFFFFFFF, owner = 0;
        stream_seekg(0);
        stream_read(&word, 4);
        stream_seekg(4);
        stream_read(&owner, 4);
        stream_close();
        if (KindOf(word) != KIND_FRAGMENT || IdOf(word) == 0 || IdentityOf(owner) != identity)
            continue;
        if (int r = OpfInfRead(n, &fragment); r < 0)
            return r;
        // The first fragment sets the count that the later ones must repeat. A count of 0 fails
        // the next test at once, because it is below step 1.
        if (step.k == 1)
            step.count = fragment.count;
        if (fragment.count != step.count || step.count < step.k || fragment.number != step.k)
            return FLS_CHAIN;
        // lengthM1 is the length less one, so this sum is the fragment's last byte and may be at
        // most kBlockSize - 1.
        if (uint32_t(fragment.offset) + fragment.lengthM1 >= kBlockSize)
            return FLS_INCONSISTENT;
        const int address = BfileFLS_GetDataAddress(0, fragment.blockId, fragment.offset);
        if (address < 0)
            return address;
        step.address = uint32_t(address);
        step.length = uint32_t(fragment.lengthM1) + 1;
        if (visit(step))
            return 0;
        // The visitor has seen the whole file and still not stopped, so what it looks for lies
        // outside. Running out of records earlier means fragments are missing, which gives
        // FLS_CHAIN instead.
        if (step.k == step.count)
            return FLS_RANGE;
        step.start += step.length;
        ++step.k;
    }
    return FLS_CHAIN;
}

// The checks shared by positioning: an open file handle whose record is
// still a live file record on the medium.
int VZOSFlash::FileCheck(int h) {
    if (h < 0 || h > kScratch || gFls.flpt[h].state == 0xFF || gFls.entinf[h].entry > kNoEntry)
        return FLS_RANGE;
    if (KindOf(gFls.entinf[h].header) != KIND_FILE)
        return FLS_WRONG_KIND;
    uint32_t header = 0;
    return LiveFileRecord(gFls.entinf[h].entry, &header);
}

// Reads the header from the medium, not from the handle's copy. DeleteRecord sets the ID to 0, so
// a handle whose file record has since been deleted gets FLS_NOT_FILE here.
int VZOSFlash::LiveFileRecord(uint32_t entry, uint32_t* header) {
    const int r = CtrlBlcRead(entry, header);
    if (r < 0)
        return r;
    return KindOf(*header) == KIND_FILE && IdOf(*header) != 0 ? 0 : FLS_NOT_FILE;
}

// Returns the bytes left in the fragment that holds position, not the position itself. With
// fragments of 100 and 50 bytes, position 120 falls in the second one: the address becomes its
// start plus 20 and the result is 30. Position 100 already belongs to the second fragment and
// gives 50.
int VZOSFlash::BfileFLS_SeekFile(int h, int position) {
    if (position < 0)
        return FLS_RANGE;
    if (int r = FileCheck(h); r < 0)
        return r;
    const uint32_t p = uint32_t(position);
    int result = FLS_RANGE;
    const int r = WalkChain(gFls.entinf[h].entry, [&](const ChainStep& s) {
        if (p < s.start + s.length) {
            gFls.flpt[h].address = s.address + (p - s.start);
            result = int(s.start + s.length - p);
            return true;
        }
        // The end of the file is a valid position with nothing left: 150 in a file of 150 bytes
        // gives 0, while 151 gives FLS_RANGE.
        if (s.k == s.count && p == s.start + s.length) {
            gFls.flpt[h].address = s.address + s.length;
            result = 0;
            return true;
        }
        return false;
    });
    return r < 0 ? r : result;
}

// The handle keeps a medium address and no file position, so the position is worked out backwards
// by finding the fragment that covers the address. The result is the bytes left in that fragment,
// as with BfileFLS_SeekFile; an address that no fragment covers gives FLS_RANGE.
int VZOSFlash::BfileFLS_GetCurPos(int h, int* position) {
    if (int r = FileCheck(h); r < 0)
        return r;
    const uint32_t at = gFls.flpt[h].address;
    int result = FLS_RANGE;
    const int r = WalkChain(gFls.entinf[h].entry, [&](const ChainStep& s) {
        if (at >= s.address && at < s.address + s.length) {
            *position = int(s.start + (at - s.address));
            result = int(s.address + s.length - at);
            return true;
        }
        return false;
    });
    return r < 0 ? r : result;
}

// Moves length bytes between the caller and the file from position (below
// 0: the handle's own), fragment by fragment.
int VZOSFlash::Transfer(int h, uint8_t* bytes, int length, int position, bool write) {
    if (length <= 0)
        return 0;
    if (BfileFLS_HandleCheck(h) < 0)
        return FLS_RANGE;
    if (KindOf(gFls.entinf[h].header) != KIND_FILE)
        return FLS_WRONG_KIND;
    // Either call leaves the true position in position, which the loop below counts on from, and
    // the bytes left in the current fragment in r.
    int r = position < 0 ? BfileFLS_GetCurPos(h, &position) : BfileFLS_SeekFile(h, position);
    if (r < 0)
        return r;
    // A transfer that starts right at the end is an error, whereas one that reaches the end on its
    // way returns a short count.
    if (r == 0)
        return FLS_RANGE;
    int done = 0;
    while (r > 0 && done < length) {
        const int n = std::min(r, length - done);
        const int moved = write ? cmd_Write(gFls.flpt[h].address, bytes + done, n)
                                : cmd_Read(gFls.flpt[h].address, bytes + done, n);
        if (moved != n)
            return FLS_SHORT_IO;
        done += n;
        position += n;
        // Seeking again moves the handle into the next fragment, or just past the bytes moved. At
        // the end of the file it gives 0 and stops the loop: 100 bytes asked from position 90 of a
        // file with fragments of 100 and 50 move as 10 and 50, and the result is 60.
        r = BfileFLS_SeekFile(h, position);
        if (r < 0)
            return r;
    }
    return done;
}

int VZOSFlash::BfileFLS_ReadFile(int h, void* buffer, int length, int position) {
    return Transfer(h, static_cast<uint8_t*>(buffer), length, position, false);
}

// The bytes are written as given, always from the handle's position.
int VZOSFlash::BfileFLS_WriteFile(int h, const void* data, int length) {
    return Transfer(h, const_cast<uint8_t*>(static_cast<const uint8_t*>(data)), length, -1, true);
}

// Looks each fragment up by its number instead of walking the table, and loads it into the
// handle's own opfinf slot. The result is the bytes left in the fragment, at least 1, so the end
// of the file is no valid position here.
int VZOSFlash::flsSeekFile(int h, int position) {
    if (h < 0 || h > kScratch || gFls.flpt[h].state == 0xFF || gFls.entinf[h].entry > kNoEntry)
        return FLS_RANGE;
    if (KindOf(gFls.entinf[h].header) != KIND_FILE)
        return FLS_WRONG_KIND;
    if (position < 0)
        return FLS_RANGE;
    const uint32_t owner = IdentityOf(gFls.entinf[h].header);
    tagOptionFileInfo& fragment = gFls.opfinf[h];
    // The data start of fragment k, checked to lie inside its block.
    auto load = [&](uint32_t k, uint32_t* start) {
        uint16_t n = 0;
        if (!OpfInfSrc(owner, uint16_t(k), &n))
            return int(FLS_NOT_FOUND);
        if (int r = OpfInfRead(n, &fragment); r < 0)
            return r;
        if (uint32_t(fragment.offset) + fragment.lengthM1 >= kBlockSize)
            return int(FLS_INCONSISTENT);
        const int address = BfileFLS_GetDataAddress(0, fragment.blockId, fragment.offset);
        if (address < 0)
            return address;
        *start = uint32_t(address);
        // The address follows each fragment loaded, so a seek that fails further on leaves the
        // handle at the start of the last one it reached.
        gFls.flpt[h].address = *start;
        return 0;
    };
    uint32_t start = 0;
    if (int r = load(1, &start); r < 0)
        return r;
    const uint32_t count = fragment.count;
    if (count == 0)
        return FLS_SEEK;
    const uint32_t p = uint32_t(position);
    uint32_t s = 0;
    for (uint32_t k = 1;; ++k) {
        if (k > count)
            return FLS_SEEK;
        const uint32_t length = uint32_t(fragment.lengthM1) + 1;
        if (p < s + length) {
            gFls.flpt[h].address = start + (p - s);
            return int(s + length - p);
        }
        s += length;
        // Past the last fragment there is none to find: -1.
        if (int r = load(k + 1, &start); r < 0)
            return r;
    }
}

// Overwrites bytes in the existing fragments; nothing is moved and the file does not grow. Each
// round seeks afresh and gets at least 1 byte of room, so the loop always advances. Running past
// the end returns the seek's error, not the count already written.
int VZOSFlash::flsInsertWriteFile(int h, const void* data, int length, int position) {
    if (h < 0 || h > kScratch || gFls.flpt[h].state == 0xFF || gFls.entinf[h].entry > kNoEntry)
        return FLS_RANGE;
    if (KindOf(gFls.entinf[h].header) != KIND_FILE)
        return FLS_WRONG_KIND;
    if (length <= 0)
        return FLS_RANGE;
    const auto* in = static_cast<const uint8_t*>(data);
    int done = 0;
    while (done < length) {
        const int r = flsSeekFile(h, position);
        if (r < 0)
            return r;
        const int n = std::min(r, length - done);
        if (cmd_Write(gFls.flpt[h].address, in + done, n) != n)
            return FLS_SHORT_IO;
        done += n;
        position += n;
    }
    return done;
}

// Returns the address of the first data byte. length is the sum of all fragments, and space adds
// 32 bytes for the file record and 32 for each fragment record: two fragments with 150 bytes in
// all give 64 + 150 + 32 = 246. Both outputs stay untouched on failure.
int VZOSFlash::BfileFLS_GetEntrySize(uint32_t entry, int, uint32_t* space, uint32_t* length) {
    if (entry < kBlockCount)
        return FLS_RANGE;
    uint32_t header = 0;
    if (int r = LiveFileRecord(entry, &header); r < 0)
        return r;
    uint32_t total = 0, first = 0, count = 0;
    const int r = WalkChain(entry, [&](const ChainStep& s) {
        if (s.k == 1)
            first = s.address;
        total += s.length;
        count = s.count;
        return s.k == s.count;
    });
    if (r < 0)
        return r;
    *length = total;
    *space = count * 32 + total + 32;
    return int(first);
}

int VZOSFlash::BfileFLS_GetFileSize(int h) {
    if (BfileFLS_HandleCheck(h) < 0)
        return FLS_RANGE;
    uint32_t space = 0, length = 0;
    const int r = BfileFLS_GetEntrySize(gFls.entinf[h].entry, 0, &space, &length);
    return r < 0 ? r : int(length);
}
