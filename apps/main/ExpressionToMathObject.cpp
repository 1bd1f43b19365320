/*
 * Turns a CAS expression tree into a one-line math object. expression_to_math_object picks a
 * converter by the node's tag, and the converters call it again for operands, so control runs down
 * the tree while rows of text pieces are joined on the way back up. Sums, products and lists go
 * through MakeBalancedCompound, which joins the pieces by halves. Tags without a case of their own
 * end in em_fallback, as printed text or as a function call. An empty handle means "no row", and
 * no state is kept here between calls.
 */
#include "apps/main/ExpressionToMathObject.h"

#include <cstring>
#include <string>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/commands/PrintedNames.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "core/QDString.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"

namespace {

CLinearMathObject em_text(const char* text) { return CLinearMathObject(new StringMathObject(text)); }

CLinearMathObject em_join(const CLinearMathObject& a, const CLinearMathObject& b) {
    return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(a, b, nullptr);
}

// Operand i (1-based), or null past the last one.
alg_expr_node* em_operand(const alg_expr_node* node, int i) {
    // The null can be passed straight on: expression_to_math_object, em_elements and em_is_number
    // each accept it.
    if (!node || alg_is_leaf(node) || i < 1 || i > node->count) return nullptr;
    return alg_operand(node, i);
}

// The smallest depth whose binary tree has a slot for each operand, found by counting the bits of
// operands - 1. Five operands give 4, binary 100, so depth 3 with 8 slots; four give 3, binary 11,
// so depth 2 with exactly 4.
int em_depth(int operands) {
    if (operands < 2) return 0;
    int depth = 0;
    for (int v = operands - 1; v; v >>= 1) ++depth;
    return depth;
}

// The elements of a list joined with "," (the empty handle for none).
CLinearMathObject em_elements(const alg_expr_node* list, int from, int skipped) {
    CLinearMathObject row;
    if (!list || list->tag != TAG_LIST) return row;
    // from and skipped are 1-based positions, and skipped 0 leaves nothing out. For the list a,b,c
    // with from 1 and skipped 2 the row is "a,c".
    for (int i = from; i <= list->count; ++i) {
        if (i == skipped) continue;
        CLinearMathObject element = expression_to_math_object(alg_operand(list, i));
        // The comma depends on whether a row has begun, not on i, so leaving out the first element
        // puts no comma in front.
        row = row.IsValidObject() ? em_join(em_join(row, em_text(",")), element) : element;
    }
    return row;
}

// name then the arguments in parentheses. Parenthesised rows are 2D kinds
// still to come; until then the parentheses are text.
CLinearMathObject em_call(const char* name, const CLinearMathObject& arguments) {
    CLinearMathObject call = em_join(em_text(name), em_text("("));
    if (arguments.IsValidObject()) call = em_join(call, arguments);
    return em_join(call, em_text(")"));
}

CLinearMathObject em_parenthesised(const CLinearMathObject& inner) {
    return em_join(em_join(em_text("("), inner), em_text(")"));
}

const char* em_relation_sign(uint8_t tag, bool padded) {
    switch (tag) {
    case TAG_EQUAL: return padded ? " = " : "=";
    case TAG_LESS: return padded ? " < " : "<";
    case TAG_GREATER: return padded ? " > " : ">";
    case TAG_LESS_EQUAL: return padded ? " \xEE\x12 " : "\xEE\x12";
    case TAG_GREATER_EQUAL: return padded ? " \xEE\x13 " : "\xEE\x13";
    // Reached for TAG_NOT_EQUAL. A relation tag added to the caller's cases without one here would
    // also show as not equal.
    default: return padded ? " \xEE\x11 " : "\xEE\x11";
    }
}

bool em_is_number(const alg_expr_node* n) { return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL); }

// The kinds shown in two dimensions (fractions, powers, roots, templates,
// matrices) print as their text until those math objects exist; every other
// kind shows as a function call.
CLinearMathObject em_fallback(alg_expr_node* node) {
    switch (node->tag) {
    case TAG_RATIONAL:
    case TAG_DIVIDE:
    case TAG_POWER:
    case TAG_ABS:
    case TAG_LOG:
    case TAG_DIFF:
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
    case TAG_SOLVE:
    case TAG_ROOT:
    case TAG_MATRIX:
    case TAG_SQRT:
    case TAG_DMS:
    case TAG_PIECEWISE:
    case TAG_LAPLACE:
    case TAG_INVLAPLACE:
    case TAG_HEAVISIDE:
    case TAG_DELTA:
    case TAG_FOURIER:
    case TAG_INVFOURIER:
    case TAG_GAMMA:
        return generic_to_math_object(node);
    case TAG_PARENTHESES:
        // Only the brackets are text here; what they hold is converted like any other operand. A
        // leaf has nothing to go into and is printed whole.
        return alg_is_leaf(node) ? generic_to_math_object(node) : em_parenthesised(expression_to_math_object(node->first));
    default:
        // A tag with no case in either switch lands here and shows as its name with its operands
        // in parentheses.
        return function_to_math_object(node);
    }
}

} // namespace

