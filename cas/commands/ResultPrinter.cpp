/*
 * Turns an expression tree into linear text by recursive descent: a dispatcher picks a writer by
 * the node's tag, the writers append to one shared string, and they come back to the dispatcher
 * for their operands. Parentheses follow from two numbers, the precedence of a child and the level
 * its parent asks for; a child below the level is wrapped. The length call and the text calls go
 * through the same helper, so they cannot disagree about a rule. The call for evaluated results
 * settles the complex mode and the error nodes first, and replaces the caller's tree on the way to
 * the text.
 */
#include "cas/commands/ResultPrinter.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "cas/commands/ErrorForcing.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/PrintedNames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/TreeQueries.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Vocabulary.h"

namespace {

// Counts bytes without the terminator, so a text at the limit fills a block of 30,720 bytes
// exactly.
constexpr int kPrintTextLimit = 30719;

// These signs are two bytes long, a lead byte 0xEE and a code, and count as two toward the limit
// and the returned lengths.
const char alg_TIMES_NAME_SPECIAL[] = "\xEE\x92";
const char kPrintInfinity[] = "\xEE\x05";
const char kPrintImaginary[] = "\xEE\x01";
const char kPrintAngle[] = "\xEE\x0B";

// The sign of a rational is read from its numerator alone: -3/4 is held as -3 over 4 and counts as
// negative. Kinds other than these three answer false, a complex number included.
bool print_is_negative_number(const alg_expr_node* n) {
    if (n->tag == TAG_INTEGER) return ip_is_negative(alg_integer_of(n));
    if (n->tag == TAG_REAL) return real_sign(alg_real_of(n)) < 0;
    if (n->tag == TAG_RATIONAL && n->count >= 1 && n->first->tag == TAG_INTEGER)
        return ip_is_negative(alg_integer_of(n->first));
    return false;
}

// Wrappers that only kept a part unevaluated or unchanged print as what they
// hold.
bool print_is_wrapper(uint8_t tag) {
    return tag == TAG_INERT || tag == TAG_HELD || tag == TAG_PROTECT || tag == TAG_UNPROTECT ||
           tag == TAG_RESULT_WRAPPER;
}

// Goes down through nested wrappers and returns a pointer into the same tree, not a copy. An empty
// wrapper is returned itself, so the result is not null; n must not be null either.
const alg_expr_node* print_unwrapped(const alg_expr_node* n) {
    while (print_is_wrapper(n->tag) && n->count && n->first) n = n->first;
    return n;
}

// Relies on the numeric order of the tags: one inserted between TAG_EQUAL and TAG_GREATER_EQUAL
// would be printed and ranked as a relation.
bool print_is_relation(uint8_t tag) { return (tag >= TAG_EQUAL && tag <= TAG_GREATER_EQUAL) || tag == TAG_NOT_EQUAL; }

// Ranks run from 1, the loosest, to 9, which no level wraps. They must agree with what the writers
// put out: a kind whose text contains a bare operator needs the rank of that operator, or its
// parent will leave out parentheses that the meaning depends on.
int print_precedence(const alg_expr_node* n) {
    if (!n) return 9;
    n = print_unwrapped(n);
    switch (n->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
        // The minus sign lowers a number to the rank of a negation. As an exponent, printed at
        // level 8, -2 gives x^(-2), while 2 ranks 9 and gives x^2.
        return print_is_negative_number(n) ? 6 : 9;
    case TAG_RATIONAL:
        // A rational is written with a slash and so ranks with a quotient: 1/2 as an exponent is 7
        // against level 8 and gives x^(1/2).
        return print_is_negative_number(n) ? 6 : 7;
    case TAG_TIMES:
    case TAG_FIXED_PRODUCT:
    case TAG_DIVIDE:
        return 7;
    case TAG_PLUS:
    case TAG_MINUS:
        return 5;
    // Square roots share the rank of powers because their text is a power, with 1/2 as the
    // exponent.
    case TAG_POWER:
    case TAG_INERT_POWER:
    case TAG_ROOT:
    case TAG_SQRT:
        return 8;
    case TAG_AND:
        return 3;
    case TAG_OR:
    case TAG_XOR:
        return 2;
    case TAG_WITH:
        return 1;
    case TAG_UNARY_MINUS:
        return 6;
    case TAG_POLAR_ANGLE:
        // r∠θ binds looser than a product and tighter than a sum; the
        // one-operand marker of a vector binds as a prefix.
        return n->count == 2 ? 5 : 9;
    // Calls, symbols, lists and complex numbers land on 9, since their text is a single name or
    // brings its own brackets.
    default:
        return print_is_relation(n->tag) ? 4 : 9;
    }
}

// The lowest precedence a first operand may have and still be printed bare. The value for powers
// reaches outside callers only, as the power writer here judges its base by kind instead. Level 1
// wraps nothing, because no precedence is lower.
int print_level_first(uint8_t tag) {
    switch (tag) {
    case TAG_TIMES:
    case TAG_DIVIDE:
        return 7;
    case TAG_PLUS:
    case TAG_MINUS:
        return 5;
    case TAG_POWER:
    case TAG_ROOT:
    case TAG_SQRT:
        return 9;
    case TAG_AND:
        return 3;
    case TAG_OR:
    case TAG_XOR:
        return 2;
    case TAG_UNARY_MINUS:
        return 6;
    default:
        return 1;
    }
}

// A quotient asks for 8 on its right and 7 on its left, since division groups from the left:
// (a/b)/c prints as a/b/c, while a/(b/c) has a right operand of rank 7 and keeps its parentheses.
int print_level_second(uint8_t tag) {
    switch (tag) {
    case TAG_TIMES:
        return 7;
    case TAG_DIVIDE:
    case TAG_POWER:
    case TAG_ROOT:
    case TAG_SQRT:
        return 8;
    default:
        return print_level_first(tag);
    }
}

// The logical words carry their own blanks, so the writers add none around a sign. A tag without
// an operator sign gets the comma.
const char* print_infix(uint8_t tag) {
    switch (tag) {
    case TAG_TIMES: return alg_TIMES_NAME_SPECIAL;
    case TAG_PLUS: return "+";
    case TAG_POWER: return "^";
    case TAG_EQUAL: return "=";
    case TAG_LESS: return "<";
    case TAG_GREATER: return ">";
    case TAG_LESS_EQUAL: return "\xEE\x12";
    case TAG_GREATER_EQUAL: return "\xEE\x13";
    case TAG_NOT_EQUAL: return "\xEE\x11";
    case TAG_AND: return " and ";
    case TAG_OR: return " or ";
    case TAG_XOR: return " xor ";
    case TAG_UNARY_MINUS:
    case TAG_MINUS: return "-";
    case TAG_DIVIDE: return "/";
    case TAG_STORE: return "\xEE\x0F";
    case TAG_WITH: return "|";
    default: return ",";
    }
}

// Both ranges depend on the numeric order of the tags, so a new tag placed inside one would be
// printed bare as the base of a power. Wrappers are looked through, and n must not be null.
bool print_is_argument(const alg_expr_node* n) {
    n = print_unwrapped(n);
    return (n->tag >= TAG_INTEGER && n->tag <= TAG_STRING) || (n->tag >= TAG_COMPLEX && n->tag <= TAG_E) ||
           n->tag == TAG_MATRIX;
}

// Collects the text of one tree. Writers only append, so the order of calls is the order of the
// output, and a Printer used for a second tree would go on where the first text ended.
class Printer {
public:
    std::string text;

