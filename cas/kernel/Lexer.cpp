#include "cas/kernel/Lexer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParseTree.h"
#include "cas/kernel/ParserTags.h"
#include "cas/kernel/grammar/CasGrammar.h"
#include "numbers/obcd.h"

namespace {

// The integer of a literal's digits: up to 18 digits fit a machine word and
// take its conversion; longer texts the decimal one.
ip_integer* lx_integer_literal(const char* text) {
    const size_t n = std::strlen(text);
    if (n == 0 || n > 18) return ip_integer_from_cstring(text);
    int64_t value = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return ip_integer_from_cstring(text);
        value = value * 10 + (text[i] - '0');
    }
    return ip_integer_from_i64(value);
}

constexpr int lx_end = -1;
constexpr int lx_autoclose_byte = 0x03;
constexpr int lx_token_limit = CAS_TOKEN_BUFFER_SIZE - 1;

CasParseState& lx_st() { return g_cas.parse; }

bool lx_is_lead(int c) { return c >= 0xE0; }
bool lx_is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool lx_is_digit(int c) { return c >= '0' && c <= '9'; }
// Leads of the 2-byte codes that may stand in names: constants and symbols
// (E4), letters and signs (EC to EE).
bool lx_is_name_lead(int c) { return c == 0xE4 || (c >= 0xEC && c <= 0xEE); }

// Bytes come back from the scanner's hold-back buffer first.
int lx_next() {
    CasParseState& s = lx_st();
    if (s.sbufCount > 0) return static_cast<unsigned char>(s.yySbuf[--s.sbufCount]);
    return parser_getc();
}

// Gives a byte back; bytes come again in the reverse order of giving back.
void lx_back(int c) {
    CasParseState& s = lx_st();
    if (c == lx_end || !s.yySbuf || s.sbufCount >= CAS_TOKEN_BUFFER_SIZE) return;
    s.yySbuf[s.sbufCount++] = static_cast<char>(c);
}

void lx_put(int c) {
    CasParseState& s = lx_st();
    if (s.yyleng >= lx_token_limit) do_error(4);
    s.yytext[s.yyleng++] = static_cast<char>(c);
    s.yytext[s.yyleng] = 0;
}

void lx_unput_last(int n) {
    CasParseState& s = lx_st();
    for (int i = 0; i < n; ++i) lx_back(static_cast<unsigned char>(s.yytext[--s.yyleng]));
    s.yytext[s.yyleng] = 0;
}

int lx_token(int token) {
    yylval = YYSTYPE{};
    return token;
}

int lx_node_token(int token, alg_expr_node* node) {
    const CasNodeValue value{node, 1, nullptr};
    switch (token) {
    case TOK_CONSTANT: yylval.TOK_CONSTANT = value; break;
    case TOK_STRING: yylval.TOK_STRING = value; break;
    case TOK_REAL: yylval.TOK_REAL = value; break;
    default: yylval.TOK_INTEGER = value; break;
    }
    return token;
}

bool lx_is_name_char(int c) { return lx_is_letter(c) || lx_is_digit(c) || c == '_' || lx_is_name_lead(c); }

// Reads the rest of a name whose first character is in yytext.
int lx_name() {
    for (;;) {
        const int c = lx_next();
        if (lx_is_letter(c) || lx_is_digit(c) || c == '_') {
            lx_put(c);
            continue;
        }
        if (lx_is_name_lead(c)) {
            const int d = lx_next();
            if (d == lx_end) {
                yyerror();
                break;
            }
            if (c == 0xEE && d == 0x0B) {
                // ∠ ends a name: r∠θ is an operator between two values.
                lx_back(d);
                lx_back(c);
                break;
            }
            lx_put(c);
            lx_put(d);
            continue;
        }
        lx_back(c);
        break;
    }
    CasNameValue name{};
    std::strncpy(name.text, lx_st().yytext, CAS_TOKEN_NAME_MAX);
    yylval.TOK_NAME = name;
    return TOK_NAME;
}

int lx_read_digits() {
    CasParseState& s = lx_st();
    int n = 0;
    // With nothing held back, digits are taken from the text itself: read
    // one by one they would change nothing of the reading but its place.
    if (s.sbufCount == 0 && s.endStage == 0 && s.textPos && !s.twoByteChar && !s.escapeNext) {
        while (lx_is_digit(static_cast<unsigned char>(*s.textPos))) {
            const char c = *s.textPos++;
            ++g_cas.errors.charPos;
            lx_put(c);
            ++n;
        }
    }
    for (;;) {
        const int c = lx_next();
        if (!lx_is_digit(c)) {
            lx_back(c);
            return n;
        }
        lx_put(c);
        ++n;
    }
}

