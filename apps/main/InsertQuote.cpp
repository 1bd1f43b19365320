/*
 * Rewrites a calculator line with added parentheses, so that a reader going strictly from left to
 * right groups it by operator precedence. handle classifies the token at pos with GetPrio and
 * calls its handler; operands go to vals and operators to ops, and a reduction folds the top
 * operator and its operands into one new operand text. StackFinish folds what is left at the end.
 * So 1+2*3 becomes 1+(2*3), while 2*3+4 stays as it is. Code 0 is success, 2 a line that does not
 * parse, and 4 an argument, text or stack outside its limits.
 */
#include "apps/main/InsertQuote.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/CalculatorCharset.h"

namespace {

constexpr size_t kStackMax = 255;

// The class is what GetPrio returns and what ops stores, and TwoTerm also uses it as a row of
// reduces, so changing a value changes the grouping.
enum : int {
    ClsOpen = 0,
    ClsPower = 1,
    ClsPrefix = 3,
    ClsMulDiv = 5,
    ClsPlusMinus = 6,
    ClsComma = 7,
    ClsBaseConvert = 8,
    ClsLogic = 12,
    ClsClose = 13,
    ClsNumber = 15,
    ClsAns = 16,
    ClsOther = 18,
};

const char kUnaryMinus[] = "\xEE\x32";

// States: what the previous token was.
enum : int { AtStart = 0, AfterNumber = 1, AfterAns = 2, AfterOperator = 3, AfterOpen = 4, AfterClose = 5 };

// This test tells a binary minus from a sign, and an implied product such as 2( from a plain
// bracket.
bool afterOperand(int state) { return state == AfterNumber || state == AfterAns || state == AfterClose; }

// [incoming row][stacked class]: 1 when the stacked operator is reduced first.
bool reduces(int row, int stacked) {
    // Class 0 is the open bracket. No operator reduces past it, which keeps a bracket's content
    // apart from what stands before it.
    if (stacked <= 0) return false;
    switch (row) {
    // Rows 1, 5 and 6 include their own class, so equal operators group from the left. Row 7
    // leaves out class 7, so commas wait for each other on the stack.
    case 1: return stacked == 1;
    case 2: return stacked == 1 || stacked == 2;
    case 3: return stacked == 2;
    case 4: return stacked >= 1 && stacked <= 4;
    case 5: return stacked >= 1 && stacked <= 5;
    case 6:
    case 7: return stacked >= 1 && stacked <= 6;
    case 10: return stacked >= 1 && stacked <= 7;
    case 11: return (stacked >= 1 && stacked <= 7) || stacked == 10;
    default: return false;
    }
}

bool binaryClass(int c) { return c == ClsPower || c == ClsMulDiv || c == ClsPlusMinus || c == ClsComma || c == ClsLogic; }

bool wordAt(const unsigned char* t, int pos, const char* word) {
    // Stops at the first difference, so the text's terminator ends the comparison before anything
    // behind it is read. word has to be in lower case.
    for (int i = 0; word[i]; ++i)
        if (std::tolower(t[pos + i]) != word[i]) return false;
    return true;
}

struct Entry {
    std::string text;
    int cls;
};

struct Pass {
    std::vector<Entry> ops;
    std::vector<std::string> vals;
    int state = AtStart;
    // Longest text a reduction may build.
    size_t longest;
    // Needs room for longest + 1 bytes, as each reduction is copied here with its terminator.
    char* scratch;
    size_t size;

