/*
 * Turns an algebra expression tree into the math objects that draw it in two dimensions.
 * expression_to_math_object picks a converter by the node's tag, and most converters call back
 * into it for their operands, so the recursion follows the tree downwards. A node whose operands
 * do not fit the drawn form becomes either one flat printed text (generic_to_math_object) or a
 * call with a name and parentheses (function_to_math_object). Pieces are set side by side with
 * em_join, and an empty handle stands for nothing to show, which the row builders test before they
 * join.
 */
#include "apps/shared/ExpressionToMathObject.h"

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
#include "cas/kernel/NumberTower.h"
#include "core/QDString.h"
#include "mathedit/DMSMathObject.h"
#include "mathedit/DeltaDerivMathObject.h"
#include "mathedit/DerivativeMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/FourierMathObject.h"
#include "mathedit/HeavisideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/LimitMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/NthDerivativeMathObject.h"
#include "mathedit/OBCDMathObject.h"
#include "mathedit/PieceWiseMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "system/FourierSetupFlag.h"

namespace {

CLinearMathObject em_text(const char* text) { return CLinearMathObject(new StringMathObject(text)); }

CLinearMathObject em_join(const CLinearMathObject& a, const CLinearMathObject& b) {
    return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(a, b, nullptr);
}

const char kImaginaryUnit[] = "\xEE\x01";

// Operand i (1-based), or null past the last one.
alg_expr_node* em_operand(const alg_expr_node* node, int i) {
    // A null node or a leaf also gives null, so callers may pass the result of an earlier lookup
    // without testing it.
    if (!node || alg_is_leaf(node) || i < 1 || i > node->count) return nullptr;
    return alg_operand(node, i);
}

// Smallest depth whose binary tree has room for all operands, that is 2^depth >= operands. For 5
// operands v runs 4, 2, 1 and the depth is 3 (8 places); for 4 it runs 3, 1 and the depth is 2, an
// exact fit.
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
    for (int i = from; i <= list->count; ++i) {
        // skipped is a 1-based position like i, so 0 leaves nothing out. The comma below depends
        // on the row already holding something, so leaving out the first element does not produce
        // a leading comma.
        if (i == skipped) continue;
        CLinearMathObject element = expression_to_math_object(alg_operand(list, i));
        row = row.IsValidObject() ? em_join(em_join(row, em_text(",")), element) : element;
    }
    return row;
}

// An empty handle is replaced by an empty text, so the parentheses have a content object even when
// a call has no arguments.
CLinearMathObject em_parenthesised(const CLinearMathObject& inner) {
    return CLinearMathObject(new ParenthesesMathObject(inner.IsValidObject() ? inner : em_text("")));
}

// name then the arguments in parentheses.
CLinearMathObject em_call(const char* name, const CLinearMathObject& arguments) {
    return em_join(em_text(name), em_parenthesised(arguments));
}

// Operand i converted, or an empty text where the node has none.
CLinearMathObject em_slot(alg_expr_node* node, int i) {
    alg_expr_node* operand = em_operand(node, i);
    return operand ? expression_to_math_object(operand) : em_text("");
}

// -1, 0 or 1: the sign of a number as written (a minus before it counts).
int em_sign(const alg_expr_node* n) {
    if (!n) return 0;
    // Each written minus flips the result, so -(-1) gives 1. Symbols, sums and rationals give 0,
    // which limit_to_math_object takes as no side given.
    if (n->tag == TAG_UNARY_MINUS && !alg_is_leaf(n)) return -em_sign(n->first);
    if (n->tag == TAG_INTEGER || n->tag == TAG_REAL) return alg_numeric_sign(n);
    return 0;
}

const char* em_relation_sign(uint8_t tag, bool padded) {
    switch (tag) {
    case TAG_EQUAL: return padded ? " = " : "=";
    case TAG_LESS: return padded ? " < " : "<";
    case TAG_GREATER: return padded ? " > " : ">";
    case TAG_LESS_EQUAL: return padded ? " \xEE\x12 " : "\xEE\x12";
    case TAG_GREATER_EQUAL: return padded ? " \xEE\x13 " : "\xEE\x13";
    // TAG_NOT_EQUAL ends up here, being the one other tag the dispatcher sends. A new relation
    // needs its own case, or it would be drawn with this sign.
    default: return padded ? " \xEE\x11 " : "\xEE\x11";
    }
}

