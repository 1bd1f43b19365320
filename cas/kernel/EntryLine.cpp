/*
 * Turns entry text into expression trees, runs statements, and hands results out in memory from
 * the caller's allocator. A line is first converted, then either run as a statement or parsed; a
 * parse that follows a statement treats the text as that statement's printed result. Kernel code
 * raises errors with do_error, and alg_run_guarded turns them into return codes at the public
 * functions. A flag and protection snapshots in g_cas.entry link one call to the next, so the
 * order of calls matters. Separate paths serialize graph formulas as flat trees and evaluate trees
 * that are already parsed.
 */
#include "cas/kernel/EntryLine.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/AsymCheck.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/commands/NaturalInput.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/RecallAllVars.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternGuard.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphComFuncChange.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "core/SystemHooks.h"
#include "core/storage/SystemHeap.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "core/QDBreakCheckDisable.h"

namespace {

constexpr int kEntryBuffer = CAS_CHAR_BUFFER_SIZE;

// Kept between calls: set once a statement has succeeded, cleared by a failure or when its result
// has been read back.
uint8_t& entry_after_statement() { return g_cas.entry.parseAfterStatement; }

// Every angle mode other than 1 gets the degree pre- and postprocessing.
bool entry_degrees() { return alg_get_angle_mode() != 1; }

// The whole-line words that stand for result nodes; 0 for any other line.
uint8_t entry_special_word(const char* line) {
    // The phrase is matched without regard to case; the two coded words must be the entire line,
    // byte for byte.
    if (noncase_match(line, "No Solution")) return TAG_NO_SOLUTION;
    if (std::strcmp(line, "\xE8\x55") == 0) return TAG_DONE;
    if (std::strcmp(line, "\xE4\x0A") == 0) return TAG_IDENTITY;
    return 0;
}

// The store-arrow prefix the conversion writes goes before parsing.
void entry_drop_store_prefix(char* line) { str_subst(line, "\x02\xE0\x09", "\xE0\x09", kEntryBuffer); }

// The converted line, the code's length in *length; 0 or the converter's
// code (its position in *position).
int entry_convert(const char* text, char* line, int* length, int* position) {
    int errorPosition = 0;
    const int code = InterMediate_ConvertLine(text, line, length, &errorPosition, kEntryBuffer);
    // position is written only on failure, so a caller's earlier value survives a successful
    // conversion.
    if (code && position) *position = errorPosition;
    return code;
}

// Step 7 of both routes; raises its codes. unmarked: t holds no node the
// error forcing acts on (known from the statement's evaluation), so its
// walk is spared.
alg_expr_node* entry_finish(alg_expr_node* t, int flags, extern_alloc_fn alloc, bool unmarked = false) {
    if (flags & EXTERN_PARSE_NATURAL) {
        t = alg_clean_for_natural_input(t);
        // The cleaning may return a different tree, so what the evaluation established about the
        // old one no longer counts and the walk is done after all.
        unmarked = false;
    }
    int code = 0;
    if (!unmarked) t = alg_force_errors_fatal(t, &code);
    if (code) do_error(code);
    // A non-null tree that gives no result here means that the caller's allocator could not supply
    // it, which is raised as 4.
    alg_expr_node* out = extern_take(t, alloc);
    if (t && !out) do_error(4);
    return out;
}

// Failure exit of the statement route and of everything before the parse.
int entry_fail(int code, int brk) {
    // The next parse must not take its text for the result of a statement that failed.
    entry_after_statement() = 0;
    extern_reraise(code);
    // A pending break takes precedence over the code of the failure it may have caused.
    if (brk) code = brk;
    do_free_all();
    return code;
}

// The entries of a protection table in use: it is filled from the front
// without gaps.
int entry_protect_used(const CasProtectEntry* table) {
    // An entry is free when its name is empty, so the first empty name ends the count.
    int n = 0;
    while (n < CAS_PROTECT_ENTRIES && table[n].name[0]) ++n;
    return n;
}

// The entries in use and the empty one after them (the copy reads as
// what it copied); a table that is to be worked with has the rest of its
// entries cleared too (a new entry would bring the one after it back).
void entry_protect_copy(CasProtectEntry* to, const CasProtectEntry* from, bool clearRest) {
    const int n = entry_protect_used(from);
    // With three entries in use four are copied, the last being the empty terminator. A full table
    // has no terminator and is copied whole.
    const int copied = n < CAS_PROTECT_ENTRIES ? n + 1 : n;
    std::memcpy(to, from, sizeof(CasProtectEntry) * static_cast<size_t>(copied));
    if (clearRest)
        std::memset(to + copied, 0, sizeof(CasProtectEntry) * static_cast<size_t>(CAS_PROTECT_ENTRIES - copied));
}

bool entry_protect_same(const CasProtectEntry* a, const CasProtectEntry* b) {
    // Only entries in use are compared, because the bytes behind the terminator of a snapshot may
    // be left over from an earlier copy.
    const int n = entry_protect_used(a);
    return n == entry_protect_used(b) && std::memcmp(a, b, sizeof(CasProtectEntry) * static_cast<size_t>(n)) == 0;
}

// The protections a statement starts with are the caller's. Names the
// last statement's own commands protected are not the caller's: where the
// table is still as that statement left it, it goes back to what that
// statement found (else each solve would keep its variable protected for
// good, and the table would fill).
void entry_callers_protection() {
    CasEntryState& e = g_cas.entry;
    CasProtectEntry* table = g_cas.variables.protect;
    // If the caller protected x and a solve added y, the table was left as x, y and now returns to
    // x alone. Had the caller added z since, the tables would differ and the current one would be
    // kept.
    if (e.statementLeftKnown && entry_protect_same(table, e.statementLeft))
        entry_protect_copy(table, e.statementFound, true);
    // Taken after the possible restore, so the snapshot holds the caller's names only and not
    // those of the previous statement.
    entry_protect_copy(e.statementFound, table, false);
    e.statementLeftKnown = 0;
}

// After the statement route, on every way out: the table it leaves.
void entry_note_statement_left() {
    CasEntryState& e = g_cas.entry;
    entry_protect_copy(e.statementLeft, g_cas.variables.protect, false);
    e.statementLeftKnown = 1;
}

// The base-N shortcut: the line becomes the digits as a string literal.
void entry_base_convert(const char* text, char* line) {
    int code = 0;
    int base = 0;
    // The digits are read from the unconverted text, while the result goes into the converted
    // line. The bytes skipped must therefore match the prefix as it stands in text.
    ip_integer* value = base_n_func(text + 12, &code, &base);
    if (code || !value) do_error(code ? code : 2);
    char digits[80];
    const int failed = ip_integerToString(value, digits, base);
    // Freed before the failure check, because do_error leaves the function.
    ip_delete(value);
    if (failed) do_error(2);
    line[0] = '"';
    std::strcpy(line + 1, digits);
    std::strcat(line, "\"");
}

// *unmarked: the tree is the evaluation's own and holds no error, undefined
// or infinity node.
alg_expr_node* entry_statement(const char* text, char* line, unsigned char* result, bool* unmarked) {
    *unmarked = false;
    // The bytes are compared as unsigned: where char is signed, 0xE0 would read as a negative
    // number and never match.
    const auto* code = reinterpret_cast<const unsigned char*>(line);
    if (code[0] == 0xE0 && code[1] == 0xC7 && code[2] == '(')
        entry_base_convert(text, line);
    else if (code[0] == 0xE8 && code[1] == 0x27 && code[2] == 0)
        do_error(41);
    str_subst_for_e(line);
    // The variables a caller protected for this calculation (a graph's x
    // and y) stay protected through it: only the other modes start afresh.
    entry_callers_protection();
    init_eval_mode_flags();
    // Only this statement's own rSolve may keep the sequence names symbolic.
    set_rsolve_system_ok(0);
    const char* cursor = line;
    int status = systemHooks().SentenceMain(&cursor, result);
    alg_expr_node* t = nullptr;
    if (status) {
        // Some codes stand for results, for instance 18 for no solution, and become a node here.
        // The others are raised.
        t = check_error_after_eval(&status);
        if (!t) do_error(status);
    } else {
        bool kept = false;
        t = TakeEvaluatedTree(result, &kept, unmarked);
        if (!t) do_error(CAS_FLAT_BAD_DATA);
        // A kept tree holds no text node: there is nothing to escape in it.
        if (!kept) alg_escape_string2(&t, 1);
    }
    // Reached only when nothing was raised, so a failed statement never marks the next text as its
    // result.
    entry_after_statement() = 1;
    return t;
}

// The parse route after the special words (step 6d). Raises its codes.
alg_expr_node* entry_parse(char* line, int flags, int* position, int fresh_modes) {
    // Must come before the flag is read below: asking for fresh modes also makes the text count as
    // new input.
    if (fresh_modes) {
        init_eval_modes();
        entry_after_statement() = 0;
        set_complex_result_ok(alg_get_result_mode() == 2 ? 1 : 0);
    }
    const bool afterStatement = entry_after_statement() != 0;
    // Noted before the parse, so that the setting can be renewed before the result is evaluated
    // again.
    const bool rsolve = get_rsolve_system_ok() != 0;
    if (flags != EXTERN_PARSE_KEEP_LITE) set_lite_parse_flag(2);
    const int autoAns = get_auto_insert_ans();
    // Switched off for the parse alone. Since alg_parse reports its errors through code, the old
    // setting is back before do_error; if something raises inside the parse, extern_parseEx
    // restores it.
    set_auto_insert_ans(0);
    str_subst_for_e_non_coef(line);
    int16_t code = 0;
    int where = 0;
    alg_expr_node* t = alg_parse(line, &where, &code);
    set_auto_insert_ans(autoAns);
    if (position) *position = where;
    if (code || !t) do_error(code ? code : 2);
    // The text of a statement's result has its escapes removed, mode 0; new input has them added,
    // mode 2.
    alg_escape_string2(&t, afterStatement ? 0 : 2);
    // A decimal result printed as text can come back with exact integers, pi or e in it. This
    // branch approximates it again, unless a fraction was asked for.
    if (afterStatement && !get_to_frac_flag() && get_decimal_calc_ok() &&
        (alg_type_is_present2(t, TAG_INTEGER, TAG_SYMBOL) || alg_type_is_present2(t, TAG_PI, TAG_E))) {
        if (alg_type_is_present3(t, TAG_INTEGER, TAG_PI, TAG_E)) {
            if (entry_degrees()) t = preprocess_degree(t);
            if (afterStatement && rsolve) set_rsolve_system_ok(1);
            if (!alg_is_algebra_mode_MCS() && !get_output_as_is_flag()) t = alg_evaluate(t);
            t = alg_approximate_after_eval(t);
            if (entry_degrees()) {
                t = postprocess_degree(t);
                // Converting back to degrees can bring pi into the tree, which needs a second
                // approximation.
                if (alg_type_is_present(t, TAG_PI)) t = alg_approximate_after_eval(t);
            }
            if (t->flags & ALG_KEEP_FORM)
                t = alg_clean_for_natural_input(t);
            else
                t = alg_clean_for_output(t, get_output_as_is_flag() == 0);
        }
        const int format = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT);
        if (format == 1 || format == 2) t = alg_add_one_nodes(t);
    }
    int forced = 0;
    t = alg_force_errors_fatal(t, &forced);
    if (forced) {
        alg_delete(t);
        // A code that stands for a result replaces the tree; another one is raised.
        t = check_error_after_eval(&forced);
        if (!t) do_error(forced);
    }
    return t;
}