    int CommandStackOpe(std::string text, int cls) {
        if (ops.size() >= kStackMax) return 4;
        ops.push_back({std::move(text), cls});
        return 0;
    }
    int SetDataStack(std::string text) {
        if (vals.size() >= kStackMax) return 4;
        vals.push_back(std::move(text));
        return 0;
    }
    // A reduction's text replaces the top operand and is left in the
    // caller's work area too.
    int NumStackOpe(std::string text) {
        if (text.size() > longest) return 4;
        std::memcpy(scratch, text.c_str(), text.size() + 1);
        // vals must not be empty here. TwoTerm pops the right operand first, so the result takes
        // the place of the left one.
        vals.back() = std::move(text);
        return 0;
    }
};

// Whether the table says the operator on top of the stack is reduced
// before the incoming token of the given row.
bool ComparePrio(const Pass& p, int row) { return !p.ops.empty() && reduces(row, p.ops.back().cls); }

// Keeps a leading minus from standing right behind another operator: 2*-3 becomes 2*(-(3)).
std::string wrapNegative(const std::string& s) { return !s.empty() && s[0] == '-' ? "(" + s + ")" : s; }

bool plainOperand(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string operatorText(const std::string& op) {
    if (op == "and" || op == "or" || op == "xor") return " " + op + " ";
    return op;
}

int TwoTerm(Pass& p) {
    if (p.ops.empty() || p.vals.size() < 2) return 2;
    const std::string right = p.vals.back();
    const std::string left = p.vals[p.vals.size() - 2];
    if (left.empty() || right.empty()) return 2;
    const Entry top = p.ops.back();
    bool paren = false;
    // The group needs parentheses when something beneath still waits for it: a "(", whose own
    // character is not written out, a logic operator, or an operator that would reduce this one if
    // it came later. In 1+2*3 the "+" beneath gives (2*3); in 2*3+4 the product is reduced with
    // nothing beneath and stays bare.
    if (p.ops.size() >= 2) {
        const int beneath = p.ops[p.ops.size() - 2].cls;
        paren = beneath == ClsOpen || beneath == ClsLogic || reduces(beneath, top.cls);
    }
    std::string group = wrapNegative(left) + operatorText(top.text) + wrapNegative(right);
    if (paren) group = "(" + group + ")";
    p.ops.pop_back();
    p.vals.pop_back();
    return p.NumStackOpe(std::move(group));
}

int SingleTerm(Pass& p) {
    if (p.ops.empty() || p.vals.empty() || p.vals.back().empty()) return 2;
    const Entry top = p.ops.back();
    p.ops.pop_back();
    // An open bracket is only taken off the stack; the operand keeps its text.
    if (top.cls == ClsOpen) return 0;
    if (top.cls != ClsPrefix) return 2;
    const std::string& x = p.vals.back();
    return p.NumStackOpe(top.text == kUnaryMinus ? "-(" + x + ")" : "(not(" + x + "))");
}

// A prefix closed by ")". A minus before a compound argument keeps the
// argument in its own parentheses: the left-to-right reader would otherwise
// read (-2^2) as (-2)^2.
int QuoteStackFrontFunc(Pass& p) {
    if (p.ops.empty() || p.vals.empty() || p.vals.back().empty()) return 2;
    const Entry top = p.ops.back();
    p.ops.pop_back();
    const std::string& x = p.vals.back();
    // So (-5) stays (-5), while (-2^2) becomes (-(2^2)).
    if (top.text == kUnaryMinus) return p.NumStackOpe(plainOperand(x) ? "(-" + x + ")" : "(-(" + x + "))");
    return p.NumStackOpe("(not(" + x + "))");
}

int QuoteStackAlgebra(Pass& p) {
    const Entry top = p.ops.back();
    p.ops.pop_back();
    // The stacked text already ends in "(", hence two closing brackets: baseConvert(1,2) becomes
    // (baseConvert(1,2)). MkQuote has made sure that there is an operand.
    return p.NumStackOpe("(" + top.text + p.vals.back() + "))");
}

// Implicit multiplication; prefix is a prefix or "baseConvert(" that waits.
int StackWeakMul(Pass& p, const Entry* prefix) {
    // Row 4 leaves a waiting "*" or "/" on the stack, so an implied product binds tighter than a
    // written one: 6/2(3) becomes 6/(2*3).
    while (ComparePrio(p, 4)) {
        const int c = p.ops.back().cls;
        const int r = c == ClsPower ? TwoTerm(p) : c == ClsPrefix ? SingleTerm(p) : 2;
        if (r) return r;
    }
    if (int r = p.CommandStackOpe("*", ClsMulDiv)) return r;
    // Goes on top of the "*", so the prefix or call is completed before the product is formed.
    if (prefix)
        if (int r = p.CommandStackOpe(prefix->text, prefix->cls)) return r;
    p.state = AfterOperator;
    return 0;
}

// Reduces the top for an incoming binary operator of the given row.
int reduceTop(Pass& p) {
    const int c = p.ops.back().cls;
    if (c == ClsPower || c == ClsMulDiv || c == ClsPlusMinus) return TwoTerm(p);
    if (c == ClsPrefix) return SingleTerm(p);
    return 2;
}

int StackFinish(Pass& p) {
    while (!p.ops.empty()) {
        const int c = p.ops.back().cls;
        const int r = binaryClass(c) ? TwoTerm(p) : (c == ClsOpen || c == ClsPrefix) ? SingleTerm(p) : 2;
        if (r) return r;
    }
    // Anything but one operand means that the line does not parse. An empty line ends here too,
    // with code 2.
    if (p.vals.size() != 1) return 2;
    const std::string out = wrapNegative(p.vals.back());
    // The parentheses just added may take the text past the limit that NumStackOpe checked.
    if (out.size() > p.longest) return 4;
    p.vals.back() = out;
    return 0;
}

// The token handlers: each moves pos past its token unless it asks to see
// the same token again (again = true).

// "(".
int StackQuote(Pass& p, int& pos, bool& again) {
    if (afterOperand(p.state)) {
        // The "(" is not consumed: the "*" is pushed first, and the same "(" is then handled with
        // the state AfterOperator.
        again = true;
        return StackWeakMul(p, nullptr);
    }
    ++pos;
    p.state = AfterOpen;
    return p.CommandStackOpe("(", ClsOpen);
}

// "^", grouped from the left.
int StackBeki(Pass& p, int& pos, bool& again) {
    if (!afterOperand(p.state)) return 2;
    if (ComparePrio(p, 1)) {
        again = true;
        return TwoTerm(p);
    }
    ++pos;
    p.state = AfterOperator;
    return p.CommandStackOpe("^", ClsPower);
}

// The prefixes "not(" and the unary minus.
int StackFrontFunc(Pass& p, const unsigned char* t, int& pos) {
    const bool isNot = t[pos] != 0xEE;
    const Entry prefix{isNot ? "not(" : kUnaryMinus, ClsPrefix};
    const int r = afterOperand(p.state) ? StackWeakMul(p, &prefix) : p.CommandStackOpe(prefix.text, ClsPrefix);
    // Passes only the word "not"; its "(" comes next as a token of its own. The "(" of baseConvert
    // is instead part of its stack entry.
    pos += isNot ? 3 : 2;
    p.state = isNot ? AfterOpen : AfterOperator;
    return r;
}

// "*" and "/", also as their two-byte characters.
int StackMulDiv(Pass& p, const unsigned char* t, int& pos, bool& again) {
    if (!afterOperand(p.state)) return 2;
    if (ComparePrio(p, 5)) {
        again = true;
        return reduceTop(p);
    }
    const bool twoByte = t[pos] == 0xEE;
    // Both spellings are stored as the plain "*" or "/", so the two-byte characters do not appear
    // in the result.
    const bool times = twoByte ? t[pos + 1] == 0x10 : t[pos] == '*';
    pos += twoByte ? 2 : 1;
    p.state = AfterOperator;
    return p.CommandStackOpe(times ? "*" : "/", ClsMulDiv);
}

// "+", "-", "and", "or" and "xor" after an operand; elsewhere a run of
// signs, of which an odd number of minus signs gives the unary minus.
int StackPlusMinus(Pass& p, const unsigned char* t, int& pos, bool& again, int cls) {
    if (afterOperand(p.state)) {
        if (ComparePrio(p, 6)) {
            again = true;
            return reduceTop(p);
        }
        int len = 1;
        if (cls == ClsLogic) len = std::tolower(t[pos]) == 'o' ? 2 : 3;
        const std::string text(reinterpret_cast<const char*>(t) + pos, static_cast<size_t>(len));
        pos += len;
        p.state = AfterOperator;
        return p.CommandStackOpe(text, cls);
    }
    if (cls == ClsLogic) return 2;
    // The whole run is one token: --5 counts two and pushes nothing, while +-5 counts one and
    // pushes the unary minus.
    int minus = 0;
    while (t[pos] == '+' || t[pos] == '-') minus += t[pos++] == '-';
    p.state = AfterOperator;
    return minus % 2 ? p.CommandStackOpe(kUnaryMinus, ClsPrefix) : 0;
}

// ",".
int StackOtherChar(Pass& p, int& pos, bool& again) {
    if (!afterOperand(p.state)) return 2;
    // A sum or product before the comma is folded first. One after it is folded at the ")" with
    // the comma beneath, so baseConvert(1,2+3) becomes (baseConvert(1,(2+3))).
    if (ComparePrio(p, 7)) {
        again = true;
        return reduceTop(p);
    }
    ++pos;
    p.state = AfterOperator;
    return p.CommandStackOpe(",", ClsComma);
}

// "baseConvert(".
int StackAlgebra(Pass& p, const unsigned char* t, int& pos) {
    const Entry call{std::string(reinterpret_cast<const char*>(t) + pos, 12), ClsBaseConvert};
    pos += 12;
    if (afterOperand(p.state)) return StackWeakMul(p, &call);
    p.state = AfterOpen;
    return p.CommandStackOpe(call.text, ClsBaseConvert);
}

// ")": reduces down to its "(" or "baseConvert(".
int MkQuote(Pass& p, int& pos) {
    ++pos;
    p.state = AfterClose;
    if (p.ops.empty()) return 2;
    while (!p.ops.empty()) {
        const Entry& top = p.ops.back();
        // Stops at the partner bracket without popping it, because the two kinds are closed
        // differently below.
        if (top.text[0] == '(' || top.cls == ClsBaseConvert) break;
        const int r = binaryClass(top.cls) ? TwoTerm(p) : top.cls == ClsPrefix ? QuoteStackFrontFunc(p) : 2;
        if (r) return r;
    }
    if (p.vals.empty()) return 2;
    if (p.vals.back().size() + 2 > p.longest) return 4;
    if (p.ops.empty()) return 0;
    if (p.ops.back().cls == ClsBaseConvert) return QuoteStackAlgebra(p);
    // The bracket adds no text of its own. TwoTerm has already put parentheses around a compound
    // content, so (1+2) keeps its pair and (5) becomes 5.
    p.ops.pop_back();
    return 0;
}

// A number character: starts an operand or extends the one before.
int StackNum(Pass& p, const unsigned char* t, int& pos) {
    const char c = static_cast<char>(t[pos++]);
    // A product is not implied in front of a number: digits right after ")" or ans give code 2.
    if (p.state == AfterAns || p.state == AfterClose) return 2;
    if (p.state == AfterNumber) {
        if (p.vals.back().size() >= p.longest) return 4;
        p.vals.back() += c;
        return 0;
    }
    p.state = AfterNumber;
    return p.SetDataStack(std::string(1, c));
}

// "ans"; after an operand a product with it.
int StackVal(Pass& p, int& pos, bool& again) {
    if (afterOperand(p.state)) {
        // Row 2 folds powers but leaves a prefix waiting, unlike row 4 in StackWeakMul. So -2ans
        // becomes (-(2*ans)), while -2(3) becomes (-(2))*3.
        while (ComparePrio(p, 2))
            if (int r = TwoTerm(p)) return r;
        again = true;
        p.state = AfterOperator;
        return p.CommandStackOpe("*", ClsMulDiv);
    }
    pos += 3;
    p.state = AfterAns;
    return p.SetDataStack("ans");
}

// Handles the token at pos.
int handle(Pass& p, const unsigned char* t, int& pos, bool& again) {
    again = false;
    const int cls = GetPrio(t, pos);
    switch (cls) {
    case ClsOpen: return StackQuote(p, pos, again);
    case ClsPower: return StackBeki(p, pos, again);
    case ClsPrefix: return StackFrontFunc(p, t, pos);
    case ClsMulDiv: return StackMulDiv(p, t, pos, again);
    case ClsPlusMinus:
    case ClsLogic: return StackPlusMinus(p, t, pos, again, cls);
    case ClsComma: return StackOtherChar(p, pos, again);
    case ClsBaseConvert: return StackAlgebra(p, t, pos);
    case ClsClose: return MkQuote(p, pos);
    case ClsNumber: return StackNum(p, t, pos);
    case ClsAns: return StackVal(p, pos, again);
    default: return 2;
    }
}

} // namespace

int GetPrio(const unsigned char* t, int pos) {
    const unsigned char c = t[pos];
    switch (c) {
    case '(': return ClsOpen;
    case '^': return ClsPower;
    case '*':
    case '/': return ClsMulDiv;
    case '+':
    case '-': return ClsPlusMinus;
    case ',': return ClsComma;
    case ')': return ClsClose;
    default: break;
    }
    if (c == 0xEE) {
        if (t[pos + 1] == 0x32) return ClsPrefix;
        if (t[pos + 1] == 0x10 || t[pos + 1] == 0x15) return ClsMulDiv;
        return ClsOther;
    }
    const int l = std::tolower(c);
    // The words are tested before the number characters, because a to f and o count as such: in
    // the other order "and" would start a number with its a, and "or" with its o.
    if (l == 'n' && wordAt(t, pos, "not") && t[pos + 3] == '(') return ClsPrefix;
    if (l == 'b' && wordAt(t, pos, "baseconvert") && t[pos + 11] == '(') return ClsBaseConvert;
    if (l == 'a' && wordAt(t, pos, "and")) return ClsLogic;
    if (l == 'a' && wordAt(t, pos, "ans")) return ClsAns;
    if (l == 'o' && std::tolower(t[pos + 1]) == 'r') return ClsLogic;
    if (l == 'x' && wordAt(t, pos, "xor")) return ClsLogic;
    // With h and o among the number characters, 0hFF and 0o17 are each read as one operand.
    if ((c >= '0' && c <= '9') || (l >= 'a' && l <= 'f') || l == 'h' || l == 'o') return ClsNumber;
    return ClsOther;
}

int InsertQuote(char* text, char* scratch, size_t size) {
    if (!text || !scratch || size < 2) return 4;
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const size_t length = std::strlen(text);
    // size is the capacity of text and of scratch alike, terminator included.
    if (length + 1 > size) return 4;
    // Close what the line left open.
    long open = 0;
    // Steps over two-byte characters whole, so a second byte is not counted as a bracket. The test
    // of t[i + 1] keeps a lone lead byte at the end from carrying i past the terminator.
    for (size_t i = 0; i < length; i += IsLeadByte(t[i]) && t[i + 1] ? 2 : 1)
        open += t[i] == '(' ? 1 : t[i] == ')' ? -1 : 0;
    const size_t closers = open > 0 ? static_cast<size_t>(open) : 0;
    if (length + closers + 1 > size) return 4;
    // The brackets are added in place, and t points to the same bytes, so the pass below reads
    // them as well: 2*(3+4 is handled as 2*(3+4).
    std::memset(text + length, ')', closers);
    text[length + closers] = 0;

    Pass p;
    p.scratch = scratch;
    p.size = size;
    // One byte is kept for the terminator, so a text of this length fits both buffers.
    p.longest = std::min(size, kInsertQuoteLimit) - 1;
    int pos = 0;
    int code = 0;
    while (!code && t[pos] && pos < static_cast<int>(kInsertQuoteLimit)) {
        if (t[pos] == ' ') {
            ++pos;
            continue;
        }
        // Starts true so that the token is handled at least once. A handler sets it again after a
        // reduction or an inserted "*", and the same token then meets the changed stack.
        bool again = true;
        while (!code && again) code = handle(p, t, pos, again);
    }
    if (!code) code = StackFinish(p);
    // The result replaces the line only on success; after a failed pass text still holds the input
    // with its added closing brackets.
    if (!code) std::memcpy(text, p.vals.back().c_str(), p.vals.back().size() + 1);
    return code;
}