// Rationals and complex numbers do not count. Callers use this as a guard before they read a node
// as a plain number.
bool em_is_number(const alg_expr_node* n) { return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL); }

// Kinds not shown in two dimensions show as a function call; written
// parentheses around nothing as their text.
CLinearMathObject em_fallback(alg_expr_node* node) {
    // The function form would print the node's name in front of the empty brackets.
    if (node->tag == TAG_PARENTHESES && alg_is_leaf(node)) return generic_to_math_object(node);
    return function_to_math_object(node);
}

} // namespace

CLinearMathObject string_to_math_object(const char* text) { return em_text(text); }

CLinearMathObject generic_to_math_object(alg_expr_node* node) {
    // The length is asked for first and one byte is added for the terminating zero, so the text is
    // not limited to a fixed size. The result is a single text object: a fraction inside the node
    // is printed flat, not drawn.
    const int length = alg_ex_string_length(node);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    alg_ex_as_string(node, buffer.data());
    return em_text(buffer.data());
}

CLinearMathObject function_to_math_object(alg_expr_node* node) {
    char name[64];
    alg_ex_node_name(node, name);
    // With operands a and b the result is name(a,b). The operands go through the full conversion,
    // so a fraction inside an undrawn function is still drawn as a fraction.
    if (alg_is_leaf(node)) return em_text((std::string(name) + "()").c_str());
    CLinearMathObject row;
    for (int i = 1; i <= node->count; ++i) {
        CLinearMathObject operand = expression_to_math_object(alg_operand(node, i));
        row = row.IsValidObject() ? em_join(em_join(row, em_text(",")), operand) : operand;
    }
    return em_join(em_text(name), em_parenthesised(row));
}

// Needs a node with at least one operand, which the dispatcher checks through count. The sign goes
// between neighbours, so three operands of TAG_AND show as a and b and c, and a single operand
// shows alone. No parentheses are added here.
CLinearMathObject infix_to_math_object(alg_expr_node* node, const char* text) {
    CLinearMathObject row = expression_to_math_object(em_operand(node, 1));
    for (int i = 2; i <= node->count; ++i)
        row = em_join(em_join(row, em_text(text)), expression_to_math_object(alg_operand(node, i)));
    return row;
}

namespace {

// A complex number as its value, as the result printer writes it: the
// unit alone as i, a real one as its real part, any other in parentheses
// (re+im·i), so that it stays one factor inside a product or a power.
CLinearMathObject complex_to_math_object(alg_expr_node* node) {
    if (alg_is_leaf(node) || node->count != 2) return em_text(kImaginaryUnit);
    alg_expr_node* re = node->first;
    alg_expr_node* im = node->rest->operand;
    // The kind is tested first, so a symbolic part is not handed to the numeric zero test and
    // counts as not zero.
    auto isZero = [](const alg_expr_node* n) { return em_is_number(n) && alg_is_numeric_zero(n); };
    if (isZero(im)) return expression_to_math_object(re);
    const bool reZero = isZero(re);
    const bool imOne = im->tag == TAG_INTEGER && alg_is_numeric_one(im);
    if (reZero && imOne) return em_text(kImaginaryUnit);
    CLinearMathObject row;
    if (!reZero) row = expression_to_math_object(re);
    // A negative imaginary part is shown as a minus and its magnitude. For 3 and -2 the row is 3,
    // the magnitude 2, and the result (3-2·i); for 3 and -1 the factor 1 is dropped and it is
    // (3-i).
    const bool negative = alg_is_number_tag(im) && im->tag != TAG_COMPLEX && alg_numeric_sign(im) < 0;
    int sign = 0;
    // The magnitude is made from a copy, so the tree keeps its signed number. shown points at it,
    // so it may be deleted only after the conversion below.
    alg_expr_node* magnitude = negative ? alg_numeric_abs_signum(alg_copy(im), &sign) : nullptr;
    const alg_expr_node* shown = magnitude ? magnitude : im;
    CLinearMathObject part;
    if (!(shown->tag == TAG_INTEGER && alg_is_numeric_one(shown)))
        part = em_join(expression_to_math_object(const_cast<alg_expr_node*>(shown)), em_text("\xEE\x92"));
    alg_delete(magnitude);
    part = part.IsValidObject() ? em_join(part, em_text(kImaginaryUnit)) : em_text(kImaginaryUnit);
    // The plus is written only after a real part: 0 and 2 give (2·i), without a leading sign.
    if (negative) part = em_join(em_text("-"), part);
    else if (row.IsValidObject()) part = em_join(em_text("+"), part);
    return em_parenthesised(row.IsValidObject() ? em_join(row, part) : part);
}

} // namespace

