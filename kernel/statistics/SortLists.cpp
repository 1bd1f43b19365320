/*
 * Sorts a key list and carries companion lists along in the same order. Cal_Sort_main checks the
 * lists, has Cal_sort_index sort element numbers instead of elements, builds a reordered image of
 * each list in host memory and writes the images back last. A failure before the first write
 * therefore leaves the stored lists as they were, so any new check belongs before that write.
 */
#include "kernel/statistics/SortLists.h"

#include <cstring>
#include <utility>

#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/SortCompare.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/obcd.h"

namespace {

uint16_t lookupError(int e) {
    if (e == 48 || e == 64) return KERR_UNDEFINED_VAR;
    if (e == 98) return KERR_WRONG_TYPE;
    return e ? KERR_MEMORY : 0;
}

bool sameList(const CalListRef& a, const CalListRef& b) {
    return QD_StringCmp(a.folder, b.folder) == 0 && QD_StringCmp(a.name, b.name) == 0;
}

bool lockedOrProtected(const CalListRef& l) {
    return ClibVariableLockChk(l.folder, l.name) == 1 || KernelListProtected(l.folder, l.name) == 1;
}

// The index sort's comparisons: a before b in the sort order of mode.
struct Order {
    const CalListRef* key;
    int mode;
    // Stays set once a comparison has failed. The failed comparison answers 0, which ends the
    // scans of the sort, so the sort must test this field before it relies on the order.
    uint16_t error = 0;

    // 1 a comes first, -1 b comes first, 0 equal; error set on failure.
    int compare(uint16_t a, uint16_t b) {
        uint16_t e = 0;
        const uint16_t rel = Cal_sort_relat(key, a, b, &e);
        if (rel == 240 || (rel != 1 && rel != 2 && rel != 4)) {
            error = e ? e : static_cast<uint16_t>(KERR_DOMAIN);
            return 0;
        }
        if (rel == 1) return 0;
        const bool less = rel == 2;
        // Mode 2 turns the order round: with less true it gives -1, while other modes give 1.
        return (mode == 2) != less ? 1 : -1;
    }
    bool before(uint16_t a, uint16_t b) { return compare(a, b) == 1; }
    bool after(uint16_t a, uint16_t b) { return compare(a, b) == -1; }
};

// The list rebuilt in host memory in the order of the index: the same
// head, the descriptors' kind bytes and element bytes moved, offsets
// recomputed. The image has the size of the original.
uint16_t reorderedImage(const CalListRef& list, const std::vector<uint16_t>& index, uint32_t count,
                        std::vector<unsigned char>* image) {
    uint32_t size = 0, n = 0;
    unsigned char* data = nullptr;
    if (ClibGetListInfo(list.folder, list.name, &size, &data, nullptr, &n)) return KERR_MEMORY;
    if (count != n || index.size() < n) return KERR_MEMORY;
    image->assign(data, data + size);
    // The layout is 4 head bytes, a 4-byte descriptor per element, then the elements. For n = 3
    // they start at 16; sizes 12, 24, 8 with index {2, 0, 1} get the offsets 0, 8, 20, and the
    // image ends at 16 + 44 = 60.
    const uint32_t start = 4 + 4 * n;
    uint32_t offset = 0;
    for (uint32_t p = 0; p < n; ++p) {
        const uint32_t from = index[p];
        uint32_t esize = 0;
        unsigned char* element = nullptr;
        if (from >= n || ClibGetListElementInfo(list.folder, list.name, from, &esize, &element, nullptr))
            return KERR_MEMORY;
        const auto at = static_cast<size_t>(element - data);
        if (start + offset + esize > size || at + esize > size) return KERR_MEMORY;
        uint32_t descriptor;
        std::memcpy(&descriptor, data + 4 + 4 * from, 4);
        // The top byte goes with its element; the low 24 bits become the new offset, counted from
        // the first element.
        descriptor = (descriptor & 0xFF000000u) | offset;
        std::memcpy(image->data() + 4 + 4 * p, &descriptor, 4);
        std::memcpy(image->data() + start + offset, element, esize);
        offset += esize;
    }
    // Elements that do not fill the image exactly are refused, as old bytes of the original would
    // remain behind them.
    return offset + start == size ? 0 : KERR_MEMORY;
}

// Puts an image over its list; the sizes agree, so nothing can fail part
// way and the variable's entry (its lock, its place) stays.
uint16_t writeImage(const CalListRef& list, const std::vector<unsigned char>& image) {
    uint32_t size = 0, n = 0;
    unsigned char* data = nullptr;
    if (ClibGetListInfo(list.folder, list.name, &size, &data, nullptr, &n) || size != image.size())
        return KERR_MEMORY;
    std::memcpy(data, image.data(), size);
    return 0;
}

} // namespace