alg_expr_node* entry_real(int n) {
    obcd x{};
    Cal_longto_OBC(n, &x);
    return exCreateReal(x);
}

bool entry_is_minus_one_real(const alg_expr_node* t) {
    return t && t->tag == TAG_REAL && alg_is_numeric_minus_one(t);
}

// Escapes one text into a new CAS-heap block (null when unchanged).
char* entry_escape_text(const char* text, int mode) {
    const size_t n = std::strlen(text);
    std::vector<char> out;
    // Each byte can at most gain one backslash, hence twice the length plus the terminator.
    out.reserve(2 * n + 1);
    bool changed = false;
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A byte from 0xE0 up starts a two-byte character. Its second byte is copied unexamined,
        // since it may have the value of a quote or a backslash.
        if (c >= 0xE0 && i + 1 < n) {
            out.push_back(text[i]);
            out.push_back(text[++i]);
            continue;
        }
        // Mode 0 undoes escapes: a backslash is dropped and the character after it kept, and 0x05
        // becomes a quote. The other modes put a backslash before 0x05 and quotes, and only mode 1
        // also doubles backslashes.
        if (mode == 0) {
            if (c == 0x05) {
                out.push_back('"');
                changed = true;
            } else if (c == '\\' && i + 1 < n) {
                out.push_back(text[++i]);
                changed = true;
            } else {
                out.push_back(text[i]);
            }
            continue;
        }
        if (c == 0x05 || c == '"' || (mode == 1 && c == '\\')) {
            out.push_back('\\');
            changed = true;
        }
        out.push_back(text[i]);
    }
    if (!changed) return nullptr;
    out.push_back(0);
    char* block = static_cast<char*>(do_malloc(out.size()));
    std::memcpy(block, out.data(), out.size());
    return block;
}

