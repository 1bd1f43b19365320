/*
 * Finds the modes by sorting twice. Values and their frequencies are copied to temporary lists and
 * sorted by value, so that equal values become neighbours and their frequencies can be added up. A
 * second sort, by frequency downwards, brings the modes to the front, where they are counted, put
 * in ascending order and copied to the result list. The input lists are not changed, and breaks
 * are polled between the stages and inside the loops.
 */
#include "kernel/statistics/Modes.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelConstants.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/statistics/HeapSorts.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"

namespace {

// A list whose state cannot be read counts as undefined; the kind of its elements is tested before
// their number.
uint16_t checkList(const CalListRef& list, uint32_t* n) {
    unsigned char state = 0;
    if (StatListState(list, &state)) return KERR_UNDEFINED_VAR;
    if (uint16_t e = StatStateError(state)) return e;
    if (StatListCount(list, n)) return KERR_MEMORY;
    return StatCountError(*n);
}

// The frequency of a value merged into its neighbour: below every real
// frequency, so that it sorts last in descending order.
obcd mergeMark() {
    obcd mark;
    Cal_setNINF_OBC(&mark);
    // -9.99999999999999E+999 (E+299 outside the decimal mode).
    for (int b = 1; b < 8; ++b) mark.b[b] = 0x99;
    mark.b[0] = 0x09;
    return mark;
}

} // namespace

uint16_t Cal_ModList(const CalListRef* xl, const CalListRef* fl, uint16_t useFrequencies, const CalListRef* modeList,
                     obcd* count, obcd* frequency) {
    KernelBusyOn();
    uint32_t n = 0;
    if (uint16_t e = checkList(*xl, &n)) return e;
    KernelTemporary freqs("sta_clmf"), values("sta_clmx");
    if (freqs.CreateList(12, n, MCS_TYPE_REAL)) return KERR_MEMORY;
    obcd* w = nullptr;
    if (useFrequencies) {
        uint32_t nf = 0;
        // A memory error from the frequency list is reported as an undefined variable, other
        // errors as they are.
        if (uint16_t e = checkList(*fl, &nf)) return e == KERR_MEMORY ? static_cast<uint16_t>(KERR_UNDEFINED_VAR) : e;
        if (nf != n) return KERR_DIMENSION;
        obcd* f = nullptr;
        if (StatListValues(*fl, n, &f) || StatListValues(freqs.Ref(), n, &w)) return KERR_MEMORY;
        obcd sum;
        Cal_setn_OBC(0, &sum);
        bool nonZero = false;
        for (uint32_t i = 0; i < n; ++i) {
            if (KernelBreakCheck()) return KERR_BREAK;
            w[i] = StatPlain(&f[i]);
            obcd v = w[i];
            Cal_add_OBC(&sum, &v);
            if (Cal_relateq0(&v) != REQ) nonZero = true;
        }
        // Two different failures: frequencies that are all zero give a dimension error, while
        // nonzero ones that cancel, such as 2 and -2, give the statistics error.
        if (!nonZero) return KERR_DIMENSION;
        if (Cal_relateq0(&sum) == REQ) return KERR_STAT;
    } else {
        if (StatListValues(freqs.Ref(), n, &w)) return KERR_MEMORY;
        for (uint32_t i = 0; i < n; ++i) {
            if (KernelBreakCheck()) return KERR_BREAK;
            Cal_setn_OBC(1, &w[i]);
        }
    }
    if (KernelBreakCheck()) return KERR_BREAK;
    if (values.CreateList(12, n, MCS_TYPE_REAL)) return KERR_MEMORY;
    obcd *x = nullptr, *v = nullptr;
    // w is fetched again here, so that no pointer taken before the second list was created is used
    // after it.
    if (StatListValues(*xl, n, &x) || StatListValues(values.Ref(), n, &v) || StatListValues(freqs.Ref(), n, &w))
        return KERR_MEMORY;
    for (uint32_t i = 0; i < n; ++i) {
        if (KernelBreakCheck()) return KERR_BREAK;
        v[i] = StatPlain(&x[i]);
    }
    if (KernelBreakCheck()) return KERR_BREAK;
    const CalListRef vr = values.Ref(), wr = freqs.Ref();
    if (int e = Cal_sort_heap2(n, &vr, &wr, 0)) return static_cast<uint16_t>(e);

    const obcd mark = mergeMark();
    // Running downwards collects the total of a run in its first element, because w[i] is complete
    // when it is added to w[i - 1]. Values 3, 3, 3, 7 with frequency 1 end with frequencies 3,
    // mark, mark, 1.
    for (uint32_t i = n - 1; i >= 1; --i) {
        if (KernelBreakCheck()) return KERR_BREAK;
        obcd a = v[i], b = v[i - 1];
        if (Cal_relat(&a, &b) != REQ) continue;
        obcd s = w[i];
        Cal_add_OBC(&s, &w[i - 1]);
        if (uint16_t e = Cal_werror_OBC(&s)) return e;
        w[i - 1] = s;
        w[i] = mark;
    }
    if (KernelBreakCheck()) return KERR_BREAK;
    // The roles are swapped: the frequencies are now the key and the values follow. The example
    // becomes 3, 1, mark, mark.
    if (int e = Cal_sort_heap2(n, &wr, &vr, 1)) return static_cast<uint16_t>(e);

    obcd top = w[0];
    if (uint16_t e = Cal_STAT_DTYPE(&top)) return e;
    // k stays n when no frequency differs from the top one, so in a list of distinct values
    // without frequencies each value is a mode.
    uint32_t k = n;
    for (uint32_t i = 1; i < n; ++i) {
        if (KernelBreakCheck()) return KERR_BREAK;
        obcd a = w[i], b = top;
        const uint16_t rel = Cal_relat(&a, &b);
        if (rel == RLT || rel == RGT) {
            k = i;
            break;
        }
    }
    // Values of equal frequency come out of the heap sort in no particular order, so the first k
    // are sorted again.
    if (int e = Cal_sorta_heap1(k, values.Folder(), values.Name())) return static_cast<uint16_t>(e);
    // Deleted before the mode list is created, so no more than two temporary lists exist at a
    // time.
    freqs.Delete();

    // The new mode list is complete before it replaces the old one.
    KernelTemporary modes("sta_clmo");
    obcd* out = nullptr;
    if (modes.CreateList(12, k, MCS_TYPE_REAL) || StatListValues(values.Ref(), k, &v) ||
        StatListValues(modes.Ref(), k, &out))
        return KERR_MEMORY;
    for (uint32_t i = 0; i < k; ++i) {
        if (KernelBreakCheck()) return KERR_BREAK;
        out[i] = v[i];
    }
    values.Delete();
    // strncpy adds no terminator to a name of 8 characters; the ninth, zeroed byte supplies it.
    char folder[9] = {}, name[9] = {};
    std::strncpy(folder, modeList->folder, 8);
    std::strncpy(name, modeList->name, 8);
    // count and frequency are written after this copy has succeeded, so a failed copy leaves them
    // untouched.
    if (BMCSCopyVariable(modes.Folder(), modes.Name(), folder, name)) return KERR_MEMORY;
    *frequency = top;
    Cal_longto_OBC(static_cast<int32_t>(k), count);
    return KernelBreakCheck();
}