    // The dispatcher: one writer per node kind.
    void alg_ex_node_as_string(const alg_expr_node* n) {
        // A null operand prints nothing, which lets writers pass a missing one on and still close
        // their brackets.
        if (!n) return;
        alg_check_stack();
        // Checked on entry to a node, so an oversized tree is refused on the way and not after its
        // whole text is built. What the last node appends is not covered here; print_text_of
        // checks once more.
        limit();
        switch (n->tag) {
        case TAG_INTEGER: alg_ex_integer_as_string(alg_integer_of(n)); break;
        case TAG_REAL: alg_ex_real_as_string(n); break;
        case TAG_SYMBOL: alg_ex_symbol_as_string(n); break;
        case TAG_STRING: alg_ex_symbol_as_string2(n); break;
        case TAG_IFUNC: alg_ex_ifunc_function_as_string(n); break;
        case TAG_FINCALC: alg_ex_financial_function_as_string(n); break;
        case TAG_RATIONAL: alg_ex_rational_as_string(n); break;
        case TAG_COMPLEX: alg_ex_complex_as_string(n); break;
        case TAG_LIST: alg_ex_list_as_string(n); break;
        case TAG_MATRIX: alg_ex_mat_as_string(n); break;
        case TAG_PI:
        case TAG_E:
        case TAG_ANS:
        case TAG_IDENTITY:
        case TAG_NO_SOLUTION:
        case TAG_UNDEFINED:
        case TAG_FALSE:
        case TAG_TRUE:
        case TAG_DONE:
            alg_ex_constant_as_string(n);
            break;
        case TAG_OVERFLOW_WORD:
            // An overflow kept in the tree has no printed form; shown as a
            // call it would read back as a function named "unknown".
            do_error(15);
            break;
        case TAG_INFINITY: alg_ex_infinity_as_string(n); break;
        case TAG_PLUS: alg_ex_plus_as_string(n); break;
        case TAG_POWER: alg_ex_power_as_string(n); break;
        case TAG_FACTORIAL:
        case TAG_PERCENT:
            alg_ex_factorial_as_string(n);
            break;
        case TAG_DEGREE_MARK: alg_ex_deg_as_string(n); break;
        case TAG_RADIAN_MARK: alg_ex_rad_as_string(n); break;
        case TAG_AND: alg_ex_AND_as_string(n); break;
        case TAG_OR: alg_ex_OR_as_string(n); break;
        case TAG_XOR: alg_ex_XOR_as_string(n); break;
        case TAG_DERIV1_MARK: alg_ex_sdiff_as_string(n); break;
        case TAG_DERIV2_MARK: alg_ex_ddiff_as_string(n); break;
        case TAG_DERIV3_MARK: alg_ex_tdiff_as_string(n); break;
        case TAG_PROTECT:
        case TAG_UNPROTECT:
        case TAG_INERT:
        case TAG_HELD:
        case TAG_RESULT_WRAPPER:
            if (n->count) alg_ex_node_as_string(n->first);
            break;
        case TAG_FIXED_PRODUCT:
        case TAG_INERT_POWER: {
            // Products and powers kept from merging print as plain ones.
            alg_expr_node plain = *n;
            // Only the local copy changes its tag; the tree itself stays as the caller gave it.
            // Going back through the dispatcher picks the ordinary writer for the new tag.
            plain.tag = n->tag == TAG_FIXED_PRODUCT ? TAG_TIMES : TAG_POWER;
            alg_ex_node_as_string(&plain);
            break;
        }
        case TAG_UNARY_MINUS: alg_ex_unary_minus_as_string(n); break;
        case TAG_POLAR_ANGLE:
            // Level 6 wraps sums, which rank 5, and another polar pair, which ranks 5 too.
            // Products rank 7 and negative numbers 6, so both stay bare.
            if (n->count == 2) {
                // Written infix, as it is typed: 2∠90, (1+x)∠(a+b).
                alg_ex_parenthesize_level_as_string(n->first, 6);
                text += kPrintAngle;
                alg_ex_parenthesize_level_as_string(n->rest->operand, 6);
            } else if (n->count == 1) {
                // The marker of a vector's angle: ∠45, ∠(pi/4).
                text += kPrintAngle;
                if (print_precedence(n->first) < 9 || print_is_negative_number(n->first))
                    alg_ex_parenthesize_as_string(n->first);
                else
                    alg_ex_node_as_string(n->first);
            } else {
                alg_ex_function_as_string(n);
            }
            break;
        case TAG_PARENTHESES: alg_ex_par_as_string(n); break;
        case TAG_ELEMENT: alg_ex_element_as_string(n); break;
        case TAG_SQRT: alg_ex_sqrt_as_string(n); break;
        case TAG_DIRECT: alg_ex_symbol_as_direct(n); break;
        case TAG_USERFUNC: alg_ex_user_function_as_string(n); break;
        default:
            // Operators without a case of their own share one infix writer. A sum is not among
            // them, because its signs depend on its terms.
            if (n->tag == TAG_TIMES || n->tag == TAG_DIVIDE || n->tag == TAG_MINUS || n->tag == TAG_WITH ||
                n->tag == TAG_STORE || print_is_relation(n->tag)) {
                alg_ex_operator_as_string(n);
            } else {
                // A node kind without a printed name would read back as a
                // call of a function of that name: refused instead.
                if (!alg_has_function_name(n->tag)) do_error(43);
                alg_ex_function_as_string(n);
            }
            break;
        }
    }

private:
    void alg_ex_symbol_as_string(const alg_expr_node* n) {
        // Names are kept in internal codes; a name that does not convert
        // back shows its stored bytes.
        char code[ALG_SYMBOL_NAME_SIZE + 1] = {};
        // The buffer is one byte longer than a name and zeroed, so even a name that fills its
        // field is terminated.
        std::memcpy(code, alg_symbol_name(n), ALG_SYMBOL_NAME_SIZE);
        // A name of plain printable characters other than * (nearly every
        // name) converts back to itself.
        size_t plain = 0;
        while (code[plain] >= 0x20 && code[plain] <= 0x7E && code[plain] != '*') ++plain;
        // The scan ended on the terminator, so each byte of the name passed. Bytes above 0x7E stop
        // it whether char is signed or not, and send the name to the conversion.
        if (!code[plain]) {
            text.append(code, plain);
            return;
        }
        char shown[4 * ALG_SYMBOL_NAME_SIZE + 4];
        int length = 0;
        if (InterMediate_ConvertReverse(code, shown, &length, static_cast<int>(sizeof shown)) == 0)
            text.append(shown, static_cast<size_t>(length));
        else
            text += code;
    }