// An exponent (E4 04, an optional sign, digits) after a mantissa; given
// back whole when no digit follows.
bool lx_exponent() {
    const int c = lx_next();
    if (c != 0xE4) {
        lx_back(c);
        return false;
    }
    const int d = lx_next();
    if (d != 0x04) {
        lx_back(d);
        lx_back(c);
        return false;
    }
    lx_put(c);
    lx_put(d);
    int taken = 2;
    const int sign = lx_next();
    if (sign == '+' || sign == '-') {
        lx_put(sign);
        ++taken;
    } else {
        lx_back(sign);
    }
    if (lx_read_digits() > 0) return true;
    lx_unput_last(taken);
    return false;
}

// Digits with a point and no exponent, at most 15 of them significant, one
// after the point not zero and too few to leave the number range: read
// exactly, the value is no whole number (so its test, dearer than this scan,
// is not needed). Its value is built in the same scan, byte for byte the
// general reader's: most decimals typed are such, and a long matrix of them
// reads each one.
bool lx_plain_fraction(const char* c, const char* end, obcd* value) {
    if (end - c > 24) return false;
    // d1..d15 in nibbles 14..0, the first at the top.
    uint64_t digits = 0;
    int stored = 0, intDigits = 0, zerosAfterPoint = 0;
    bool afterPoint = false, fraction = false;
    for (; c < end; ++c) {
        const unsigned d = static_cast<unsigned char>(*c) - unsigned{'0'};
        if (d > 9) {
            if (*c != '.' || afterPoint) return false;
            afterPoint = true;
            continue;
        }
        fraction = fraction || (afterPoint && d);
        if (!stored && !d) {
            zerosAfterPoint += afterPoint;
            continue;
        }
        if (stored == 15) return false;
        digits = digits << 4 | d;
        ++stored;
        intDigits += !afterPoint;
    }
    if (!fraction) return false;
    digits <<= 4 * (15 - stored);
    // Byte 0: the kind nibble (0, a number) and d1; then two digits a byte.
    for (int i = 0; i < 8; ++i) value->b[i] = static_cast<unsigned char>(digits >> (56 - 8 * i));
    value->b[8] = value->b[9] = 0;
    const int w = (intDigits > 0 ? intDigits - 1 : -(zerosAfterPoint + 1)) + 1000;
    obcd_setexpword(value,
                    static_cast<uint16_t>((w / 1000) << 12 | ((w / 100) % 10) << 8 | ((w / 10) % 10) << 4 | (w % 10)));
    return true;
}

constexpr int lx_literal_number_max = 30;

// The value of a number's n bytes of text (a literal's number when they are
// not followed by the zero byte, so at most lx_literal_number_max of them);
// real: it has a point or an exponent. The token is INTEGER or REAL.
alg_expr_node* lx_number_node(const char* text, size_t n, bool real, int* token) {
    char copy[lx_literal_number_max + 1];
    const auto terminated = [&]() -> const char* {
        if (!text[n]) return text;
        std::memcpy(copy, text, n);
        copy[n] = 0;
        return copy;
    };
    *token = TOK_INTEGER;
    if (!real) return exCreateInteger(lx_integer_literal(terminated()));
    obcd plain;
    *token = TOK_REAL;
    if (lx_plain_fraction(text, text + n, &plain)) return exCreateReal(plain);
    const obcd value = real_from_string(terminated());
    // A whole number past the exact integers' range (about 4.9E611) stays a
    // real: the number range reaches 9.99999999999999E999.
    if (real_is_integer(value) && ip_real_fits_integer(value)) {
        *token = TOK_INTEGER;
        return exCreateInteger(ip_integer_from_real(value));
    }
    return exCreateReal(value);
}

