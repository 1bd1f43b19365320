#include "cas/kernel/Parser.h"

#include "cas/commands/AsymCheck.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Lexer.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParserTags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

constexpr int ps_code_forbidden = 35;

bool ps_is_transform(const alg_expr_node* n) {
    return n && (n->tag == TAG_COMP_TO_POL || n->tag == PT_TAG_COMP_TO_TRIG);
}

// The scanner's buffers go back to the heap on every way out of a parse.
struct ParseBuffers {
    ParseBuffers() { alg_lexer_begin(); }
    ~ParseBuffers() { alg_lexer_end(); }
    ParseBuffers(const ParseBuffers&) = delete;
    ParseBuffers& operator=(const ParseBuffers&) = delete;
};

void ps_out(int* position, int16_t* code, int p, int c) {
    if (position) *position = p;
    if (code) *code = static_cast<int16_t>(c);
}

void ps_after_matrix(alg_expr_node** slot);

void ps_after_operands(alg_expr_node* n) {
    if (!n || alg_is_leaf(n)) return;
    ps_after_matrix(&n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) ps_after_matrix(&c->operand);
}

void ps_after_matrix(alg_expr_node** slot) {
    alg_expr_node* n = *slot;
    if (!n || alg_is_leaf(n)) return;
    if (n->tag != TAG_MATRIX) {
        ps_after_operands(n);
        return;
    }
    if (n->first && n->first->tag == TAG_MATRIX) {
        // A matrix of rows: only the elements are looked into.
        ps_after_operands(n->first);
        for (alg_link_node* c = n->rest; c; c = c->next) ps_after_operands(c->operand);
        return;
    }
    ps_after_operands(n);
    *slot = alg_create_unary(TAG_MATRIX, n);
}

// The parse proper, without the matrix step of after_parser; null on a
// rejected text (the error position and code are set either way).
alg_expr_node* ps_parse_raw(char* text, int* error_position, int16_t* error_code) {
    if (text) {
        str_subst_for_escape(text);
        str_subst_for_special_sign_char(text);
    }
    CasErrorState& e = g_cas.errors;
    e.parcount = 0;
    e.errorPos = 0;
    e.charPos = 0;
    e.parseErrorno = 0;
    g_cas.parse.result = nullptr;
    parser_set_text(text ? text : "");
    int rejected;
    {
        const ParseBuffers buffers;
        rejected = yyparse();
    }
    if (rejected || e.parseErrorno) {
        alg_delete(g_cas.parse.result);
        g_cas.parse.result = nullptr;
        ps_out(error_position, error_code, e.errorPos, 2);
        return nullptr;
    }
    ps_out(error_position, error_code, 0, 0);
    return g_cas.parse.result;
}

void ps_escape(alg_expr_node* n) {
    if (!n) return;
    if (n->tag == TAG_STRING) {
        bool second = false;
        for (char* p = alg_string_of(n); p && *p; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (second) second = false;
            else if (c >= 0xE0) second = true;
            else if (c == 0x05) *p = '"';
        }
        return;
    }
    if (alg_is_leaf(n)) return;
    ps_escape(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) ps_escape(c->operand);
}

