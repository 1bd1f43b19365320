/* The grammar of CAS input text: LALR(1), one value stack, no error
   recovery. CasGrammar.cpp and CasGrammar.h are generated from this file by
   regenerate.sh and kept in the tree, so building needs no parser generator. */

%code requires {
#include "cas/kernel/ParserValue.h"
}

%code top {
#include <algorithm>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Lexer.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParseTree.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/ParserTags.h"

// The kernel's hook records the first syntax error; the message is not used.
#define yyerror(message) yyerror()
// Parser stacks start at 150 entries, double when full and live in the CAS
// heap, whose exhaustion is error 4.
#define YYINITDEPTH 150
#define YYMAXDEPTH 1000000
#define YYSTACK_USE_ALLOCA 0
#define YYMALLOC do_malloc
#define YYFREE do_free
#if defined __GNUC__
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
}

%code {
namespace {

CasNodeValue gr_value(alg_expr_node* node, int depth) {
    if (depth > CAS_MAX_TREE_DEPTH) do_error(7);
    return CasNodeValue{node, depth, nullptr};
}

// Nesting of a tree that did not come from the grammar (a stored value,
// already bounded by the flat-tree reader).
int gr_tree_depth(const alg_expr_node* n) {
    if (!n || alg_is_leaf(n)) return 1;
    int d = gr_tree_depth(n->first);
    for (const alg_link_node* c = n->rest; c; c = c->next) d = std::max(d, gr_tree_depth(c->operand));
    return d + 1;
}

CasNodeValue gr_measured(alg_expr_node* node) { return gr_value(node, gr_tree_depth(node)); }

// A node built over two values: grown in place when it is one of them,
// else a new level; extra counts what the constructor may put around an
// operand.
CasNodeValue gr_joined(alg_expr_node* node, const CasNodeValue& a, const CasNodeValue& b, int extra) {
    if (node == a.node) return gr_value(node, std::max(a.depth, b.depth + extra));
    if (node == b.node) return gr_value(node, std::max(b.depth, a.depth + extra));
    return gr_value(node, std::max(a.depth, b.depth) + extra);
}

CasNodeValue gr_unary(uint8_t tag, const CasNodeValue& a) {
    return gr_value(alg_create_unary(tag, a.node), a.depth + 1);
}

CasNodeValue gr_binary(uint8_t tag, const CasNodeValue& a, const CasNodeValue& b) {
    return gr_value(alg_create_binary(tag, a.node, b.node), std::max(a.depth, b.depth) + 1);
}

CasNodeValue gr_derivative(alg_expr_node* (*make)(alg_expr_node*), const CasNodeValue& a) {
    return gr_value(make(a.node), a.depth + 1);
}

CasNodeValue gr_derivative_call(alg_expr_node* (*make)(alg_expr_node*), const CasNodeValue& a,
                                const CasNodeValue& args) {
    alg_expr_node* d = make(a.node);
    return gr_value(alg_userfunction_from_diffexp(d, args.node), std::max(a.depth + 2, args.depth + 1));
}

// One more argument, appended at the list's kept last cell.
CasNodeValue gr_argument(const CasNodeValue& args, const CasNodeValue& a) {
    CasNodeValue r = gr_value(args.node, std::max(args.depth, a.depth + 1));
    r.last = alg_append_after(args.node, args.last, a.node);
    return r;
}

// Calls may put protect and unprotect nodes around their arguments.
constexpr int kGrCallLevels = 3;

CasNodeValue gr_call(alg_expr_node* node, const CasNodeValue* args) {
    return gr_value(node, (args ? args->depth : 1) + kGrCallLevels);
}

// r∠θ typed infix: the same call as ∠(r,θ).
CasNodeValue gr_polar(const CasNodeValue& r, const CasNodeValue& theta) {
    const CasNodeValue args = gr_value(alg_append(alg_create_unary(PT_TAG_ARGS, r.node), theta.node),
                                       std::max(r.depth, theta.depth) + 1);
    return gr_call(alg_function_from_name("\xEE\x0B", args.node), &args);
}

// ∠θ: the one-operand marker, as the call ∠(θ) builds it.
CasNodeValue gr_marker(const CasNodeValue& theta) {
    const CasNodeValue args = gr_value(alg_create_unary(PT_TAG_ARGS, theta.node), theta.depth + 1);
    return gr_call(alg_function_from_name("\xEE\x0B", args.node), &args);
}

// A later statement replaces an earlier one.
void gr_statement(alg_expr_node* node) {
    alg_delete(get_parser_value_raw());
    set_parser_value(node);
}

} // namespace
}

