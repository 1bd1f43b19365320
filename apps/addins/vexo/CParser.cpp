/*
 * Classifies, splits and rewrites worksheet lines as plain text, without evaluating them. Most
 * functions decode the string into character codes, walk those codes once and encode the result,
 * so positions and lengths count characters and not bytes. The checking code takes a line's type
 * and its condition from here, and the editing code its multiplication dots and variables.
 * Variable search counts only letters standing alone, so it relies on products being written with
 * dots, as AddMidDots does. No state is shared apart from the keyword set, which is built on first
 * use.
 */
#include "apps/addins/vexo/CParser.h"

#include <cstring>
#include <set>
#include <string>

#include "apps/addins/vexo/VexoKeywords.h"
#include "apps/addins/vexo/VexoText.h"

namespace {

using namespace VexoChars;

// Plain A to Z and a to z only. The codes MakeBold produces are not letters here.
bool isLetter(unsigned short c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The end (exclusive) of the run of letters that starts at i.
size_t runEnd(const VexoCodes& t, size_t i) {
    // Returns i itself when no letter stands there; callers use that to tell a letter run from
    // another character.
    while (i < t.size() && isLetter(t[i]))
        ++i;
    return i;
}

std::string lowerRun(const VexoCodes& t, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i)
        s.push_back(static_cast<char>(VexoLower(t[i])));
    return s;
}

const std::set<std::string>& keywords() {
    static const std::set<std::string> words = [] {
        std::set<std::string> w;
        const char* p = kVexoKeywords;
        while (*p) {
            const char* e = std::strchr(p, ' ');
            if (!e)
                e = p + std::strlen(p);
            // Two spaces in a row would give an empty word, which is skipped. At the end of the
            // list p stays on the closing zero, which ends the loop.
            if (e > p)
                w.emplace(p, static_cast<size_t>(e - p));
            p = *e ? e + 1 : e;
        }
        return w;
    }();
    return words;
}

// Whether the letters at i..i+word.size()-1 spell word (any case) and stand
// as a word of their own.
bool wholeWordAt(const VexoCodes& t, size_t i, const char* word) {
    // word must be given in small letters, since only the text is lowered. Digits do not bind:
    // "and" is found in "2and3" but not in "expand", where a p stands before it.
    const size_t n = std::strlen(word);
    if (i + n > t.size())
        return false;
    for (size_t k = 0; k < n; ++k)
        if (VexoLower(t[i + k]) != static_cast<unsigned char>(word[k]))
            return false;
    if (i > 0 && isLetter(t[i - 1]))
        return false;
    return i + n == t.size() || !isLetter(t[i + n]);
}

int findCodes(const VexoCodes& text, const VexoCodes& pattern) {
    // An empty pattern is never found; without this test it would match at 0. Case is ignored on
    // both sides.
    if (pattern.empty() || pattern.size() > text.size())
        return -1;
    for (size_t p = 0; p + pattern.size() <= text.size(); ++p) {
        size_t k = 0;
        while (k < pattern.size() && VexoLower(text[p + k]) == VexoLower(pattern[k]))
            ++k;
        if (k == pattern.size())
            return static_cast<int>(p);
    }
    return -1;
}

void append(VexoCodes& to, const VexoCodes& from) { to.insert(to.end(), from.begin(), from.end()); }

VexoCodes rewriteSqrt(const VexoCodes& line);

} // namespace

bool CParser::IsSeparator(unsigned short c) {
    return c == Less || c == Equal || c == Greater || c == NotEqual || c == LessEqual || c == GreaterEqual;
}

// The first bar or separator decides, and the rest is not read: "x+1|x=2" is an expression because
// the bar comes first, and "x>2,x=3" is an inequation.
calcMode CParser::GetLineType(const QDString& line) {
    for (unsigned short c : VexoDecode(line)) {
        if (c == Bar)
            return expressionMode;
        if (c == Equal)
            return equationMode;
        if (IsSeparator(c))
            return inequationMode;
    }
    return expressionMode;
}

bool CParser::ContainsAtLeastOneSeparator(const QDString& line) {
    for (unsigned short c : VexoDecode(line))
        if (IsSeparator(c))
            return true;
    return false;
}

