/*
 * Runs CAS work for callers that own their trees: the typical entry point opens a guarded
 * calculation, copies the input into the CAS heap, works on it there and copies the result out
 * with malloc. That last copy has to happen inside the guarded body, because the heap is reset on
 * the way out. extern_make and extern_work_on_copy serve functions that leave the caller's tree
 * alone, while extern_apply_core consumes it. The alg_ functions towards the end work directly on
 * the tree they are given and open no frame, so an error raised in them goes to the frame around
 * the call.
 */
#include "cas/kernel/ExternInterface.h"

#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

#include "cas/algebra/ExpressionCompare.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/commands/NaturalInput.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternGuard.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/CalArith.h"
#include "numbers/CalRounding.h"
#include "numbers/format/ObcdOperators.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "core/QDBreakCheckDisable.h"

namespace {

constexpr int kExternMessageSize = 64;

// A constant made in the CAS heap and copied out.
template <class Make>
alg_expr_node* extern_make(Make make) {
    // The code from extern_guarded is dropped, so at the top level a make that raises an error
    // shows up only as a null result.
    alg_expr_node* out = nullptr;
    extern_guarded([&] {
        alg_expr_node* t = make();
        out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    return out;
}

// The caller's tree worked on as a CAS-heap copy; the result copied out.
template <class Work>
alg_expr_node* extern_work_on_copy(const alg_expr_node* tree, Work work) {
    alg_expr_node* out = nullptr;
    extern_guarded([&] {
        // work takes the copy over and must return whatever replaces it, since only the returned
        // tree is copied out and deleted.
        alg_expr_node* t = work(alg_copy(tree));
        out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    return out;
}

bool extern_is_angle_radians() { return alg_get_angle_mode() == 1; }

// Puts the output-as-is flag back on every way out.
class ExternOutputAsIsScope {
public:
    ExternOutputAsIsScope() : saved_(get_output_as_is_flag()) { set_output_as_is_flag(0); }
    ExternOutputAsIsScope(const ExternOutputAsIsScope&) = delete;
    ExternOutputAsIsScope& operator=(const ExternOutputAsIsScope&) = delete;
    ~ExternOutputAsIsScope() { set_output_as_is_flag(saved_); }

private:
    int saved_;
};

// The message of code in at most size bytes, a 2-byte character kept whole.
void extern_bounded_message(int code, char* out, int size) {
    std::vector<char> full(CAS_CHAR_BUFFER_SIZE, 0);
    recall_error_msg(full.data(), code);
    int n = 0;
    while (full[n]) {
        // A lead byte of 0xE0 or above takes the next byte with it. With size 64, a 2-byte
        // character at n = 62 would reach 64, past the limit of 63, so the text ends at 62.
        const int width = static_cast<unsigned char>(full[n]) >= 0xE0 && full[n + 1] ? 2 : 1;
        if (n + width > size - 1) break;
        n += width;
    }
    std::memcpy(out, full.data(), static_cast<size_t>(n));
    out[n] = 0;
}

// Copies the operands in order under a new node and evaluates that node alone, so the operands
// passed in must be evaluated already. One null operand gives null before any calculation is
// started.
alg_expr_node* extern_tag_node(uint8_t tag, std::initializer_list<const alg_expr_node*> operands) {
    for (const alg_expr_node* a : operands)
        if (!a) return nullptr;
    return extern_make([&] {
        alg_expr_node* n = alg_create_tagged(tag, 0);
        for (const alg_expr_node* a : operands) alg_append(n, alg_copy(a));
        alg_compute_numeric_flag(n);
        return alg_evaluate_node(n);
    });
}

// The three forms of extern_apply: the work on the CAS-heap copy differs.
template <class Work>
alg_expr_node* extern_apply_core(alg_expr_node* tree, Work work) {
    // A pending break ends the call before any work, yet the tree is still consumed. This test
    // precedes the null test, so even a null tree gives an error tree on a break.
    if (const int brk = BreakCheck()) {
        cleanup_algebra_system();
        extern_delete(tree, std::free);
        return extern_error(brk);
    }
    if (!tree) return nullptr;
    alg_expr_node* out = nullptr;
    init_algebra_system();
    const int code = alg_run_guarded([&] {
        alg_expr_node* t = work(alg_copy(tree));
        extern_delete(tree, std::free);
        // Cleared so that the release on the failure path finds nothing to free a second time.
        tree = nullptr;
        out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    if (!code) {
        cleanup_algebra_system2();
        return out;
    }
    // The caller's tree is released before the code goes on.
    extern_delete(tree, std::free);
    // With an enclosing calculation the code is raised there; the cleanup and the error tree below
    // are for the top level.
    extern_reraise(code);
    cleanup_algebra_system();
    return extern_error(code);
}

// Appends to list the protected symbols found among the operands of t, each one once and in the
// order they are met. The walk stops at a TAG_PROTECT node, so what is already wrapped is not
// collected again. A tree that is itself a single symbol adds nothing, because symbols are tested
// only as operands.
void extern_find_protected(alg_expr_node* list, const alg_expr_node* t) {
    if (!t || alg_is_leaf(t) || t->tag == TAG_PROTECT) return;
    // The recursion is as deep as the tree, so each level checks the stack and lets a shortage
    // surface as a CAS error.
    alg_check_stack();
    auto visit = [&](const alg_expr_node* op) {
        if (!op) return;
        if (op->tag == TAG_SYMBOL) {
            if (!alg_is_unprotected(op) && !alg_is_member(op, list)) alg_append(list, alg_copy(op));
            return;
        }
        extern_find_protected(list, op);
    };
    visit(t->first);
    for (const alg_link_node* c = t->rest; c; c = c->next) visit(c->operand);
}

// Overwrites matching names inside the existing nodes. Nothing is reallocated, reordered or
// evaluated, and symbols already called to keep their name.
void extern_rename_symbols(alg_expr_node* t, const char* from, const char* to) {
    if (!t) return;
    if (t->tag == TAG_SYMBOL) {
        if (ZX_sycmp(alg_symbol_name(t), from) == 0) {
            char* name = reinterpret_cast<char*>(alg_payload(t));
            // Clearing the whole field keeps the tail of a longer old name from surviving. A new
            // name of full size fills the field without a terminating zero.
            std::memset(name, 0, ALG_SYMBOL_NAME_SIZE);
            std::strncpy(name, to, ALG_SYMBOL_NAME_SIZE);
        }
        return;
    }
    if (alg_is_leaf(t)) return;
    alg_check_stack();
    extern_rename_symbols(t->first, from, to);
    for (alg_link_node* c = t->rest; c; c = c->next) extern_rename_symbols(c->operand, from, to);
}

// A symbol name of at most 8 bytes, zero-padded.
void extern_symbol_name(const char* name, char out[ALG_SYMBOL_NAME_SIZE + 1]) {
    // The buffer is one byte longer than a name, so it stays terminated even when strncpy fills
    // all 8 bytes. A longer name is cut without notice: "ABCDEFGHIJ" becomes "ABCDEFGH".
    std::memset(out, 0, ALG_SYMBOL_NAME_SIZE + 1);
    std::strncpy(out, name, ALG_SYMBOL_NAME_SIZE);
}

} // namespace

alg_expr_node* extern_pi() { return extern_make([] { return alg_pi(); }); }
alg_expr_node* extern_from_int(int32_t n) { return extern_make([n] { return alg_from_long(n); }); }
alg_expr_node* extern_infinity() { return extern_make([] { return alg_infinity(); }); }
alg_expr_node* extern_minus_infinity() { return extern_make([] { return alg_minus_infinity(); }); }
alg_expr_node* extern_indeterminate() { return extern_error(251); }
alg_expr_node* extern_error(int code) { return extern_make([code] { return alg_create_error_node(code); }); }

alg_expr_node* extern_create_symbol(const char* name) {
    if (!name) return nullptr;
    char buf[ALG_SYMBOL_NAME_SIZE + 1];
    extern_symbol_name(name, buf);
    return extern_make([&] { return exCreateSymbol(buf); });
}

alg_expr_node* extern_unserialize(const void* flat) {
    if (!flat) return nullptr;
    alg_expr_node* out = nullptr;
    extern_guarded([&] {
        int code = 0;
        // A code reported here drops the tree and the caller gets null. extern_unserialize_all
        // skips this step and hands the tree out as it was read, and there a raised code becomes
        // an error tree.
        alg_expr_node* t = alg_force_errors_fatal(alg_unserialize(flat), &code);
        if (!code) out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    return out;
}

alg_expr_node* extern_unserialize_all(const void* flat) {
    if (!flat) return nullptr;
    alg_expr_node* out = nullptr;
    const int code = extern_guarded([&] {
        alg_expr_node* t = alg_unserialize(flat);
        out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    return code ? extern_error(code) : out;
}

// Needs no calculation or heap reset: a real holds its value inside the node, so one malloc block
// is the whole tree.
alg_expr_node* extern_from_real(const obcd& value) {
    auto* n = static_cast<alg_expr_node*>(std::malloc(sizeof(alg_expr_node)));
    if (!n) return nullptr;
    *n = alg_expr_node{TAG_REAL, ALG_FINAL | ALG_NUMERIC, 0, nullptr, nullptr};
    alg_set_real(n, value);
    return n;
}

alg_expr_node* extern_subst(const alg_expr_node* tree, const alg_expr_node* var, const alg_expr_node* value) {
    if (!tree || !var || !value) return nullptr;
    return extern_work_on_copy(tree, [&](alg_expr_node* t) {
        // The address is passed because the root itself may be replaced, as when the tree is just
        // var.
        alg_safe_subst(&t, var, value, 0);
        return t;
    });
}

alg_expr_node* extern_subst_and_eval(const alg_expr_node* tree, const alg_expr_node* var,
                                     const alg_expr_node* value) {
    if (!tree || !var || !value) return nullptr;
    alg_expr_node* out = nullptr;
    extern_guarded([&] {
        alg_expr_node* point = alg_copy(value);
        // The tree copy is handed over here, while point still belongs to this function and is
        // deleted after the call.
        alg_expr_node* t = apply_safe_evalat(alg_copy(tree), var, point);
        alg_delete(point);
        int code = 0;
        t = alg_force_errors_fatal(t, &code);
        // A tree with a fatal code is not copied out, so the result is then null.
        if (!code) out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    return out;
}

alg_expr_node* extern_approx(const alg_expr_node* tree) {
    if (!tree) return nullptr;
    // A real is its own approximation, so it is copied without starting a calculation.
    if (tree->tag == TAG_REAL) return extern_copy(tree, std::malloc);
    ExternOutputAsIsScope asIs;
    return extern_work_on_copy(tree, [](alg_expr_node* t) {
        // Read once, so the steps before and after the approximation are either both done or both
        // left out.
        const bool degrees = !extern_is_angle_radians();
        if (degrees) t = preprocess_degree(t);
        t = alg_approximate(t);
        if (degrees) t = postprocess_degree(t);
        int code = 0;
        // The code is ignored here, unlike in extern_subst_and_eval: whatever tree comes back is
        // the result.
        return alg_force_errors_fatal(t, &code);
    });
}

// Rounds the reals where they stand and returns the same root. Other leaves keep their value, and
// as no node is allocated or freed, it does not matter which allocator the tree came from.
alg_expr_node* ex_round_fp(alg_expr_node* tree, int digits) {
    if (!tree) return tree;
    if (tree->tag == TAG_REAL) {
        alg_set_real(tree, round_fp(alg_real_of(tree), digits));
        return tree;
    }
    if (alg_is_leaf(tree)) return tree;
    ex_round_fp(tree->first, digits);
    for (alg_link_node* c = tree->rest; c; c = c->next) ex_round_fp(c->operand, digits);
    return tree;
}

int extern_compare(const alg_expr_node* a, const alg_expr_node* b) {
    // 3 is the undecided answer, given for a missing operand as well.
    if (!a || !b) return 3;
    int answer = 3;
    const int code = extern_guarded([&] {
        alg_expr_node* ca = alg_copy(a);
        alg_expr_node* cb = alg_copy(b);
        answer = alg_expression_compare(ca, cb);
        alg_delete(ca);
        alg_delete(cb);
    });
    // A failed comparison decides nothing; it must never read as "equal".
    return code ? 3 : answer;
}

int extern_type_is_present(const alg_expr_node* tree, uint8_t t1, uint8_t t2, uint8_t t3) {
    if (!tree) return 0;
    // A tag of 0 means not given and repeats the one before it: (t1, 0, 0) looks for t1 alone, and
    // (t1, t2, 0) for t1 and t2.
    if (!t2) t2 = t1;
    if (!t3) t3 = t2;
    int found = 0;
    const int code = extern_guarded([&] {
        alg_expr_node* t = alg_copy(tree);
        found = alg_type_is_present3(t, t1, t2, t3);
        alg_delete(t);
    });
    return code ? 0 : found;
}

// Gives the text of tree, or a message in its place, in memory from alloc. A non-fatal code yields
// its message as an ordinary result with *out_code left at 0. A failure at the top level also
// yields a message, but sets *out_code, so callers must tell the two apart by the code and not by
// a null result.
char* extern_as_string(const alg_expr_node* tree, extern_alloc_fn alloc, int natural, int* out_code) {
    if (out_code) *out_code = 0;
    if (!tree) return nullptr;
    QDBreakCheckDisable noBreak;
    cleanup_algebra_system2();
    char* out = nullptr;
    int failed = alg_run_guarded([&] {
        // Set up inside the frame, so an error raised during the setup also ends as a message.
        init_algebra_system();
        set_lite_deparse_flag(natural ? 1 : (alg_get_evaluate_mode() == 1 ? 1 : 0));
        alg_expr_node* t = alg_copy(tree);
        // Stays true for natural input, which therefore goes through alg_force_errors2 every time;
        // on the output path alg_clean_for_output_noting can turn that pass off.
        bool forced = true;
        if (natural)
            t = alg_clean_for_natural_input(t);
        else
            t = alg_clean_for_output_noting(t, alg_get_evaluate_mode() == 0 && get_output_as_is_flag() == 0, &forced);
        int code = 0;
        if (forced) t = alg_force_errors2(t, &code);
        // Fatal codes leave through the frame and reach the failure path below, which reports them
        // in *out_code.
        if (code && alg_is_fatal_error_code(code)) do_error(code);
        if (code) {
            // No Solution, done and Identity print as their messages.
            alg_delete(t);
            char message[kExternMessageSize];
            extern_bounded_message(code, message, kExternMessageSize);
            out = alloc ? static_cast<char*>(alloc(std::strlen(message) + 1)) : nullptr;
            if (!out) do_error(4);
            std::memcpy(out, message, std::strlen(message) + 1);
            return;
        }
        const std::string text = alg_ex_text(t);
        // Too long a text raises the same code as a failed allocation. The longest accepted one
        // has CAS_CHAR_BUFFER_SIZE - 2 bytes before its terminating zero.
        if (text.size() >= static_cast<size_t>(CAS_CHAR_BUFFER_SIZE - 1)) do_error(4);
        out = alloc ? static_cast<char*>(alloc(text.size() + 1)) : nullptr;
        if (!out) do_error(4);
        std::memcpy(out, text.c_str(), text.size() + 1);
        // The heap is emptied as a whole right below; the tree is freed
        // node by node only where that reset is held off.
        if (do_free_all_keeps_heap()) alg_delete(t);
    });
    if (!failed) {
        cleanup_algebra_system2();
        return out;
    }
    // A text allocated before the failure came from the caller's allocator,
    // which has no release function here; only malloc's can be given back.
    if (out && alloc == static_cast<extern_alloc_fn>(std::malloc)) std::free(out);
    // Comes before the message is allocated, since an enclosing calculation takes the code and
    // would never receive that text.
    extern_reraise(failed);
    cleanup_algebra_system();
    char message[kExternMessageSize];
    extern_bounded_message(failed, message, kExternMessageSize);
    if (out_code) *out_code = failed;
    char* text = alloc ? static_cast<char*>(alloc(std::strlen(message) + 1)) : nullptr;
    if (text) std::memcpy(text, message, std::strlen(message) + 1);
    return text;
}

alg_expr_node* extern_apply_unary_tag(uint8_t tag, const alg_expr_node* a) { return extern_tag_node(tag, {a}); }

alg_expr_node* extern_apply_binary_tag(uint8_t tag, const alg_expr_node* a, const alg_expr_node* b) {
    return extern_tag_node(tag, {a, b});
}

alg_expr_node* extern_apply_ternary_tag(uint8_t tag, const alg_expr_node* a, const alg_expr_node* b,
                                        const alg_expr_node* c) {
    return extern_tag_node(tag, {a, b, c});
}

alg_expr_node* extern_apply_quaternary_tag(uint8_t tag, const alg_expr_node* a, const alg_expr_node* b,
                                           const alg_expr_node* c, const alg_expr_node* d) {
    return extern_tag_node(tag, {a, b, c, d});
}

// Consumes tree and returns a malloc tree, or an error tree when fn raises a code at the top
// level. fn owns the CAS-heap copy it gets and returns its replacement.
alg_expr_node* extern_apply(alg_expr_node* tree, extern_cas_fn fn) {
    return extern_apply_core(tree, [fn](alg_expr_node* t) {
        // The mode is read before fn runs, so the step after it matches the step before it even if
        // fn changes the mode.
        const bool degrees = !extern_is_angle_radians();
        if (degrees) t = preprocess_degree(t);
        t = fn(t);
        if (degrees) t = postprocess_degree(t);
        return t;
    });
}

alg_expr_node* extern_apply_with_arg(alg_expr_node* tree, void* arg, extern_cas_arg_fn fn) {
    return extern_apply_core(tree, [fn, arg](alg_expr_node* t) { return fn(t, arg); });
}

alg_expr_node* extern_apply_for_output(alg_expr_node* tree, extern_cas_fn fn) {
    // fn gets the copy as it is, without the degree steps that extern_apply puts around it.
    return extern_apply_core(tree, [fn](alg_expr_node* t) { return fn(t); });
}

alg_expr_node* extern_apply_no_break(alg_expr_node* tree, extern_cas_fn fn) {
    if (!tree) return nullptr;
    // Must stay alive across the whole call, so that it also covers the BreakCheck at the start of
    // extern_apply_core.
    QDBreakCheckDisable noBreak;
    return extern_apply(tree, fn);
}

alg_expr_node* extern_apply_with_arg_no_break(alg_expr_node* tree, void* arg, extern_cas_arg_fn fn) {
    if (!tree) return nullptr;
    QDBreakCheckDisable noBreak;
    return extern_apply_with_arg(tree, arg, fn);
}

alg_expr_node* extern_apply_for_output_no_break(alg_expr_node* tree, extern_cas_fn fn) {
    if (!tree) return nullptr;
    QDBreakCheckDisable noBreak;
    return extern_apply_for_output(tree, fn);
}

// Leaves the caller's tree untouched, unlike the extern_apply family, and applies fn to the
// operands instead of the root. A leaf has none and comes back as a plain copy.
alg_expr_node* extern_map1(const alg_expr_node* tree, extern_cas_fn fn) {
    if (!tree) return nullptr;
    if (const int brk = BreakCheck()) return extern_error(brk);
    alg_expr_node* out = nullptr;
    const int code = extern_guarded([&] {
        alg_expr_node* t = alg_copy(tree);
        if (!alg_is_leaf(t)) alg_map1(&t, fn);
        out = extern_copy(t, std::malloc);
        alg_delete(t);
    });
    return code ? extern_error(code) : out;
}

alg_expr_node* force_integer_to_real(alg_expr_node* tree) {
    if (!tree) return tree;
    // Tested before the descent, so a rational is converted as one number and its numerator and
    // denominator are never visited separately.
    if (tree->tag == TAG_RATIONAL) return alg_numeric_to_real(tree);
    if (alg_is_leaf(tree)) return tree;
    alg_check_stack();
    tree->first = force_integer_to_real(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = force_integer_to_real(c->operand);
    return tree;
}

alg_expr_node* full_approximate(alg_expr_node* tree) {
    // The inner call's result is consumed by the outer one, so nothing is left to free. These are
    // two separate calculations, and an error tree from the first becomes the input of the second.
    return extern_apply(extern_apply(tree, force_integer_to_real), alg_approximate_after_eval);
}

alg_expr_node* extern_swap_symbols(const alg_expr_node* tree, const char* name1, const char* name2, int evaluate) {
    if (!tree) return nullptr;
    return extern_work_on_copy(tree, [&](alg_expr_node* t) { return alg_swap_symbols(t, name1, name2, evaluate); });
}

int extern_protect_variable(const char* name1, const char* name2) {
    if (!name1) return 0;
    // Too long a name is refused with 39 and not cut as in extern_symbol_name, because a cut name
    // could protect a different variable.
    if (std::strlen(name1) > ALG_SYMBOL_NAME_SIZE || (name2 && std::strlen(name2) > ALG_SYMBOL_NAME_SIZE)) return 39;
    // From here the table is the caller's, even where a name was protected
    // already by the last statement's own command.
    g_cas.entry.statementLeftKnown = 0;
    // Only a frame is opened, without the setup and heap reset of extern_guarded, so the nodes
    // made here have to be deleted one by one.
    const int code = alg_run_guarded([&] {
        for (const char* name : {name2, name1}) {
            if (!name) continue;
            alg_expr_node* s = exCreateSymbol(name);
            // A name that is protected already is skipped, so repeating the call, or passing the
            // same name twice, changes nothing more.
            if (alg_is_unprotected(s)) alg_delete(alg_protect(s));
            alg_delete(s);
        }
    });
    extern_reraise(code);
    return code;
}

int extern_protect_variable_xy() { return extern_protect_variable("x", "y"); }

int extern_unprotect_variable() {
    // No names are taken: the protection is initialised as a whole, and
    // extern_unprotect_variable_xy does exactly the same.
    g_cas.entry.statementLeftKnown = 0;
    init_variable_protection();
    return 0;
}

int extern_unprotect_variable_xy() { return extern_unprotect_variable(); }

alg_expr_node* alg_find_protection_vars(alg_expr_node* list, const alg_expr_node* tree) {
    extern_find_protected(list, tree);
    return list;
}

// Wraps tree in a TAG_PROTECT node together with the list of its protected symbols: x + y with
// both protected becomes a node holding x + y and the list of x and y. When none is found, tree
// itself is returned. A tree already wrapped yields an empty list, so it is not wrapped twice.
alg_expr_node* alg_insert_protection(alg_expr_node* tree) {
    alg_expr_node* list = alg_find_protection_vars(alg_create_tagged(TAG_LIST, 0), tree);
    if (list->count == 0) {
        alg_delete(list);
        return tree;
    }
    return alg_create_binary_nonnumber(TAG_PROTECT, tree, list);
}

// Takes tree over and returns its replacement; a null name leaves it as it is. Names are cut to
// the symbol size first, and a nonzero evaluate picks the substitution that also evaluates.
alg_expr_node* alg_swap_symbols(alg_expr_node* tree, const char* name1, const char* name2, int evaluate) {
    if (!name1 || !name2) return tree;
    char n1[ALG_SYMBOL_NAME_SIZE + 1];
    char n2[ALG_SYMBOL_NAME_SIZE + 1];
    extern_symbol_name(name1, n1);
    extern_symbol_name(name2, n2);
    alg_expr_node* s1 = exCreateSymbol(n1);
    alg_expr_node* s2 = exCreateSymbol(n2);
    if (evaluate)
        alg_simple_subst_and_eval(&tree, s1, s2);
    else
        alg_simple_subst(&tree, s1, s2);
    alg_delete(s1);
    alg_delete(s2);
    return tree;
}

// Renames name1 to name2 by writing into the symbol nodes, so unlike alg_swap_symbols it makes no
// temporary symbols and returns the same root.
alg_expr_node* alg_swap_symbols_in_place(alg_expr_node* tree, const char* name1, const char* name2) {
    if (!name1 || !name2) return tree;
    char from[ALG_SYMBOL_NAME_SIZE + 1];
    char to[ALG_SYMBOL_NAME_SIZE + 1];
    extern_symbol_name(name1, from);
    extern_symbol_name(name2, to);
    extern_rename_symbols(tree, from, to);
    return tree;
}

alg_expr_node* real_for_E(obcd value) {
    obcd mantissa = value;
    const int16_t b = Cal_sexpnt_OBC(&mantissa);
    // Restored because Cal_sexpnt_OBC was given its address and may have changed it.
    mantissa = value;
    // Shifting by -b takes the power of ten out: with b = 3, 1234 becomes 1.234 times 10^3. If the
    // shift reports a failure, the plain real is returned unsplit.
    if (Cal_shift_OBC(&mantissa, static_cast<int16_t>(-b))) return exCreateReal(value);
    return alg_create_binary(TAG_TIMES, exCreateReal(mantissa), alg_create_binary(TAG_POWER, alg_ten(), alg_from_long(b)));
}

alg_expr_node* alg_real_for_E(alg_expr_node* leaf) {
    // The value must be read before the leaf that holds it is freed.
    const obcd value = alg_real_of(leaf);
    alg_delete(leaf);
    const obcd zero{};
    // Zero is caught by its all-zero bytes and never split into a mantissa and a power of ten.
    if (std::memcmp(&value, &zero, sizeof(obcd)) == 0) return alg_zero();
    return real_for_E(value);
}

alg_expr_node* alg_subst_for_E(alg_expr_node* tree) {
    if (!tree) return tree;
    // The product made from a real is returned without being walked, so the new mantissa is not
    // split again.
    if (tree->tag == TAG_REAL) return alg_real_for_E(tree);
    if (alg_is_leaf(tree)) return tree;
    alg_check_stack();
    tree->first = alg_subst_for_E(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_subst_for_E(c->operand);
    return tree;
}