CLinearMathObject postfix_to_math_object(alg_expr_node* node, const char* text) {
    return em_join(expression_to_math_object(em_operand(node, 1)), em_text(text));
}

// r∠θ drawn infix as it is typed; a bare sum on either side keeps its
// parentheses, since ∠ binds tighter than + and -.
CLinearMathObject polar_to_math_object(alg_expr_node* node) {
    // Both operands are read without a test, so the node must have two; the dispatcher calls this
    // only for a count of 2. A ∠ pair nested on either side is bracketed like a sum, while a
    // one-operand marker is not.
    auto side = [](alg_expr_node* n) {
        CLinearMathObject o = expression_to_math_object(n);
        const bool loose = n->tag == TAG_PLUS || n->tag == TAG_MINUS || n->tag == TAG_POLAR_ANGLE;
        return loose && !alg_is_leaf(n) && n->count >= 2 ? em_parenthesised(o) : o;
    };
    return em_join(em_join(side(node->first), em_text("\xEE\x0B")), side(node->rest->operand));
}

// Joins the operands as a balanced tree instead of a chain, so the compound's nesting grows with
// the logarithm of their number. current and next form a cursor shared by all levels of the
// recursion; each place at depth 0 takes one operand from it. With 5 operands and depth 3, the
// left half takes a to d, the right half takes e, and the three places left over return empty
// handles, which are dropped.
CLinearMathObject MakeBalancedCompound(alg_expr_node*& current, unsigned char tag, alg_link_node*& next, int depth) {
    if (depth > 0) {
        // Left has to be finished before right starts, because both move the same cursor. As two
        // arguments of one call their order would not be fixed, and the operands could come out
        // swapped.
        CLinearMathObject left = MakeBalancedCompound(current, tag, next, depth - 1);
        CLinearMathObject right = MakeBalancedCompound(current, tag, next, depth - 1);
        if (!left.IsValidObject()) return right;
        if (!right.IsValidObject()) return left;
        return em_join(left, right);
    }
    if (!current) return CLinearMathObject();
    CLinearMathObject converted = expression_to_math_object(current);
    // The last operand gets no separator. Clearing current makes the remaining places return empty
    // handles.
    if (!next) {
        current = nullptr;
        return converted;
    }
    // The cursor moves on before the separator is chosen, since the sign depends on the operand
    // that follows. Each place therefore returns its own operand with the separator after it.
    current = next->operand;
    next = next->next;
    // Lists and other tags without a case below keep the comma.
    const char* separator = ",";
    const bool minus = current->tag == TAG_UNARY_MINUS && current->count >= 1;
    switch (tag) {
    case TAG_TIMES: separator = "\xEE\x92"; break;
    case TAG_PLUS: separator = minus ? "-" : "+"; break;
    case TAG_MINUS: separator = minus ? "+" : "-"; break;
    case TAG_PLUS_MINUS: separator = "\xEE\x14"; break;
    default: break;
    }
    // The minus has gone into the separator, so the next place must convert what is under it. For
    // a + (-b) this place gives a- and the next gives b; without this step the row would read
    // a--b. Under TAG_MINUS, a - (-b) becomes a+b in the same way. The first operand is not looked
    // at here and keeps its own minus.
    if (minus && (tag == TAG_PLUS || tag == TAG_MINUS)) current = current->first;
    return em_join(converted, em_text(separator));
}

CLinearMathObject MakeBalancedCompound(alg_expr_node* node) {
    if (alg_is_leaf(node)) return CLinearMathObject();
    alg_expr_node* current = node->first;
    alg_link_node* next = node->rest;
    // The depth must have room for all operands, since those left in the cursor when the recursion
    // ends would not be shown.
    return MakeBalancedCompound(current, node->tag, next, em_depth(node->count));
}

CLinearMathObject plus_to_math_object(alg_expr_node* node) { return MakeBalancedCompound(node); }
CLinearMathObject times_to_math_object(alg_expr_node* node) { return MakeBalancedCompound(node); }