// Steps shared by the evaluation and the assistant parse. tagsOut, when
// given, receives the tags of the tree returned.
alg_expr_node* ps_checked_parse(char* text, int* position, int16_t* code, int lite, bool removeTransforms,
                                alg_tag_set* tagsOut = nullptr) {
    set_lite_parse_flag(lite);
    alg_expr_node* t = ps_parse_raw(text, position, code);
    if (!t) return nullptr;
    // One walk tells which of the steps below can find or change anything:
    // each still walks the tree where its tags occur, and none of them puts
    // in a tag that a later one looks for. The matrix step of every parse
    // comes after it: it only wraps matrices in matrices, which leaves the
    // tags as they are, and a tree without one needs no walk of its own.
    alg_tag_set tags;
    alg_gather_tags(t, tags);
    if (tags.has(TAG_MATRIX)) t = get_parser_value();
    const bool errors = tags.has(TAG_ERROR);
    const bool commands = tags.has(PT_TAG_MOVE) || tags.has(PT_TAG_CURSOR) || tags.has(PT_TAG_SELECT);
    // The check reads the tree as error propagation leaves it. Propagation
    // changes a tree only when an operand of its root is an error, so only
    // then is a copy made to propagate on: for every other line the copy
    // cost more than the check itself.
    bool forbidden = false;
    if (errors && t->tag != TAG_ERROR && !alg_is_leaf(t) &&
        alg_any_operand(t, [](const alg_expr_node* op) { return op && op->tag == TAG_ERROR; })) {
        alg_expr_node* merged = alg_copy(t);
        alg_propagate_error_expression(&merged);
        forbidden = alg_contains_error_number(merged, 291) ||
                    alg_type_is_present3(merged, PT_TAG_MOVE, PT_TAG_CURSOR, PT_TAG_SELECT);
        alg_delete(merged);
    } else if (errors || commands) {
        forbidden = alg_contains_error_number(t, 291) ||
                    alg_type_is_present3(t, PT_TAG_MOVE, PT_TAG_CURSOR, PT_TAG_SELECT);
    }
    if (forbidden) {
        alg_delete(t);
        set_parser_value(nullptr);
        ps_out(position, code, 0, ps_code_forbidden);
        return nullptr;
    }
    // A step below that may change the tree leaves its tags to be gathered
    // again.
    bool changed = false;
    if (removeTransforms && (tags.has(TAG_COMP_TO_POL) || tags.has(PT_TAG_COMP_TO_TRIG))) {
        alg_remove_transs(&t);
        changed = true;
    }
    if (tags.has(TAG_POLAR_ANGLE)) {
        t = alg_asym_check(t);
        changed = true;
    }
    if (tags.has(TAG_STRING)) {
        alg_escape_string(&t);
        changed = true;
    }
    if (alg_get_result_mode() == 2) {
        set_complex_result_ok(1);
    } else {
        if (tags.has(TAG_COMPLEX) && alg_type_is_present(t, TAG_COMPLEX)) {
            t = alg_make_error_expression(t, 17);
            changed = true;
        }
        set_complex_result_ok(0);
        alg_set_variablereal(1);
    }
    set_parser_value(t);
    if (tagsOut) {
        if (changed) {
            *tagsOut = alg_tag_set{};
            alg_gather_tags(t, *tagsOut);
        } else {
            *tagsOut = tags;
        }
    }
    return t;
}

} // namespace

void set_parser_value(alg_expr_node* node) { g_cas.parse.result = node; }

alg_expr_node* get_parser_value_raw() { return g_cas.parse.result; }

alg_expr_node* get_parser_value() {
    g_cas.parse.result = after_parser(g_cas.parse.result);
    return g_cas.parse.result;
}

alg_expr_node* after_parser(alg_expr_node* node) {
    ps_after_matrix(&node);
    return node;
}

alg_expr_node* alg_parse(char* text, int* error_position, int16_t* error_code) {
    return ps_parse_raw(text, error_position, error_code) ? get_parser_value() : nullptr;
}

alg_expr_node* alg_evaluate_parse(char* text, int* error_position, int16_t* error_code) {
    return ps_checked_parse(text, error_position, error_code, 0, true);
}

alg_expr_node* alg_evaluate_parse(char* text, int* error_position, int16_t* error_code, alg_tag_set* tags) {
    return ps_checked_parse(text, error_position, error_code, 0, true, tags);
}

alg_expr_node* alg_assistant_parse(char* text, int* error_position, int16_t* error_code) {
    return ps_checked_parse(text, error_position, error_code, 1, false);
}

alg_expr_node* alg_mode_aware_parse(char* text, int* error_position, int16_t* error_code) {
    int16_t code = 0;
    alg_expr_node* t = alg_get_evaluate_mode() == 1 ? alg_assistant_parse(text, error_position, &code)
                                                    : alg_evaluate_parse(text, error_position, &code);
    if (error_code) *error_code = code;
    if (code) {
        alg_delete(t);
        return alg_create_error_node(2);
    }
    return t;
}

alg_expr_node* alg_tutor_parse(char* text, int* error_position, int16_t* error_code) {
    int16_t code = 0;
    alg_expr_node* t = alg_assistant_parse(text, error_position, &code);
    if (error_code) *error_code = code;
    if (code) do_error(code);
    if (alg_is_explicitly_complex(t)) t = alg_make_error_expression(t, 17);
    return t;
}

void alg_remove_transs2(alg_expr_node** ref) {
    alg_expr_node* n = *ref;
    while (ps_is_transform(n) && n->count >= 1) {
        alg_expr_node* inner = n->first;
        alg_delete_rest(n->rest);
        n->rest = nullptr;
        n->first = nullptr;
        n->count = 0;
        alg_free_node_shell(n);
        n = inner;
    }
    *ref = n;
    if (!n || alg_is_leaf(n)) return;
    alg_remove_transs2(&n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) alg_remove_transs2(&c->operand);
}

void alg_remove_transs(alg_expr_node** ref) {
    alg_expr_node* n = ref ? *ref : nullptr;
    if (!n || alg_is_leaf(n)) return;
    alg_remove_transs2(&n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) alg_remove_transs2(&c->operand);
}

void alg_escape_string(alg_expr_node** ref) {
    if (ref) ps_escape(*ref);
}
