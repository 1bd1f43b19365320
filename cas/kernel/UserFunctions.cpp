/*
 * Evaluates a call of a stored function, text or program. The function operand becomes a folder, a
 * name and a protection key, the arguments are evaluated, and the kind of the stored entry decides
 * whether a body is parsed and filled with the arguments, a text is shown, or the interpreter runs
 * a program. Nodes are handed down the path with their ownership, so each step either frees or
 * returns them. Two pieces of shared state steer nested calls: the protection of the key, which
 * leaves a call inside its own evaluation symbolic, and g_cas.variables.firstDefineFunc, which
 * tells the outermost call from inner ones.
 */
#include "cas/kernel/UserFunctions.h"

#include <cstring>
#include <string>
#include <vector>

#include "cas/algebra/DeepDefine.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/ProgramCalls.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ApproxType.h"
#include "cas/solve/RemoveInert.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/ToolkitHostServices.h"

namespace {

constexpr size_t kUfNameBuffer = CAS_USERFUNC_NAME_BYTES + 1;

// -1 while no user function is being worked out; otherwise the local folder number of the
// outermost call, raised by one during that call's trial evaluation.
int& uf_first_define() { return g_cas.variables.firstDefineFunc; }

// Copies at most CAS_USERFUNC_NAME_BYTES bytes of [from, to) into a 9-byte
// buffer.
void uf_copy_part(const char* from, const char* to, char* out) {
    size_t n = static_cast<size_t>(to - from);
    // Longer parts are cut, not refused: 12 bytes give the first 8 and a zero in out[8].
    if (n > CAS_USERFUNC_NAME_BYTES) n = CAS_USERFUNC_NAME_BYTES;
    std::memcpy(out, from, n);
    out[n] = 0;
}

// Keeps the function's key protected for a scope.
class UfKeyScope {
public:
    // Only the pointer is kept, so the key's text must outlive the scope.
    explicit UfKeyScope(const char* key) : key_(key) { alg_increment_protection(key_); }
    ~UfKeyScope() { alg_decrement_protection(key_); }
    UfKeyScope(const UfKeyScope&) = delete;
    UfKeyScope& operator=(const UfKeyScope&) = delete;

private:
    const char* key_;
};

// Protects the parameters for a scope.
class UfParamScope {
public:
    explicit UfParamScope(const std::vector<alg_expr_node*>& params) : params_(params) {
        for (alg_expr_node* p : params_) {
            // A returned node is a refusal. It is recorded per parameter so that the destructor
            // lowers only protections that were raised here.
            alg_expr_node* refused = alg_protect(p);
            protected_.push_back(refused == nullptr);
            alg_delete(refused);
        }
    }
    ~UfParamScope() {
        for (size_t i = 0; i < params_.size(); ++i)
            if (protected_[i]) alg_unprotect(params_[i]);
    }
    UfParamScope(const UfParamScope&) = delete;
    UfParamScope& operator=(const UfParamScope&) = delete;

private:
    // Held by reference: the vector must stay unchanged until the scope ends, which is why
    // uf_user_function empties it only after the block.
    const std::vector<alg_expr_node*>& params_;
    std::vector<bool> protected_;
};

struct UfRestoreInt {
    int* at;
    int value;
    // The initializer reads the old value before the body overwrites it.
    UfRestoreInt(int* p, int v) : at(p), value(*p) { *p = v; }
    ~UfRestoreInt() { *at = value; }
    UfRestoreInt(const UfRestoreInt&) = delete;
    UfRestoreInt& operator=(const UfRestoreInt&) = delete;
};

struct UfProtectionSave {
    // Taken when the object is built, so everything done to the protections after that is undone
    // at the end of the scope.
    CasProtectionSnapshot saved = alg_save_protection();
    UfProtectionSave() = default;
    ~UfProtectionSave() { alg_restore_protection(saved); }
    UfProtectionSave(const UfProtectionSave&) = delete;
    UfProtectionSave& operator=(const UfProtectionSave&) = delete;
};

// Parameter symbols from the parameter line: names split at commas, 2-byte
// codes (lead byte 0xE0 or above) kept whole.
std::vector<alg_expr_node*> uf_parameters(const char* text) {
    std::vector<alg_expr_node*> params;
    char name[kUfNameBuffer];
    size_t len = 0;
    auto flush = [&]() {
        // Empty pieces are dropped, so "a,,b" gives two parameters. len never exceeds 8, which
        // leaves room for the zero.
        name[len] = 0;
        if (len) params.push_back(exCreateSymbol(name));
        len = 0;
    };
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        if (*p == ',') {
            flush();
            ++p;
            continue;
        }
        // Testing p[1] keeps a lone lead byte at the end of the text from carrying p past the
        // terminating zero.
        const size_t width = (*p >= 0xE0 && p[1]) ? 2 : 1;
        // Bytes beyond the eighth are read but not kept, so p still reaches the next comma.
        for (size_t k = 0; k < width; ++k, ++p)
            if (len < CAS_USERFUNC_NAME_BYTES) name[len++] = static_cast<char>(*p);
    }
    // The last name has no comma after it.
    flush();
    return params;
}