    void alg_ex_symbol_as_string2(const alg_expr_node* n) {
        text += '"';
        // The quotes are put back in the very bytes alg_string_of hands out, without a copy; one
        // byte replaces one byte, so the length stays the same. A node without bytes prints as an
        // empty pair of quotes.
        if (char* bytes = alg_string_of(n)) {
            // Strings read by the entry-line door keep their quotes as 0x05.
            if (get_lite_parse_flag() == 2)
                for (char* c = bytes; *c; ++c)
                    if (*c == '\x05') *c = '"';
            text += bytes;
        }
        text += '"';
    }

    // name(operands 1.. of list) for the grouped function nodes.
    void call(const char* name, const alg_expr_node* list) {
        text += name;
        text += '(';
        // A list gives its operands without braces, another node is printed as the single
        // argument, and a null list leaves name().
        if (list && list->tag == TAG_LIST) separated(list);
        else if (list) alg_ex_node_as_string(list);
        text += ')';
    }

    void alg_ex_function_as_string(const alg_expr_node* n) {
        text += alg_function_name(n->tag);
        text += '(';
        separated(n);
        text += ')';
    }

    void alg_ex_ifunc_function_as_string(const alg_expr_node* n) {
        // The arguments sit in operand 2. If no name is found, the node falls back to the name of
        // its tag with its operands as they are stored.
        if (const char* name = alg_ifunc_name(n)) call(name, alg_operand(n, 2));
        else alg_ex_function_as_string(n);
    }