// A number whose first byte (a digit or '.') is in yytext; 0 for a lone '.'.
int lx_number(int first) {
    bool real = false;
    if (first == '.') {
        if (lx_read_digits() == 0) {
            yyerror();
            return 0;
        }
        real = true;
    } else {
        lx_read_digits();
        const int c = lx_next();
        if (c == '.') {
            lx_put(c);
            lx_read_digits();
            real = true;
        } else {
            lx_back(c);
        }
    }
    if (lx_exponent()) real = true;
    int token = 0;
    const CasParseState& s = lx_st();
    alg_expr_node* node = lx_number_node(s.yytext, static_cast<size_t>(s.yyleng), real, &token);
    return lx_node_token(token, node);
}

// A matrix of numbers as the entry line writes it, [1,2] or
// [[1.5,-2],[3,4]], is read straight from the text and built as the grammar
// builds it, node for node and with the nesting it counts: otherwise every
// number and comma of a long matrix costs a token, a shift and a reduction.
// Anything else between the brackets (a name, an operator, a blank, an
// exponent, a third level, the end of the text) leaves the text to the
// grammar, from the same '['.
// The end (at its ',' or ']') of a number or negated number at p, or null.
const char* lx_literal_element_end(const char* p) {
    if (*p == '-') ++p;
    const char* start = p;
    bool digits = false;
    for (; lx_is_digit(static_cast<unsigned char>(*p)); ++p) digits = true;
    if (*p == '.')
        for (++p; lx_is_digit(static_cast<unsigned char>(*p)); ++p) digits = true;
    if (!digits || p - start > lx_literal_number_max) return nullptr;
    return *p == ',' || *p == ']' ? p : nullptr;
}

// After the '[' of a row of numbers: the byte after its ']', or null.
const char* lx_literal_row_end(const char* p) {
    for (;;) {
        if (!(p = lx_literal_element_end(p))) return nullptr;
        if (*p++ == ']') return p;
    }
}

// After a literal's first '[': the byte after the literal, or null.
const char* lx_literal_end(const char* p) {
    if (*p != '[') return lx_literal_row_end(p);
    for (;;) {
        if (*p != '[' || !(p = lx_literal_row_end(p + 1))) return nullptr;
        if (*p == ']') return p + 1;
        if (*p++ != ',') return nullptr;
    }
}

CasNodeValue lx_literal_element(const char*& p) {
    const bool negated = *p == '-';
    if (negated) ++p;
    const char* text = p;
    bool real = false;
    for (; *p != ',' && *p != ']'; ++p) real = real || *p == '.';
    int token = 0;
    alg_expr_node* node = lx_number_node(text, static_cast<size_t>(p - text), real, &token);
    if (!negated) return CasNodeValue{node, 1, nullptr};
    return CasNodeValue{alg_create_unary_minus(node), 2, nullptr};
}

// The argument list of the values read by item, which leaves p after the
// ',' or ']' that follows each; a matrix made of it, as '[' args ']'.
template <class Item>
CasNodeValue lx_literal_matrix(const char*& p, Item item) {
    CasNodeValue a = item(p);
    CasNodeValue args{alg_create_unary(PT_TAG_ARGS, a.node), a.depth + 1, nullptr};
    while (*p++ == ',') {
        a = item(p);
        args.depth = std::max(args.depth, a.depth + 1);
        args.last = alg_append_after(args.node, args.last, a.node);
    }
    return CasNodeValue{alg_mat_from_args(args.node), args.depth + 1, nullptr};
}

// The '[' just read came from the text at textPos - 1: a REAL token holding
// the literal's matrix, or 0 with nothing read. Out of line, as the string
// reader: inlined into the scanner, these rare readers would make it save
// and restore their registers at every token.
[[gnu::noinline]] int lx_matrix_literal() {
    CasParseState& s = lx_st();
    const char* p = s.textPos;
    const char* end = lx_literal_end(p);
    if (!end) return 0;
    const auto row = [](const char*& q) { return lx_literal_matrix(q, lx_literal_element); };
    yylval = YYSTYPE{};
    if (*p == '[') {
        yylval.TOK_REAL = lx_literal_matrix(p, [&row](const char*& q) { return row(++q); });
    } else {
        yylval.TOK_REAL = row(p);
    }
    // The literal's brackets balance but for the first '[', counted already.
    g_cas.errors.charPos += static_cast<int>(end - s.textPos);
    --g_cas.errors.parcount;
    s.textPos = end;
    return TOK_REAL;
}

