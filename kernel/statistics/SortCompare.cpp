/*
 * Answers how two elements of a stored list stand to each other. Each element is first read into a
 * SortValue, a number or a text, whatever form it is stored in; numbers then go to compareNumbers,
 * texts are compared by bytes, and a number comes before a text. Cal_sort_check reads the same way
 * without comparing, for elements that no comparison would reach.
 */
#include "kernel/statistics/SortCompare.h"

#include <cstring>
#include <string>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelFlat.h"
#include "kernel/common/KernelState.h"
#include "numbers/CalComplex.h"
#include "numbers/CalComplexAbs.h"
#include "numbers/CalRelations.h"

namespace {

enum class Kind { Real, Complex, String };

struct SortValue {
    Kind kind = Kind::Real;
    cbcd z{};
    std::string text;
};

// The bytes of a string element up to its first 0 or its end, whatever its
// length: nothing is read past the element.
std::string stringOf(const unsigned char* data, uint32_t size) {
    const void* end = std::memchr(data, 0, size);
    const size_t n = end ? static_cast<size_t>(static_cast<const unsigned char*>(end) - data) : size;
    return {reinterpret_cast<const char*>(data), n};
}

bool unsortable(const obcd* x) {
    const unsigned kind = obcd_kind(x);
    return kind == 0x9 || kind == 0xA || kind == 0xF;
}

// Reads element k: 0, or 4 (unreadable), 15 (an expression overflows), 16
// (not a real, complex, string or expression value).
uint16_t readElement(const CalListRef& list, uint32_t k, SortValue* v) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetListElementInfo(list.folder, list.name, k, &size, &data, &type)) return KERR_MEMORY;
    switch (type) {
    case MCS_TYPE_REAL:
        if (size < sizeof(obcd)) return KERR_MEMORY;
        v->kind = Kind::Real;
        std::memcpy(v->z.re.b, data, sizeof(obcd));
        // A stored real is taken without its bytes 8 and 9, so whatever they carry cannot affect
        // the comparison.
        v->z.re.b[8] = v->z.re.b[9] = 0;
        Cal_setn_OBC(0, &v->z.im);
        return 0;
    case MCS_TYPE_COMPLEX:
        if (size < sizeof(cbcd)) return KERR_MEMORY;
        v->kind = Kind::Complex;
        std::memcpy(&v->z, data, sizeof(cbcd));
        return 0;
    case MCS_TYPE_STRING:
        v->kind = Kind::String;
        v->text = stringOf(data, size);
        return 0;
    case MCS_TYPE_TREE: {
        cbcd z{};
        const int status = KernelFlatNumber(data, size, &z);
        if (status == KERR_OVERFLOW) return KERR_OVERFLOW;
        // Any status but 0 and overflow falls through to the text form, so an expression without a
        // value sorts among the strings.
        if (status == 0) {
            const uint16_t t = Cal_dtype(&z);
            if (t != CREAL && t != CCOMP) return KERR_DOMAIN;
            v->kind = t == CREAL ? Kind::Real : Kind::Complex;
            v->z = z;
            return 0;
        }
        // The data may have moved while the CAS ran.
        if (ClibGetListElementInfo(list.folder, list.name, k, &size, &data, &type)) return KERR_MEMORY;
        if (!KernelFlatText(data, size, &v->text)) return KernelBreakCheck() ? KERR_BREAK : KERR_DOMAIN;
        v->kind = Kind::String;
        return 0;
    }
    default: return KERR_DOMAIN;
    }
}

// Mixed pairs can form a circle: -6 comes before 2 and 2 before 3+4i, whose modulus is 5, yet -6
// against 3+4i compares 6 with 5 and comes after. Sorts that use this order must keep their scans
// bounded.
uint16_t compareNumbers(const SortValue& a, const SortValue& b, uint16_t* error) {
    obcd x, y;
    if (a.kind == Kind::Real && b.kind == Kind::Real) {
        x = a.z.re;
        y = b.z.re;
    } else {
        cbcd p = a.z, q = b.z;
        Cal_abs_CMP(&p);
        Cal_abs_CMP(&q);
        x = p.re;
        y = q.re;
    }
    if (unsortable(&x) || unsortable(&y)) {
        *error = KERR_DOMAIN;
        return RNONE;
    }
    obcd c = x, d = y;
    const uint16_t rel = Cal_relat(&c, &d);
    if (rel != RNONE) return rel;
    // Where Cal_relat finds no relation, two values of the same class count as equal, and an
    // undefined value comes after any other.
    const uint16_t cx = Cal_jdata_OBC(&x), cy = Cal_jdata_OBC(&y);
    if (cx == cy) return REQ;
    if (cx == CUNDEF) return RGT;
    if (cy == CUNDEF) return RLT;
    *error = KERR_DOMAIN;
    return RNONE;
}

} // namespace

uint16_t Cal_sort_relat(const CalListRef* list, uint32_t a, uint32_t b, uint16_t* error) {
    *error = 0;
    // Tested on each comparison, which lets a long sort be broken off.
    if (KernelBreakCheck()) {
        *error = KERR_BREAK;
        return RNONE;
    }
    SortValue va, vb;
    if (uint16_t e = readElement(*list, a, &va)) {
        *error = e;
        return RNONE;
    }
    if (uint16_t e = readElement(*list, b, &vb)) {
        *error = e;
        return RNONE;
    }
    const bool na = va.kind != Kind::String, nb = vb.kind != Kind::String;
    if (na && nb) return compareNumbers(va, vb, error);
    if (na) return RLT;
    if (nb) return RGT;
    const int c = std::strcmp(va.text.c_str(), vb.text.c_str());
    return c == 0 ? REQ : c < 0 ? RLT : RGT;
}

uint16_t Cal_sort_check(const CalListRef* list, uint32_t count) {
    for (uint32_t k = 0; k < count; ++k) {
        if (KernelBreakCheck()) return KERR_BREAK;
        SortValue v;
        if (uint16_t e = readElement(*list, k, &v)) return e;
        // Both parts are tested one by one here, since no modulus is formed. Undefined values
        // pass, as they have a place in the order.
        if (v.kind != Kind::String && (unsortable(&v.z.re) || unsortable(&v.z.im))) return KERR_DOMAIN;
    }
    return 0;
}