CLinearMathObject composite_to_math_object(alg_expr_node* node) {
    // MakeBalancedCompound answers a leaf with an empty handle; here an empty text is needed, as
    // the result becomes the content of a list or of brackets.
    if (alg_is_leaf(node)) return em_text("");
    return MakeBalancedCompound(node);
}

// Nothing is put between the factors, so 2 and x show as 2x, unlike TAG_TIMES with its product
// sign.
CLinearMathObject inert_times_to_math_object(alg_expr_node* node) {
    CLinearMathObject row = expression_to_math_object(em_operand(node, 1));
    for (int i = 2; i <= node->count; ++i) row = em_join(row, expression_to_math_object(alg_operand(node, i)));
    return row;
}

CLinearMathObject list_to_math_object(alg_expr_node* node) {
    return CLinearMathObject(new ListMathObject(composite_to_math_object(node)));
}

CLinearMathObject integral_to_math_object(alg_expr_node* node) {
    const int count = alg_is_leaf(node) ? 0 : node->count;
    if (count == 5 || count == 0) return generic_to_math_object(node);
    const bool bounded = count == 4;
    // The node holds the bounds as operands 3 and 4, after the variable, while the object takes
    // them before it; hence the order 1, 3, 4, 2. With a count other than 4 both bounds are left
    // empty.
    return CLinearMathObject(new IntegralMathObject(em_slot(node, 1), bounded ? em_slot(node, 3) : em_text(""),
                                                    bounded ? em_slot(node, 4) : em_text(""), em_slot(node, 2)));
}

CLinearMathObject sum_to_math_object(alg_expr_node* node) {
    const int count = alg_is_leaf(node) ? 0 : node->count;
    // A step other than 1 has no place in the drawn sum.
    if (count < 4 || count > 5) return generic_to_math_object(node);
    if (count == 5) {
        const alg_expr_node* step = alg_operand(node, 5);
        // The step must be the integer 1 to be left out of the drawing; a real 1 or a symbol keeps
        // the whole sum as text, so the step stays visible.
        if (step->tag != TAG_INTEGER || !alg_is_numeric_one(step)) return generic_to_math_object(node);
    }
    return CLinearMathObject(new SumMathObject(em_slot(node, 1), em_slot(node, 2), em_slot(node, 3), em_slot(node, 4)));
}

CLinearMathObject prod_to_math_object(alg_expr_node* node) {
    // A fifth operand is not accepted here even when it is 1, unlike in the sum.
    if (alg_is_leaf(node) || node->count != 4) return generic_to_math_object(node);
    return CLinearMathObject(
        new ProductMathObject(em_slot(node, 1), em_slot(node, 2), em_slot(node, 3), em_slot(node, 4)));
}

CLinearMathObject limit_to_math_object(alg_expr_node* node) {
    const int count = alg_is_leaf(node) ? 0 : node->count;
    if (count < 2) return generic_to_math_object(node);
    // A limit given without a point is drawn at 0.
    CLinearMathObject point = count >= 3 ? em_slot(node, 3) : em_text("0");
    if (count > 3) {
        // The sign of operand 4 chooses the mark set after the point: 1 gives the first, -1 the
        // second, and 0 or a symbol none. A minus written around a 1 counts as -1.
        const int side = em_sign(alg_operand(node, 4));
        if (side > 0) point = em_join(point, em_text("\xED\xFA"));
        if (side < 0) point = em_join(point, em_text("\xED\xFB"));
    }
    return CLinearMathObject(new LimitMathObject(em_slot(node, 1), em_slot(node, 2), point));
}

CLinearMathObject diff_to_math_object(alg_expr_node* node) {
    const int count = alg_is_leaf(node) ? 0 : node->count;
    if (count < 2 || count > 3) return generic_to_math_object(node);
    // An order of 1 is dropped, so (f, x, 1) is drawn like (f, x). Orders such as 2 or n get the
    // form with a place for the order.
    if (count == 2 || alg_is_numeric_one(alg_operand(node, 3)))
        return CLinearMathObject(new DerivativeMathObject(em_slot(node, 1), em_slot(node, 2)));
    return CLinearMathObject(new NthDerivativeMathObject(em_slot(node, 1), em_slot(node, 2), em_slot(node, 3)));
}

