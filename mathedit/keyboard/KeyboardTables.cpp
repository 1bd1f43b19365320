/*
 * Builds the key records of the six grid keyboards and hands them out as pointer and count. Small
 * constexpr makers fill the upright arrays; the sideways layouts are lists of cells that pick
 * records from those arrays, so a change to an upright record shows in both orientations. The
 * first request for a grid table runs the Tables constructor, which fills the upright and sideways
 * vectors of each kind and copies their Line forms from them. Nothing changes the vectors
 * afterwards, so the pointers given out stay valid.
 */
#include "mathedit/keyboard/KeyboardTables.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

// Kind 0: a character that types itself.
constexpr SOFTKEY_INFO C(char c) { return SOFTKEY_INFO{SOFTKEY_CHARACTER, c, {c, 0, 0, 0, 0}, nullptr, nullptr, 0, nullptr, 0}; }
// Kind 1 with a caption text.
constexpr SOFTKEY_INFO T(const char* caption, const char* text) {
    // The record holds the pointers as given, so both strings must live as long as the record;
    // literals do.
    return SOFTKEY_INFO{SOFTKEY_TEXT, 0, {0, 0, 0, 0, 0}, caption, text, 0, nullptr, 0};
}
// Kind 1 that types its caption.
constexpr SOFTKEY_INFO S(const char* text) { return T(text, text); }
// Kind 1 with a glyph caption.
constexpr SOFTKEY_INFO G(unsigned char glyph, const char* text) {
    return SOFTKEY_INFO{SOFTKEY_TEXT, 0, {0, 0, 0, 0, 0}, nullptr, text, glyph, nullptr, 0};
}
// Kind 2: a template button.
constexpr SOFTKEY_INFO P(unsigned char glyph, const char* text, uint16_t id) {
    return SOFTKEY_INFO{SOFTKEY_TEMPLATE, 0, {0, 0, 0, 0, 0}, nullptr, text, glyph, nullptr, id};
}
// A grey key that shows and sends nothing.
constexpr SOFTKEY_INFO B() { return T(nullptr, nullptr); }
// Unlike B() this keeps the character kind, with code 0. The last cell of kTrig uses it.
constexpr SOFTKEY_INFO BlankCharacter() { return SOFTKEY_INFO{SOFTKEY_CHARACTER, 0, {0, 0, 0, 0, 0}, nullptr, nullptr, 0, nullptr, 0}; }

// The first row of every math keyboard but Advance.
#define QD_MATH_ROW0 P(0x24, "/", 3863), P(0x30, "\xEE\x50(", 3875), S("\xEE\x04"), S("\xEE\x0F")

using MathTable = std::array<SOFTKEY_INFO, 24>;

// Four records from the shared first row, then four rows of five, 24 in all. mathIndex and the
// sideways cell lists depend on this order, so moving a record here also moves it sideways. Too
// few initialisers would still compile and leave zeroed records at the end.
const MathTable kMath1 = {{
    QD_MATH_ROW0,
    P(0x3F, "^(", 3871), P(0x25, "\xEE\x02^(", 3862), T("ln", "ln("), P(0x28, "log(", 3878), P(0x2C, "^(1/2)", 3873),
    P(0x21, "abs(", 3870), T("x\xED\xF2", "^2"), T("x\xED\xFC", "^(-1)"), G(0x40, "log(10,"), G(0x43, "solve("),
    P(0x41, "dms(", 3918), G(0x44, "toDMS("), P(0x2E, "solve(", 3874), P(0x32, "{}", 3879), P(0x29, "()", 3869),
    T("sin", "sin("), T("cos", "cos("), T("tan", "tan("), S("\xEE\x06"), S("\xEE\x07"),
}};

const MathTable kMath2 = {{
    QD_MATH_ROW0,
    P(0x3F, "^(", 3871), P(0x25, "\xEE\x02^(", 3862), T("ln", "ln("), S("\xEE\x01"), S("\xEE\x05"),
    P(0x21, "abs(", 3870), P(0x23, "diff(", 3864), P(0x3C, "diff(", 3898), P(0x26, "\xEE\x53(", 3865), P(0x27, "lim(", 3866),
    P(0x22, "[[,]]", 3877), P(0x2D, "[[],[]]", 3868), P(0x2F, "[[,],[,]]", 3867), P(0x31, "\xEE\x51(", 3876),
    P(0x2B, "\xEE\x52(", 3872),
    T("sin", "sin("), T("cos", "cos("), T("tan", "tan("), S("\xED\x6E"), S("\xED\xB4"),
}};

const MathTable kMath3 = {{
    QD_MATH_ROW0,
    G(0x42, "Define "), S("f"), S("g"), S("\xEE\x01"), S("\xEE\x05"),
    G(0x43, "solve("), T("dSlv", "dSolve("), S("'"), P(0x3D, "piecewise(", 3899), S("|"),
    S("<"), S(">"), P(0x29, "()", 3869), P(0x32, "{}", 3879), G(0x3E, "[]"),
    S("\xEE\x12"), S("\xEE\x13"), S("="), S("\xEE\x11"), T("\xEE\x0B", "\xEE\x0B("),
}};