CLinearMathObject string_to_math_object(const char* text) { return em_text(text); }

CLinearMathObject generic_to_math_object(alg_expr_node* node) {
    const int length = alg_ex_string_length(node);
    // alg_ex_as_string is told no buffer size, so the length measured just before, plus one byte
    // for the terminator, is the only bound. Nothing may change the node between the two calls.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    alg_ex_as_string(node, buffer.data());
    return em_text(buffer.data());
}

CLinearMathObject function_to_math_object(alg_expr_node* node) {
    char name[64];
    alg_ex_node_name(node, name);
    if (alg_is_leaf(node)) return em_text((std::string(name) + "()").c_str());
    CLinearMathObject row;
    for (int i = 1; i <= node->count; ++i) {
        CLinearMathObject operand = expression_to_math_object(alg_operand(node, i));
        row = row.IsValidObject() ? em_join(em_join(row, em_text(",")), operand) : operand;
    }
    return em_join(em_text(name), em_parenthesised(row));
}

// Reads node->count without a leaf test, so expression_to_math_object checks for operands before
// it comes here.
CLinearMathObject infix_to_math_object(alg_expr_node* node, const char* text) {
    CLinearMathObject row = expression_to_math_object(em_operand(node, 1));
    for (int i = 2; i <= node->count; ++i)
        row = em_join(em_join(row, em_text(text)), expression_to_math_object(alg_operand(node, i)));
    return row;
}

CLinearMathObject postfix_to_math_object(alg_expr_node* node, const char* text) {
    return em_join(expression_to_math_object(em_operand(node, 1)), em_text(text));
}

// Walks the operands in order through a shared cursor: current is the operand to convert and next
// the link after it, both held by reference so that each call at depth 0 takes one operand and
// moves on. For a+b+c the depth is 2: the left half makes "a+" and "b+", the right half "c" and
// then an empty slot. The recursion is thus only about log2 of the operand count deep.
CLinearMathObject MakeBalancedCompound(alg_expr_node*& current, unsigned char tag, alg_link_node*& next, int depth) {
    if (depth > 0) {
        // Both halves move the same cursor, so they must stay separate statements: as two
        // arguments of one call their order would be open and operands could change places.
        CLinearMathObject left = MakeBalancedCompound(current, tag, next, depth - 1);
        CLinearMathObject right = MakeBalancedCompound(current, tag, next, depth - 1);
        // Slots past the last operand come back as the empty handle and are dropped here instead
        // of being joined.
        if (!left.IsValidObject()) return right;
        if (!right.IsValidObject()) return left;
        return em_join(left, right);
    }
    if (!current) return CLinearMathObject();
    CLinearMathObject converted = expression_to_math_object(current);
    if (!next) {
        // Marks the operands as used up, so the slots still to come return at the null test above.
        // The last operand gets no separator.
        current = nullptr;
        return converted;
    }
    // The cursor moves on before the separator is chosen, because the sign depends on the operand
    // that follows, not on the one just converted.
    current = next->operand;
    next = next->next;
    // Stays a comma for tags without a case below, which is how a TAG_LIST gets its commas.
    const char* separator = ",";
    const bool minus = current->tag == TAG_UNARY_MINUS && current->count >= 1;
    switch (tag) {
    case TAG_TIMES: separator = "\xEE\x92"; break;
    case TAG_PLUS: separator = minus ? "-" : "+"; break;
    case TAG_MINUS: separator = minus ? "+" : "-"; break;
    case TAG_PLUS_MINUS: separator = "\xEE\x14"; break;
    default: break;
    }
    // The separator has taken over the minus sign, so the cursor goes inside the unary minus to
    // avoid writing it twice: a+(-b) becomes "a-b", and under TAG_MINUS a-(-b) becomes "a+b". The
    // first operand does not pass here and keeps its own sign.
    if (minus && (tag == TAG_PLUS || tag == TAG_MINUS)) current = current->first;
    return em_join(converted, em_text(separator));
}

CLinearMathObject MakeBalancedCompound(alg_expr_node* node) {
    // first and rest are read only once the node is known to have operands.
    if (alg_is_leaf(node)) return CLinearMathObject();
    alg_expr_node* current = node->first;
    alg_link_node* next = node->rest;
    return MakeBalancedCompound(current, node->tag, next, em_depth(node->count));
}