namespace {

// A transform of (expression, variable, variable): three operands, or four
// whose convention is the one set up (another convention is not drawn).
bool em_transform_shape(alg_expr_node* node, bool convention) {
    if (alg_is_leaf(node)) return false;
    if (node->count == 3) return true;
    if (!convention || node->count != 4) return false;
    const alg_expr_node* fourth = alg_operand(node, 4);
    // The fourth operand is not drawn, so it may be dropped only when it equals the current
    // setting. The setting is read at each conversion: after it changes, the same node can turn
    // from a drawn transform into text.
    return fourth->tag == TAG_INTEGER && alg_integer_value(fourth) == GetFourierSETUP_FLAG(0);
}

} // namespace

CLinearMathObject fourier_to_math_object(alg_expr_node* node) {
    if (!em_transform_shape(node, true)) return generic_to_math_object(node);
    return CLinearMathObject(new FourierMathObject(em_slot(node, 1), em_slot(node, 2), em_slot(node, 3)));
}

CLinearMathObject inverse_fourier_to_math_object(alg_expr_node* node) {
    if (!em_transform_shape(node, true)) return generic_to_math_object(node);
    return CLinearMathObject(new InvFourierMathObject(em_slot(node, 1), em_slot(node, 2), em_slot(node, 3)));
}

CLinearMathObject laplace_to_math_object(alg_expr_node* node) {
    if (!em_transform_shape(node, false)) return generic_to_math_object(node);
    return CLinearMathObject(new LaplaceMathObject(em_slot(node, 1), em_slot(node, 2), em_slot(node, 3)));
}

CLinearMathObject inverse_laplace_to_math_object(alg_expr_node* node) {
    if (!em_transform_shape(node, false)) return generic_to_math_object(node);
    return CLinearMathObject(new InvLaplaceMathObject(em_slot(node, 1), em_slot(node, 2), em_slot(node, 3)));
}

CLinearMathObject matrix_to_math_object(alg_expr_node* node) {
    const int rows = alg_is_leaf(node) ? 0 : node->count;
    alg_expr_node* firstRow = rows ? node->first : nullptr;
    // The first row sets the width for the whole matrix.
    const int columns = firstRow && !alg_is_leaf(firstRow) ? firstRow->count : 0;
    // The array takes its sizes as short, so more than 32767 rows or columns would not survive the
    // casts below.
    if (!rows || !columns || rows > 0x7FFF || columns > 0x7FFF) return generic_to_math_object(node);
    auto* cells = new CLinearMathObject[static_cast<size_t>(rows) * columns];
    for (int i = 0; i < rows; ++i) {
        alg_expr_node* row = alg_operand(node, i + 1);
        // A short row leaves its missing cells empty.
        const int present = alg_is_leaf(row) ? 0 : row->count;
        // Cells are stored row by row: in a matrix 3 wide, row 1 and column 2 (both from 0) land
        // in cell 5. alg_expression_element counts from 0, while alg_operand above counts from 1.
        for (int j = 0; j < columns; ++j)
            cells[i * columns + j] = j < present ? expression_to_math_object(alg_expression_element(row, j))
                                                 : em_text("");
    }
    auto* array = new SMathInputArray(cells, static_cast<short>(rows), static_cast<short>(columns));
    return CLinearMathObject(new MatrixMathObject(CLinearMathObject(array)));
}

CLinearMathObject solve_to_math_object(alg_expr_node* node) {
    // Only a list of equations with a list of unknowns is drawn as a system. A solve of one bare
    // equation stays a call. The operand count is tested first because the later tests read both
    // operands.
    if (alg_is_leaf(node) || node->count != 2 || node->first->tag != TAG_LIST ||
        alg_operand(node, 2)->tag != TAG_LIST || alg_is_leaf(node->first) || node->first->count > 0x7FFF)
        return function_to_math_object(node);
    alg_expr_node* equations = node->first;
    const int rows = equations->count;
    auto* cells = new CLinearMathObject[static_cast<size_t>(rows)];
    for (int i = 0; i < rows; ++i) cells[i] = expression_to_math_object(alg_operand(equations, i + 1));
    // The equations form a single column; the unknowns are joined with commas and drawn without
    // list braces.
    CLinearMathObject column(new SMathInputArray(cells, static_cast<short>(rows), 1));
    return CLinearMathObject(new SimEqMathObject(column, composite_to_math_object(alg_operand(node, 2))));
}