void entry_escape_walk(alg_expr_node* t, int mode) {
    if (!t || t->tag == TAG_INTEGER || t->tag == TAG_REAL || t->tag == TAG_SYMBOL || t->tag == TAG_DIRECT) return;
    if (t->tag == TAG_STRING) {
        if (const char* text = alg_string_of(t)) {
            if (char* escaped = entry_escape_text(text, mode)) {
                // In a string node first points to the text, not to a child node. It is therefore
                // freed as a block, replaced through a cast, and never walked into.
                do_free(t->first);
                t->first = reinterpret_cast<alg_expr_node*>(escaped);
            }
        }
        return;
    }
    if (t->count == 0) return;
    alg_check_stack();
    entry_escape_walk(t->first, mode);
    for (alg_link_node* c = t->rest; c; c = c->next) entry_escape_walk(c->operand, mode);
}

// Gives a block of the caller's allocator back when it is known how: malloc's
// with free (every caller passes malloc).
struct EntryBlockRelease {
    extern_alloc_fn alloc;
    void operator()(unsigned char* block) const {
        // Other allocators come without a matching release function, so their blocks are left
        // alone.
        if (alloc == static_cast<extern_alloc_fn>(std::malloc)) std::free(block);
    }
};

// A flat tree in memory from alloc; raises 4 when it cannot be made. The
// serializer raises too (a break, a tree too deep or too large): the block
// is the caller's only once the tree is in it.
unsigned char* entry_flat_out(alg_expr_node* t, extern_alloc_fn alloc) {
    const uint16_t size = alg_sizeofW(t);
    // A size of 0 is treated as a tree that cannot be serialized.
    if (size == 0 || !alloc) do_error(4);
    std::unique_ptr<unsigned char, EntryBlockRelease> flat(static_cast<unsigned char*>(alloc(size)),
                                                           EntryBlockRelease{alloc});
    if (!flat) do_error(4);
    alg_serialize(&t, flat.get(), size);
    return flat.release();
}