    void alg_ex_distribution_function_as_string(const FinCalcName& name, const alg_expr_node* list) {
        call(name.name, list);
    }

    // The argument list is operand 3 and the cash flows are operand 4. Distributions print their
    // whole list; for the other functions alg_financial_arguments decides which positions of the
    // list are shown.
    void alg_ex_financial_function_as_string(const alg_expr_node* n) {
        const FinCalcName name = alg_fincalc_name(n);
        if (!name.name) {
            alg_ex_function_as_string(n);
            return;
        }
        const alg_expr_node* list = alg_operand(n, 3);
        if (name.kind == FINCALC_DISTRIBUTION) {
            alg_ex_distribution_function_as_string(name, list);
            return;
        }
        const FinancialArguments args = alg_financial_arguments(name);
        text += name.name;
        text += '(';
        bool any = false;
        if (args.listShown && list && list->tag == TAG_LIST) {
            // Positions count from 1. With first 2, skipped 4 and a list of five, operands 2, 3
            // and 5 are printed. The flag, not the index, decides on a comma, since the first
            // operand shown may stand anywhere in the list.
            for (int i = args.first; i <= list->count; ++i) {
                if (i == args.skipped) continue;
                if (any) text += ',';
                alg_ex_node_as_string(alg_operand(list, i));
                any = true;
            }
        }
        if (args.cashFlows && n->count >= 4) {
            if (any) text += ',';
            alg_ex_node_as_string(alg_operand(n, 4));
        }
        text += ')';
    }