bool CParser::ContainsExactlyOneSeparator(const QDString& line) {
    // "No Solution" stands for a complete answer and passes though it has no separator. A chain
    // such as "1<x<3" has two and fails.
    if (line == "No Solution")
        return true;
    int n = 0;
    for (unsigned short c : VexoDecode(line))
        if (IsSeparator(c))
            ++n;
    return n == 1;
}

// Returns how often the code occurs, not just whether it does.
int CParser::ContainsChar(const QDString& text, unsigned short code) {
    int n = 0;
    for (unsigned short c : VexoDecode(text))
        if (c == code)
            ++n;
    return n;
}

bool CParser::CompareChar(const char* text, int code) {
    const VexoCodes t = VexoDecode(text);
    // Looks at the first character only; an empty text gives false.
    return !t.empty() && t[0] == code;
}

bool CParser::IsAlpha(unsigned short code) { return isLetter(code); }
bool CParser::IsDigit(unsigned short code) { return code >= '0' && code <= '9'; }

int CParser::FindString(const QDString& text, const QDString& pattern) {
    return findCodes(VexoDecode(text), VexoDecode(pattern));
}

// Cuts at the first occurrence: "a|b|c" gives "a" on the left and "b|c" on the right. Without the
// character the left side is the whole text and the right side is empty, so callers may cut lines
// that have no bar.
QDString CParser::SplitStringAtCharacter(const QDString& text, unsigned short code, int whichSide) {
    const VexoCodes t = VexoDecode(text);
    size_t at = 0;
    while (at < t.size() && t[at] != code)
        ++at;
    if (whichSide == leftSide)
        return VexoEncode(VexoSlice(t, 0, at));
    if (whichSide == rightSide)
        return at < t.size() ? VexoEncode(VexoSlice(t, at + 1, t.size())) : QDString();
    return QDString();
}

QDString CParser::RemoveCurlyBrackets(const QDString& text) {
    const VexoCodes t = VexoDecode(text);
    // Takes off one outer pair: "{{x}}" becomes "{x}". The size test keeps a lone bracket from
    // being cut at both ends.
    if (t.size() >= 2 && t.front() == '{' && t.back() == '}')
        return VexoEncode(VexoSlice(t, 1, t.size() - 1));
    return text;
}

QDString CParser::RemoveSpaces(const QDString& line) {
    const VexoCodes t = VexoDecode(line);
    VexoCodes out;
    size_t i = 0;
    while (i < t.size()) {
        const size_t e = runEnd(t, i);
        if (e == i) {
            if (t[i] != ' ')
                out.push_back(t[i]);
            ++i;
            continue;
        }
        const std::string w = lowerRun(t, i, e);
        // These words get one space on each side whether or not they had any, so "x = 1 or x = 2"
        // becomes "x=1 or x=2" and "1or2" becomes "1 or 2". ReplaceOrWithComma and the "in R"
        // tests need those spaces.
        const bool spaced = w == "or" || w == "and" || w == "in";
        if (spaced)
            out.push_back(' ');
        append(out, VexoSlice(t, i, e));
        if (spaced)
            out.push_back(' ');
        i = e;
    }
    return VexoEncode(out);
}

QDString CParser::ReplaceOrWithComma(const QDString& line) {
    const VexoCodes t = VexoDecode(line);
    VexoCodes out;
    size_t i = 0;
    while (i < t.size()) {
        // Both spaces are required and go away with the word: "x=1 or x=2" becomes "x=1,x=2". An
        // "or" without them is left alone.
        if (i + 3 < t.size() && t[i] == ' ' && VexoLower(t[i + 1]) == 'o' && VexoLower(t[i + 2]) == 'r' &&
            t[i + 3] == ' ') {
            out.push_back(',');
            i += 4;
        } else {
            out.push_back(t[i++]);
        }
    }
    return VexoEncode(out);
}

// Only "and" as a word of its own: inside a longer word (expand, random) the
// letters stay, so function names survive.
QDString CParser::ReplaceAndWithComma(const QDString& line) {
    const VexoCodes t = VexoDecode(line);
    VexoCodes out;
    size_t i = 0;
    while (i < t.size()) {
        // Unlike the "or" version this needs no spaces and keeps those it finds: "x>1 and x<3"
        // becomes "x>1 , x<3".
        if (wholeWordAt(t, i, "and")) {
            out.push_back(',');
            i += 3;
        } else {
            out.push_back(t[i++]);
        }
    }
    return VexoEncode(out);
}