// Quicksort on element numbers, with insertion sort for ranges of up to seven. The output gives,
// for each sorted place, the 0-based number of the element that belongs there: values 30, 10, 20
// give {1, 2, 0} in ascending order. With eight or more elements, equal ones may change places.
int Cal_sort_index(const CalListRef* key, std::vector<uint16_t>* indexOut, int mode) {
    uint32_t n = 0;
    if (ClibGetListInfo(key->folder, key->name, nullptr, nullptr, nullptr, &n) || n == 0) return KERR_MEMORY;
    // Positions 1..n; position 0 is unused.
    std::vector<uint16_t> index(n + 1);
    for (uint32_t p = 1; p <= n; ++p) index[p] = static_cast<uint16_t>(p - 1);
    // The stack of ranges still to sort holds pairs of positions; pushing
    // the larger part keeps it within log2 n pairs.
    const size_t capacity = (n + 1) / 2;
    std::vector<std::pair<int, int>> stack;
    Order order{key, mode};
    int l = 1, r = static_cast<int>(n);
    for (;;) {
        if (r - l < 7) {
            for (int j = l + 1; j <= r; ++j) {
                const uint16_t t = index[j];
                int i = j - 1;
                // The scan may run on below l: an entry left of the range comes from an earlier,
                // lower part and normally stops it, and position 1 is the hard limit.
                for (; i >= 1; --i) {
                    if (!order.after(index[i], t)) break;
                    index[i + 1] = index[i];
                }
                if (order.error) return order.error;
                index[i + 1] = t;
            }
            if (stack.empty()) break;
            r = stack.back().second;
            l = stack.back().first;
            stack.pop_back();
            continue;
        }
        const int m = (l + r) / 2;
        // Median of three: after the swaps l + 1, l and r hold the three samples in sort order, so
        // the pivot stands at l. Taking the middle element keeps a list already in order from
        // splitting badly.
        std::swap(index[m], index[l + 1]);
        if (order.after(index[l + 1], index[r])) std::swap(index[l + 1], index[r]);
        if (order.after(index[l], index[r])) std::swap(index[l], index[r]);
        if (order.after(index[l + 1], index[l])) std::swap(index[l + 1], index[l]);
        if (order.error) return order.error;
        const uint16_t pivot = index[l];
        int i = l + 1, j = r;
        for (;;) {
            // Bounded scans: a comparison that is not transitive (complex
            // against real values) must not walk out of the range.
            do ++i;
            while (i < r && order.before(index[i], pivot));
            do --j;
            while (j > l + 1 && order.after(index[j], pivot));
            if (order.error) return order.error;
            if (j < i) break;
            std::swap(index[i], index[j]);
        }
        // j now stands at the end of the lower part, so the pivot changes places with that entry
        // and is final there; l to j - 1 and i to r remain to be sorted.
        index[l] = index[j];
        index[j] = pivot;
        if (stack.size() >= capacity) return KERR_DIMENSION;
        if (r - i + 1 >= j - l) {
            stack.emplace_back(i, r);
            r = j - 1;
        } else {
            stack.emplace_back(l, j - 1);
            l = i;
        }
    }
    indexOut->assign(index.begin() + 1, index.end());
    return 0;
}

int Cal_sort_sort(const CalListRef* list, const std::vector<uint16_t>& index, uint32_t count) {
    std::vector<unsigned char> image;
    if (uint16_t e = reorderedImage(*list, index, count, &image)) return e;
    return writeImage(*list, image);
}

int Cal_Sort_main(uint32_t c, const CalListRef* key, const CalListRef* companions, int mode) {
    unsigned char state = 0;
    if (uint16_t e = lookupError(ClibChkListState(key->folder, key->name, &state))) return e;
    uint32_t n = 0;
    if (ClibGetListInfo(key->folder, key->name, nullptr, nullptr, nullptr, &n)) return KERR_MEMORY;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    const int first = ClibGetListElementInfo(key->folder, key->name, 0, &size, &data, &type);
    if (first == 99) return KERR_ARGUMENT;
    if (first) return KERR_MEMORY;
    // An error value at the head of the key is answered with the error word it carries, not with
    // the general error of the comparisons.
    if ((type == MCS_TYPE_REAL || type == MCS_TYPE_COMPLEX) && size >= sizeof(obcd) && (data[0] >> 4) == 0xF) {
        uint16_t word;
        std::memcpy(&word, data + CINDIG, 2);
        return word;
    }
    if (lockedOrProtected(*key)) return KERR_LOCKED;
    KernelBusyOn();
    for (uint32_t k = 0; k < c; ++k) {
        const CalListRef& comp = companions[k];
        if (sameList(comp, *key)) return KERR_ARGUMENT;
        for (uint32_t j = 0; j < k; ++j)
            if (sameList(comp, companions[j])) return KERR_ARGUMENT;
        if (uint16_t e = lookupError(ClibChkListState(comp.folder, comp.name, &state))) return e;
        uint32_t m = 0;
        if (ClibGetListInfo(comp.folder, comp.name, nullptr, nullptr, nullptr, &m)) return KERR_MEMORY;
        // The index made from the key addresses the companions' elements too, so the counts must
        // agree.
        if (m != n) return KERR_DIMENSION;
        if (lockedOrProtected(comp)) return KERR_LOCKED;
    }
    if (KernelBreakCheck()) return KERR_BREAK;
    std::vector<uint16_t> index;
    if (int e = Cal_sort_index(key, &index, mode)) return e;
    // A single element is never compared, so it is checked here; with two or more, the sort has
    // read each key element.
    if (n == 1)
        if (uint16_t e = Cal_sort_check(key, 1)) return e;
    // Companions are only moved, never compared, yet they may not hold unsortable values either.
    for (uint32_t k = 0; k < c; ++k)
        if (uint16_t e = Cal_sort_check(&companions[k], n)) return e;

    // Every reordered list complete first, then all of them written.
    std::vector<std::vector<unsigned char>> images(c + 1);
    if (uint16_t e = reorderedImage(*key, index, n, &images[0])) return e;
    for (uint32_t k = 0; k < c; ++k)
        if (uint16_t e = reorderedImage(companions[k], index, n, &images[k + 1])) return e;
    if (uint16_t e = writeImage(*key, images[0])) return e;
    for (uint32_t k = 0; k < c; ++k)
        if (uint16_t e = writeImage(companions[k], images[k + 1])) return e;
    return 0;
}

int Cal_Sort_A(uint32_t count, const CalListRef* key, const CalListRef* companions) {
    return Cal_Sort_main(count, key, companions, 0);
}

int Cal_Sort_D(uint32_t count, const CalListRef* key, const CalListRef* companions) {
    return Cal_Sort_main(count, key, companions, 2);
}