    void limit() {
        if (static_cast<int>(text.size()) > kPrintTextLimit) do_error(4);
    }

    void alg_ex_integer_as_string(const ip_integer* x) {
        // Most integers shown fit a machine word: their digits directly,
        // without the decimal conversion's byte strings. Zero, a signed
        // zero, integers with a status or with a leading zero byte take the
        // conversion.
        int64_t small = 0;
        if (x->length >= 1 && x->digit[x->length - 1] != 0 && ip_integer_to_i64(x, &small)) {
            // A 64-bit integer takes at most 20 characters with its sign. to_chars writes no
            // terminator, so the text is appended up to the end pointer it returns.
            char digits[24];
            const auto written = std::to_chars(digits, digits + sizeof digits, small);
            text.append(digits, written.ptr);
            return;
        }
        // A byte of the integer holds up to 2.41 decimal digits (256^254 has
        // 612), so two per byte is not room enough; a sign and the end too.
        char digits[IP_MAX_DIGITS * 5 / 2 + 8];
        // The output character count lives outside the printer. The conversion runs with it at 0
        // and the old value is put back, so that printing a number leaves no trace in it.
        const int saved = get_output_char_count();
        set_output_char_count(0);
        // The conversion gets a copy, because x belongs to the tree being printed.
        char* end = ip_cstring_from_integer(ip_copy(x), digits);
        *end = 0;
        set_output_char_count(saved);
        text += digits;
    }

    void alg_ex_real_as_string(const alg_expr_node* n) {
        // The buffer starts zeroed and is appended through c_str(), which stops at the first zero;
        // appending the string itself would add its unused tail.
        std::string digits(REAL_TEXT_SIZE, '\0');
        const int saved = get_output_char_count();
        set_output_char_count(0);
        real_to_string(alg_real_of(n), digits.data());
        set_output_char_count(saved);
        text += digits.c_str();
    }

    void alg_ex_parenthesize_as_string(const alg_expr_node* child) {
        text += '(';
        alg_ex_node_as_string(child);
        text += ')';
    }

    // Equal rank prints bare, except at level 2: "or" and "xor" both rank 2, so a mix of them
    // would lose its grouping without parentheses. Thus (a or b) xor c keeps them, and so does an
    // "or" directly inside an "or".
    void alg_ex_parenthesize_level_as_string(const alg_expr_node* child, int lvl) {
        const int p = print_precedence(child);
        if (p < lvl || (lvl == 2 && (child->tag == TAG_OR || child->tag == TAG_XOR)))
            alg_ex_parenthesize_as_string(child);
        else
            alg_ex_node_as_string(child);
    }