// The protections and modes of the graph-text roads, put back on every way
// out.
class EntryGraphScope {
public:
    // Declare it before the guarded call: the destructor then runs after success and failure
    // alike, resets the protections and restores the evaluate mode found here.
    EntryGraphScope() : mode_(alg_get_evaluate_mode()) {}
    EntryGraphScope(const EntryGraphScope&) = delete;
    EntryGraphScope& operator=(const EntryGraphScope&) = delete;
    ~EntryGraphScope() {
        init_variable_protection();
        alg_set_evaluate_mode(mode_);
        alg_clear_graph_calc_ok();
    }

private:
    int mode_;
};

// Parses a graph text in the kernel buffer and sets up its evaluation.
alg_expr_node* entry_graph_parse(char* buffer) {
    int where = 0;
    int16_t code = 0;
    alg_expr_node* t = alg_evaluate_parse(buffer, &where, &code);
    if (code || !t) do_error(code ? code : 2);
    init_assistant_system();
    alg_set_graph_calc_ok();
    for (const char* name : {"x", "y", "t", "s", "\xED\x6E"}) {
        // A name that is already protected is skipped. The rest are protected so that evaluation
        // keeps the graph variables as symbols instead of putting in stored values.
        if (!alg_is_variable_unprotected(name)) continue;
        alg_expr_node* s = exCreateSymbol(name);
        alg_delete(alg_protect(s));
        alg_delete(s);
    }
    if (alg_type_is_present2(t, TAG_LU, TAG_QR)) do_error(2);
    return t;
}

alg_expr_node* entry_graph_evaluate(alg_expr_node* t) {
    if (entry_degrees()) t = preprocess_degree(t);
    t = assist_evaluate(t);
    if (entry_degrees()) t = postprocess_degree(t);
    return t;
}

// The relation must have two operands with the default variable alone on one side: with x as that
// variable, x < 3 and 3 < x pass, x + 1 < 3 does not.
bool entry_is_default_var_relation(const alg_expr_node* c) {
    if (!c || c->count != 2 || !(c->tag == TAG_EQUAL || c->tag == TAG_NOT_EQUAL || tag_is_inequality(c->tag)))
        return false;
    alg_expr_node* x = alg_default_var();
    const bool ok = alg_are_same(c->first, x) || alg_are_same(c->rest->operand, x);
    alg_delete(x);
    return ok;
}

// The check of a graph formula (index -1); raises 16 or 65.
void entry_check_graph_formula(const alg_expr_node* kept) {
    alg_expr_node* t = entry_graph_evaluate(alg_recall_all_vars(alg_copy(kept)));
    if (alg_type_is_present(t, TAG_ERROR)) do_error(16);
    alg_expr_node* value = alg_copy(t->tag == TAG_WITH && t->count >= 1 ? t->first : t);
    alg_expr_node* x = alg_default_var();
    alg_expr_node* zero = alg_zero();
    // With zero in place of the default variable, a symbol that is still there is another unknown:
    // x^2 + 1 passes, while a + x leaves a and raises 65.
    alg_simple_subst(&value, x, zero);
    const bool left = alg_type_is_present(value, TAG_SYMBOL);
    alg_delete(value);
    alg_delete(zero);
    alg_delete(x);
    if (left) do_error(65);
    // A condition may be one relation on the default variable or two joined by an and, such as 1 <
    // x and x < 3.
    if (t->tag == TAG_WITH && t->count >= 2) {
        const alg_expr_node* c = t->rest->operand;
        const bool ok = entry_is_default_var_relation(c) ||
                        (c->tag == TAG_AND && c->count == 2 && entry_is_default_var_relation(c->first) &&
                         entry_is_default_var_relation(c->rest->operand));
        if (!ok) do_error(16);
    }
    alg_delete(t);
}