bool CParser::CheckForCommaInsteadOfOr(const QDString& line) {
    int depth = 0;
    for (unsigned short c : VexoDecode(line)) {
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == ']')
            --depth;
        // Only a comma outside all brackets separates answers: "x=1,x=2" gives true, "log(2,x)"
        // false.
        if (c == ',' && depth == 0)
            return true;
    }
    return false;
}

namespace {

// A comma is both opener and closer, since it ends one argument and starts the next.
bool isOpener(unsigned short c) { return c == '(' || c == ',' || c == '[' || c == '{'; }
bool isCloser(unsigned short c) { return c == ')' || c == ',' || c == ']' || c == '}'; }

// Walks the line and calls found(i) at each closer of an empty argument;
// stops when found answers false.
template <typename F> void emptyArguments(const VexoCodes& t, F found) {
    // True while the last character other than a space was an opener, so "( )" counts as empty
    // just like "()".
    bool afterOpener = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (isCloser(t[i]) && afterOpener && !found(i))
            return;
        if (t[i] != ' ')
            afterOpener = isOpener(t[i]);
    }
}

} // namespace

QDString CParser::ReplaceEmptyArguments(const QDString& line) {
    const VexoCodes t = VexoDecode(line);
    VexoCodes out;
    // Marks the first code not yet written. For "f(,)" the steps write "f(" and 0, then the comma
    // and 0, then the tail ")", giving "f(0,0)".
    size_t copied = 0;
    emptyArguments(t, [&](size_t i) {
        append(out, VexoSlice(t, copied, i));
        out.push_back('0');
        copied = i;
        return true;
    });
    append(out, VexoSlice(t, copied, t.size()));
    return VexoEncode(out);
}

bool CParser::HasEmptyArguments(const QDString& line) {
    bool any = false;
    emptyArguments(VexoDecode(line), [&](size_t) {
        any = true;
        // One empty argument settles the answer, so the walk stops there.
        return false;
    });
    return any;
}

// Writes out implied products between letters, after digits and before brackets: "2xy(3)" becomes
// "2·x·y·(3)" if "xy" is no keyword. No dot is added between a digit and a following bracket.
QDString CParser::AddMidDots(const QDString& line) {
    const VexoCodes t = VexoDecode(line);
    VexoCodes out;
    size_t i = 0;
    while (i < t.size()) {
        const size_t e = runEnd(t, i);
        if (e == i) {
            out.push_back(t[i]);
            if (t[i] == ')' && i + 1 < t.size() && t[i + 1] == '(')
                out.push_back(MidDot);
            ++i;
            continue;
        }
        // The whole run must be a keyword. It is then copied as it stands, because dots between
        // its letters would break the name.
        if (keywords().count(lowerRun(t, i, e))) {
            append(out, VexoSlice(t, i, e));
            i = e;
            continue;
        }
        for (size_t k = i; k < e; ++k) {
            if (k == i && k > 0 && IsDigit(t[k - 1]))
                out.push_back(MidDot);
            out.push_back(t[k]);
            // Inside the run a dot follows each letter but the last, which gets one only before a
            // digit or an opening bracket.
            if (k + 1 < e)
                out.push_back(MidDot);
            else if (e < t.size() && (IsDigit(t[e]) || t[e] == '('))
                out.push_back(MidDot);
        }
        i = e;
    }
    return VexoEncode(out);
}

// Capitals take entries 0 to 25 and small letters 26 to 51: C is 2, c is 28. VariableLetter is the
// inverse, and code that reads the tables directly relies on this layout.
int CParser::VariableEntry(unsigned short c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return 26 + c - 'a';
    return -1;
}

char CParser::VariableLetter(int entry) {
    if (entry >= 0 && entry < 26)
        return static_cast<char>('A' + entry);
    if (entry >= 26 && entry < kVariableCount)
        return static_cast<char>('a' + entry - 26);
    return 0;
}

