#include "cas/kernel/KernelFlatTrees.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "cas/calculus/NumericLedger.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/commands/Judge.h"
#include "cas/commands/OutputForm.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTreesInternal.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/WorkingValue.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/QuickIntegerEval.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

bool kft_degrees() { return alg_get_angle_mode() != 1; }

// The tree of the last flat tree EvaluateProcess wrote, made into what the
// reading gives back, with a copy of the bytes: an entry line reads its
// statement's result at once, and the reading costs more than the check.
// Valid while the heap's generation is the one it was kept in.
struct KftKeptTree {
    // The largest tree kept.
    static constexpr unsigned kBytes = 512;
    alg_expr_node* tree = nullptr;
    const unsigned char* flat = nullptr;
    unsigned generation = 0;
    uint16_t size = 0;
    // It holds an error, undefined or infinity node.
    bool marks = false;
    // Every result is written here first, and copied out once it is known
    // to fit: the kept tree's bytes are the first size of them.
    unsigned char bytes[CAS_FLAT_MAX_SIZE];
};

KftKeptTree& kft_kept() {
    static KftKeptTree kept;
    return kept;
}

void kft_drop_kept() {
    KftKeptTree& k = kft_kept();
    if (k.tree && k.generation == heap_generation()) alg_delete(k.tree);
    k.tree = nullptr;
    k.flat = nullptr;
}

// Writes t to flat, which holds limit bytes (a larger tree is refused), and
// keeps it, made into the tree the reading gives back on the same walk, or
// deletes it. The bytes are written where they are kept and copied out once
// they are known to fit. unforced: t has not been through the error forcing,
// and is written only when it holds no node the forcing acts on (the forcing
// would give it back as it is, and the walk that writes it tells): false is
// returned otherwise, with nothing written and t as it was but for node
// flags (which neither the forcing nor the bytes read).
bool kft_write_and_keep(alg_expr_node* t, unsigned char* flat, int limit, bool unforced) {
    kft_drop_kept();
    KftKeptTree& k = kft_kept();
    bool adopted = false;
    bool forced = false;
    const unsigned size =
        alg_serialize_adopting(t, k.bytes, limit > 0 ? static_cast<unsigned>(limit) : 0, &adopted, &forced);
    if (unforced && (size == 0 || forced)) return false;
    if (size == 0) {
        // The records do not fit the caller's buffer (or trees are written
        // in device order): sized and written as ever, which raises what
        // applies (a tree too deep, too large).
        const uint16_t full = alg_sizeofW(t);
        if (full == 0 || full > limit || !flat) do_error(4);
        alg_serialize(&t, flat, full);
        alg_delete(t);
        return true;
    }
    if (!flat) do_error(4);
    std::memcpy(flat, k.bytes, size);
    if (!adopted || size > KftKeptTree::kBytes) {
        alg_delete(t);
        return true;
    }
    k.tree = t;
    k.flat = flat;
    k.size = static_cast<uint16_t>(size);
    k.marks = forced;
    k.generation = heap_generation();
    return true;
}

// The error forcing that ends an evaluation; raises a fatal code.
alg_expr_node* kft_force_errors(alg_expr_node* t) {
    int forced = 0;
    t = alg_force_errors_fatal(t, &forced);
    if (forced) do_error(forced);
    if (!t) do_error(2);
    return t;
}