// Without list the evaluated text is serialized directly. With list, an index from 1 picks an
// element and -1 asks for the formula check. Returns a block from alloc, or null with the reason
// in *code.
unsigned char* entry_str_to_flat(const char* text, extern_alloc_fn alloc, int* code, int index, bool list) {
    if (code) *code = 0;
    char* buffer = g_cas.text.outputBuffer;
    const size_t length = text ? std::strlen(text) : 0;
    // The terminator must fit too, so a text of exactly kEntryBuffer bytes is already too long.
    if (!buffer || !text || length >= static_cast<size_t>(kEntryBuffer)) {
        if (code) *code = 4;
        return nullptr;
    }
    std::memcpy(buffer, text, length + 1);
    str_subst_for_e(buffer);
    const int brk = BreakCheck();
    unsigned char* flat = nullptr;
    int failed = brk;
    if (!brk) {
        EntryGraphScope scope;
        failed = alg_run_guarded([&] {
            alg_expr_node* t = entry_graph_parse(buffer);
            if (!list) {
                t = assist_evaluate(t);
                init_variable_protection();
                flat = entry_flat_out(t, alloc);
                alg_delete(t);
                return;
            }
            t = entry_graph_evaluate(t);
            int forced = 0;
            if (index == -1 && t->tag == TAG_ERROR) {
                t = alg_force_errors_fatal(t, &forced);
                if (forced) do_error(forced);
            }
            // The fallback: if no list turns up or the index is out of range, this first
            // evaluation is what gets serialized.
            alg_expr_node* value = alg_copy(t);
            if (index != -1) {
                // What is not a list yet may be a name for one, so the variables are recalled and
                // the tree is evaluated a second time before the element is looked up.
                if (t->tag != TAG_LIST && !alg_type_is_present(t, TAG_WITH)) {
                    t = entry_graph_evaluate(alg_recall_all_vars(t));
                    if (t->tag == TAG_LIST && index >= 1 && index <= t->count) {
                        alg_delete(value);
                        value = alg_copy(alg_operand(t, index));
                    }
                } else if (t->tag == TAG_LIST && index >= 1 && index <= t->count) {
                    alg_delete(value);
                    value = alg_copy(alg_operand(t, index));
                }
            } else {
                entry_check_graph_formula(value);
            }
            alg_delete(t);
            init_variable_protection();
            flat = entry_flat_out(value, alloc);
            alg_delete(value);
        });
    }
    if (!failed) return flat;
    // A block made before the failure is the caller's allocator's; malloc's
    // can be given back here.
    if (flat) EntryBlockRelease{alloc}(flat);
    extern_reraise(failed);
    // A break found before the work started is reported as such, ahead of the general failure
    // code.
    if (code) *code = brk ? brk : failed;
    if (failed == 4 && !list) cleanup_algebra_system();
    return nullptr;
}

} // namespace

void set_graph_function_changed(int on) { g_cas.system.graph_function_changed = on; }
int get_graph_function_changed() { return g_cas.system.graph_function_changed; }

