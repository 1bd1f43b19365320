/*
 * Does arithmetic on whole lists and matrices: element by element into a result list, the sum and
 * mean of a list, and the matrix product. elementWise carries the list operations, with the
 * operation passed in as a function that overwrites its first operand. Cal_mean builds on Cal_sum,
 * while Cal_sum2_OBC walks the values in memory. The list operations store results as they go, so
 * an error can leave a result list partly filled; Cal_mul_MAT gathers its product in a temporary
 * matrix and copies it to the target last.
 */
#include "kernel/regression/ListArithmetic.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/LinearSystems.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"

using kernum::kZero;

namespace {

// n is the caller's count; a list that ends sooner is reported when the missing element is read.
// Element i is read before it is written and not read again, so c may name the same list as a or
// b. A null b makes op unary.
uint16_t elementWise(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c,
                     uint16_t (*op)(obcd*, obcd*)) {
    for (uint32_t i = 0; i < n; ++i) {
        obcd x{}, y{};
        if (uint16_t e = RegListValue(*a, i, &x)) return e;
        if (b)
            if (uint16_t e = RegListValue(*b, i, &y)) return e;
        const uint16_t e = b ? op(&x, &y) : op(&x, nullptr);
        // Leaving before the write keeps the old element i of c; those before i already hold
        // results.
        if (e) return e;
        if (ClibSetListData(c->folder, c->name, sizeof(obcd), i, MCS_TYPE_REAL, &x)) return KERR_MEMORY;
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    return 0;
}

uint16_t squareOp(obcd* x, obcd*) { return Cal_square_OBC(x); }

// The list check of the sums, then the count: 9 outside 1..9999.
uint16_t checkedCount(const CalListRef& list, uint32_t* n) {
    if (uint16_t e = StatCheckList(list)) return e;
    if (StatListCount(list, n)) return KERR_MEMORY;
    return StatCountError(*n);
}

// Gives an element of the wrong kind the same number, 8, that RegListValue gives for lists.
uint16_t matrixReal(const CalListRef& m, uint32_t row, uint32_t column, obcd* v) {
    const uint16_t e = KernelMatrixReal(m, row, column, v);
    return e == KERR_WRONG_TYPE ? static_cast<uint16_t>(KERR_ARGUMENT) : e;
}

// A real or complex element as a complex pair; 8 for another kind.
uint16_t matrixComplex(const CalListRef& m, uint32_t row, uint32_t column, cbcd* v) {
    int type = 0;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    if (ClibGetMatElementInfo(m.folder, m.name, row, column, &size, &data, &type) || !data) return KERR_MEMORY;
    // The type is known to be real here, so a failed read cannot mean a wrong kind and answers 4.
    // The comma expression supplies the imaginary part 0, which a real element does not hold.
    if (type == MCS_TYPE_REAL) return matrixReal(m, row, column, &v->re) ? KERR_MEMORY : (v->im = kZero, 0);
    if (type != MCS_TYPE_COMPLEX) return KERR_ARGUMENT;
    return ClibGetCMatData(m.folder, m.name, row, column, v) ? KERR_MEMORY : 0;
}

} // namespace

uint16_t Cal_add_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c) {
    return elementWise(n, a, b, c, Cal_add_OBC);
}
uint16_t Cal_sub_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c) {
    return elementWise(n, a, b, c, Cal_sub_OBC);
}
uint16_t Cal_mul_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c) {
    return elementWise(n, a, b, c, Cal_mul_OBC);
}
uint16_t Cal_div_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c) {
    return elementWise(n, a, b, c, Cal_div_OBC);
}
// b is the result list here, not an operand: it is passed on as elementWise's c.
uint16_t Cal_square_LST(uint16_t n, const CalListRef* a, const CalListRef* b) {
    return elementWise(n, a, nullptr, b, squareOp);
}

// A list refused by the check or the count leaves *result untouched. An unreadable element or a
// break also puts its error into *result, so it shows in the value as well as in the answer.
uint16_t Cal_sum(const char* folder, const char* name, obcd* result) {
    const CalListRef list{folder, name};
    uint32_t n = 0;
    if (uint16_t e = checkedCount(list, &n)) return e;
    KernelBusyOn();
    obcd s = kZero;
    for (uint32_t i = 0; i < n; ++i) {
        obcd v{};
        if (uint16_t e = RegListValue(list, i, &v)) {
            Cal_seterr_OBC(e, result);
            return e;
        }
        Cal_add_OBC(&s, &v);
        if (uint16_t brk = KernelBreakCheck()) {
            Cal_seterr_OBC(brk, result);
            return brk;
        }
    }
    *result = s;
    return Cal_werror_OBC(&s);
}