// Steps every evaluation entry shares, from the parse to the resolved error
// nodes. Raises its codes. ok_special: No Solution, done and Identity count
// as values. force: false leaves the error forcing (kft_force_errors) to
// the caller.
alg_expr_node* kft_evaluate_text(const char* text, int length, bool approximate, bool ok_special,
                                 bool force = true) {
    if (length <= 0) do_error(4);
    // How the previous statement of a line wanted its result shown (kept
    // as factor left it, or as a fraction) is no switch for this one: its
    // result carries it in its own flags.
    set_output_as_is_flag(0);
    set_to_frac_flag(0);
    char* buffer = kft_text_to_buffer(text, length);
    const bool assistant = alg_get_evaluate_mode() == 1;
    int position = 0;
    int16_t code = 0;
    alg_expr_node* t;
    // One walk answers every tag question asked of the parsed tree below
    // (the evaluation parse hands over the one it made); the approximate
    // wrap adds only its own tag at the top.
    alg_tag_set tags;
    if (assistant) {
        set_lite_parse_flag(1);
        set_lite_deparse_flag(1);
        t = alg_assistant_parse(buffer, &position, &code);
        if (t) alg_gather_tags(t, tags);
    } else {
        t = alg_evaluate_parse(buffer, &position, &code, &tags);
    }
    if (code || !t) do_error(code ? code : 2);
    set_nconst_number(1);
    set_const_number(1);
    set_const_expandN(0);

    if (tags.has(TAG_APPLY)) {
        if (!get_force_to_decimal()) t = alg_exact_by_mode_known(t, tags);
        if (kft_degrees()) t = preprocess_degree(t);
        int relation = 0;
        t = apply_system(t, &relation);
        set_output_as_is_flag(1);
        if (approximate) t = alg_approximate(t);
    } else {
        if (tags.has(TAG_LU) || tags.has(TAG_QR)) kft_check_lu_qr_below_top(t);
        if (get_force_to_decimal()) {
            t = alg_create_unary(TAG_APPROX, t);
            tags.add(TAG_APPROX);
        }
        if (tags.has(TAG_EXPAND) || tags.has(44) || tags.has(45)) set_const_expandN(1);
        const uint8_t top = t->tag;
        set_to_frac_flag(top == TAG_TOFRAC);
        const bool decimal = approximate || (top != TAG_TOFRAC && alg_get_calc_mode() == 1) ||
                             tags.has(TAG_EIGVL) || tags.has(TAG_EIGVC) || tags.has(TAG_APPROX);
        set_decimal_calc_ok(decimal && top != TAG_LU && top != TAG_QR);
        bool keep = tags.has(TAG_FACTOR) || tags.has(80) || tags.has(201);
        if (top == TAG_COLLECT) {
            t->tag = TAG_COLLECT2;
            tags.add(TAG_COLLECT2);
            keep = true;
        }
        if (!get_force_to_decimal()) t = alg_exact_by_mode_known(t, tags);
        if (kft_degrees()) t = preprocess_degree(t);
        // Without decimals or errors the exact form is the tree itself, and
        // in radians nothing else has changed it since its tags were taken.
        const bool asGathered = !kft_degrees() && !tags.has(TAG_REAL) && !tags.has(TAG_ERROR);
        // The piecewise check finds only the commands below; a tree as
        // gathered without any of them needs no walk.
        const bool piecewiseCommands = !asGathered || tags.has(TAG_INTEGRAL) || tags.has(TAG_LIM) ||
                                       tags.has(TAG_PRODUCT_RANGE) || tags.has(TAG_SUM_RANGE) ||
                                       tags.has(TAG_SOLVE) || tags.has(TAG_FMIN) || tags.has(TAG_FMAX) ||
                                       tags.has(TAG_SEQ);
        if ((piecewiseCommands && alg_check_piecewise(t)) ||
            (asGathered ? tags.has(TAG_PIECEWISE) : alg_type_is_present(t, TAG_PIECEWISE)))
            set_not_eval_piecewise(1);
        // A numeric answer made of numeric integrals shows the digits their
        // errors prove.
        const bool integrals = !assistant && tags.has(TAG_INTEGRAL);
        const NumericLedgerScope ledger(integrals);
        OwnedNode before(integrals ? alg_copy(t) : nullptr);
        // A decimal calculation takes sums of exact terms on the working
        // form, before their terms become 15-digit decimals one by one.
        if (!assistant && get_decimal_calc_ok()) t = alg_working_sums(t);
        t = assistant ? assist_evaluate(t) : alg_evaluate(t);
        if (integrals) t = alg_numeric_ledger_bound(before.get(), t);
        if (t && t->tag != TAG_ERROR) {
            if (kft_matrix_of_lists(t)) do_error(43);
            if (get_complex_r_theta_mode()) t = alg_convert_r_theta_format(t);
            if (top != TAG_APPROX && alg_get_calc_mode() == 0) set_decimal_calc_ok(0);
            const bool approximateNow = approximate && top != TAG_TOFRAC;
            if (keep || (t->flags & ALG_KEEP_FORM)) {
                set_output_as_is_flag(1);
                if (approximateNow) t = alg_approximate_after_eval(t);
                t = alg_clean_for_output(t, 1);
                t->flags |= ALG_KEEP_FORM;
            } else if (approximateNow) {
                t = alg_approximate_after_eval(t);
            }
        }
    }
    if (t && t->tag != TAG_ERROR && !get_complex_result_ok() && alg_is_explicitly_complex(t))
        t = alg_make_error_expression(t, 17);
    if (kft_degrees()) t = postprocess_degree(t);
    if (!ok_special)
        for (int special : {18, 106, 291})
            if (alg_contains_error_number(t, special)) do_error(special);
    if (force) return kft_force_errors(t);
    if (!t) do_error(2);
    return t;
}