CLinearMathObject piecewise_to_math_object(alg_expr_node* node) {
    if (alg_is_leaf(node) || node->count != 3) return function_to_math_object(node);
    // Rows of (value, condition), one per level of the chain of piecewise
    // nodes in the otherwise place, then the last otherwise part unless it
    // is the undefined 1/0.
    std::vector<std::pair<CLinearMathObject, CLinearMathObject>> rows;
    alg_expr_node* level = node;
    while (level->tag == TAG_PIECEWISE && !alg_is_leaf(level) && level->count == 3) {
        // The node keeps the condition first and the value second, and the row wants them the
        // other way round. For piecewise(x<0, -x, piecewise(x<1, 0, 1/0)) the rows are (-x, x<0)
        // and (0, x<1), and the closing 1/0 adds none; with 5 in its place a third row (5, empty)
        // follows.
        rows.emplace_back(expression_to_math_object(alg_operand(level, 2)),
                          expression_to_math_object(alg_operand(level, 1)));
        level = alg_operand(level, 3);
    }
    if (!is_undef_for_piecewise(level)) rows.emplace_back(expression_to_math_object(level), em_text(""));
    if (rows.size() > 0x7FFF) return generic_to_math_object(node);
    auto* cells = new CLinearMathObject[rows.size() * 2];
    for (size_t i = 0; i < rows.size(); ++i) {
        cells[2 * i] = rows[i].first;
        cells[2 * i + 1] = rows[i].second;
    }
    CLinearMathObject array(new SMathInputArray(cells, static_cast<short>(rows.size()), 2));
    return CLinearMathObject(new PieceWiseMathObject(array));
}

CLinearMathObject power_to_math_object(alg_expr_node* node) {
    if (alg_is_leaf(node) || node->count != 2) return function_to_math_object(node);
    CLinearMathObject base = expression_to_math_object(node->first);
    // Without the brackets the exponent would seem to belong to the last part of the base only.
    // The exponent needs none, as it sits inside its own object.
    if (!alg_is_argument(node->first)) base = em_parenthesised(base);
    return em_join(base, CLinearMathObject(new PowerMathObject(expression_to_math_object(alg_operand(node, 2)))));
}

CLinearMathObject dms_to_math_object(alg_expr_node* node) {
    const int count = alg_is_leaf(node) ? 0 : node->count;
    if (!count) return generic_to_math_object(node);
    // Missing minutes and seconds are drawn as 0, so a node with only 12 shows 12, 0 and 0.
    return CLinearMathObject(new DMSMathObject(em_slot(node, 1), count >= 2 ? em_slot(node, 2) : em_text("0"),
                                               count >= 3 ? em_slot(node, 3) : em_text("0")));
}

CLinearMathObject userfunc_to_math_object(alg_expr_node* node) {
    alg_expr_node* arguments = em_operand(node, 2);
    // The argument list is spread inside the parentheses without list braces. A function with no
    // second operand still shows an empty pair.
    CLinearMathObject inside = arguments ? composite_to_math_object(arguments) : em_text("");
    return em_join(expression_to_math_object(em_operand(node, 1)), em_parenthesised(inside));
}

CLinearMathObject dsolve_to_math_object(alg_expr_node* node, int primes) {
    CLinearMathObject row = expression_to_math_object(em_operand(node, 1));
    for (int i = 0; i < primes; ++i) row = em_join(row, em_text("'"));
    return row;
}

CLinearMathObject ifunc_function_to_math_object(alg_expr_node* node, const char* name) {
    // Operand 1 is the selector that gave the name, so the arguments start at the list in operand
    // 2.
    return em_call(name, em_elements(em_operand(node, 2), 1, 0));
}

CLinearMathObject distribution_function_to_math_object(alg_expr_node* node, const char* name) {
    // Two selector numbers come first in this kind of node, which puts the argument list in
    // operand 3.
    return em_call(name, em_elements(em_operand(node, 3), 1, 0));
}