// Clears the table, then marks letters that stand alone: in "2·a+sin(b)" a and b are marked and
// "sin" is not. "ab" without a dot marks nothing. The table must have kVariableCount entries.
void CParser::FindVariables(bool* table, const QDString& line) {
    if (!table)
        return;
    for (int k = 0; k < kVariableCount; ++k)
        table[k] = false;
    const VexoCodes t = VexoDecode(line);
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] > 0xFF) {
            ++i;
            continue;
        }
        const size_t e = runEnd(t, i);
        if (e == i + 1)
            table[VariableEntry(t[i])] = true;
        // The skipped character is known not to be a letter, so no variable is missed.
        i = e + 1;  // past the character that ended the run
    }
}

char CParser::FindAVariableInRelationToSqrt(const QDString& line, location where) {
    VexoCodes context;
    for (unsigned short c : VexoDecode(line)) {
        if (c == SquareRoot || c == '(') {
            context.push_back(c);
        } else if (c == ')') {
            // A closing bracket without an opening one is ignored and does not empty the stack any
            // further.
            if (!context.empty())
                context.pop_back();
        } else if (isLetter(c)) {
            const bool inside = VexoHas(context, SquareRoot);
            // Comparing the two truths serves both requests: insideSqrt accepts a letter under a
            // root, outsideSqrt one that is not. The first fitting letter in the line is returned,
            // or 0 if there is none.
            if ((where == insideSqrt) == inside)
                return static_cast<char>(c);
        }
    }
    return 0;
}

// Picks the letter both lines are to be solved for. No shared letter gives 0 and a single one is
// taken at once; only with several do square roots decide. The mode has no influence.
char CParser::ChooseSolveVariable(const QDString& line1, const QDString& line2, calcMode) {
    if (line1.IsEmpty() || line2.IsEmpty())
        return 0;
    QDString a = ReplaceAndWithComma(ReplaceOrWithComma(line1));
    QDString b = ReplaceAndWithComma(ReplaceOrWithComma(line2));
    // "No Solution" names no variable, so the other line stands in for it and its letters count as
    // shared. If both lines say so, no letter is found and the result is 0.
    if (a == "No Solution")
        a = b;
    if (b == "No Solution")
        b = a;
    bool ta[kVariableCount], tb[kVariableCount];
    FindVariables(ta, a);
    FindVariables(tb, b);
    int common = 0;
    char first = 0;
    for (int k = 0; k < kVariableCount; ++k) {
        if (ta[k] && tb[k]) {
            // The first shared letter in table order, so capitals come before small letters.
            if (!first)
                first = VariableLetter(k);
            ++common;
        }
    }
    if (common <= 1)
        return first;
    auto hasRoot = [](const QDString& s) { return ContainsChar(s, SquareRoot) > 0 || FindString(s, "^(1/2)") >= 0; };
    const bool ra = hasRoot(a), rb = hasRoot(b);
    if (ra && !rb)
        return FindAVariableInRelationToSqrt(a, insideSqrt);
    if (rb && !ra)
        return FindAVariableInRelationToSqrt(b, outsideSqrt);
    if (ra && rb) {
        // With roots in both lines a letter outside a root is preferred, from line1 and then from
        // line2, before falling back on the first shared one.
        if (char v = FindAVariableInRelationToSqrt(a, outsideSqrt))
            return v;
        if (char v = FindAVariableInRelationToSqrt(b, outsideSqrt))
            return v;
    }
    return first;
}

// Swaps the two sides of a line. An equation is turned only when v first occurs right of the sign:
// "5=x" with x becomes "x=5", while "x=5" stays. With v 0 an equation is never turned.
QDString CParser::ReverseString(const QDString& text, char v) {
    const VexoCodes t = VexoDecode(text);
    const char vs[2] = {v, 0};
    const int at = v ? FindString(text, QDString(vs)) : -1;
    auto swapAt = [&](unsigned short sign, unsigned short replacement) -> QDString {
        // The search has no end test of its own; callers must have found the sign with VexoHas
        // first.
        size_t p = 0;
        while (t[p] != sign)
            ++p;
        VexoCodes out = VexoSlice(t, p + 1, t.size());
        out.push_back(replacement);
        append(out, VexoSlice(t, 0, p));
        return VexoEncode(out);
    };
    if (VexoHas(t, Equal)) {
        size_t eq = 0;
        while (t[eq] != Equal)
            ++eq;
        if (at > static_cast<int>(eq))
            return swapAt(Equal, Equal);
    }
    // These are turned whatever v is, with the sign mirrored so that the meaning stays: "x>3"
    // becomes "3<x".
    if (VexoHas(t, Greater))
        return swapAt(Greater, Less);
    if (VexoHas(t, GreaterEqual))
        return swapAt(GreaterEqual, LessEqual);
    return text;
}