int kft_judge(alg_expr_node* (*read)(const void*), const void* source, int* truth) {
    if (truth) *truth = 2;
    const int wasAsIs = get_output_as_is_flag();
    set_output_as_is_flag(0);
    int answer = 2;
    int code = kft_run([&] {
        alg_expr_node* t = read(source);
        init_algebra_system();
        if (kft_degrees()) t = preprocess_degree(t);
        if (alg_type_is_present2(t, TAG_LU, TAG_QR)) do_error(2);
        t = alg_evaluate(t);
        if (kft_matrix_of_lists(t)) do_error(43);
        if (!get_complex_result_ok() && alg_is_explicitly_complex(t)) t = alg_make_error_expression(t, 17);
        // A condition without symbols that the relation rules leave as it
        // is (1<2) is decided by its numbers; one they found false (2<1) is
        // "No Solution".
        if (t && !alg_type_is_present(t, TAG_SYMBOL) &&
            (alg_is_eqn_type(t) || alg_is_logical_operator(t) || alg_is_eqn_solution_type(t)))
            t = alg_judge_main(alg_create_unary(TAG_JUDGE, t));
        int forced = 0;
        t = alg_force_errors_fatal(t, &forced);
        if (forced) do_error(forced);
        if (t && t->tag == TAG_TRUE)
            answer = 1;
        else if (t && t->tag == TAG_FALSE)
            answer = 0;
        alg_delete(t);
    });
    if (wasAsIs) set_output_as_is_flag(1);
    if (!code && answer == 2) code = 69;
    if (truth) *truth = answer;
    return code;
}

alg_expr_node* kft_read_text(const void* source) {
    const char* text = static_cast<const char*>(source);
    char* buffer = kft_text_to_buffer(text, static_cast<int>(std::strlen(text)));
    int position = 0;
    int16_t code = 0;
    alg_expr_node* t = alg_evaluate_parse(buffer, &position, &code);
    if (code || !t) do_error(code ? code : 2);
    return t;
}

alg_expr_node* kft_read_flat_source(const void* source) {
    return kft_read_flat(static_cast<const unsigned char*>(source));
}

bool kft_is_blank(char c) { return c == ' '; }

bool kft_is_no_solution(const alg_expr_node* t) {
    return t->tag == TAG_NO_SOLUTION || alg_contains_error_number(t, 18);
}

} // namespace

char* kft_text_to_buffer(const char* text, int length) {
    char* buffer = g_cas.text.outputBuffer;
    if (!buffer || !text || length < 0 || length >= CAS_CHAR_BUFFER_SIZE) do_error(4);
    std::memmove(buffer, text, static_cast<size_t>(length));
    buffer[length] = 0;
    str_subst_for_e(buffer);
    return buffer;
}

