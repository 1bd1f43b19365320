#include "cas/commands/ResultPrinter.h"

#include <cstring>
#include <string>

#include "cas/commands/ErrorForcing.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/PrintedNames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/TreeQueries.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Vocabulary.h"

namespace {

constexpr int kPrintTextLimit = 30719;

const char kPrintProduct[] = "\xEE\x92";
const char kPrintInfinity[] = "\xEE\x05";
const char kPrintImaginary[] = "\xEE\x01";
const char kPrintAngle[] = "\xEE\x0B";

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

const alg_expr_node* print_unwrapped(const alg_expr_node* n) {
    while (print_is_wrapper(n->tag) && n->count && n->first) n = n->first;
    return n;
}

bool print_is_relation(uint8_t tag) { return (tag >= TAG_EQUAL && tag <= TAG_GREATER_EQUAL) || tag == TAG_NOT_EQUAL; }

int print_precedence(const alg_expr_node* n) {
    if (!n) return 9;
    n = print_unwrapped(n);
    switch (n->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
        return print_is_negative_number(n) ? 6 : 9;
    case TAG_RATIONAL:
        return print_is_negative_number(n) ? 6 : 7;
    case TAG_TIMES:
    case TAG_FIXED_PRODUCT:
    case TAG_DIVIDE:
        return 7;
    case TAG_PLUS:
    case TAG_MINUS:
        return 5;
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
    default:
        return print_is_relation(n->tag) ? 4 : 9;
    }
}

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

const char* print_infix(uint8_t tag) {
    switch (tag) {
    case TAG_TIMES: return kPrintProduct;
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

bool print_is_argument(const alg_expr_node* n) {
    n = print_unwrapped(n);
    return (n->tag >= TAG_INTEGER && n->tag <= TAG_STRING) || (n->tag >= TAG_COMPLEX && n->tag <= TAG_E) ||
           n->tag == TAG_MATRIX;
}

class Printer {
public:
    std::string text;

    void node(const alg_expr_node* n) {
        if (!n) return;
        alg_check_stack();
        limit();
        switch (n->tag) {
        case TAG_INTEGER: integer(alg_integer_of(n)); break;
        case TAG_REAL: real(n); break;
        case TAG_SYMBOL: symbol(n); break;
        case TAG_STRING: string(n); break;
        case TAG_IFUNC: ifunc(n); break;
        case TAG_FINCALC: fincalc(n); break;
        case TAG_RATIONAL:
            if (n->count >= 2) {
                node(n->first);
                text += '/';
                node(n->rest->operand);
            }
            break;
        case TAG_COMPLEX: complex(n); break;
        case TAG_LIST: bracketed(n, "{", "}"); break;
        case TAG_MATRIX: bracketed(n, "[", "]"); break;
        case TAG_PI:
        case TAG_E:
        case TAG_ANS:
        case TAG_IDENTITY:
        case TAG_NO_SOLUTION:
        case TAG_UNDEFINED:
        case TAG_FALSE:
        case TAG_TRUE:
        case TAG_DONE:
            text += alg_function_name(n->tag);
            break;
        case TAG_OVERFLOW_WORD:
            // An overflow kept in the tree has no printed form; shown as a
            // call it would read back as a function named "unknown".
            do_error(15);
            break;
        case TAG_INFINITY:
            if (alg_is_minus_infinity(n)) text += '-';
            text += kPrintInfinity;
            break;
        case TAG_PLUS: sum(n); break;
        case TAG_POWER: power(n); break;
        case TAG_FACTORIAL: postfix(n, "!"); break;
        case TAG_PERCENT: postfix(n, "%"); break;
        case TAG_DEGREE_MARK: postfix(n, "\xEE\x06"); break;
        case TAG_RADIAN_MARK: postfix(n, "\xEE\x07"); break;
        case TAG_AND:
        case TAG_OR:
        case TAG_XOR:
            if (n->count == 1) {
                text += n->tag == TAG_AND ? "and" : n->tag == TAG_OR ? "or" : "xor";
                text += ' ';
                node(n->first);
            } else {
                operators(n);
            }
            break;
        case TAG_DERIV1_MARK:
        case TAG_DERIV2_MARK:
        case TAG_DERIV3_MARK:
            if (n->count) node(n->first);
            text.append(static_cast<size_t>(n->tag - TAG_DERIV1_MARK + 1), '\'');
            break;
        case TAG_PROTECT:
        case TAG_UNPROTECT:
        case TAG_INERT:
        case TAG_HELD:
        case TAG_RESULT_WRAPPER:
            if (n->count) node(n->first);
            break;
        case TAG_FIXED_PRODUCT:
        case TAG_INERT_POWER: {
            // Products and powers kept from merging print as plain ones.
            alg_expr_node plain = *n;
            plain.tag = n->tag == TAG_FIXED_PRODUCT ? TAG_TIMES : TAG_POWER;
            node(&plain);
            break;
        }
        case TAG_UNARY_MINUS:
            text += '-';
            if (n->count) level(n->first, 6);
            break;
        case TAG_POLAR_ANGLE:
            if (n->count == 2) {
                // Written infix, as it is typed: 2∠90, (1+x)∠(a+b).
                level(n->first, 6);
                text += kPrintAngle;
                level(n->rest->operand, 6);
            } else if (n->count == 1) {
                // The marker of a vector's angle: ∠45, ∠(pi/4).
                text += kPrintAngle;
                if (print_precedence(n->first) < 9 || print_is_negative_number(n->first)) {
                    text += '(';
                    node(n->first);
                    text += ')';
                } else {
                    node(n->first);
                }
            } else {
                general(n);
            }
            break;
        case TAG_PARENTHESES:
            text += '(';
            if (n->count) node(n->first);
            text += ')';
            break;
        case TAG_ELEMENT:
            if (n->count) node(n->first);
            text += '[';
            for (int i = 2; i <= n->count; ++i) {
                if (i > 2) text += ',';
                node(alg_operand(n, i));
            }
            text += ']';
            break;
        case TAG_SQRT:
            text += '(';
            if (n->count) node(n->first);
            text += ")^(1/2)";
            break;
        case TAG_DIRECT:
            if (n->count && n->first && n->first->tag == TAG_STRING && alg_string_of(n->first))
                text += alg_string_of(n->first);
            break;
        case TAG_USERFUNC:
            if (n->count) node(n->first);
            text += '(';
            if (n->count >= 2) separated(alg_operand(n, 2));
            text += ')';
            break;
        default:
            if (n->tag == TAG_TIMES || n->tag == TAG_DIVIDE || n->tag == TAG_MINUS || n->tag == TAG_WITH ||
                n->tag == TAG_STORE || print_is_relation(n->tag)) {
                operators(n);
            } else {
                // A node kind without a printed name would read back as a
                // call of a function of that name: refused instead.
                if (!alg_has_function_name(n->tag)) do_error(43);
                general(n);
            }
            break;
        }
    }

private:
    void symbol(const alg_expr_node* n) {
        // Names are kept in internal codes; a name that does not convert
        // back shows its stored bytes.
        char code[ALG_SYMBOL_NAME_SIZE + 1] = {};
        std::memcpy(code, alg_symbol_name(n), ALG_SYMBOL_NAME_SIZE);
        char shown[4 * ALG_SYMBOL_NAME_SIZE + 4];
        int length = 0;
        if (InterMediate_ConvertReverse(code, shown, &length, static_cast<int>(sizeof shown)) == 0)
            text.append(shown, static_cast<size_t>(length));
        else
            text += code;
    }

    void string(const alg_expr_node* n) {
        text += '"';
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
        if (list && list->tag == TAG_LIST) separated(list);
        else if (list) node(list);
        text += ')';
    }

    void general(const alg_expr_node* n) {
        text += alg_function_name(n->tag);
        text += '(';
        separated(n);
        text += ')';
    }

    void ifunc(const alg_expr_node* n) {
        if (const char* name = alg_ifunc_name(n)) call(name, alg_operand(n, 2));
        else general(n);
    }

    void fincalc(const alg_expr_node* n) {
        const FinCalcName name = alg_fincalc_name(n);
        if (!name.name) {
            general(n);
            return;
        }
        const alg_expr_node* list = alg_operand(n, 3);
        if (name.kind == FINCALC_DISTRIBUTION) {
            call(name.name, list);
            return;
        }
        const FinancialArguments args = alg_financial_arguments(name);
        text += name.name;
        text += '(';
        bool any = false;
        if (args.listShown && list && list->tag == TAG_LIST) {
            for (int i = args.first; i <= list->count; ++i) {
                if (i == args.skipped) continue;
                if (any) text += ',';
                node(alg_operand(list, i));
                any = true;
            }
        }
        if (args.cashFlows && n->count >= 4) {
            if (any) text += ',';
            node(alg_operand(n, 4));
        }
        text += ')';
    }

    void limit() {
        if (static_cast<int>(text.size()) > kPrintTextLimit) do_error(4);
    }

    void integer(const ip_integer* x) {
        // A byte of the integer holds up to 2.41 decimal digits (256^254 has
        // 612), so two per byte is not room enough; a sign and the end too.
        char digits[IP_MAX_DIGITS * 5 / 2 + 8];
        const int saved = get_output_char_count();
        set_output_char_count(0);
        char* end = ip_cstring_from_integer(ip_copy(x), digits);
        *end = 0;
        set_output_char_count(saved);
        text += digits;
    }

    void real(const alg_expr_node* n) {
        std::string digits(REAL_TEXT_SIZE, '\0');
        const int saved = get_output_char_count();
        set_output_char_count(0);
        real_to_string(alg_real_of(n), digits.data());
        set_output_char_count(saved);
        text += digits.c_str();
    }

    void level(const alg_expr_node* child, int lvl) {
        const int p = print_precedence(child);
        if (p < lvl || (lvl == 2 && (child->tag == TAG_OR || child->tag == TAG_XOR))) {
            text += '(';
            node(child);
            text += ')';
        } else {
            node(child);
        }
    }

    void operators(const alg_expr_node* n) {
        if (n->count == 0 || !n->first) return;
        if (n->count == 1 && n->tag == TAG_TIMES) {
            level(n->first, 7);
            return;
        }
        const char* sign = print_infix(n->tag);
        const alg_expr_node* first = n->first;
        const alg_link_node* rest = n->rest;
        if (n->tag == TAG_TIMES && n->count >= 2 && first->tag == TAG_REAL && alg_is_real_one(first)) {
            level(rest->operand, print_level_second(n->tag));
            rest = rest->next;
        } else {
            level(first, print_level_first(n->tag));
        }
        for (; rest; rest = rest->next) {
            text += sign;
            level(rest->operand, print_level_second(n->tag));
        }
    }

    // Operands separated by commas at level 1.
    void separated(const alg_expr_node* n) {
        if (!n || alg_is_leaf(n)) return;
        node(n->first);
        for (const alg_link_node* c = n->rest; c; c = c->next) {
            text += ',';
            node(c->operand);
        }
    }

    void bracketed(const alg_expr_node* n, const char* open, const char* close) {
        text += open;
        if (n->count) separated(n);
        text += close;
    }

    void sum(const alg_expr_node* n) {
        if (n->count == 0) return;
        if (n->count == 1) {
            node(n->first);
            return;
        }
        node(n->first);
        for (const alg_link_node* c = n->rest; c; c = c->next) {
            if (c->operand->tag != TAG_UNARY_MINUS) text += '+';
            node(c->operand);
        }
    }

    void power(const alg_expr_node* n) {
        if (n->count < 2) return;
        const alg_expr_node* base = n->first;
        if (print_is_argument(base)) {
            node(base);
        } else {
            text += '(';
            node(base);
            text += ')';
        }
        text += '^';
        level(n->rest->operand, 8);
    }

    void postfix(const alg_expr_node* n, const char* mark) {
        if (n->count) {
            if (print_precedence(n->first) < 9) {
                text += '(';
                node(n->first);
                text += ')';
            } else {
                node(n->first);
            }
        }
        text += mark;
    }

    void complex(const alg_expr_node* n) {
        text += '(';
        const alg_expr_node* re = n->count >= 1 ? n->first : nullptr;
        const alg_expr_node* im = n->count >= 2 ? n->rest->operand : nullptr;
        const bool reZero = !re || (re->tag == TAG_INTEGER && alg_is_numeric_zero(re));
        const bool imZero = !im || (im->tag == TAG_INTEGER && alg_is_numeric_zero(im));
        alg_expr_node* magnitude = nullptr;
        if (!reZero) {
            node(re);
            if (!imZero) {
                if (print_is_negative_number(im)) {
                    text += '-';
                    int sign = 0;
                    magnitude = alg_numeric_abs_signum(alg_copy(im), &sign);
                } else {
                    text += '+';
                }
            }
        }
        if (!imZero) {
            const alg_expr_node* shown = magnitude ? magnitude : im;
            if (!(shown->tag == TAG_INTEGER && alg_is_numeric_one(shown))) {
                node(shown);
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
    p.node(tree);
    if (static_cast<int>(p.text.size()) > kPrintTextLimit) do_error(4);
    return p.text;
}
} // namespace

int alg_ex_string_length(alg_expr_node* tree) { return static_cast<int>(print_text_of(tree).size()); }

char* alg_ex_as_string(alg_expr_node* tree, char* buffer) {
    const std::string text = print_text_of(tree);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    set_output_char_count(0);
    return buffer + text.size();
}

char* alg_ex_as_string_after_eval(alg_expr_node** tree, char* buffer, int sort) {
    if (!get_complex_result_ok() && alg_is_explicitly_complex(*tree)) {
        *tree = alg_make_error_expression(*tree, 17);
        recall_error_msg(buffer, 17);
        return buffer + s_strlen(buffer);
    }
    int code = 0;
    *tree = alg_force_errors2(*tree, &code);
    if (code) {
        recall_error_msg(buffer, code);
        return buffer + s_strlen(buffer);
    }
    *tree = alg_clean_for_output(*tree, sort);
    if (alg_ex_string_length(*tree) >= kPrintTextLimit) do_error(4);
    return alg_ex_as_string(*tree, buffer);
}

int alg_ex_precedence(const alg_expr_node* node) { return print_precedence(node); }

int alg_ex_parenthesis_level_first_operand(const alg_expr_node* node) {
    return node ? print_level_first(node->tag) : 1;
}

int alg_ex_parenthesis_level_second_operand(const alg_expr_node* node) {
    return node ? print_level_second(node->tag) : 1;
}

char* alg_ex_infix_symbol(const alg_expr_node* node, char* buffer) {
    const char* sign = node ? print_infix(node->tag) : ",";
    const size_t n = std::strlen(sign);
    std::memcpy(buffer, sign, n + 1);
    return buffer + n;
}

int alg_ex_infix_symbol_length(const alg_expr_node* node) {
    return static_cast<int>(std::strlen(node ? print_infix(node->tag) : ","));
}

char* alg_ex_node_name(const alg_expr_node* node, char* buffer) {
    const char* name = alg_function_name(node ? node->tag : 0);
    const size_t n = std::strlen(name);
    std::memcpy(buffer, name, n + 1);
    return buffer + n;
}

int alg_ex_node_name_length(const alg_expr_node* node) {
    return static_cast<int>(std::strlen(alg_function_name(node ? node->tag : 0)));
}

int alg_is_argument(const alg_expr_node* node) { return node && print_is_argument(node) ? 1 : 0; }
