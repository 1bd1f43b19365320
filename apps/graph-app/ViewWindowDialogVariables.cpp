/*
 * Packs a view window and its three flags into a list variable and unpacks such a list again.
 * Storing takes the current window and flags, creates the list and fills it element by element.
 * Recalling works on local copies: the list's shape and element types are checked while it is
 * read, then CheckViewWindow judges the values, and only a window that passes both replaces the
 * current one. Both directions rely on the same element order, set by ViewWindowField and the flag
 * positions 11 to 13.
 */
#include "apps/graph-app/ViewWindowDialogVariables.h"

#include <cstdint>
#include <cstring>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindowFlags.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalFrame.h"

namespace {

constexpr uint32_t kVwListElementSize = sizeof(obcd);
constexpr int kVwRealElement = 1;
constexpr int kVwListType = 10;

// out must hold nine bytes. Clearing them all first supplies the terminator that strncpy leaves
// out when the name has eight or more characters; longer names are cut to eight, and a null name
// becomes an empty one.
void VwCopyName(char* out, const char* in) {
    std::memset(out, 0, 9);
    if (in)
        std::strncpy(out, in, 8);
}

obcd VwLogical(int flag) {
    obcd v{};
    if (flag)
        Cal_settrue_OBC(&v);
    else
        Cal_setfalse_OBC(&v);
    return v;
}

} // namespace

int StoreViewWindow(const char* folder, const char* name, const _ViewWindow& w, int xlog, int ylog, int undefined) {
    char f[9], n[9];
    VwCopyName(f, folder);
    VwCopyName(n, name);
    const int created = ClibCreateList(f, n, kVwListElementSize, kViewWindowListElements, kVwRealElement);
    if (created == 50 || created == 53)
        return 47;
    if (created == 52)
        return 64;
    if (created)
        return 4;
    for (int i = 0; i < 11; ++i)
        if (ClibSetListData(f, n, kVwListElementSize, static_cast<uint32_t>(i), kVwRealElement, &ViewWindowField(w, i)))
            return 4;
    const int flags[3] = {xlog, ylog, undefined};
    for (int i = 0; i < 3; ++i) {
        const obcd v = VwLogical(flags[i]);
        if (ClibSetListData(f, n, kVwListElementSize, static_cast<uint32_t>(11 + i), kVwRealElement, &v))
            return 4;
    }
    return 0;
}

int RecallViewWindow(const char* folder, const char* name, _ViewWindow& w, int& xlog, int& ylog, int& undefined) {
    char f[9], n[9];
    VwCopyName(f, folder);
    VwCopyName(n, name);
    unsigned char type = 0;
    // A variable of another type is turned away here, before the list functions are asked about
    // it.
    if (BMCSSearchVariable(f, n, &type, nullptr, nullptr, nullptr) != 0 || type != kVwListType)
        return 32;
    uint32_t size = 0, count = 0;
    unsigned char* data = nullptr;
    if (ClibGetListInfo(f, n, &size, &data, nullptr, &count) != 0)
        return 4;
    if (count != kViewWindowListElements)
        return 32;
    for (uint32_t i = 0; i < kViewWindowListElements; ++i) {
        obcd v{};
        int elementType = 0;
        uint32_t elementSize = 0;
        unsigned char* element = nullptr;
        if (ClibGetListElementInfo(f, n, i, &elementSize, &element, &elementType) != 0)
            return 4;
        // Checked before the data is fetched, so that v is filled only from a real of at least the
        // size of an obcd.
        if (elementType != kVwRealElement || elementSize < kVwListElementSize)
            return 32;
        if (ClibGetListData(f, n, kVwListElementSize, i, &elementType, &v) != 0)
            return 4;
        if (i < 11) {
            ViewWindowField(w, static_cast<int>(i)) = v;
            continue;
        }
        const uint16_t kind = calframe::classOf(&v);
        // A flag has to be one of the two logical classes; an element of any other class makes the
        // whole list unacceptable.
        if (kind != CTRUE && kind != CFALSE)
            return 32;
        const int flag = kind == CTRUE ? 1 : 0;
        (i == 11 ? xlog : i == 12 ? ylog : undefined) = flag;
    }
    return 0;
}

// The first test that fails decides the code, so the order matters. With a logarithmic x axis,
// xmin = -1 and xmax = -5 give kErrLogNotPositive, although the maximum is also below the minimum.
int CheckViewWindow(const _ViewWindow& w, int xlog, int ylog) {
    using namespace graphbcd;
    for (int i = 0; i < 11; ++i) {
        obcd v = ViewWindowField(w, i);
        if (Check1e98(v))
            return kErrViewWindowRange;
    }
    if (!IsPositive(w.tstep))
        return kErrInvalidViewWindow;
    if ((xlog && (!IsPositive(w.xmin) || !IsPositive(w.xmax))) ||
        (ylog && (!IsPositive(w.ymin) || !IsPositive(w.ymax))))
        return kErrLogNotPositive;
    // The comparison is strict: equal bounds are refused as well.
    if (!Less(w.xmin, w.xmax) || !Less(w.ymin, w.ymax))
        return kErrMaxBelowMin;
    // A scale of zero passes; only negative ones are refused.
    if (IsNegative(w.xscale) || IsNegative(w.yscale))
        return kErrNegativeScale;
    return 0;
}

int StoVWin(const char* folder, const char* name) {
    _ViewWindow w{};
    LoadVWin(w);
    return StoreViewWindow(folder, name, w, IsXLog(), IsYLog(), IsUndefined());
}

int RclVWin(const char* folder, const char* name) {
    // A failed recall can leave these locals partly filled, which is why nothing is written to the
    // current window or flags until both checks below have answered 0.
    _ViewWindow w{};
    int xlog = 0, ylog = 0, undefined = 0;
    if (const int error = RecallViewWindow(folder, name, w, xlog, ylog, undefined))
        return error;
    if (const int error = CheckViewWindow(w, xlog, ylog))
        return error;
    SetXLog(xlog);
    SetYLog(ylog);
    SetUndefined(undefined);
    StoreVWin(w);
    return 0;
}