void kft_check_lu_qr_below_top(const alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return;
    if (alg_any_operand(t, [](const alg_expr_node* op) { return alg_type_is_present2(op, TAG_LU, TAG_QR) != 0; }))
        do_error(2);
}

bool kft_matrix_of_lists(const alg_expr_node* t) {
    if (!t || t->tag != TAG_MATRIX) return false;
    // Operands walked along their cells: a large matrix costs its size.
    return alg_any_operand(t, [](const alg_expr_node* row) {
        if (!row) return false;
        if (row->tag == TAG_LIST) return true;
        if (row->tag != TAG_MATRIX) return false;
        return alg_any_operand(row, [](const alg_expr_node* e) {
            return e && (e->tag == TAG_LIST || e->tag == TAG_MATRIX);
        });
    });
}

alg_expr_node* kft_read_flat(const unsigned char* flat) {
    alg_expr_node* t = flat ? alg_unserialize(flat) : nullptr;
    if (!t) do_error(CAS_FLAT_BAD_DATA);
    return t;
}

unsigned char* kft_flat_in_heap(alg_expr_node* t) {
    const uint16_t size = alg_sizeofW(t);
    if (size == 0) do_error(4);
    auto* block = static_cast<unsigned char*>(do_malloc(size));
    alg_serialize(&t, block, size);
    return block;
}

int EvaluateProcess(const char* text, int length, cbcd* number, unsigned char* flat, int* error, int approximate,
                    int capacity) {
    if (error) *error = 0;
    const int quick = quick_integer_evaluate(text, length, approximate, number, flat, capacity, error);
    if (quick >= 0) return quick;
    int outcome = 3;
    const int limit = capacity > 0 ? capacity : CAS_CHAR_BUFFER_SIZE;
    const int code = kft_run([&] {
        alg_expr_node* t = kft_evaluate_text(text, length, approximate != 0, true, false);
        // The forcing gives a number, or a complex number of two reals, back
        // as it is.
        const bool numeric = t->tag == TAG_REAL || (t->tag == TAG_COMPLEX && t->count == 2 &&
                                                    t->first->tag == TAG_REAL && t->rest->operand->tag == TAG_REAL);
        if (!numeric && !approximate && kft_write_and_keep(t, flat, limit, true)) {
            outcome = 1;
            return;
        }
        t = kft_force_errors(t);
        cbcd value{};
        if (t->tag == TAG_REAL) {
            value.re = alg_real_of(t);
            outcome = 0;
        } else if (t->tag == TAG_COMPLEX && t->count == 2 && t->first->tag == TAG_REAL &&
                   t->rest->operand->tag == TAG_REAL) {
            value.re = alg_real_of(t->first);
            value.im = alg_real_of(t->rest->operand);
            outcome = 0;
        } else if (approximate && !kft_is_no_solution(t) && special_convert_OBCD(t, &value.re)) {
            // No Solution stays the answer it is in exact mode; as a number
            // it would read FALSE.
            outcome = 0;
        }
        if (outcome == 0) {
            if (number) *number = value;
            alg_delete(t);
            return;
        }
        kft_write_and_keep(t, flat, limit, false);
        outcome = 1;
    });
    if (code) {
        init_eval_modes();
        if (error) *error = code;
        return 3;
    }
    return outcome;
}

alg_expr_node* TakeEvaluatedTree(const unsigned char* flat, bool* kept) {
    return TakeEvaluatedTree(flat, kept, nullptr);
}

alg_expr_node* TakeEvaluatedTree(const unsigned char* flat, bool* kept, bool* unmarked) {
    if (kept) *kept = false;
    if (unmarked) *unmarked = false;
    KftKeptTree& k = kft_kept();
    if (k.tree && flat && k.flat == flat && k.generation == heap_generation() && alg_get_size_flat(flat) == k.size &&
        std::memcmp(flat, k.bytes, k.size) == 0) {
        alg_expr_node* t = k.tree;
        k.tree = nullptr;
        k.flat = nullptr;
        if (kept) *kept = true;
        if (unmarked) *unmarked = !k.marks;
        return t;
    }
    kft_drop_kept();
    return alg_unserialize(flat);
}