    void alg_ex_operator_as_string(const alg_expr_node* n) {
        if (n->count == 0 || !n->first) return;
        if (n->count == 1 && n->tag == TAG_TIMES) {
            alg_ex_parenthesize_level_as_string(n->first, 7);
            return;
        }
        const char* sign = print_infix(n->tag);
        const alg_expr_node* first = n->first;
        const alg_link_node* rest = n->rest;
        // A leading factor that is the real number one is left out, so 1.*x*y prints as x*y. An
        // integer one is kept. At least two operands are required, or nothing would be left to
        // print.
        if (n->tag == TAG_TIMES && n->count >= 2 && first->tag == TAG_REAL && alg_is_real_one(first)) {
            alg_ex_parenthesize_level_as_string(rest->operand, print_level_second(n->tag));
            rest = rest->next;
        } else {
            alg_ex_parenthesize_level_as_string(first, print_level_first(n->tag));
        }
        for (; rest; rest = rest->next) {
            text += sign;
            alg_ex_parenthesize_level_as_string(rest->operand, print_level_second(n->tag));
        }
    }

    // Operands separated by commas at level 1.
    void separated(const alg_expr_node* n) {
        // Leaves have no operands to follow and print nothing. The operands need no parentheses,
        // as the commas and the brackets around them set them apart.
        if (!n || alg_is_leaf(n)) return;
        alg_ex_node_as_string(n->first);
        for (const alg_link_node* c = n->rest; c; c = c->next) {
            text += ',';
            alg_ex_node_as_string(c->operand);
        }
    }

    void bracketed(const alg_expr_node* n, const char* open, const char* close) {
        text += open;
        if (n->count) separated(n);
        text += close;
    }

    void alg_ex_list_as_string(const alg_expr_node* n) { bracketed(n, "{", "}"); }

    // Rows are matrices themselves: [[1,2],[3,4]].
    void alg_ex_mat_as_string(const alg_expr_node* n) { bracketed(n, "[", "]"); }

    void alg_ex_plus_as_string(const alg_expr_node* n) {
        if (n->count == 0) return;
        if (n->count == 1) {
            alg_ex_node_as_string(n->first);
            return;
        }
        alg_ex_node_as_string(n->first);
        for (const alg_link_node* c = n->rest; c; c = c->next) {
            // A term under a unary minus brings its own sign: x and -(a+b) give x-(a+b). A sum
            // held inside a sum runs on without parentheses.
            if (c->operand->tag != TAG_UNARY_MINUS) text += '+';
            alg_ex_node_as_string(c->operand);
        }
    }

    void alg_ex_power_as_string(const alg_expr_node* n) {
        if (n->count < 2) return;
        const alg_expr_node* base = n->first;
        // The base is judged by kind and not by rank: a product or another power is wrapped,
        // giving (a*b)^2 and (a^b)^c.
        if (print_is_argument(base))
            alg_ex_node_as_string(base);
        else
            alg_ex_parenthesize_as_string(base);
        text += '^';
        // A power as the exponent ranks 8, which is not below the level, so a^(b^c) is written
        // a^b^c.
        alg_ex_parenthesize_level_as_string(n->rest->operand, 8);
    }

    void postfix(const alg_expr_node* n, const char* mark) {
        if (n->count) {
            // The mark applies to what stands directly before it, so an operand below rank 9 is
            // wrapped: (a+b)! and (-3)!, but 5!.
            if (print_precedence(n->first) < 9)
                alg_ex_parenthesize_as_string(n->first);
            else
                alg_ex_node_as_string(n->first);
        }
        text += mark;
    }

    // Factorial and percent.
    void alg_ex_factorial_as_string(const alg_expr_node* n) { postfix(n, n->tag == TAG_FACTORIAL ? "!" : "%"); }
    void alg_ex_deg_as_string(const alg_expr_node* n) { postfix(n, "\xEE\x06"); }
    void alg_ex_rad_as_string(const alg_expr_node* n) { postfix(n, "\xEE\x07"); }

    // With one operand the word, a blank and the operand; else infix.
    void logical(const alg_expr_node* n, const char* word) {
        if (n->count == 1) {
            text += word;
            text += ' ';
            alg_ex_node_as_string(n->first);
        } else {
            alg_ex_operator_as_string(n);
        }
    }
    void alg_ex_AND_as_string(const alg_expr_node* n) { logical(n, "and"); }
    void alg_ex_OR_as_string(const alg_expr_node* n) { logical(n, "or"); }
    void alg_ex_XOR_as_string(const alg_expr_node* n) { logical(n, "xor"); }