void uf_delete_all(std::vector<alg_expr_node*>& nodes) {
    for (alg_expr_node* n : nodes) alg_delete(n);
    nodes.clear();
}

alg_expr_node* uf_parse_by_mode(char* text, int16_t* code) {
    int position = 0;
    return alg_get_evaluate_mode() == 1 ? alg_assistant_parse(text, &position, code)
                                        : alg_evaluate_parse(text, &position, code);
}

// A call of the function with this key somewhere in the tree.
bool uf_calls_itself(const alg_expr_node* t, const char* key) {
    if (!t || alg_is_leaf(t)) return false;
    alg_check_stack();
    if (t->tag == TAG_USERFUNC && t->count >= 1) {
        char k[CAS_PROTECT_NAME_SIZE], f[kUfNameBuffer], n[kUfNameBuffer];
        // Keys are compared, not operands, so a direct node main\f matches only a running call
        // whose key is main$f.
        if (change_direct_to_string(t->first, k, f, n) && std::strcmp(k, key) == 0) return true;
    }
    for (int i = 1; i <= t->count; ++i)
        if (uf_calls_itself(alg_operand(t, i), key)) return true;
    return false;
}

alg_expr_node* uf_final(alg_expr_node* node) {
    // alg_reset_all_evalated clears this flag again when a tree must be evaluated anew.
    node->flags |= ALG_FINAL;
    return node;
}

// A call that stays as it is keeps the arguments already evaluated for it:
// the evaluator evaluates the operands of such a call once more, and doing
// that from the unevaluated text would double the work at every level of
// nested calls.
alg_expr_node* uf_keep_evaluated_args(alg_expr_node* node, alg_expr_node* args) {
    // Without an argument slot to fill, the node keeps its own arguments. args is consumed on both
    // paths.
    if (!args || node->count < 2 || !node->rest || !node->rest->operand) {
        alg_delete(args);
        return node;
    }
    alg_delete(node->rest->operand);
    node->rest->operand = args;
    return node;
}