const MathTable kTrig = {{
    QD_MATH_ROW0,
    T("sin", "sin("), T("cos", "cos("), T("tan", "tan("), S("\xEE\x01"), S("\xEE\x05"),
    T("sin\xED\xFC", "sin\xED\xFC("), T("cos\xED\xFC", "cos\xED\xFC("), T("tan\xED\xFC", "tan\xED\xFC("), S("\xED\x6E"),
    S("\xED\xB4"),
    T("sinh", "sinh("), T("cosh", "cosh("), T("tanh", "tanh("), S("\xEE\x06"), S("\xEE\x07"),
    G(0x45, "sinh\xED\xFC("), G(0x46, "cosh\xED\xFC("), G(0x47, "tanh\xED\xFC("), P(0x3F, "^(", 3871), BlankCharacter(),
}};

// Spells out its own first row of four, so mathIndex works here as for the other math tables.
const MathTable kAdvance = {{
    T("int", "int("), S("!"), T("nPr", "nPr("), T("nCr", "nCr("),
    S("a\xEC\xFE"), S("b\xEC\xFE"), S("c\xEC\xFE"), T("rSlv", "rSolve("), B(),
    S("\xEC\xFA\xEC\xF1"), S("\xEC\xFA\xEC\xF2"), S("n"), B(), B(),
    P(0x33, "fourier(", 3890), P(0x34, "invfourier(", 3891), P(0x36, "laplace(", 3892), P(0x37, "invlaplace(", 3893),
    P(0x35, "gamma(", 3897),
    P(0x39, "delta(", 3895), P(0x3A, "delta(", 3896), P(0x38, "heaviside(", 3894), B(), B(),
}};

#undef QD_MATH_ROW0

const std::array<SOFTKEY_INFO, 25> kNumber = {{
    C('='), S("\xED\xB8"), S("\xED\xB9"), S("\xED\xBA"), C('^'),
    C('('), C('7'), C('8'), C('9'), T("\xEE\x15", "/"),
    C(')'), C('4'), C('5'), C('6'), S("\xEE\x10"),
    C(','), C('1'), C('2'), C('3'), C('-'),
    T("(-)", "\xEE\x32"), C('0'), C('.'), S("\xEE\x03"), C('+'),
}};

// A cell of an upright table by row and column; -1 for a blank key.
struct Cell {
    int row, column;
};
constexpr Cell X{-1, -1};

// Row 0 has four keys and later rows five, so {2, 3} gives 4 + 5 + 3 = 12 and {4, 4} gives 23, the
// last record. {0, 4} would land on {1, 0}, so the lists must not use it.
int mathIndex(Cell c) { return c.row == 0 ? c.column : 4 + (c.row - 1) * 5 + c.column; }
int numberIndex(Cell c) { return c.row * 5 + c.column; }

// Picks records in the order of the cell list, so the result has N keys, blanks included. Each
// cell must lie in the upright table, and number must agree with that table: {1, 1} is record 6,
// the 7 key, in kNumber, but record 5 in a math table.
template <size_t N>
std::vector<SOFTKEY_INFO> rearranged(const SOFTKEY_INFO* upright, const std::array<Cell, N>& order, bool number) {
    std::vector<SOFTKEY_INFO> keys;
    for (const Cell c : order)
        keys.push_back(c.row < 0 ? B() : upright[number ? numberIndex(c) : mathIndex(c)]);
    return keys;
}

using SidewaysMath = std::array<Cell, 26>;

const SidewaysMath kHMath1 = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, X, {1, 3}, {1, 4},
                               {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                               {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 0}, {3, 1}, X,
                               {3, 2}, {3, 3}, {3, 4}}};
const SidewaysMath kHMath2 = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 4}, X,
                               {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                               {4, 0}, {4, 1}, {4, 2}, {3, 3}, {3, 4}, {3, 0}, {3, 1}, {3, 2},
                               {4, 3}, {4, 4}, X}};
const SidewaysMath kHMath3 = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 4}, X,
                               {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                               {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 0}, {4, 1}, {4, 2},
                               {4, 3}, {4, 4}, X}};
// Three blanks here: the upright cell {4, 4}, a blank character, is left out and X stands in its
// place.
const SidewaysMath kHTrig = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 4}, X,
                              {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                              {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 0}, {4, 1}, {4, 2},
                              {4, 3}, X, X}};