    // y', y'' and y''': the operand and one quote per order.
    void derivative(const alg_expr_node* n, size_t order) {
        if (n->count) alg_ex_node_as_string(n->first);
        text.append(order, '\'');
    }
    void alg_ex_sdiff_as_string(const alg_expr_node* n) { derivative(n, 1); }
    void alg_ex_ddiff_as_string(const alg_expr_node* n) { derivative(n, 2); }
    void alg_ex_tdiff_as_string(const alg_expr_node* n) { derivative(n, 3); }

    // Adds no parentheses of its own; the ranks 7, or 6 when negative, make the parent add them,
    // as in (-3/4)*x.
    void alg_ex_rational_as_string(const alg_expr_node* n) {
        if (n->count < 2) return;
        alg_ex_node_as_string(n->first);
        text += '/';
        alg_ex_node_as_string(n->rest->operand);
    }

    void alg_ex_constant_as_string(const alg_expr_node* n) { text += alg_function_name(n->tag); }

    void alg_ex_infinity_as_string(const alg_expr_node* n) {
        if (alg_is_minus_infinity(n)) text += '-';
        text += kPrintInfinity;
    }

    void alg_ex_unary_minus_as_string(const alg_expr_node* n) {
        text += '-';
        // Level 6 wraps a sum but not a product: -(a+b), and -a*b.
        if (n->count) alg_ex_parenthesize_level_as_string(n->first, 6);
    }

    void alg_ex_par_as_string(const alg_expr_node* n) { alg_ex_parenthesize_as_string(n->count ? n->first : nullptr); }

    // L[2], M[1,2].
    void alg_ex_element_as_string(const alg_expr_node* n) {
        if (n->count) alg_ex_node_as_string(n->first);
        text += '[';
        for (int i = 2; i <= n->count; ++i) {
            if (i > 2) text += ',';
            alg_ex_node_as_string(alg_operand(n, i));
        }
        text += ']';
    }

    // There is no root sign in the linear text. The operand is wrapped whatever its kind, so x
    // comes out as (x)^(1/2).
    void alg_ex_sqrt_as_string(const alg_expr_node* n) {
        alg_ex_parenthesize_as_string(n->count ? n->first : nullptr);
        text += "^(1/2)";
    }

    // Program text, copied as it is.
    void alg_ex_symbol_as_direct(const alg_expr_node* n) {
        if (n->count && n->first && n->first->tag == TAG_STRING && alg_string_of(n->first))
            text += alg_string_of(n->first);
    }

    // The name, then the argument list's operands: f(x,y), f().
    void alg_ex_user_function_as_string(const alg_expr_node* n) {
        if (n->count) alg_ex_node_as_string(n->first);
        text += '(';
        if (n->count >= 2) separated(alg_operand(n, 2));
        text += ')';
    }

    // The pair is enclosed in its own parentheses, which is why a complex number can rank 9. Parts
    // 3 and -2 give (3-2*i), 0 and 1 give (i), 0 and -2 give (-2*i), and two integer zeros give
    // (0).
    void alg_ex_complex_as_string(const alg_expr_node* n) {
        text += '(';
        const alg_expr_node* re = n->count >= 1 ? n->first : nullptr;
        const alg_expr_node* im = n->count >= 2 ? n->rest->operand : nullptr;
        // Only an integer zero is left out; a real zero is still printed, so the text shows that
        // the part was a real number.
        const bool reZero = !re || (re->tag == TAG_INTEGER && alg_is_numeric_zero(re));
        const bool imZero = !im || (im->tag == TAG_INTEGER && alg_is_numeric_zero(im));
        alg_expr_node* magnitude = nullptr;
        if (!reZero) {
            alg_ex_node_as_string(re);
            if (!imZero) {
                if (print_is_negative_number(im)) {
                    text += '-';
                    int sign = 0;
                    // The sign has been written already, so the absolute value follows it. It is a
                    // new node made from a copy, owned here and deleted at the end.
                    magnitude = alg_numeric_abs_signum(alg_copy(im), &sign);
                } else {
                    text += '+';
                }
            }
        }
        if (!imZero) {
            const alg_expr_node* shown = magnitude ? magnitude : im;
            if (!(shown->tag == TAG_INTEGER && alg_is_numeric_one(shown))) {
                alg_ex_node_as_string(shown);
                text += '*';
            }
            text += kPrintImaginary;
        } else if (reZero) {
            text += '0';
        }
        alg_delete(magnitude);
        text += ')';
    }
};

std::string print_text_of(alg_expr_node* tree) {
    Printer p;
    p.alg_ex_node_as_string(tree);
    // Catches what the last node appended after its own check on entry.
    if (static_cast<int>(p.text.size()) > kPrintTextLimit) do_error(4);
    // A member is not moved out by a plain return, so without the move the whole text would be
    // copied.
    return std::move(p.text);
}
} // namespace