namespace {

// Splits a root over a quotient or product: "√(a/b)" becomes "(√(a)/√(b))". The root sign is held
// back while its bracket is read, and both parts go through this function again, so "√(a·b·c)"
// becomes "(√(a)·(√(b)·√(c)))".
VexoCodes rewriteSqrt(const VexoCodes& line) {
    VexoCodes out, first, second;
    bool inRoot = false, afterOp = false;
    int depth = 0;
    // Characters collect in first until the splitting operator is met and in second after it.
    auto part = [&]() -> VexoCodes& { return afterOp ? second : first; };
    auto reset = [&] {
        first.clear();
        second.clear();
        inRoot = afterOp = false;
        depth = 0;
    };
    // bracket is false when the radicand brings its own brackets, as with "√((a/b))", where first
    // already holds "(a/b)".
    auto rooted = [](const VexoCodes& radicand, bool bracket) {
        VexoCodes r{SquareRoot};
        if (bracket)
            r.push_back('(');
        append(r, radicand);
        if (bracket)
            r.push_back(')');
        return rewriteSqrt(r);
    };
    for (unsigned short c : line) {
        if (!inRoot) {
            if (c == SquareRoot)
                inRoot = true;
            else
                out.push_back(c);
            continue;
        }
        if (c == '(') {
            // The root's own bracket goes straight to the output, where it will enclose the two
            // new roots; deeper brackets belong to the part being collected.
            if (depth == 0)
                out.push_back(c);
            else
                part().push_back(c);
            ++depth;
        } else if (c == ')') {
            --depth;
            if (depth != 0) {
                part().push_back(c);
            } else if (afterOp) {
                append(out, rooted(second, true));
                out.push_back(')');
                // Back to the starting state, so that a further root in the same line is handled
                // too.
                reset();
            } else if (!first.empty() && first.front() == '(' && first.back() == ')') {
                append(out, rooted(first, false));
                out.push_back(')');
                reset();
            } else {
                // With nothing to split the line comes back as it was. This also ends the
                // recursion: "√(a)" goes in and comes out the same.
                return line;
            }
        } else if (c == '/' || c == MidDot) {
            if (afterOp) {
                second.push_back(c);
            } else if (depth == 1) {
                // Only an operator directly inside the root's bracket splits it; one at a deeper
                // level is kept in first as ordinary text.
                append(out, rooted(first, true));
                out.push_back(c);
                afterOp = true;
            } else {
                first.push_back(c);
            }
        } else if (depth == 0) {
            out.push_back(c);
        } else {
            part().push_back(c);
        }
    }
    return out;
}

} // namespace

QDString CParser::RewriteEquationContainingSqrt(const QDString& line) { return VexoEncode(rewriteSqrt(VexoDecode(line))); }

// Shifts a letter into a code range of its own, C to 0xECA3 and c to 0xEDA3; other codes pass
// unchanged. Such codes must go through UnBoldLetter before the variable search can see them.
unsigned short CParser::MakeBold(unsigned short c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned short>(0xECA1 + c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned short>(0xEDA1 + c - 'a');
    return c;
}

unsigned short CParser::UnBoldLetter(unsigned short c) {
    // The bounds cover exactly 26 codes: 0xECBA is 0xECA1 + 25 and gives Z.
    if (c >= 0xECA1 && c <= 0xECBA)
        return static_cast<unsigned short>('A' + c - 0xECA1);
    if (c >= 0xEDA1 && c <= 0xEDBA)
        return static_cast<unsigned short>('a' + c - 0xEDA1);
    return c;
}