// For 1, 2, 6 the sum 9 is divided by the count 3, giving 3. The count is checked first, so the
// divisor lies in 1..9999: it is not 0 and fits the int16_t it is cast to.
uint16_t Cal_mean(const char* folder, const char* name, obcd* result) {
    const CalListRef list{folder, name};
    uint32_t n = 0;
    if (uint16_t e = checkedCount(list, &n)) return e;
    obcd s{};
    if (uint16_t e = Cal_sum(folder, name, &s)) {
        *result = s;
        return e;
    }
    obcd count{};
    Cal_shortto_OBC(static_cast<int16_t>(n), &count);
    *result = s;
    return Cal_div_OBC(result, &count);
}

// Answers 0 or 1 instead of an error number; the number itself is carried by *result.
int Cal_sum2_OBC(const CalListRef* list, obcd* result) {
    uint32_t n = 0;
    obcd* values = nullptr;
    uint16_t e = StatCheckList(*list);
    if (!e && StatListCount(*list, &n)) e = KERR_MEMORY;
    // The values are read in place only when the list is laid out as n
    // consecutive 12-byte reals, so nothing is read past it.
    if (!e && StatListValues(*list, n, &values)) e = KERR_MEMORY;
    if (e) {
        Cal_seterr_OBC(e, result);
        return 1;
    }
    *result = kZero;
    for (uint32_t i = 0; i < n; ++i) {
        obcd v = StatPlain(&values[i]);
        Cal_addrnd_OBC(result, &v);
        if (uint16_t brk = KernelBreakCheck()) {
            Cal_seterr_OBC(brk, result);
            return 1;
        }
    }
    return Cal_werror_OBC(result) ? 1 : 0;
}

// Entry (i, j) is the sum over k of a(i, k)·b(k, j): row (1, 2) by column (3, 4) gives 3 + 8 = 11.
// k runs over the columns of a, so b must have as many rows. Mode 1 demands real elements (8
// otherwise); other modes compute in complex pairs and take both kinds.
uint16_t Cal_mul_MAT(const CalListRef* a, const CalListRef* b, const CalListRef* c, uint16_t mode) {
    uint32_t rA = 0, cA = 0, rB = 0, cB = 0;
    if (ClibGetMatInfo(a->folder, a->name, nullptr, nullptr, nullptr, &rA, &cA) ||
        ClibGetMatInfo(b->folder, b->name, nullptr, nullptr, nullptr, &rB, &cB))
        return KERR_MEMORY;
    const bool real = mode == 1;
    // The factors are read again for later entries, so writing straight into c would spoil them
    // when c names a or b. An early return also leaves c as it was.
    KernelTemporary product("sta_cmmt");
    if (real ? product.CreateMatrix(sizeof(obcd), rA, cB, MCS_TYPE_REAL)
             : product.CreateMatrix(sizeof(cbcd), rA, cB, MCS_TYPE_COMPLEX))
        return KERR_MEMORY;
    for (uint32_t i = 0; i < rA; ++i) {
        for (uint32_t j = 0; j < cB; ++j) {
            if (real) {
                obcd s = kZero;
                for (uint32_t k = 0; k < cA; ++k) {
                    obcd x{}, y{};
                    if (uint16_t e = matrixReal(*a, i, k, &x)) return e;
                    if (uint16_t e = matrixReal(*b, k, j, &y)) return e;
                    Cal_mul_OBC(&x, &y);
                    Cal_add_OBC(&s, &x);
                }
                if (ClibSetMatData(product.Folder(), product.Name(), sizeof(obcd), i, j, MCS_TYPE_REAL, &s))
                    return KERR_MEMORY;
            } else {
                cbcd s{};
                for (uint32_t k = 0; k < cA; ++k) {
                    cbcd x{}, y{};
                    if (uint16_t e = matrixComplex(*a, i, k, &x)) return e;
                    if (uint16_t e = matrixComplex(*b, k, j, &y)) return e;
                    Cal_mul_CMP(&x, &y);
                    Cal_add_CMP(&s, &x);
                }
                cbcd t = s;
                const uint16_t kind = Cal_dtype(&t);
                if (kind == CREAL) {
                    // The element was created with room for a pair, so it is shrunk before the
                    // real is stored: (1 + i)·(1 - i) = 2 ends as a 12-byte real within a matrix
                    // created complex.
                    if (ClibReSizeMatElement(product.Folder(), product.Name(), sizeof(obcd), i, j, MCS_TYPE_REAL) ||
                        ClibSetMatData(product.Folder(), product.Name(), sizeof(obcd), i, j, MCS_TYPE_REAL, &s.re))
                        return KERR_MEMORY;
                } else if (kind == CCOMP) {
                    if (ClibSetMatData(product.Folder(), product.Name(), sizeof(cbcd), i, j, MCS_TYPE_COMPLEX, &s))
                        return KERR_MEMORY;
                }
            }
        }
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    // Nine zeroed bytes with at most eight copied keep a terminator, which strncpy does not add to
    // a name of eight or more characters.
    char folder[9] = {}, name[9] = {};
    std::strncpy(folder, c->folder, 8);
    std::strncpy(name, c->name, 8);
    if (BMCSCopyVariable(product.Folder(), product.Name(), folder, name)) return KERR_MEMORY;
    return 0;
}