// A user function's body for these arguments (kinds 4 and 5).
alg_expr_node* uf_user_function(alg_expr_node* node, alg_expr_node* args, const char* key, int keep,
                                const char* paramText, const unsigned char* body, const unsigned char* end) {
    // A protected key means this call was met while the same function is being evaluated.
    // Returning it symbolic ends the recursion.
    if (!alg_is_variable_unprotected(key)) {
        node = uf_keep_evaluated_args(node, args);
        return alg_get_evaluate_mode() == 1 ? node : uf_final(node);
    }
    std::vector<alg_expr_node*> params = uf_parameters(paramText);
    // The body leaves main memory now: the variable's data moves when the
    // local folder is made below.
    size_t length = 0;
    while (body + length < end && body[length] != 0xFF && body[length] != 0) ++length;
    const std::string bodyText(reinterpret_cast<const char*>(body), length);
    // One argument for two parameters gives error 45. The test comes before the local folder
    // exists, so only nodes have to be freed.
    if (static_cast<int>(params.size()) != args->count) {
        uf_delete_all(params);
        alg_delete(args);
        return alg_delete_and_error(node, 45);
    }
    // Arguments holding a piecewise are passed on without this evaluation; an error from the
    // others becomes the answer of the call.
    if (!alg_type_is_present(args, TAG_PIECEWISE)) {
        args = alg_evaluate(args);
        if (args && args->tag == TAG_ERROR) {
            uf_delete_all(params);
            alg_delete(node);
            return args;
        }
    }
    // The request for the bare body survives only with a single argument of approximate type; with
    // two arguments the body is worked out as usual.
    if (keep && !(args->count == 1 && alg_is_approx_type(args->first))) keep = 0;
    alg_delete(node);
    // Every return below leaves the key protected until the result is ready, so a recursive call
    // in the body stays in the tree, where uf_calls_itself can find it.
    UfKeyScope keyScope(key);
    // Arguments free of their parameter go into a local folder for the parse.
    unsigned char local[kUfNameBuffer] = {};
    int previousLevel = 0;
    unsigned char number = 0;
    if (const int status = ClibCreateLocalFolder(local, &previousLevel, &number)) {
        uf_delete_all(params);
        alg_delete(args);
        return alg_create_error_node(SentenceMCSErrConv(status));
    }
    // Only the outermost call finds -1 here. Inner calls leave the marker alone, and the
    // comparison with number further down then picks their shorter evaluation.
    if (uf_first_define() == -1) uf_first_define() = number;
    for (size_t i = 0; i < params.size(); ++i) {
        const alg_expr_node* a = alg_operand(args, static_cast<int>(i) + 1);
        // For f(x+1) with parameter x, storing would define x by itself. Such an argument reaches
        // the body through the substitution alone.
        if (!alg_is_present(params[i], a))
            store_as_variable_local(a, params[i], reinterpret_cast<const char*>(local));
    }
    // The body text into the kernel buffer, never past its end.
    char* buffer = g_cas.text.outputBuffer;
    alg_expr_node* parsed = nullptr;
    int16_t code = 0;
    const int rsolveBefore = get_rsolve_system_ok();
    // A length equal to the buffer size is refused too, because the closing zero needs a byte.
    if (!buffer || length >= static_cast<size_t>(CAS_CHAR_BUFFER_SIZE)) {
        code = 4;
    } else {
        std::memcpy(buffer, bodyText.data(), length);
        buffer[length] = 0;
        parsed = uf_parse_by_mode(buffer, &code);
    }
    // Whatever the parse does to this setting, a value of 1 is put back.
    if (rsolveBefore == 1) set_rsolve_system_ok(1);
    // Deleted before the result is looked at, so the failing and the succeeding path both leave
    // without the folder.
    ClibDeleteLocalFolder(0);
    if (code || !parsed) {
        alg_delete(parsed);
        uf_delete_all(params);
        alg_delete(args);
        // A parse that gives neither a tree nor a code is reported as error 2.
        return alg_create_error_node(code ? code : 2);
    }
    // The caller wants the body as parsed, so the substitution and evaluation below are skipped.
    if (keep) {
        uf_delete_all(params);
        alg_delete(args);
        uf_first_define() = -1;
        return uf_final(parsed);
    }
    // This and the next step run before the substitution, so they do not touch the argument trees
    // put in there.
    if (!alg_get_graph_calc_ok() && alg_get_angle_mode() != 1) parsed = preprocess_degree(parsed);
    if (!get_decimal_calc_ok() && alg_type_is_present(parsed, TAG_REAL)) parsed = alg_exact(parsed);
    bool evaluatedEarly = false;
    {
        // Protected parameters are not recalled, so a stored variable with the same name cannot
        // replace one during the trial.
        UfParamScope paramScope(params);
        if (alg_type_is_present(parsed, TAG_USERFUNC)) {
            UfRestoreInt piecewise(&g_cas.modes.not_eval_piecewise, 1);
            // If the outer folder has number 1, the marker is 2 here, and an inner call whose own
            // folder gets number 1 again does not take itself for the outermost.
            UfRestoreInt depth(&uf_first_define(), uf_first_define() + 1);
            // Inner calls are tried on a copy while the parameters are still symbols. If that
            // fails, the error is dropped and the untouched body goes on to the substitution.
            alg_expr_node* trial = alg_evaluate(alg_copy(parsed));
            evaluatedEarly = true;
            if (trial && trial->tag != TAG_ERROR) {
                alg_delete(parsed);
                parsed = trial;
            } else {
                alg_delete(trial);
            }
        }
    }
    int differing = 0;
    for (size_t i = 0; i < params.size(); ++i) {
        const alg_expr_node* a = alg_operand(args, static_cast<int>(i) + 1);
        // A call f(x) whose parameter is also x counts as no difference and may keep its
        // evaluation flags.
        if (!alg_are_same(a, params[i])) ++differing;
        // Each argument goes in as a wrapped copy; the wrappers come off together once all
        // parameters are replaced.
        alg_expr_node* inert = alg_create_unary(TAG_INERT, alg_copy(a));
        alg_simple_subst(&parsed, params[i], inert);
        alg_delete(inert);
    }
    uf_delete_all(params);
    alg_delete(args);
    // The body was parsed with symbols in place of the arguments, so only now can each operator be
    // checked against its real operands.
    parsed = alg_check_syntax(alg_remove_inert_no_reeval(parsed));
    if (parsed && ((parsed->tag != TAG_LU && alg_type_is_present(parsed, TAG_LU)) ||
                   (parsed->tag != TAG_QR && alg_type_is_present(parsed, TAG_QR)) ||
                   (parsed->tag == TAG_LU && alg_type_is_present(parsed, TAG_QR))))
        parsed = alg_make_error_expression(parsed, 2);
    if (!parsed || parsed->tag == TAG_ERROR) return parsed;
    // A call of the same function that is left after substitution would never end, hence error 75.
    if (uf_calls_itself(parsed, key)) {
        alg_delete(parsed);
        return alg_create_error_node(75);
    }
    if (uf_first_define() == -1 || uf_first_define() == number) {
        // Nodes marked final while they held parameter symbols have to be evaluated again with the
        // arguments in place.
        if (differing || evaluatedEarly) parsed = alg_reset_all_evalated(parsed);
        parsed = alg_evaluate(parsed);
        uf_first_define() = -1;
        return parsed;
    }
    // An inner call gets only a light clean-up: the root if it has one of these four tags, then
    // the operands from the bottom up. It comes back marked final, without the full evaluation of
    // the outermost call.
    switch (parsed->tag) {
    case TAG_UNARY_MINUS:
    case TAG_MINUS:
    case TAG_DIVIDE:
    case TAG_SQRT:
        parsed = alg_evaluate_node(parsed);
        break;
    default:
        break;
    }
    if (parsed && !alg_is_leaf(parsed)) {
        parsed->first = remove_unary_minuses_minus_divide(parsed->first);
        for (alg_link_node* c = parsed->rest; c; c = c->next) c->operand = remove_unary_minuses_minus_divide(c->operand);
    }
    parsed = alg_deep_define_evaluate(parsed);
    return parsed ? uf_final(parsed) : parsed;
}