CLinearMathObject finansial_function_to_math_object(alg_expr_node* node, const char* name) {
    const alg_expr_node* list = em_operand(node, 3);
    alg_expr_node* flows = em_operand(node, 4);
    const bool cash = !std::strcmp(name, "cashNPV") || !std::strcmp(name, "cashPBP") || !std::strcmp(name, "cashNFV");
    // Only the flows in operand 4 are shown for this name; the list in operand 3 is left out.
    if (!std::strcmp(name, "cashIRR")) return em_call(name, flows ? expression_to_math_object(flows) : CLinearMathObject());
    if (cash) {
        // The other cash names show the first list element and then the flows. Either may be
        // missing, and the comma is written only when both are there.
        CLinearMathObject first = list && list->tag == TAG_LIST && list->count >= 1
                                      ? expression_to_math_object(alg_operand(list, 1))
                                      : CLinearMathObject();
        if (flows) first = first.IsValidObject() ? em_join(em_join(first, em_text(",")), expression_to_math_object(flows))
                                                 : expression_to_math_object(flows);
        return em_call(name, first);
    }
    FinCalcName n{FINCALC_FINANCIAL, name, 0, 0};
    const FinancialArguments a = alg_financial_arguments(n);
    // first is where the shown arguments begin and skipped is the one left out: with first 2 and
    // skipped 4, a list of five shows elements 2, 3 and 5.
    return em_call(name, em_elements(list, a.first, a.skipped));
}

int is_undef_for_piecewise(alg_expr_node* node) {
    // Written as 1/0 or held as the rational.
    if (!node || (node->tag != TAG_RATIONAL && node->tag != TAG_DIVIDE) || alg_is_leaf(node) || node->count != 2)
        return 0;
    // Only one over zero counts. Another quotient by zero, such as 2/0, gives 0 here and so keeps
    // its row in the drawn piecewise.
    return alg_is_numeric_one(node->first) && alg_is_numeric_zero(node->rest->operand) ? 1 : 0;
}