CLinearMathObject plus_to_math_object(alg_expr_node* node) { return MakeBalancedCompound(node); }
CLinearMathObject times_to_math_object(alg_expr_node* node) { return MakeBalancedCompound(node); }

CLinearMathObject composite_to_math_object(alg_expr_node* node) {
    if (alg_is_leaf(node)) return em_text("");
    return MakeBalancedCompound(node);
}

// The factors follow one another with no sign between them, where times_to_math_object writes one.
CLinearMathObject inert_times_to_math_object(alg_expr_node* node) {
    CLinearMathObject row = expression_to_math_object(em_operand(node, 1));
    for (int i = 2; i <= node->count; ++i) row = em_join(row, expression_to_math_object(alg_operand(node, i)));
    return row;
}

CLinearMathObject list_to_math_object(alg_expr_node* node) {
    return em_join(em_join(em_text("{"), composite_to_math_object(node)), em_text("}"));
}

// Operand 1 is the function and operand 2 its arguments as one node. Going through
// composite_to_math_object instead of list_to_math_object keeps the braces out: f with the list
// x,y shows as f(x,y).
CLinearMathObject userfunc_to_math_object(alg_expr_node* node) {
    alg_expr_node* arguments = em_operand(node, 2);
    CLinearMathObject inside = arguments ? composite_to_math_object(arguments) : em_text("");
    return em_join(expression_to_math_object(em_operand(node, 1)), em_parenthesised(inside));
}

CLinearMathObject dsolve_to_math_object(alg_expr_node* node, int primes) {
    CLinearMathObject row = expression_to_math_object(em_operand(node, 1));
    for (int i = 0; i < primes; ++i) row = em_join(row, em_text("'"));
    return row;
}

CLinearMathObject ifunc_function_to_math_object(alg_expr_node* node, const char* name) {
    return em_call(name, em_elements(em_operand(node, 2), 1, 0));
}

CLinearMathObject distribution_function_to_math_object(alg_expr_node* node, const char* name) {
    return em_call(name, em_elements(em_operand(node, 3), 1, 0));
}

// Operand 3 is the argument list and operand 4 the cash flows. cashIRR takes the flows alone, and
// the other three cash names take list element 1 and then the flows. Any other name takes the list
// from the position alg_financial_arguments gives, without the position it marks as skipped.
CLinearMathObject finansial_function_to_math_object(alg_expr_node* node, const char* name) {
    const alg_expr_node* list = em_operand(node, 3);
    alg_expr_node* flows = em_operand(node, 4);
    const bool cash = !std::strcmp(name, "cashNPV") || !std::strcmp(name, "cashPBP") || !std::strcmp(name, "cashNFV");
    if (!std::strcmp(name, "cashIRR")) return em_call(name, flows ? expression_to_math_object(flows) : CLinearMathObject());
    if (cash) {
        CLinearMathObject first = list && list->tag == TAG_LIST && list->count >= 1
                                      ? expression_to_math_object(alg_operand(list, 1))
                                      : CLinearMathObject();
        // Either part may be absent, so the comma is written only when both are there.
        if (flows) first = first.IsValidObject() ? em_join(em_join(first, em_text(",")), expression_to_math_object(flows))
                                                 : expression_to_math_object(flows);
        return em_call(name, first);
    }
    FinCalcName n{FINCALC_FINANCIAL, name, 0, 0};
    const FinancialArguments a = alg_financial_arguments(n);
    return em_call(name, em_elements(list, a.first, a.skipped));
}

// Recognises the quotient 1/0 stored as a TAG_RATIONAL. The count test has to come first, since
// rest is followed without a null test.
int is_undef_for_piecewise(alg_expr_node* node) {
    if (!node || node->tag != TAG_RATIONAL || node->count != 2) return 0;
    return alg_is_numeric_one(node->first) && alg_is_numeric_zero(node->rest->operand) ? 1 : 0;
}