// A stored program run by the interpreter with the arguments.
alg_expr_node* uf_program(const char* folder, const char* name, alg_expr_node* node, alg_expr_node* args) {
    // folder and name point to the caller's buffers, not into the node, so it can go first.
    alg_delete(node);
    args = alg_evaluate(args);
    if (args && args->tag == TAG_ERROR) return args;
    const uint16_t size = alg_sizeofW(args);
    if (const int refused = alg_sizeof_check(size)) {
        alg_delete(args);
        return alg_create_error_node(refused);
    }
    // The buffer has the largest flat size, not that of the arguments, because the program's
    // result is read back from it.
    const size_t capacity = CAS_FLAT_MAX_SIZE + 4;
    auto* work = static_cast<unsigned char*>(do_malloc(capacity));
    std::memset(work, 0, capacity);
    alg_serialize(&args, work, size);
    alg_delete(args);
    int code;
    {
        UfProtectionSave save;
        if (!g_cas.variables.CAS_Prog) do_error(43);
        // Read once before the run, so the two clearing calls stay paired whatever the program
        // does.
        const bool warnings = alg_is_fincalc_warning_available();
        if (warnings) alg_clear_fincalc_warning(0);
        code = programCallHooks().SentenceUserDefine(folder, name, work);
        if (warnings) alg_clear_fincalc_warning(1);
    }
    // Raised as an error, not returned as a node, and only after the scope has restored the
    // protections.
    if (code) do_error(code);
    alg_expr_node* result = alg_unserialize_bounded(work, capacity);
    do_free(work);
    return result ? uf_final(result) : alg_create_error_node(16);
}

} // namespace

int change_direct_to_string(const alg_expr_node* function, char* key, char* folder, char* name) {
    // Cleared first, so a caller that gets 0 from a null operand still has three valid empty
    // strings.
    key[0] = folder[0] = name[0] = 0;
    if (!function) return 0;
    if (function->tag == TAG_DIRECT) {
        const alg_expr_node* s = function->count ? function->first : nullptr;
        const char* text = s && s->tag == TAG_STRING && alg_string_of(s) ? alg_string_of(s) : "";
        const char* end = text + std::strlen(text);
        // The first backslash splits: main\f gives folder main, name f and key main$f. Plain f, or
        // \f with an empty folder, gives key f.
        const char* slash = static_cast<const char*>(std::memchr(text, '\\', static_cast<size_t>(end - text)));
        if (slash) {
            uf_copy_part(text, slash, folder);
            uf_copy_part(slash + 1, end, name);
        } else {
            uf_copy_part(text, end, name);
        }
        if (folder[0]) {
            std::strcpy(key, folder);
            std::strcat(key, "$");
            std::strcat(key, name);
        } else {
            std::strcpy(key, name);
        }
        // A direct node without a usable string ends up here with an empty name and so returns 0.
        return name[0] != 0;
    }
    if (!alg_protection_key(function, key)) return 0;
    uf_copy_part(key, key + std::strlen(key), name);
    return 1;
}

