/*
 * Transforms the elements of a list, or of a one-row or one-column matrix, in an array of decimal
 * pairs and builds a new list from it. The operand is copied, approximated, tested for numbers and
 * length, then read into the array; the butterflies run first, scaling and reordering follow. Some
 * refusals come back as error nodes that use up the input, while do_error leaves the calculation
 * from inside the helpers. For that reason a successful call deletes its input only when the
 * result is ready.
 */
#include "cas/commands/Fft.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "cas/algebra/ComplexParts.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kFftScalingFlag = 36;

struct FftValue {
    obcd re;
    obcd im;
};

// The transform works on its own array of values: the caller's list is
// never touched, so a fatal error leaves it whole.
using FftData = std::vector<FftValue>;

// Turns an error number from the decimal arithmetic into a stop of the whole calculation with 15,
// so the callers need no error path of their own.
obcd fft_checked(obcd v, int err) {
    if (err) do_error(15);
    return v;
}

obcd fft_add(obcd a, obcd b) {
    int err = 0;
    const obcd r = real_add(a, b, &err);
    return fft_checked(r, err);
}

obcd fft_sub(obcd a, obcd b) {
    int err = 0;
    const obcd r = real_sub(a, b, &err);
    return fft_checked(r, err);
}

obcd fft_mult(obcd a, obcd b) {
    int err = 0;
    const obcd r = real_mult(a, b, &err);
    return fft_checked(r, err);
}

obcd fft_negate(obcd a) { return fft_sub(real_0(), a); }

// An approximated element as a complex value (exact complex numbers are
// sums of a real and a multiple of i); false when it is no number.
bool fft_value_of(const alg_expr_node* e, FftValue* v) {
    if (!e || alg_type_is_present(e, TAG_SYMBOL) || alg_is_container(e) || e->tag == TAG_ERROR) return false;
    cbcd c;
    if (expression_convert_CBCD(e, &c) == 0) {
        v->re = c.re;
        v->im = c.im;
        return true;
    }
    // The direct conversion failed, so both parts are extracted and approximated apart, each from
    // its own copy because the element still belongs to the list. When only the real part
    // converts, the answer is false although v->re may already be written.
    alg_expr_node* re = alg_approximate(alg_rpart(alg_copy(e)));
    alg_expr_node* im = alg_approximate(alg_ipart(alg_copy(e)));
    const bool ok = expression_convert_OBCD(re, &v->re) == 0 && expression_convert_OBCD(im, &v->im) == 0;
    alg_delete(re);
    alg_delete(im);
    return ok;
}

// One decimation-in-frequency level over data[first .. first+n), then the
// same on both halves.
void alg_fft_butterflies(FftData& data, std::size_t first, std::size_t n, int inverse, const obcd& twoPi) {
    CASBreakCheck0();
    if (n < 2) return;
    // n must be a power of two: an odd n would leave the last element out of both halves.
    const std::size_t half = n / 2;
    obcd size;
    casbcd_longto(static_cast<int32_t>(n), &size);
    for (std::size_t j = 0; j < half; ++j) {
        FftValue& u = data[first + j];
        FftValue& v = data[first + j + half];
        // The difference is stored first, because u and v refer into the array and u is
        // overwritten next.
        const FftValue d{fft_sub(u.re, v.re), fft_sub(u.im, v.im)};
        u = {fft_add(u.re, v.re), fft_add(u.im, v.im)};
        if (j == 0) {
            v = d;
        } else if (4 * j == n) {
            // Multiplying by -i (forward) or +i (inverse) exactly.
            v = inverse ? FftValue{fft_negate(d.im), d.re} : FftValue{d.im, fft_negate(d.re)};
        } else {
            // The difference is turned by the angle 2π·j/n, negative in the forward direction. The
            // conditional mixes size_t with int32_t, so -j wraps as an unsigned number and the
            // outer cast brings it back. With n = 8, j = 1 and d = (1, 0), forward gives theta =
            // -0.785398, c = 0.707107, s = -0.707107 and v = (0.707107, -0.707107).
            obcd index;
            casbcd_longto(static_cast<int32_t>(inverse ? j : 0 - static_cast<int32_t>(j)), &index);
            int err = 0;
            const obcd theta = fft_checked(real_div(fft_mult(twoPi, index), size, &err), err);
            const obcd c = fft_checked(real_cos(theta, &err), err);
            const obcd s = fft_checked(real_sin(theta, &err), err);
            v = {fft_sub(fft_mult(d.re, c), fft_mult(d.im, s)), fft_add(fft_mult(d.re, s), fft_mult(d.im, c))};
        }
    }
    alg_fft_butterflies(data, first, half, inverse, twoPi);
    alg_fft_butterflies(data, first + half, half, inverse, twoPi);
}

void alg_fft_scale(FftData& data, const obcd& factor) {
    for (FftValue& v : data) v = {fft_mult(v.re, factor), fft_mult(v.im, factor)};
}

// 1/√n.
obcd alg_fft_inv_sqrt(const obcd& n) {
    int err = 0;
    return fft_checked(real_inverse(fft_checked(real_sqrt(n, &err), err), &err), err);
}

// Decimation in frequency leaves the values in bit-reversed order.
void alg_fft_unscramble(FftData& data) {
    const std::size_t n = data.size();
    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < n) ++bits;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t r = 0;
        for (std::size_t b = 0; b < bits; ++b)
            if (i & (std::size_t{1} << b)) r |= std::size_t{1} << (bits - 1 - b);
        // Each pair is met twice, so it is swapped only from its smaller index: for n = 8, i = 1
        // (001) swaps with r = 4 (100), and i = 4 finds r = 1 and leaves it. Index 2 (010) stays
        // put.
        if (r > i) std::swap(data[i], data[r]);
    }
}

