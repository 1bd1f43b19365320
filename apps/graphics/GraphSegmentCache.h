// The screen polyline of a drawn curve, kept so that its owner can redraw
// it, hit-test it against a small rectangle and mark it highlighted without
// evaluating the curve again. Points are pixels packed into 32-bit words
// (15-bit x and y, a start-of-polyline flag) in pools of 256 words that a
// reset keeps for reuse; at most 100 pools.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/kit/QDGeometry.h"

class SCWorldWindow;

struct GSCIndex {
    int pool = 0;
    int position = 0;
};

class GraphSegmentCache {
public:
    static constexpr int kPoolSize = 256;
    static constexpr int kMaxPools = 100;

    GraphSegmentCache() = default;
    GraphSegmentCache(const GraphSegmentCache&) = delete;
    GraphSegmentCache& operator=(const GraphSegmentCache&) = delete;
    ~GraphSegmentCache() { Clear(); }

    // False, and nothing changed, when the cache is full.
    bool Add(const QDPoint& p, bool start);
    // The segment p-q, continuing the polyline when p is the last point.
    bool Add(const QDPoint& p, const QDPoint& q);
    bool GetPoint(const GSCIndex& i, QDPoint& p) const;
    bool IsStartPoint(const GSCIndex& i) const;
    // The new pool's index, or -1 when no more may be made.
    int CreatePool();
    void DeletePool(int i);
    // Gives back room not in use.
    void Trim();
    // Empty, pools kept.
    void Reset();
    // Empty, pools freed.
    void Clear();

    bool FirstSegment(QDLine& l);
    bool NextSegment(QDLine& l);
    bool IntersectsInterval(const QDRect& r);
    void Draw(SCWorldWindow* w, unsigned short colour);
    // Drag handles at the midpoints of a spread of segments.
    void Highlight(SCWorldWindow* w, bool filled);

    int PoolCount() const { return static_cast<int>(pools.size()); }
    int PoolCapacity(int i) const { return pools[i].capacity; }

    bool empty = true;
    int writePool = -1;
    int writePosition = -1;
    int readPool = 0;
    int readPosition = 0;

private:
    struct Pool {
        int capacity = 0;
        int last = -1;
        std::vector<uint32_t> data;
    };
    bool word(const GSCIndex& i, uint32_t& w) const;
    std::vector<Pool> pools;
};
