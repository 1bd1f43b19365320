// The graph point pool: every point a drawing pass puts on the graph is
// also kept, in pixels, in one fixed block of 16-byte records that the
// graph bitmap window owns, so that trace and G-Solve can walk what was
// drawn instead of evaluating the items again. Each item carries a header
// saying where its records start and how many there are; an item's records
// are contiguous. Records are handed out by moving one cursor and are never
// returned one by one: the next drawing pass reuses the whole block.
#pragma once

#include <cstddef>
#include <cstdint>

// One pool record.
struct _GRAPHPOINT {
    int32_t x;         // pixel column in the graph bitmap
    int32_t y;         // pixel row
    int32_t breakMark; // 1: the curve does not go on from the record before
    int32_t outFlags;  // side code of the point (0 inside the client area)
};

// An item's records: count of them from first (null when none).
struct GRAPHPOINT_INFO {
    uint32_t count;
    uint32_t style; // the line-style word passed with the last point
    _GRAPHPOINT* first;
};

static_assert(sizeof(_GRAPHPOINT) == 16);

constexpr int GRAPH_POINT_RECORDS = 19200;
constexpr size_t GRAPH_POINT_POOL_BYTES = GRAPH_POINT_RECORDS * sizeof(_GRAPHPOINT);

// Added to outFlags when the single y=f(x) pass broke the curve at a
// discontinuity just before the point.
constexpr uint32_t GRAPH_POINT_BROKEN = 0x80000000u;

// The pool operations on a block [start, end) and its cursor `next`. The
// engine's members wrap them and first initialise a null cursor; here the
// cursor is taken as initialised. Results are error numbers: 0, or 4
// (insufficient memory) when the pool is absent or exhausted, in which case
// the cursor stays advanced and the records written so far stay valid.
namespace graphpool {

// Empties a header.
inline void Clear(GRAPHPOINT_INFO& header) {
    header.count = 0;
    header.style = 0;
    header.first = nullptr;
}

// Reserves n records: their first one, or null when they would pass end.
_GRAPHPOINT* Alloc(_GRAPHPOINT*& next, const _GRAPHPOINT* end, int n);
// Free records left, negative after a failed reservation.
long FreeSize(const _GRAPHPOINT* next, const _GRAPHPOINT* end);
// Appends a point to the item; the same point twice in a row is kept once.
int AddPoint(_GRAPHPOINT*& next, const _GRAPHPOINT* end, GRAPHPOINT_INFO& header, int x, int y, int outFlags,
             int style);
// Writes the next point into the item's reserved records (header.count of
// them, *index used); 4 beyond them.
int SetPoint(GRAPHPOINT_INFO& header, int x, int y, int outFlags, unsigned* index);
// Appends a break record (0, 0, break, 0).
int AddTerminate(_GRAPHPOINT*& next, const _GRAPHPOINT* end, GRAPHPOINT_INFO& header);

// The pool's memory: words zero words that take memory only where records
// are written (a drawing uses a few pages of its 300 KB); null when the
// system has none to give. Zeroing writes only the pages written, which
// keep their memory for the next drawing.
int32_t* NewBlock(size_t words);
void ZeroBlock(int32_t* block, size_t words);
void DeleteBlock(int32_t* block, size_t words);

} // namespace graphpool

// Sample positions from a to b by step (step's sign points from a to b),
// both ends counted; a step of 0 counts a alone.
int CountPoint(int a, int b, int step);