// Tokens after which the grammar takes a value: only there does a '[' open
// a matrix (after a name it opens an element's indices).
bool lx_value_may_follow(int token) {
    switch (token) {
    case 0: case ';': case '(': case ',': case '[': case '{': case '+': case '-': case '*': case '/': case '^':
    case '=': case '<': case '>': case TOK_NE: case TOK_LE: case TOK_GE: case TOK_AND: case TOK_OR: case TOK_XOR:
    case TOK_WITH: case TOK_STORE: case TOK_PLUSMINUS: case TOK_ANGLE:
        return true;
    default:
        return false;
    }
}

// A string whose opening quote is in yytext; 0 when the text ends first.
[[gnu::noinline]] int lx_string() {
    const bool escapes = get_lite_parse_flag() != 2;
    for (;;) {
        const int c = lx_next();
        if (c == lx_end) {
            yyerror();
            return 0;
        }
        lx_put(c);
        if (c == '"') break;
        if ((c == '\\' && escapes) || lx_is_lead(c)) {
            const int d = lx_next();
            if (d == lx_end) {
                yyerror();
                return 0;
            }
            lx_put(d);
        }
    }
    return lx_node_token(TOK_STRING, exCreateString(lx_st().yytext));
}

alg_expr_node* lx_constant(int code) {
    switch (code) {
    case 0x01: return alg_infinity();
    case 0x02: return alg_pi();
    case 0x03: return alg_e();
    case 0x05: return alg_i();
    default: return alg_create_error_node(251);
    }
}

int lx_operator_code(int d) {
    switch (d) {
    case 0x01: return TOK_GE;
    case 0x02: return TOK_LE;
    case 0x03: return TOK_NE;
    case 0x04: return TOK_AND;
    case 0x05: return TOK_OR;
    case 0x06: return TOK_XOR;
    case 0x07: return TOK_DEGREE;
    case 0x08: return TOK_RADIAN;
    case 0x09: return TOK_STORE;
    case 0x0A: return TOK_MARK_E00A;
    case 0x0B: return TOK_PLUSMINUS;
    default: return 0;
    }
}

int lx_code_token(int c, int d) {
    yylval.TOK_CODE_NAME = static_cast<unsigned>(c << 8 | d);
    return TOK_CODE_NAME;
}

// Whether a token ends a value, so that ∠ after it is the infix r∠θ.
bool lx_ends_value(int token) {
    switch (token) {
    case TOK_NAME: case TOK_CODE_NAME: case TOK_CONSTANT: case TOK_STRING: case TOK_REAL: case TOK_INTEGER:
    case ')': case ']': case '}': case TOK_AUTOCLOSE: case TOK_DEGREE: case TOK_RADIAN: case TOK_MARK_E00A:
    case TOK_FACTORIAL: case TOK_PERCENT: case TOK_PRIME:
        return true;
    default:
        return false;
    }
}

// ∠ (in yytext): infix after a value, a prefix marker before anything but
// a bracket, else the name of the call ∠(r,θ) or ∠(θ).
int lx_angle() {
    if (lx_ends_value(lx_st().lastToken)) return lx_token(TOK_ANGLE);
    // ∠θ without brackets: the marker of a vector's angle component.
    const int next = lx_next();
    lx_back(next);
    if (next != '(') return lx_token(TOK_ANGLE);
    CasNameValue name{};
    std::strncpy(name.text, lx_st().yytext, CAS_TOKEN_NAME_MAX);
    yylval.TOK_NAME = name;
    return TOK_NAME;
}

// A 2-byte code whose lead is in yytext; 0 when it is no token (the error
// is recorded).
int lx_code(int c) {
    const int d = lx_next();
    if (d == lx_end) {
        yyerror();
        return 0;
    }
    lx_put(d);
    if (c == 0xEE && d == 0x0B) return lx_angle();
    if (lx_is_name_lead(c)) {
        const bool constant = c == 0xE4 && (d == 0x01 || d == 0x02 || d == 0x03 || d == 0x05 || d == 0x08);
        if (constant) {
            // A constant followed by name characters is part of a name.
            const int e = lx_next();
            bool angle_next = false;
            if (e == 0xEE) {
                const int f = lx_next();
                lx_back(f);
                angle_next = f == 0x0B;
            }
            lx_back(e);
            if (!lx_is_name_char(e) || angle_next) return lx_node_token(TOK_CONSTANT, lx_constant(d));
        }
        return lx_name();
    }
    if (c == 0xE0) {
        if (const int op = lx_operator_code(d)) return lx_token(op);
        if (d >= 0x0C && d <= 0xFE) return lx_code_token(c, d);
    } else if (c == 0xE1) {
        return lx_code_token(c, d);
    }
    yyerror();
    return 0;
}

} // namespace