// Returns 0 with the tree in *result, allocated by alloc, or an error code with *result null.
// After a statement, a failed parse is itself a result: the call returns 0 and delivers an error
// node.
int extern_parseEx(const char* text, alg_expr_node** result, extern_alloc_fn alloc, int flags, int* position,
                   int fresh_modes) {
    if (position) *position = 0;
    if (result) *result = nullptr;
    if (!text || !*text) {
        do_free_all();
        entry_after_statement() = 0;
        return 2;
    }
    char statementResult[kEntryBuffer];
    char line[kEntryBuffer];
    int length = 0;
    if (const int code = entry_convert(text, line, &length, position)) return entry_fail(code, 0);
    const int brk = BreakCheck();
    if (brk) return entry_fail(brk, brk);

    alg_expr_node* out = nullptr;
    if (flags & EXTERN_PARSE_STATEMENT) {
        // The converted line goes through evaluation and finishing in one guarded run, so an error
        // in either step ends up in code.
        const int code = alg_run_guarded([&] {
            init_algebra_system();
            bool unmarked = false;
            alg_expr_node* t =
                entry_statement(text, line, reinterpret_cast<unsigned char*>(statementResult), &unmarked);
            out = entry_finish(t, flags, alloc, unmarked);
        });
        // Comes before the failure check, because a statement that failed may also have added
        // protections that the next one has to take back.
        entry_note_statement_left();
        if (code) return entry_fail(code, brk);
    } else {
        alg_expr_node* t = nullptr;
        int code = alg_run_guarded([&] {
            init_algebra_system();
            // After a statement its protections stay for reading the result back; for new input
            // they start afresh.
            if (!entry_after_statement()) init_variable_protection();
            entry_drop_store_prefix(line);
            // A special word yields its node at once, and the non-null t skips the parse below.
            if (const uint8_t tag = entry_special_word(line)) t = alg_create_tagged(tag, 0);
        });
        if (code) return entry_fail(code, brk);
        if (!t) {
            const int autoAns = get_auto_insert_ans();
            code = alg_run_guarded([&] { t = entry_parse(line, flags, position, fresh_modes); });
            if (code) {
                // The parse route's own failure exit.
                set_auto_insert_ans(autoAns);
                // Read before it is cleared, as it decides between returning the code and
                // delivering an error node.
                const bool afterStatement = entry_after_statement() != 0;
                entry_after_statement() = 0;
                set_rsolve_system_ok(0);
                extern_reraise(code);
                do_free_all();
                if (!afterStatement) return code;
                alg_expr_node* failure = nullptr;
                alg_run_guarded([&] {
                    alg_expr_node* e = alg_create_error_node(code);
                    failure = extern_copy(e, alloc);
                    alg_delete(e);
                });
                if (!failure) return 4;
                if (result) *result = failure;
                // position carries the error code in this case, since the return value of 0 no
                // longer can.
                if (position) *position = code;
                return 0;
            }
        }
        init_eval_modes();
        // The statement's result is read back: its rSolve is over.
        entry_after_statement() = 0;
        set_rsolve_system_ok(0);
        code = alg_run_guarded([&] { out = entry_finish(t, flags, alloc); });
        if (code) return entry_fail(code, brk);
    }
    if (result)
        *result = out;
    else
        extern_delete(out, std::free);
    // Reached only on success; the failure exits return before the notification.
    if (get_graph_function_changed()) GraphCom_FuncChange();
    return 0;
}

int extern_parse(const char* text, alg_expr_node** result, extern_alloc_fn alloc, int flags, int* position,
                 int fresh_modes) {
    return extern_parseEx(text, result, alloc, flags, position, fresh_modes);
}

unsigned char* extern_str_to_flat(const char* text, extern_alloc_fn alloc, int* code) {
    return entry_str_to_flat(text, alloc, code, 0, false);
}

unsigned char* extern_str_to_flat_list(const char* text, extern_alloc_fn alloc, int* code, int index) {
    return entry_str_to_flat(text, alloc, code, index, true);
}

// Parses without evaluating: the tree is checked, protected and copied out with malloc, so the
// caller owns it independently of the kernel heap.
int extern_parse_process(const char* text, alg_expr_node** result, int* position) {
    if (result) *result = nullptr;
    if (position) *position = 0;
    // A text read here is new input, never a statement's printed result.
    entry_after_statement() = 0;
    if (!text || !*text) {
        do_free_all();
        return 2;
    }
    // Allows for the text doubling: 100 characters need room for 201 bytes, and the heap must have
    // 402 available.
    const size_t room = 2 * std::strlen(text) + 1;
    if (room > static_cast<size_t>(kEntryBuffer) || !CheckMalloc(static_cast<uint32_t>(2 * room))) {
        do_free_all();
        return 4;
    }
    std::vector<char> line(kEntryBuffer, 0);
    int length = 0;
    if (const int code = entry_convert(text, line.data(), &length, position)) return code;
    if (const int brk = BreakCheck()) return brk;
    entry_drop_store_prefix(line.data());
    alg_expr_node* out = nullptr;
    const int code = alg_run_guarded([&] {
        alg_expr_node* t;
        if (const uint8_t tag = entry_special_word(line.data())) {
            t = alg_create_tagged(tag, 0);
        } else {
            init_algebra_system();
            set_lite_parse_flag(0);
            set_to_frac_flag(0);
            set_output_as_is_flag(0);
            alg_clear_graph_calc_ok();
            init_variable_protection();
            str_subst_for_e_non_coef(line.data());
            int16_t parseCode = 0;
            int where = 0;
            t = alg_parse(line.data(), &where, &parseCode);
            if (position) *position = where;
            if (parseCode || !t) do_error(parseCode ? parseCode : 2);
            alg_remove_transs(&t);
            t = alg_asym_check(t);
            // Protection nodes go in after the syntax check, which thus sees the tree without
            // them.
            t = alg_insert_protection(t);
            int forced = 0;
            t = alg_force_errors_fatal(t, &forced);
            if (forced) {
                alg_delete(t);
                t = check_error_after_eval(&forced);
                if (!t) do_error(forced);
            }
        }
        // The result is a copy, so the kernel's own tree is deleted right after it.
        out = extern_copy(t, std::malloc);
        if (t && !out) do_error(4);
        alg_delete(t);
    });
    if (code) {
        extern_reraise(code);
        do_free_all();
        return code;
    }
    if (result)
        *result = out;
    else
        extern_delete(out, std::free);
    return 0;
}