// The top seven cells are blank. The five upright B() cells are left out, so 19 keys and 7 blanks
// make 26.
const SidewaysMath kHAdvance = {{X, X, X, X, X, X, X,
                                 {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
                                 {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 0}, {2, 1}, {2, 2},
                                 {4, 0}, {4, 1}, {4, 2}}};
// Holds all 25 upright keys and two blanks. The digit block keeps the first three columns, with 7,
// 8 and 9 at the top left.
const std::array<Cell, 27> kHNumber = {{{1, 1}, {1, 2}, {1, 3}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, X,
                                        {2, 1}, {2, 2}, {2, 3}, {1, 0}, {2, 0}, {1, 4}, {2, 4}, X,
                                        {3, 1}, {3, 2}, {3, 3}, {3, 0}, {4, 0}, {4, 4}, {3, 4}, {0, 0},
                                        {4, 1}, {4, 2}, {4, 3}}};

// Template keys become text keys that type their linear text.
std::vector<SOFTKEY_INFO> lineForm(std::vector<SOFTKEY_INFO> keys) {
    // Works on its own copy, so the caller's vector keeps its template keys. Only the kind
    // changes: P(0x24, "/", 3863) keeps its glyph and id and now types "/".
    for (SOFTKEY_INFO& k : keys)
        if (k.kind == SOFTKEY_TEMPLATE)
            k.kind = SOFTKEY_TEXT;
    return keys;
}

// The table borrows the vector's storage, so v must stay alive and unchanged, as the members of
// the static Tables do.
KeyTable of(const std::vector<SOFTKEY_INFO>& v) { return KeyTable{v.data(), static_cast<int>(v.size())}; }

const SOFTKEY_INFO* uprightKeys(KeyTableKind kind) {
    switch (kind) {
    case KeyTableKind::Math2: return kMath2.data();
    case KeyTableKind::Math3: return kMath3.data();
    case KeyTableKind::Trig: return kTrig.data();
    case KeyTableKind::Advance: return kAdvance.data();
    case KeyTableKind::Number: return kNumber.data();
    default: return kMath1.data();
    }
}

std::vector<SOFTKEY_INFO> uprightVector(KeyTableKind kind) {
    const SOFTKEY_INFO* keys = uprightKeys(kind);
    // The bare pointer has lost the array's size, so the count is repeated here and must follow
    // the arrays above.
    const int n = kind == KeyTableKind::Number ? 25 : 24;
    return std::vector<SOFTKEY_INFO>(keys, keys + n);
}

std::vector<SOFTKEY_INFO> sidewaysVector(KeyTableKind kind) {
    const SOFTKEY_INFO* keys = uprightKeys(kind);
    switch (kind) {
    case KeyTableKind::Math2: return rearranged(keys, kHMath2, false);
    case KeyTableKind::Math3: return rearranged(keys, kHMath3, false);
    case KeyTableKind::Trig: return rearranged(keys, kHTrig, false);
    case KeyTableKind::Advance: return rearranged(keys, kHAdvance, false);
    case KeyTableKind::Number: return rearranged(keys, kHNumber, true);
    default: return rearranged(keys, kHMath1, false);
    }
}

// Must equal the number of KeyTableKind values, whose numbers 0 to 5 index the arrays of Tables.
constexpr int kKinds = 6;

// Built once; the grids point into them for the life of the program.
struct Tables {
    std::vector<SOFTKEY_INFO> upright[kKinds], uprightLine[kKinds], sideways[kKinds], sidewaysLine[kKinds];
    std::vector<SOFTKEY_INFO> sidewaysVar;
    Tables() {
        for (int i = 0; i < kKinds; ++i) {
            const auto kind = static_cast<KeyTableKind>(i);
            upright[i] = uprightVector(kind);
            // Copied from the vector just filled, so this must follow the line above.
            uprightLine[i] = lineForm(upright[i]);
            sideways[i] = sidewaysVector(kind);
            sidewaysLine[i] = lineForm(sideways[i]);
        }
        // Static because S() stores the pointer: a local array would be gone once the constructor
        // returns.
        static char letters[26][3];
        for (int i = 0; i < 26; ++i) {
            letters[i][0] = static_cast<char>(0xED);
            // The second byte runs from 0xA1 for a to 0xBA for z (0xA1 + 25).
            letters[i][1] = static_cast<char>(0xA1 + i);
            letters[i][2] = 0;
            sidewaysVar.push_back(S(letters[i]));
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

const SOFTKEY_INFO kVarParenthesesKey = G(0x29, "()");

// kind is used directly as an index, so it must be one of the six enumerators.
KeyTable UprightKeyTable(KeyTableKind kind, bool line) {
    const int i = static_cast<int>(kind);
    return of(line ? tables().uprightLine[i] : tables().upright[i]);
}

KeyTable SidewaysKeyTable(KeyTableKind kind, bool line) {
    const int i = static_cast<int>(kind);
    return of(line ? tables().sidewaysLine[i] : tables().sideways[i]);
}

KeyTable SidewaysVarTable() { return of(tables().sidewaysVar); }