bool fft_is_number(const alg_expr_node* e) {
    FftValue v;
    return fft_value_of(e, &v);
}

// The data operand as a list (a copy), or an error code.
alg_expr_node* fft_data_list(const alg_expr_node* data, int* code) {
    *code = 0;
    if (data->tag == TAG_LIST) return alg_copy(data);
    // A matrix holds its rows as operands.
    const auto isRow = [](const alg_expr_node* r) { return r && (r->tag == TAG_MATRIX || r->tag == TAG_LIST); };
    if (data->tag != TAG_MATRIX || data->count == 0 || !isRow(data->first)) {
        *code = 43;
        return nullptr;
    }
    // Tested before the column case, so a matrix of one row and one column counts as a row.
    if (data->count == 1) {
        alg_expr_node* row = alg_copy(data->first);
        row->tag = TAG_LIST;
        return row;
    }
    if (data->first->count != 1) {
        *code = 9;
        return nullptr;
    }
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(list);
    for (int i = 1; i <= data->count; ++i) {
        const alg_expr_node* row = alg_operand(data, i);
        add.add(isRow(row) && row->count >= 1 ? alg_copy(row->first) : alg_create_error_node(43));
    }
    return list;
}

// The scaling operand: 0..2, -1 when out of range; a value that is no
// integer stops the calculation.
int fft_scaling(const alg_expr_node* s) {
    alg_expr_node* v = alg_exact(alg_copy(s));
    const bool integer = v && v->tag == TAG_INTEGER;
    const bool real = v && (integer || v->tag == TAG_REAL);
    if (!real || !alg_is_integer_value(v)) {
        alg_delete(v);
        do_error(16);
    }
    // A whole value that is still a decimal after alg_exact also leaves -1, which the caller
    // reports as 16.
    int result = -1;
    if (integer && ip_compare_short(alg_integer_of(v), 0) != 2 && ip_compare_short(alg_integer_of(v), 2) != 1)
        result = ip_integer_to_short(alg_integer_of(v));
    alg_delete(v);
    return result;
}

} // namespace

alg_expr_node* alg_apply_FFT(alg_expr_node* node, int inverse) {
    if (node->count < 1 || node->count > 2) return alg_make_error_expression(node, 45);
    int scaling = GetGSETUP_FLAG(kFftScalingFlag);
    if (node->count == 2) {
        scaling = fft_scaling(node->rest->operand);
        if (scaling < 0) return alg_delete_and_error(node, 16);
    }
    // A flag outside 0..2 falls back to 0, whereas an operand outside that range was refused
    // above.
    if (scaling < 0 || scaling > 2) scaling = 0;
    int code = 0;
    alg_expr_node* list = fft_data_list(node->first, &code);
    if (!list) return alg_delete_and_error(node, code);
    list = alg_approximate(list);
    if (!list || list->tag != TAG_LIST) {
        alg_delete(list);
        return alg_delete_and_error(node, 43);
    }
    // A list without a single number gives an error node; one that mixes numbers with other
    // elements passes here and stops in the reading loop. An empty list ends here too, so n is at
    // least 1 below.
    bool anyNumber = false;
    for (int i = 1; i <= list->count && !anyNumber; ++i) anyNumber = fft_is_number(alg_operand(list, i));
    if (!anyNumber) {
        alg_delete(list);
        return alg_delete_and_error(node, 43);
    }
    const std::size_t n = list->count;
    // One value is its own transform under each scaling, as 1/n and 1/√n are both 1.
    if (n == 1) {
        alg_delete(node);
        return list;
    }
    // A power of two has a single set bit: 8 & 7 is 0, while 6 & 5 is 4.
    if (n & (n - 1)) {
        alg_delete(list);
        return alg_delete_and_error(node, 9);
    }
    FftData data(n);
    {
        const alg_expr_node* e = list->first;
        const alg_link_node* cell = list->rest;
        for (std::size_t i = 0; i < n; ++i) {
            if (!fft_value_of(e, &data[i])) {
                // do_error does not come back, so the list has to be released first.
                alg_delete(list);
                do_error(43);
            }
            if (cell) {
                e = cell->operand;
                cell = cell->next;
            }
        }
    }
    alg_delete(list);
    const obcd twoPi = real_from_string("6.28318530717958");
    alg_fft_butterflies(data, 0, n, inverse, twoPi);
    // Factor 1 stands for 1/√n, 2 for 1/n and 0 for no scaling. Scaling 0 divides by n only in the
    // inverse, scaling 2 only in the forward direction, so a forward and inverse pair under one
    // scaling multiplies to 1/n.
    const int factor = scaling == 1 ? 1 : (scaling == 0) == (inverse != 0) ? 2 : 0;
    obcd size;
    casbcd_longto(static_cast<int32_t>(n), &size);
    int err = 0;
    if (factor == 1) alg_fft_scale(data, alg_fft_inv_sqrt(size));
    else if (factor == 2) alg_fft_scale(data, fft_checked(real_inverse(size, &err), err));
    alg_fft_unscramble(data);
    alg_expr_node* result = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(result);
    for (const FftValue& v : data)
        add.add(real_is_zero(v.im) ? exCreateReal(v.re) : exCreateRealComplex(v.re, v.im));
    alg_delete(node);
    return result;
}

alg_expr_node* alg_fft_main(alg_expr_node* node) { return alg_apply_FFT(node, 0); }

alg_expr_node* alg_ifft_main(alg_expr_node* node) { return alg_apply_FFT(node, 1); }