// Adapts the evaluation to the callback form of extern_apply_with_arg, with the decimal switch
// behind the pointer. A null pointer means 0.
alg_expr_node* alg_evaluate_process_wrapper(alg_expr_node* tree, void* arg) {
    return alg_evaluate_process(tree, arg ? *static_cast<int*>(arg) : 0);
}

alg_expr_node* extern_evaluate_process(alg_expr_node* tree, int decimal) {
    if (!tree) return nullptr;
    set_to_frac_flag(0);
    set_output_as_is_flag(0);
    alg_clear_graph_calc_ok();
    init_variable_protection();
    const int mode = alg_get_calc_mode();
    // The calculation mode follows decimal for this call only and is restored after it.
    alg_set_calc_mode(decimal ? 1 : 0);
    int d = decimal ? 1 : 0;
    alg_expr_node* r = extern_apply_with_arg(tree, &d, alg_evaluate_process_wrapper);
    alg_set_calc_mode(mode);
    return r;
}

// Takes over tree and returns a result or an error node; null comes back only for null input or
// from the evaluation itself. Failures found here mostly become error nodes, so the later steps
// test for TAG_ERROR before going on.
alg_expr_node* alg_evaluate_process(alg_expr_node* tree, int decimal) {
    if (!tree) return nullptr;
    const int rsolveNoted = get_rsolve_system_ok();
    if (alg_get_result_mode() == 2) {
        set_complex_result_ok(1);
    } else {
        set_complex_result_ok(0);
        // Outside result mode 2, a complex number in the input is refused before evaluation. One
        // that arises during it is caught after the evaluation with the same code.
        if (alg_type_is_present(tree, TAG_COMPLEX)) tree = alg_make_error_expression(tree, 17);
    }
    init_const_number();
    if (tree->tag != TAG_ERROR && alg_type_is_present(tree, TAG_APPLY)) {
        int relation = 0;
        tree = apply_system(tree, &relation);
        set_output_as_is_flag(1);
        if (decimal) tree = alg_approximate(tree);
    } else if (tree->tag != TAG_ERROR) {
        // A protecting root is looked through, so that the test sees the command itself.
        alg_expr_node* q = tree->tag == TAG_PROTECT && tree->count >= 1 ? tree->first : tree;
        bool lu_qr = false;
        if (q->tag == TAG_LU)
            lu_qr = alg_type_is_present(q, TAG_QR);
        else if (q->tag == TAG_QR)
            lu_qr = alg_type_is_present(q, TAG_LU);
        else
            lu_qr = alg_type_is_present2(q, TAG_LU, TAG_QR);
        if (lu_qr) {
            tree = alg_make_error_expression(tree, 2);
        } else {
            if (get_force_to_decimal()) tree = alg_create_unary(TAG_APPROX, tree);
            // Noted now because evaluation replaces the tree, while later steps still need to know
            // which command was asked for. When decimals are forced this is already TAG_APPROX.
            const uint8_t root = tree->tag;
            set_to_frac_flag(root == TAG_TOFRAC);
            set_decimal_calc_ok(decimal || (root != TAG_TOFRAC && alg_get_calc_mode() == 1) ||
                                alg_type_is_present3(tree, TAG_EIGVL, TAG_EIGVC, TAG_APPROX));
            bool keep = alg_type_is_present3(tree, TAG_FACTOR, 80, 201) != 0;
            // Looked up again, since the tree may have gained an approximation node on top.
            q = tree->tag == TAG_PROTECT && tree->count >= 1 ? tree->first : tree;
            if (q->tag == TAG_COLLECT) {
                q->tag = TAG_COLLECT2;
                keep = true;
            }
            if (entry_degrees()) tree = preprocess_degree(tree);
            if (!get_force_to_decimal()) tree = alg_exact_by_flag(tree, decimal);
            if (alg_type_is_present3(tree, TAG_INTEGRAL, TAG_FMIN, TAG_FMAX) ||
                alg_type_is_present3(tree, TAG_SOLVE, TAG_SUM_RANGE, TAG_PRODUCT_RANGE))
                set_not_eval_piecewise(1);
            // The index variable of rSolve stays a name while it runs.
            alg_expr_node* index = nullptr;
            if (alg_type_is_present(tree, 197)) {
                index = exCreateSymbol("n");
                // If n is protected already, index becomes null and the cleanup leaves that
                // protection in place. Otherwise the one added here is removed after the
                // evaluation.
                if (alg_is_unprotected(index))
                    alg_delete(alg_protect(index));
                else {
                    alg_delete(index);
                    index = nullptr;
                }
                set_rsolve_system_ok(1);
            }
            tree = alg_get_evaluate_mode() == 1 ? assist_evaluate(tree) : alg_evaluate(tree);
            // Goes back to the value found on entry, not to 0, so a setting made by the caller
            // survives.
            set_rsolve_system_ok(rsolveNoted);
            if (index) {
                alg_unprotect(index);
                alg_delete(index);
            }
            if (tree && tree->tag != TAG_ERROR) {
                if (alg_mlv_syntax2(tree)) {
                    tree = alg_make_error_expression(tree, 43);
                } else {
                    if (root != TAG_APPROX && alg_get_calc_mode() == 0) set_decimal_calc_ok(0);
                    if (decimal && root != TAG_TOFRAC && !keep) tree = alg_approximate_after_eval(tree);
                    if (!get_complex_result_ok() && alg_is_explicitly_complex(tree))
                        tree = alg_make_error_expression(tree, 17);
                    if (entry_degrees()) tree = postprocess_degree(tree);
                    // Marked results are cleaned for output here, and the flag is set again
                    // because the cleaning may return another node.
                    if (tree && tree->tag != TAG_ERROR && (keep || (tree->flags & ALG_KEEP_FORM))) {
                        tree = alg_clean_for_output(tree, 1);
                        tree->flags |= ALG_KEEP_FORM;
                        set_output_as_is_flag(1);
                    }
                }
            }
        }
    }
    int code = 0;
    tree = alg_force_errors_fatal(tree, &code);
    // 18, 106 and 291 stay in the tree as they are. Another code becomes a result node where
    // check_error_after_eval knows it, as with 296 for true, and otherwise a fresh error node.
    if (code && code != 18 && code != 106 && code != 291) {
        alg_delete(tree);
        int c = code;
        tree = check_error_after_eval(&c);
        if (!tree) tree = alg_create_error_node(code);
    }
    CASBreakCheck0();
    if (tree && get_output_as_is_flag()) tree->flags |= ALG_KEEP_FORM;
    return tree;
}

