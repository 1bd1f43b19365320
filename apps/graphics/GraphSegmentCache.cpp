/*
 * Packs pixel points into words, appends them to a chain of pools and reads them back as line
 * segments. Writing goes on from writePool and writePosition, so pools in use come first and
 * emptied ones follow. Reading has one shared cursor, readPool and readPosition: FirstSegment
 * rewinds it and NextSegment moves it on. IntersectsInterval, Draw and Highlight all run on that
 * cursor, so calling one of them disturbs a walk in progress.
 */
#include "apps/graphics/GraphSegmentCache.h"

#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"

namespace {

constexpr uint32_t kStart = 1u << 30;

// x takes bits 0 to 14, y bits 15 to 29 and the flag bit 30. Coordinates survive only within
// -16384 to 16383; 16384 would come back as -16384.
uint32_t pack(const QDPoint& p, bool start) {
    return (static_cast<uint32_t>(p.x) & 0x7FFF) | ((static_cast<uint32_t>(p.y) & 0x7FFF) << 15) |
           (start ? kStart : 0);
}

// Bit 14 is the sign: -1 is stored as 0x7FFF, and 32767 - 32768 gives -1 again.
short signExtend15(uint32_t v) {
    v &= 0x7FFF;
    return static_cast<short>(v & 0x4000 ? static_cast<int>(v) - 0x8000 : static_cast<int>(v));
}

QDPoint unpack(uint32_t w) { return QDPoint(signExtend15(w), signExtend15(w >> 15)); }

} // namespace

bool GraphSegmentCache::Add(const QDPoint& p, bool start) {
    const uint32_t w = pack(p, start);
    const int position = writePosition + 1;
    // The limit is the pool's own capacity, not kPoolSize, because Trim may have cut a kept pool
    // down.
    if (writePool >= 0 && writePool < PoolCount() && position < pools[writePool].capacity) {
        Pool& pool = pools[writePool];
        pool.data[position] = w;
        pool.last = position;
        writePosition = position;
    } else {
        const int next = writePool + 1;
        if (next < PoolCount() && pools[next].capacity > 0) {
            // A reset cache refills its kept pools from the first.
            pools[next].data[0] = w;
            pools[next].last = 0;
        } else {
            if (CreatePool() < 0) return false;
            pools.back().data[0] = w;
            pools.back().last = 0;
        }
        writePool = next;
        writePosition = 0;
    }
    empty = false;
    return true;
}

bool GraphSegmentCache::Add(const QDPoint& p, const QDPoint& q) {
    // A-B followed by B-C stores three words; A-B followed by C-D stores four, with C flagged as a
    // start so that no line joins B to C.
    if (writePool >= 0 && writePool < PoolCount() && writePosition >= 0 &&
        writePosition <= pools[writePool].last && unpack(pools[writePool].data[writePosition]) == p)
        return Add(q, false);
    if (!Add(p, true)) return false;
    return Add(q, false);
}

bool GraphSegmentCache::word(const GSCIndex& i, uint32_t& w) const {
    if (i.pool < 0 || i.pool >= PoolCount()) return false;
    const Pool& pool = pools[i.pool];
    if (i.position < 0 || i.position > pool.last) return false;
    w = pool.data[i.position];
    return true;
}

bool GraphSegmentCache::GetPoint(const GSCIndex& i, QDPoint& p) const {
    uint32_t w = 0;
    if (!word(i, w)) return false;
    p = unpack(w);
    return true;
}

bool GraphSegmentCache::IsStartPoint(const GSCIndex& i) const {
    uint32_t w = 0;
    return word(i, w) && (w & kStart);
}

int GraphSegmentCache::CreatePool() {
    if (PoolCount() >= kMaxPools) return -1;
    Pool pool;
    pool.capacity = kPoolSize;
    pool.data.assign(kPoolSize, 0);
    pools.push_back(std::move(pool));
    return PoolCount() - 1;
}

// Leaves the cursors alone. Trim can rely on this because the pools it deletes are empty ones,
// which lie after writePool.
void GraphSegmentCache::DeletePool(int i) {
    if (i < 0 || i >= PoolCount()) return;
    pools.erase(pools.begin() + i);
}

void GraphSegmentCache::Trim() {
    // Runs backwards so that an erased pool does not shift the indices still to be visited.
    for (int i = PoolCount() - 1; i >= 0; --i) {
        Pool& pool = pools[i];
        if (pool.last < 0) {
            DeletePool(i);
        } else if (pool.last + 1 < pool.capacity) {
            pool.capacity = pool.last + 1;
            pool.data.resize(pool.capacity);
            pool.data.shrink_to_fit();
        }
    }
}

void GraphSegmentCache::Reset() {
    // The old words stay in data; last = -1 is what hides them from readers.
    for (Pool& pool : pools) pool.last = -1;
    writePool = writePosition = -1;
    empty = true;
}

void GraphSegmentCache::Clear() {
    pools.clear();
    writePool = writePosition = -1;
    empty = true;
}

bool GraphSegmentCache::FirstSegment(QDLine& l) {
    readPool = 0;
    readPosition = 0;
    return NextSegment(l);
}

bool GraphSegmentCache::NextSegment(QDLine& l) {
    // A loop rather than the recursion a run of lone start points would need.
    for (;;) {
        if (readPool < 0 || readPool >= PoolCount() || readPosition > pools[readPool].last) return false;
        const Pool& pool = pools[readPool];
        const uint32_t p = pool.data[readPosition];
        const int old = readPosition++;
        uint32_t q = 0;
        // The words A(start), B, C, D(start), E give A-B, B-C and D-E. The last word of a pool
        // pairs with the first of the next, so a polyline runs on across pools.
        if (old < pool.last) {
            q = pool.data[old + 1];
        } else {
            ++readPool;
            readPosition = 0;
            // A pool kept by Reset but not refilled ends the walk.
            if (readPool >= PoolCount() || pools[readPool].last < 0) return false;
            q = pools[readPool].data[0];
        }
        if (q & kStart) continue;
        l = QDLine(unpack(p), unpack(q));
        return true;
    }
}

bool GraphSegmentCache::IntersectsInterval(const QDRect& r) {
    QDLine l;
    for (bool more = FirstSegment(l); more; more = NextSegment(l)) {
        int visible = 0;
        (void)l.Clip(r, visible);
        if (visible) return true;
    }
    return false;
}

void GraphSegmentCache::Draw(SCWorldWindow* w, unsigned short colour) {
    QDLine l;
    for (bool more = FirstSegment(l); more; more = NextSegment(l)) w->DrawClippedLine3(l, colour);
}

void GraphSegmentCache::Highlight(SCWorldWindow* w, bool filled) {
    QDLine l;
    int n = 0;
    for (bool more = FirstSegment(l); more; more = NextSegment(l)) ++n;
    // Handles fall on segments k, 2k+1 and 3k+2, so there are at most three: 10 segments give k =
    // 2 and handles at 2, 5 and 8. The extra 1 in the step keeps it moving when k is 0.
    const int k = n / 4;
    int index = 0;
    int nextHandle = k;
    for (bool more = FirstSegment(l); more; more = NextSegment(l), ++index) {
        if (index != nextHandle) continue;
        if (w && w->window) w->window->DragHandle(MidPoint(l.start, l.end), filled, 3);
        nextHandle += k + 1;
    }
}