CLinearMathObject expression_to_math_object(alg_expr_node* node) {
    if (!node) return CLinearMathObject();
    // Called at each level, because the recursion goes as deep as the expression is nested.
    alg_check_stack();
    // 0 for a leaf, so the cases below can test count alone before they touch first or an operand.
    const int count = alg_is_leaf(node) ? 0 : node->count;
    switch (node->tag) {
    case TAG_COMPLEX: return em_text("\xEE\x01");
    case TAG_PI: return em_text("\xEE\x04");
    case TAG_E: return em_text("\xEE\x02");
    case TAG_INFINITY: return em_text("\xEE\x05");
    case TAG_LIST: return list_to_math_object(node);
    case TAG_TIMES:
    case TAG_PLUS:
    case TAG_MINUS:
        return MakeBalancedCompound(node);
    case TAG_FACTORIAL: return count ? postfix_to_math_object(node, "!") : function_to_math_object(node);
    case TAG_PERCENT: return count ? postfix_to_math_object(node, "%") : function_to_math_object(node);
    case TAG_DEGREE_MARK: return count ? postfix_to_math_object(node, "\xEE\x06") : function_to_math_object(node);
    case TAG_RADIAN_MARK: return count ? postfix_to_math_object(node, "\xEE\x07") : function_to_math_object(node);
    case TAG_EQUAL:
    case TAG_LESS:
    case TAG_GREATER:
    case TAG_LESS_EQUAL:
    case TAG_GREATER_EQUAL:
    case TAG_NOT_EQUAL:
        if (!count) return generic_to_math_object(node);
        // The sign gets a space on each side only while alg_is_verify_flag gives 3.
        return infix_to_math_object(node, em_relation_sign(node->tag, alg_is_verify_flag() == 3));
    case TAG_AND: return count ? infix_to_math_object(node, " and ") : generic_to_math_object(node);
    case TAG_OR: return count ? infix_to_math_object(node, " or ") : generic_to_math_object(node);
    case TAG_XOR: return count ? infix_to_math_object(node, " xor ") : generic_to_math_object(node);
    case TAG_WITH: return count ? infix_to_math_object(node, "|") : generic_to_math_object(node);
    case TAG_FIXED_PRODUCT: return count ? inert_times_to_math_object(node) : generic_to_math_object(node);
    case TAG_DERIV1_MARK:
    case TAG_DERIV2_MARK:
    case TAG_DERIV3_MARK:
        // The number of primes is the tag's distance from TAG_DERIV1_MARK plus one, so the three
        // tags must keep consecutive values. TAG_DERIV2_MARK gives 2, and y shows as y''.
        return count ? dsolve_to_math_object(node, node->tag - TAG_DERIV1_MARK + 1) : generic_to_math_object(node);
    case TAG_PROTECT:
    case TAG_UNPROTECT:
        // The wrapper itself is not shown, only its operand.
        return count ? generic_to_math_object(node->first) : generic_to_math_object(node);
    case TAG_UNARY_MINUS: return count ? em_join(em_text("-"), expression_to_math_object(node->first)) : em_text("-");
    case TAG_FALSE: return em_text("FALSE");
    case TAG_TRUE: return em_text("TRUE");
    case TAG_DONE: return em_text("done");
    case TAG_PLUS_MINUS:
        // With one operand the character is a leading sign; with more, MakeBalancedCompound writes
        // the same character between them.
        if (count == 1) return em_join(em_text("\xEE\x14"), expression_to_math_object(node->first));
        return MakeBalancedCompound(node);
    case TAG_USERFUNC: return userfunc_to_math_object(node);
    case TAG_IFUNC: {
        int selector = -1;
        const alg_expr_node* first = em_operand(node, 1);
        // Without a number in operand 1 the selector stays -1 and the node shows as a general
        // function call. alg_ifunc_name is asked only for 0 to 7 and with a second operand
        // present.
        if (em_is_number(first)) selector = alg_number(first);
        if (selector >= 0 && selector <= 7 && count >= 2) return ifunc_function_to_math_object(node, alg_ifunc_name(node));
        return function_to_math_object(node);
    }
    case TAG_FINCALC: {
        // alg_fincalc_name is asked only when both selecting operands are numbers. The substitute
        // has a null name, but its kind FINCALC_GENERAL matches neither test below, so that null
        // never reaches the string comparisons.
        const FinCalcName name = em_is_number(em_operand(node, 1)) && em_is_number(em_operand(node, 2))
                                     ? alg_fincalc_name(node)
                                     : FinCalcName{FINCALC_GENERAL, nullptr, 0, 0};
        if (name.kind == FINCALC_DISTRIBUTION) return distribution_function_to_math_object(node, name.name);
        if (name.kind == FINCALC_FINANCIAL) return finansial_function_to_math_object(node, name.name);
        return function_to_math_object(node);
    }
    case TAG_INTEGER:
    case TAG_SYMBOL:
    case TAG_STRING:
    case TAG_REAL:
    case TAG_ANS:
    case TAG_DIRECT:
    case TAG_IDENTITY:
    case TAG_NO_SOLUTION:
    case TAG_UNDEFINED:
    case 86:
    case TAG_ERROR:
    case TAG_ELEMENT:
    case TAG_STORE:
        return generic_to_math_object(node);
    default:
        break;
    }
    return em_fallback(node);
}