// Gives the result node for a code that is really an answer and clears *code. For other codes it
// returns null and leaves *code alone, so the caller can raise it.
alg_expr_node* check_error_after_eval(int* code) {
    uint8_t tag = 0;
    switch (*code) {
    case 18: tag = TAG_NO_SOLUTION; break;
    case 106: tag = TAG_DONE; break;
    case 251: tag = TAG_UNDEFINED; break;
    case 296: tag = TAG_TRUE; break;
    case 297: tag = TAG_FALSE; break;
    default: return nullptr;
    }
    *code = 0;
    return alg_create_tagged(tag, 0);
}

void alg_escape_string2(alg_expr_node** tree, int mode) {
    if (tree) entry_escape_walk(*tree, mode);
}

alg_expr_node* alg_add_one_nodes(alg_expr_node* tree) {
    if (!tree || tree->tag < TAG_RATIONAL) return tree;
    if (tree->tag == TAG_COMPLEX && tree->count == 2) {
        alg_link_node* imaginary = tree->rest;
        // -i alone becomes -1 * i; a complex number with a real part keeps
        // its value and gets the factor 1.
        if (entry_is_minus_one_real(imaginary->operand) && alg_is_numeric_zero(tree->first)) {
            alg_delete(imaginary->operand);
            imaginary->operand = entry_real(1);
            return alg_create_binary(TAG_TIMES, entry_real(-1), tree);
        }
        return alg_create_binary(TAG_TIMES, entry_real(1), tree);
    }
    if (alg_is_leaf(tree)) return tree;
    alg_check_stack();
    // Complex nodes are returned before this point, so their parts never gain factors of their
    // own.
    tree->first = alg_add_one_nodes(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_add_one_nodes(c->operand);
    return tree;
}

alg_expr_node* alg_replace_ans(alg_expr_node* tree) {
    if (!tree) return tree;
    // What replaces the node is not searched again, so the walk ends here on this branch.
    if (tree->tag == TAG_ANS) return alg_ans_main(tree);
    if (alg_is_leaf(tree)) return tree;
    alg_check_stack();
    tree->first = alg_replace_ans(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_replace_ans(c->operand);
    return tree;
}

alg_expr_node* parse_cleanup(alg_expr_node* tree) {
    tree = alg_replace_ans(tree);
    int ignored = 0;
    // The code is dropped on purpose: this function has only the tree to return, so an error shows
    // up there or not at all.
    return alg_force_errors_fatal(tree, &ignored);
}

alg_expr_node* ext_parse_cleanup(alg_expr_node* tree) {
    if (!tree) return nullptr;
    // Break checks stay off until the function returns, covering the whole apply call.
    QDBreakCheckDisable noBreak;
    return extern_apply(tree, parse_cleanup);
}