CLinearMathObject expression_to_math_object(alg_expr_node* node) {
    if (!node) return CLinearMathObject();
    // Runs at each level, because the recursion goes as deep as the expression is nested.
    alg_check_stack();
    // A leaf counts as 0 operands, so the cases below can test count alone before they touch an
    // operand.
    const int count = alg_is_leaf(node) ? 0 : node->count;
    switch (node->tag) {
    case TAG_REAL: return CLinearMathObject(new OBCDMathObject(alg_real_of(node)));
    case TAG_RATIONAL:
    case TAG_DIVIDE:
        if (count != 2) return generic_to_math_object(node);
        return CLinearMathObject(new DivideMathObject(em_slot(node, 1), em_slot(node, 2)));
    case TAG_ROOT:
        if (count != 2) return generic_to_math_object(node);
        return CLinearMathObject(new RootMathObject(em_slot(node, 1), em_slot(node, 2)));
    case TAG_LOG:
        if (count != 2) return function_to_math_object(node);
        // LogMathObject takes the operands in the opposite order to the node, so the slots are
        // swapped on purpose.
        return CLinearMathObject(new LogMathObject(em_slot(node, 2), em_slot(node, 1)));
    case TAG_POWER: return power_to_math_object(node);
    case TAG_ABS: return count ? CLinearMathObject(new AbsMathObject(em_slot(node, 1))) : generic_to_math_object(node);
    case TAG_SQRT:
        return count ? CLinearMathObject(new SquareRootMathObject(em_slot(node, 1))) : generic_to_math_object(node);
    case TAG_PARENTHESES:
        return count ? CLinearMathObject(new ParenthesesMathObject(em_slot(node, 1))) : generic_to_math_object(node);
    case TAG_HEAVISIDE:
        return count ? CLinearMathObject(new HeavisideMathObject(em_slot(node, 1))) : generic_to_math_object(node);
    case TAG_GAMMA:
        return count ? CLinearMathObject(new GammaMathObject(em_slot(node, 1))) : generic_to_math_object(node);
    case TAG_DELTA:
        if (!count) return generic_to_math_object(node);
        // Order 0 is the plain delta and is drawn without an order. The tag is tested before the
        // value, so a symbolic order goes to the derivative form.
        if (count == 2 && !(alg_operand(node, 2)->tag == TAG_INTEGER && alg_is_numeric_zero(alg_operand(node, 2))))
            return CLinearMathObject(new DeltaDerivMathObject(em_slot(node, 1), em_slot(node, 2)));
        return CLinearMathObject(new DeltaMathObject(em_slot(node, 1)));
    case TAG_DIFF: return diff_to_math_object(node);
    case TAG_INTEGRAL: return integral_to_math_object(node);
    case TAG_LIM: return limit_to_math_object(node);
    case TAG_PRODUCT_RANGE: return prod_to_math_object(node);
    case TAG_SUM_RANGE: return sum_to_math_object(node);
    case TAG_SOLVE: return solve_to_math_object(node);
    case TAG_MATRIX: return matrix_to_math_object(node);
    case TAG_PIECEWISE: return piecewise_to_math_object(node);
    case TAG_DMS: return dms_to_math_object(node);
    case TAG_POLAR_ANGLE:
        if (count == 2) return polar_to_math_object(node);
        if (count == 1) {
            // The marker ∠θ: brackets around anything but a plain value.
            CLinearMathObject angle = expression_to_math_object(node->first);
            // An operand that already is a parentheses node is not bracketed a second time.
            if (!alg_is_argument(node->first) && node->first->tag != TAG_PARENTHESES) angle = em_parenthesised(angle);
            return em_join(em_text("\xEE\x0B"), angle);
        }
        return function_to_math_object(node);
    case TAG_LAPLACE: return laplace_to_math_object(node);
    case TAG_INVLAPLACE: return inverse_laplace_to_math_object(node);
    case TAG_FOURIER: return fourier_to_math_object(node);
    case TAG_INVFOURIER: return inverse_fourier_to_math_object(node);
    case TAG_COMPLEX: return complex_to_math_object(node);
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
        // The relation sign gets spaces around it only while the verify flag is 3; otherwise x=1
        // is drawn closed up.
        return infix_to_math_object(node, em_relation_sign(node->tag, alg_is_verify_flag() == 3));
    case TAG_AND: return count ? infix_to_math_object(node, " and ") : generic_to_math_object(node);
    case TAG_OR: return count ? infix_to_math_object(node, " or ") : generic_to_math_object(node);
    case TAG_XOR: return count ? infix_to_math_object(node, " xor ") : generic_to_math_object(node);
    case TAG_WITH: return count ? infix_to_math_object(node, "|") : generic_to_math_object(node);
    case TAG_FIXED_PRODUCT: return count ? inert_times_to_math_object(node) : generic_to_math_object(node);
    case TAG_DERIV1_MARK:
    case TAG_DERIV2_MARK:
    case TAG_DERIV3_MARK:
        // The number of primes is the distance from the first mark plus one, so the three tags
        // must stay consecutive: the third gives 2 + 1 = 3.
        return count ? dsolve_to_math_object(node, node->tag - TAG_DERIV1_MARK + 1) : generic_to_math_object(node);
    case TAG_PROTECT:
    case TAG_UNPROTECT:
        // The wrapper itself is not shown. Its content is printed as flat text, not drawn.
        return count ? generic_to_math_object(node->first) : generic_to_math_object(node);
    // Inside a sum or difference this is reached for the first operand; for later ones
    // MakeBalancedCompound has already turned the minus into the separator.
    case TAG_UNARY_MINUS: return count ? em_join(em_text("-"), expression_to_math_object(node->first)) : em_text("-");
    case TAG_FALSE: return em_text("FALSE");
    case TAG_TRUE: return em_text("TRUE");
    case TAG_DONE: return em_text("done");
    case TAG_PLUS_MINUS:
        // With one operand the sign stands in front; with two, MakeBalancedCompound puts it
        // between them.
        if (count == 1) return em_join(em_text("\xEE\x14"), expression_to_math_object(node->first));
        return MakeBalancedCompound(node);
    case TAG_USERFUNC: return userfunc_to_math_object(node);
    case TAG_IFUNC: {
        int selector = -1;
        const alg_expr_node* first = em_operand(node, 1);
        if (em_is_number(first)) selector = alg_number(first);
        // A selector that is not a number stays -1 and fails the range test. The count of 2 makes
        // sure that the argument list is there.
        if (selector >= 0 && selector <= 7 && count >= 2) return ifunc_function_to_math_object(node, alg_ifunc_name(node));
        return function_to_math_object(node);
    }
    case TAG_FINCALC: {
        // The name is looked up only when both selectors are numbers. Otherwise the general kind
        // with a null name is used; it matches neither test below, so the null never reaches
        // em_call.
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
    case TAG_ANS:
    case TAG_DIRECT:
    case TAG_IDENTITY:
    case TAG_NO_SOLUTION:
    case TAG_UNDEFINED:
    case 86:
    case TAG_ERROR:
    case TAG_ELEMENT:
    case TAG_STORE:
        // These kinds are printed whole as text, so operands of a store or an element node are not
        // drawn in two dimensions either.
        return generic_to_math_object(node);
    default:
        break;
    }
    // A tag without a case above still shows, as its name with the converted operands in
    // parentheses.
    return em_fallback(node);
}