// Builds the full text to measure it, so it costs as much as printing. The length holds for a
// later write only while the tree stays unchanged.
int alg_ex_string_length(alg_expr_node* tree) { return static_cast<int>(print_text_of(tree).size()); }

char* alg_ex_as_string(alg_expr_node* tree, char* buffer) {
    const std::string text = alg_ex_text(tree);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer + text.size();
}

std::string alg_ex_text(alg_expr_node* tree) {
    std::string text = print_text_of(tree);
    // The number writers put the count back as they found it; the reset happens here, and so a
    // length call alone does not cause it.
    set_output_char_count(0);
    return text;
}

char* alg_ex_as_string_after_eval(alg_expr_node** tree, char* buffer, int sort) {
    // Comes before the error nodes are resolved, so in real mode a complex result reports error 17
    // whatever else the tree holds.
    if (!get_complex_result_ok() && alg_is_explicitly_complex(*tree)) {
        *tree = alg_make_error_expression(*tree, 17);
        recall_error_msg(buffer, 17);
        return buffer + s_strlen(buffer);
    }
    int code = 0;
    *tree = alg_force_errors2(*tree, &code);
    // With a code set, the buffer gets the message and the output form is skipped; *tree is
    // already the tree that alg_force_errors2 returned.
    if (code) {
        recall_error_msg(buffer, code);
        return buffer + s_strlen(buffer);
    }
    *tree = alg_clean_for_output(*tree, sort);
    const std::string text = alg_ex_text(*tree);
    // One tighter than the check while printing: a text of exactly 30,719 bytes passes there and
    // is refused here.
    if (static_cast<int>(text.size()) >= kPrintTextLimit) do_error(4);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer + text.size();
}

int alg_ex_precedence(const alg_expr_node* node) { return print_precedence(node); }

int alg_ex_parenthesis_level_first_operand(const alg_expr_node* node) {
    return node ? print_level_first(node->tag) : 1;
}

int alg_ex_parenthesis_level_second_operand(const alg_expr_node* node) {
    return node ? print_level_second(node->tag) : 1;
}

char* alg_ex_infix_symbol(const alg_expr_node* node, char* buffer) {
    // The longest signs, " and " and " xor ", need five bytes and the terminator, which fits the
    // eight the caller provides.
    const char* sign = node ? print_infix(node->tag) : ",";
    const size_t n = std::strlen(sign);
    std::memcpy(buffer, sign, n + 1);
    return buffer + n;
}

int alg_ex_infix_symbol_length(const alg_expr_node* node) {
    return static_cast<int>(std::strlen(node ? print_infix(node->tag) : ","));
}

char* alg_ex_node_name(const alg_expr_node* node, char* buffer) {
    // A null node is looked up as tag 0, here and in the length call below, so the two agree.
    const char* name = alg_function_name(node ? node->tag : 0);
    const size_t n = std::strlen(name);
    std::memcpy(buffer, name, n + 1);
    return buffer + n;
}

int alg_ex_node_name_length(const alg_expr_node* node) {
    return static_cast<int>(std::strlen(alg_function_name(node ? node->tag : 0)));
}

int alg_is_argument(const alg_expr_node* node) { return node && print_is_argument(node) ? 1 : 0; }
