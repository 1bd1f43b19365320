/*
 * Sorts lists in place with one shared heap sort, which carries up to two companion lists along
 * with the key. The public functions fetch pointers to the list values and hand them to heapSort,
 * so an order once written is already in the lists. The sort is not stable: equal keys may change
 * places.
 */
#include "kernel/statistics/HeapSorts.h"

#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/CalRelations.h"

namespace {

uint16_t relation(const obcd& a, const obcd& b) {
    obcd x = StatPlain(&a), y = StatPlain(&b);
    return Cal_relat(&x, &y);
}

// Positions 1..n over the key's values; the others move with it.
int heapSort(uint32_t n, obcd* key, obcd* const* others, int k, bool descending) {
    auto value = [&](uint32_t p) -> obcd& { return key[p - 1]; };
    auto move = [&](uint32_t to, uint32_t from) {
        value(to) = value(from);
        for (int c = 0; c < k; ++c) others[c][to - 1] = others[c][from - 1];
    };
    // The right child is taken on "value(j) <= value(j+1)" ascending and
    // "value(j) > value(j+1)" descending; v sinks past a child that is
    // greater (ascending) or smaller (descending).
    const uint16_t takeRight = descending ? RGT : (REQ | RLT);
    const uint16_t sink = descending ? RGT : RLT;
    // While l is above 1 the heap is being built from the last parent down; afterwards r shrinks
    // as the root goes to the end. With n = 5, positions 2 and 1 are sunk first, then extraction
    // starts. n must be at least 2, or r would pass below 1 without meeting the end test, which is
    // why the callers return early.
    uint32_t l = n / 2 + 1, r = n;
    // vo has room for two companions, so k must not exceed 2.
    obcd v, vo[2];
    for (;;) {
        if (l > 1) {
            --l;
            v = value(l);
            for (int c = 0; c < k; ++c) vo[c] = others[c][l - 1];
        } else {
            // The last entry is saved before the root overwrites it.
            v = value(r);
            for (int c = 0; c < k; ++c) vo[c] = others[c][r - 1];
            move(r, 1);
            if (--r == 1) {
                value(1) = v;
                for (int c = 0; c < k; ++c) others[c][0] = vo[c];
                return 0;
            }
        }
        uint32_t i = l, j = 2 * l;
        while (j <= r) {
            if (j < r) {
                const uint16_t rel = relation(value(j), value(j + 1));
                // An unordered pair keeps the left child, and below it ends the sinking.
                if (rel != RNONE && (rel & takeRight)) ++j;
            }
            const uint16_t rel = relation(v, value(j));
            if (rel == RNONE || !(rel & sink)) break;
            move(i, j);
            i = j;
            j *= 2;
        }
        value(i) = v;
        for (int c = 0; c < k; ++c) others[c][i - 1] = vo[c];
        // Polled after v is back in its place, so a break loses or doubles no entry.
        if (KernelBreakCheck()) return KERR_BREAK;
    }
}

} // namespace

int Cal_sorta_heap1(uint32_t n, const char* folder, const char* name) {
    if (n <= 1) return 0;
    obcd* key = nullptr;
    if (StatListValues({folder, name}, n, &key)) return KERR_MEMORY;
    return heapSort(n, key, nullptr, 0, false);
}

int Cal_sort_heap2(uint32_t n, const CalListRef* key, const CalListRef* companion, uint16_t direction) {
    // Short lists are answered before any list is read.
    if (n <= 1) return 0;
    obcd* k = nullptr;
    obcd* c = nullptr;
    if (StatListValues(*key, n, &k) || StatListValues(*companion, n, &c)) return KERR_MEMORY;
    KernelBusyOn();
    obcd* const others[] = {c};
    // Any direction other than 1 sorts ascending.
    return heapSort(n, k, others, 1, direction == 1);
}

int Cal_sorta_heap3(uint32_t n, const char* folder, const char* key, const char* second, const char* third) {
    if (n <= 1) return 0;
    obcd* k = nullptr;
    obcd* s = nullptr;
    obcd* t = nullptr;
    if (StatListValues({folder, key}, n, &k) || StatListValues({folder, second}, n, &s) ||
        StatListValues({folder, third}, n, &t))
        return KERR_MEMORY;
    obcd* const others[] = {s, t};
    return heapSort(n, k, others, 2, false);
}