%define api.value.type union
%define api.token.prefix {TOK_}

%token <CasNodeValue> CONSTANT STRING REAL INTEGER
%token <CasNameValue> NAME
%token <unsigned> CODE_NAME
%type <CasNodeValue> expr args
%token AND OR XOR NE LE GE DEGREE RADIAN MARK_E00A PLUSMINUS STORE AUTOCLOSE
%token FACTORIAL PERCENT WITH PRIME ANGLE

%left STORE
%left WITH
%left OR XOR
%left AND
%left '=' '<' '>' NE LE GE
%left '+' '-' PLUSMINUS
%left ANGLE
%left '*' '/'
%precedence PREFIX
%right '^'
%precedence FACTORIAL PERCENT DEGREE RADIAN MARK_E00A
%right PRIME

%destructor { alg_delete($$.node); } <CasNodeValue>

%%

input
    : %empty
    | input expr ';'        { gr_statement($2.node); }
    ;

rp : ')' | AUTOCLOSE ;
rb : ']' | AUTOCLOSE ;
rc : '}' | AUTOCLOSE ;

expr
    : NAME                          { $$ = gr_value(alg_ex_from_name($1.text), 1); }
    | NAME '\\' NAME                { $$ = gr_measured(alg_ex_from_name_with_folder($1.text, $3.text)); }
    | '#' NAME                      { $$ = gr_measured(alg_ex_from_indirect_string(nullptr, $2.text)); }
    | '#' NAME '\\' NAME            { $$ = gr_measured(alg_ex_from_indirect_string($2.text, $4.text)); }
    | CODE_NAME                     { $$ = gr_value(alg_ex_from_internal($1), 1); }
    | CONSTANT                      { $$ = $1; }
    | STRING                        { $$ = $1; }
    | REAL                          { $$ = $1; }
    | INTEGER                       { $$ = $1; }
    | '(' expr rp                   { $$ = $2; }
    | expr '+' expr                 { $$ = gr_joined(alg_concat_tagged($1.node, $3.node, TAG_PLUS), $1, $3, 1); }
    | expr '-' expr                 { $$ = gr_joined(alg_create_minus($1.node, $3.node), $1, $3, 2); }
    | expr PLUSMINUS expr           { $$ = gr_joined(alg_create_plusminus($1.node, $3.node), $1, $3, 1); }
    | expr '*' expr                 { $$ = gr_joined(alg_concat_tagged($1.node, $3.node, TAG_TIMES), $1, $3, 1); }
    | expr '/' expr                 { $$ = gr_joined(alg_create_divide($1.node, $3.node), $1, $3, 2); }
    | expr '^' expr                 { $$ = gr_joined(alg_create_power($1.node, $3.node), $1, $3, 1); }
    | '-' expr %prec PREFIX         { $$ = gr_value(alg_create_unary_minus($2.node), $2.depth + 1); }
    | PLUSMINUS expr %prec PREFIX   { $$ = gr_value(alg_create_unary_plusminus($2.node), $2.depth + 1); }
    | '+' expr %prec PREFIX         { $$ = $2; }
    | expr '=' expr                 { $$ = gr_joined(alg_create_equality($1.node, $3.node), $1, $3, 1); }
    | expr '<' expr                 { $$ = gr_joined(alg_create_inequality($1.node, $3.node, TAG_LESS), $1, $3, 1); }
    | expr '>' expr                 { $$ = gr_joined(alg_create_inequality($1.node, $3.node, TAG_GREATER), $1, $3, 1); }
    | expr NE expr                  { $$ = gr_joined(alg_create_inequality($1.node, $3.node, TAG_NOT_EQUAL), $1, $3, 1); }
    | expr LE expr                  { $$ = gr_joined(alg_create_inequality($1.node, $3.node, TAG_LESS_EQUAL), $1, $3, 1); }
    | expr GE expr                  { $$ = gr_joined(alg_create_inequality($1.node, $3.node, TAG_GREATER_EQUAL), $1, $3, 1); }
    | expr ANGLE expr               { $$ = gr_polar($1, $3); }
    | ANGLE expr %prec PREFIX       { $$ = gr_marker($2); }
    | expr AND expr                 { $$ = gr_binary(TAG_AND, $1, $3); }
    | expr OR expr                  { $$ = gr_binary(TAG_OR, $1, $3); }
    | expr XOR expr                 { $$ = gr_binary(TAG_XOR, $1, $3); }
    | expr WITH expr                { $$ = gr_joined(alg_create_evalat($1.node, $3.node), $1, $3, 3); }
    | expr STORE expr               {
          alg_expr_node* store = alg_create_binary(PT_TAG_STORE, $1.node, $3.node);
          $$ = gr_joined(alg_function_from_tag_and_args_with_default(PT_TAG_STORE, store, 1), $1, $3, kGrCallLevels);
      }
    | expr PRIME                    { $$ = gr_derivative(alg_create_sdiff, $1); }
    | expr PRIME PRIME              { $$ = gr_derivative(alg_create_ddiff, $1); }
    | expr PRIME PRIME PRIME        { $$ = gr_derivative(alg_create_tdiff, $1); }
    | expr PRIME '(' args rp                { $$ = gr_derivative_call(alg_create_sdiff, $1, $4); }
    | expr PRIME PRIME '(' args rp          { $$ = gr_derivative_call(alg_create_ddiff, $1, $5); }
    | expr PRIME PRIME PRIME '(' args rp    { $$ = gr_derivative_call(alg_create_tdiff, $1, $6); }
    | expr FACTORIAL                { $$ = gr_unary(TAG_FACTORIAL, $1); }
    | expr PERCENT                  { $$ = gr_unary(PT_TAG_PERCENT, $1); }
    | expr DEGREE                   { $$ = gr_unary(TAG_DEGREE_MARK, $1); }
    | expr RADIAN                   { $$ = gr_unary(TAG_RADIAN_MARK, $1); }
    | expr MARK_E00A                { $$ = gr_unary(PT_TAG_MARK_E00A, $1); }
    | '{' rc                        { $$ = gr_value(alg_create_tagged(TAG_LIST, 0), 1); }
    | '{' args rc                   { $$ = gr_value(alg_list_from_args($2.node), $2.depth); }
    | '[' args rb                   { $$ = gr_value(alg_mat_from_args($2.node), $2.depth + 1); }
    | NAME '[' args rb              { $$ = gr_value(alg_element_from_name($1.text, $3.node), $3.depth); }
    | NAME '\\' NAME '[' args rb    { $$ = gr_measured(alg_element_from_name_with_folder($1.text, $3.text, $5.node)); }
    | NAME '(' args rp              { $$ = gr_call(alg_function_from_name($1.text, $3.node), &$3); }
    | NAME '(' rp                   { $$ = gr_call(alg_function_from_name($1.text, nullptr), nullptr); }
    | NAME '\\' NAME '(' args rp    { $$ = gr_call(alg_function_from_name_with_folder($1.text, $3.text, $5.node), &$5); }
    | NAME '\\' NAME '(' rp         { $$ = gr_call(alg_function_from_name_with_folder($1.text, $3.text, nullptr), nullptr); }
    | CODE_NAME '(' args rp         { $$ = gr_call(alg_function_from_internal($1, $3.node), &$3); }
    | CODE_NAME '(' rp              { $$ = gr_call(alg_function_from_internal($1, nullptr), nullptr); }
    ;

args
    : expr                          { $$ = gr_unary(PT_TAG_ARGS, $1); }
    | args ',' expr                 { $$ = gr_argument($1, $3); }
    ;

%%