alg_expr_node* TakeEvaluatedTree(const unsigned char* flat) { return TakeEvaluatedTree(flat, nullptr); }

int ArgumentEvaluate(const char* text, unsigned char* flat) {
    KftStateRestore restore;
    return kft_run([&] {
        alg_expr_node* t = kft_evaluate_text(text, text ? static_cast<int>(std::strlen(text)) : 0, false, false);
        const uint16_t size = alg_sizeofW(t);
        if (size == 0 || size > CAS_CHAR_BUFFER_SIZE || !flat) do_error(4);
        alg_serialize(&t, flat, size);
        alg_delete(t);
    });
}

int ArgumentProtect(const char* names, int length) {
    if (!names || length <= 0) return 2;
    return kft_run([&] {
        int i = 0;
        while (i <= length) {
            int start = i;
            while (i < length && names[i] != ',') {
                if (static_cast<unsigned char>(names[i]) >= 0xE0 && i + 1 < length) ++i;
                ++i;
            }
            int end = i;
            while (start < end && kft_is_blank(names[start])) ++start;
            while (end > start && kft_is_blank(names[end - 1])) --end;
            if (end == start) do_error(2);
            if (end - start > ALG_SYMBOL_NAME_SIZE) do_error(39);
            char name[ALG_SYMBOL_NAME_SIZE + 1] = {};
            std::memcpy(name, names + start, static_cast<size_t>(end - start));
            alg_expr_node* s = exCreateSymbol(name);
            alg_expr_node* refused = alg_protect(s);
            alg_delete(s);
            if (refused) {
                const int c = alg_get_first_error(refused);
                alg_delete(refused);
                do_error(c ? c : 35);
            }
            ++i;  // past the comma
        }
    });
}

int JudgeData(const char* text, int* truth) {
    if (!text) {
        if (truth) *truth = 2;
        return 2;
    }
    return kft_judge(kft_read_text, text, truth);
}

int JudgeDataTree(const unsigned char* flat, int* truth) { return kft_judge(kft_read_flat_source, flat, truth); }

int LookFlatTreeData(const unsigned char* flat) {
    if (!flat) return 0;
    const unsigned char* cursor = flat;
    switch (alg_estream_tag(&cursor)) {
    case 0: return 0;
    case TAG_REAL: return 1;
    case TAG_STRING: return 5;
    case TAG_COMPLEX: {
        // Operand 1's record follows the size word and the complex node's
        // 3-byte head.
        uint16_t size;
        std::memcpy(&size, flat, 2);
        return size > 5 && flat[5] == TAG_REAL ? 2 : 18;
    }
    case TAG_LIST: return 10;
    case TAG_MATRIX: return 12;
    default: return 18;
    }
}

int SameVarCheck(const unsigned char* flat, const char* name) {
    init_eval_modes();
    if (!flat || !name || !*name) return 0;
    // A lone integer or real evaluates to itself and holds no name; programs
    // store one at nearly every step.
    if ((flat[2] == TAG_INTEGER || flat[2] == TAG_REAL) && !g_cas.eval.evalCallback && !g_cas.eval.evalnodeCallback)
        return 0;
    int found = 0;
    kft_run([&] {
        alg_expr_node* t = kft_read_flat(flat);
        const int mode = alg_get_evaluate_mode();
        if (mode == 1) alg_set_evaluate_mode(0);
        t = alg_evaluate(t);
        if (mode == 1) alg_set_evaluate_mode(mode);
        char n[ALG_SYMBOL_NAME_SIZE + 1] = {};
        std::strncpy(n, name, ALG_SYMBOL_NAME_SIZE);
        alg_expr_node* s = exCreateSymbol(n);
        found = alg_is_present(s, t) || alg_are_same(s, t);
        alg_delete(s);
        alg_delete(t);
    });
    return found;
}