alg_expr_node* alg_evaluate_userfunc(alg_expr_node* node) {
    CASBreakCheck0();
    // Fewer than two operands means there is no argument list to read.
    if (!node || node->count < 2) return node ? alg_delete_and_error(node, 45) : node;
    const alg_expr_node* function = node->first;
    const bool callable = function && (function->tag == TAG_SYMBOL || function->tag == TAG_DIRECT ||
                                       (function->tag >= TAG_DERIV1_MARK && function->tag <= TAG_DERIV3_MARK));
    char key[CAS_PROTECT_NAME_SIZE], folder[kUfNameBuffer], name[kUfNameBuffer];
    if (!callable || !change_direct_to_string(function, key, folder, name)) return alg_delete_and_error(node, 43);
    // A copy is evaluated so that the node still holds the arguments as written.
    alg_expr_node* args = alg_evaluate(alg_copy(node->rest->operand));
    if (args && args->tag == TAG_ERROR) {
        alg_delete(node);
        return args;
    }
    // With symbols among the arguments of a graph calculation the call works on a copy of the
    // node. If the answer contains a TAG_WITH, it is thrown away and the original call is returned
    // as final.
    if (alg_get_graph_calc_ok() && alg_type_is_present(args, TAG_SYMBOL)) {
        alg_expr_node* answer = alg_evaluate_userfunc_with_dir(folder, name, alg_copy(node), args, key, 1);
        if (answer && alg_type_is_present(answer, TAG_WITH)) {
            alg_delete(answer);
            return uf_final(node);
        }
        alg_delete(node);
        return answer;
    }
    return alg_evaluate_userfunc_with_dir(folder, name, node, args, key, 0);
}

alg_expr_node* alg_evaluate_userfunc_with_dir(const char* folder, const char* name, alg_expr_node* node,
                                              alg_expr_node* args, const char* key, int keep) {
    unsigned char folderBuf[kUfNameBuffer] = {};
    unsigned char nameBuf[kUfNameBuffer] = {};
    uf_copy_part(folder, folder + std::strlen(folder), reinterpret_cast<char*>(folderBuf));
    uf_copy_part(name, name + std::strlen(name), reinterpret_cast<char*>(nameBuf));
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // An undefined function is not an error: the call stays symbolic with its evaluated arguments.
    if (ClibSetFolderNameRead(folderBuf, nameBuf) != 0 ||
        BMCSSearchVariable(folderBuf, nameBuf, &type, &entry, &data, &size) != 0) {
        return uf_final(uf_keep_evaluated_args(node, args));
    }
    const unsigned char* text = nullptr;
    const unsigned char* rest = nullptr;
    int kind = 0;
    if (InterMediate_VarDisp2(data, size, type, &text, &rest, &kind) != 0) {
        alg_delete(args);
        return alg_delete_and_error(node, 68);
    }
    const char* f = reinterpret_cast<const char*>(folderBuf);
    const char* n = reinterpret_cast<const char*>(nameBuf);
    // An empty list lets the code below read args->count, so a function without parameters matches
    // 0 against 0.
    if (!args) args = alg_create_tagged(TAG_LIST, 0);
    switch (kind) {
    case IM_DISP_TYPE3:
    case IM_DISP_GRAPH:
        return uf_user_function(node, args, key, keep, reinterpret_cast<const char*>(text), rest, data + size);
    // A text has no value to give, so error 106 is returned even after it was shown. In horizontal
    // rotation nothing is shown and the code is 148.
    case IM_DISP_PLAIN:
        alg_delete(args);
        alg_delete(node);
        if (IsHorizontalDispRotation()) return alg_create_error_node(148);
        programCallHooks().ProgCom_DispTextOut(f, n);
        return alg_create_error_node(106);
    default:
        return uf_program(f, n, node, args);
    }
}