int parser_getc() {
    CasParseState& s = lx_st();
    if (!s.textPos) return lx_end;
    if (s.endStage == 0) {
        const int c = static_cast<unsigned char>(*s.textPos);
        // The zero byte always ends the text, even where a 2-byte code or a
        // backslash wanted one more byte; 0x01 and 0x02 end it unless they
        // are the second byte of a code.
        const bool plain = !s.twoByteChar && !s.escapeNext;
        if (c == 0 || (plain && (c == 0x01 || c == 0x02))) {
            s.endStage = 1;
        } else {
            ++s.textPos;
            ++g_cas.errors.charPos;
            if (!plain) {
                s.twoByteChar = 0;
                s.escapeNext = 0;
            } else if (lx_is_lead(c)) {
                s.twoByteChar = 1;
            } else if (s.inString && c == '\\' && get_lite_parse_flag() != 2) {
                s.escapeNext = 1;
            } else if (c == '"') {
                s.inString = !s.inString;
            } else if (!s.inString && (c == '(' || c == '[' || c == '{')) {
                ++g_cas.errors.parcount;
            } else if (!s.inString && (c == ')' || c == ']' || c == '}')) {
                --g_cas.errors.parcount;
            }
            return c;
        }
    }
    if (s.endStage == 1) {
        if (g_cas.errors.parcount > 0) {
            --g_cas.errors.parcount;
            return lx_autoclose_byte;
        }
        s.endStage = 2;
        return ';';
    }
    s.endStage = 3;
    return lx_end;
}

void parser_set_text(const char* text) {
    CasParseState& s = lx_st();
    s.textStart = text;
    s.textPos = text;
    s.inString = 0;
    s.endStage = 0;
    s.twoByteChar = 0;
    s.escapeNext = 0;
    s.lastToken = 0;
}

void yy_reset() {
    CasParseState& s = lx_st();
    s.sbufCount = 0;
    s.yyleng = 0;
    if (s.yytext) s.yytext[0] = 0;
}

void alg_lexer_begin() {
    CasParseState& s = lx_st();
    s.yytext = s.tokenText;
    s.yySbuf = s.tokenBack;
    yy_reset();
}

void alg_lexer_end() {
    CasParseState& s = lx_st();
    s.yytext = nullptr;
    s.yySbuf = nullptr;
    s.yyleng = 0;
    s.sbufCount = 0;
}

namespace {

int lx_scan() {
    CasParseState& s = lx_st();
    for (;;) {
        s.yyleng = 0;
        s.yytext[0] = 0;
        const bool fromText = s.sbufCount == 0;
        const int c = lx_next();
        if (c == lx_end) return lx_token(0);
        if (c == '[' && fromText && s.endStage == 0 && !s.inString && lx_value_may_follow(s.lastToken))
            if (const int t = lx_matrix_literal()) return t;
        lx_put(c);
        if (c == ' ') {
            int more;
            while ((more = lx_next()) == ' ') {
            }
            lx_back(more);
            continue;
        }
        if (c == 0x0A) continue;
        if (c == lx_autoclose_byte) return lx_token(TOK_AUTOCLOSE);
        if (c == '"') {
            if (const int t = lx_string()) return t;
            continue;
        }
        if (lx_is_digit(c) || c == '.') {
            if (const int t = lx_number(c)) return t;
            continue;
        }
        if (lx_is_letter(c) || c == '_') return lx_name();
        if (lx_is_lead(c)) {
            if (const int t = lx_code(c)) return t;
            continue;
        }
        switch (c) {
        case '#': case '(': case ')': case '*': case '+': case ',': case '-': case '/': case ';':
        case '<': case '=': case '>': case '[': case '\\': case ']': case '^': case '{': case '}':
            return lx_token(c);
        case '!': return lx_token(TOK_FACTORIAL);
        case '%': return lx_token(TOK_PERCENT);
        case '|': return lx_token(TOK_WITH);
        case '\'': return lx_token(TOK_PRIME);
        default:
            yyerror();
            continue;
        }
    }
}

} // namespace

int yylex() {
    const int token = lx_scan();
    lx_st().lastToken = token;
    return token;
}
