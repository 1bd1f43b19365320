// The line parser's operations that go through the CAS: the sides of a
// relation, the relation moved to one side, and inequalities joined by
// "and" brought into one chain.
#include "apps/addins/vexo/CParser.h"

#include "apps/addins/vexo/CSolver.h"
#include "apps/addins/vexo/VexoCasRequest.h"
#include "apps/addins/vexo/VexoText.h"
#include "cas/kernel/Tags.h"

namespace {

using namespace VexoChars;

// With v at 0, meaning no variable was chosen, the text is empty, so the functions below test v
// before they search for it.
QDString variableText(unsigned short v) {
    const VexoCodes c{v};
    return v ? VexoEncode(c) : QDString();
}

} // namespace

// Cuts at the first separator and drops later ones, so 1<x<3 would give x3 as its right side; pass
// a relation with a single separator. An unknown side, or a side that does not parse, gives an
// empty expression.
QDExpression CParser::ExpressionFromEquationString(QDString line, int whichSide) {
    if (whichSide != leftSide && whichSide != rightSide)
        return QDExpression();
    VexoCodes left, right;
    bool seen = false;
    for (unsigned short c : VexoDecode(line)) {
        if (IsSeparator(c))
            seen = true;
        else
            (seen ? right : left).push_back(c);
    }
    QDExpression e;
    if (!VexoCas::Parse(VexoEncode(whichSide == leftSide ? left : right), e))
        return QDExpression();
    return VexoCas::Evaluated(e);
}

// Subtracts right from left and never swaps the sides, so an inequality keeps its direction:
// 2x+3<17 turns into the CAS's spelling of 2x-14, followed by <0.
QDString CParser::PutAllTermsOnLeftOfSeparator(QDString line) {
    const VexoCodes t = VexoDecode(line);
    int last = -1;
    for (size_t i = 0; i < t.size(); ++i)
        if (IsSeparator(t[i]))
            last = static_cast<int>(i);
    // This result is not empty, so an IsEmpty test does not catch it. SolveEquation avoids it by
    // asking for exactly one separator beforehand.
    if (last < 0)
        return QDString("error");
    const QDExpression l = ExpressionFromEquationString(line, leftSide);
    const QDExpression r = ExpressionFromEquationString(line, rightSide);
    const QDString difference = VexoCas::Print(CSolver::SimplifyExpression(l.ApplyBinary(TAG_MINUS, r)));
    // A side that was refused or failed leaves nothing to solve.
    if (difference.IsEmpty())
        return QDString();
    return difference + VexoEncode({t[static_cast<size_t>(last)]}) + QDString("0");
}

// Solves both halves of an "and" and merges them into one chain around v: x>2 and x<5 becomes
// 2<x<5. Text without the word comes back as it was given, spaces included.
QDString CParser::Transform(const QDString& text, unsigned short v) {
    const QDString t = RemoveSpaces(text);
    // The pattern includes the blanks around the word, so this relies on RemoveSpaces leaving them
    // in place.
    const int at = FindString(t, " and ");
    if (at < 0)
        return text;
    const VexoCodes codes = VexoDecode(t);
    const QDString var = variableText(v);
    const QDString everyValue = var + QDString("=") + var;
    // The 5 skips the characters of " and ". Positions count characters, so the cut is made on the
    // decoded codes and not on bytes.
    QDString parts[2] = {VexoEncode(VexoSlice(codes, 0, static_cast<size_t>(at))),
                         VexoEncode(VexoSlice(codes, static_cast<size_t>(at) + 5, codes.size()))};
    for (QDString& p : parts) {
        p = RemoveCurlyBrackets(CSolver::SolveEquation(p, v, false, QDString()));
        // A half that holds for every value restricts nothing; emptying it lets the other half
        // become the whole answer below.
        if (p == everyValue)
            p = QDString();
    }
    if (parts[0].IsEmpty())
        return parts[1];
    if (parts[1].IsEmpty())
        return parts[0];
    VexoCodes lower, upper;
    for (const QDString& p : parts) {
        const VexoCodes pc = VexoDecode(p);
        const int f = v ? FindString(p, var) : -1;
        const bool greater = VexoHas(pc, Greater) || VexoHas(pc, GreaterEqual);
        const bool less = VexoHas(pc, Less) || VexoHas(pc, LessEqual);
        // With the variable in front, x>2 is a lower bound and x<5 an upper one. With the variable
        // behind, the signs read the other way: 2<x is lower and 5>x is upper.
        const bool isLower = (f == 0 && greater) || (f != 0 && less);
        const bool isUpper = (f != 0 && greater) || (f == 0 && less);
        if (!isLower && !isUpper)
            continue;
        // Takes the variable off the end where it stands and keeps the sign: x>2 leaves >2, and
        // 2<x leaves 2<.
        VexoCodes bound = pc;
        if (f == 0)
            bound = VexoSlice(pc, 1, pc.size());
        else if (f == static_cast<int>(pc.size()) - 1)
            bound = VexoSlice(pc, 0, pc.size() - 1);
        VexoCodes& into = isLower ? lower : upper;
        into.insert(into.end(), bound.begin(), bound.end());
    }
    // In the chain a lower bound must end with its sign, so >2 is turned into 2<. The upper bound
    // is mirrored below: 5> becomes <5.
    if (!lower.empty() && (lower.front() == Greater || lower.front() == GreaterEqual)) {
        const unsigned short sign = lower.front() == Greater ? Less : LessEqual;
        lower.erase(lower.begin());
        lower.push_back(sign);
    }
    if (!upper.empty() && (upper.back() == Greater || upper.back() == GreaterEqual)) {
        const unsigned short sign = upper.back() == Greater ? Less : LessEqual;
        upper.pop_back();
        upper.insert(upper.begin(), sign);
    }
    VexoCodes out = lower;
    if (v)
        out.push_back(v);
    out.insert(out.end(), upper.begin(), upper.end());
    return VexoEncode(out);
}

// Merges just the inequalities next to the "and" and puts the other alternatives back around them:
// x<1 or x>2 and x<5 becomes x<1 or 2<x<5.
QDString CParser::ParseInequationWithAnd(const QDString& line, unsigned short v) {
    const QDString t = RemoveSpaces(line);
    const int at = FindString(t, " and ");
    if (at < 0)
        return line;
    const VexoCodes codes = VexoDecode(t);
    VexoCodes a = VexoSlice(codes, 0, static_cast<size_t>(at));
    VexoCodes b = VexoSlice(codes, static_cast<size_t>(at) + 5, codes.size());
    VexoCodes prefix, suffix;
    // The first half starts at character 0 of the line, so orA is a valid position in both code
    // lists. The 4 keeps " or " with the prefix; the suffix keeps its own at its front.
    const int orA = FindString(VexoEncode(a), " or ");
    if (orA >= 0) {
        prefix = VexoSlice(codes, 0, static_cast<size_t>(orA) + 4);
        a = VexoSlice(a, static_cast<size_t>(orA) + 4, a.size());
    }
    const int orB = FindString(VexoEncode(b), " or ");
    if (orB >= 0) {
        suffix = VexoSlice(b, static_cast<size_t>(orB), b.size());
        b = VexoSlice(b, 0, static_cast<size_t>(orB));
    }
    return VexoEncode(prefix) + Transform(VexoEncode(a) + QDString(" and ") + VexoEncode(b), v) +
           VexoEncode(suffix);
}

// Splits a chain into two inequalities so that each can be solved by itself: 2<2x+1<7 becomes
// 2<2x+1 and 2x+1<7. It looks for < and its or-equal form, rewrites the first chain found, and
// otherwise returns the line untouched.
QDString CParser::ParseInequationWithoutAnd(const QDString& line, unsigned short v) {
    const QDString text = ReplaceOrWithComma(RemoveSpaces(line));
    const VexoCodes t = VexoDecode(text);
    int p = v ? FindString(text, variableText(v)) : -1;
    if (p < 0)
        return line;
    auto isLess = [](unsigned short c) { return c == Less || c == LessEqual; };
    while (p >= 0 && p + 1 < static_cast<int>(t.size())) {
        int j = -1, k = -1;
        // Both scans stop at a comma, which stands for "or" here. Without that stop, 1<x,x<5 would
        // be taken for a chain, pairing signs of two alternatives.
        for (int i = p - 1; i >= 0 && t[static_cast<size_t>(i)] != ','; --i)
            if (isLess(t[static_cast<size_t>(i)])) {
                j = i;
                break;
            }
        for (int i = p + 1; i < static_cast<int>(t.size()) && t[static_cast<size_t>(i)] != ','; ++i)
            if (isLess(t[static_cast<size_t>(i)])) {
                k = i;
                break;
            }
        if (j >= 0 && k >= 0) {
            // For 1<x<5, j is 1 and k is 3: the text before k is 1<x, the middle is x and the rest
            // is <5, which gives 1<x and x<5.
            VexoCodes built = VexoSlice(t, 0, static_cast<size_t>(k));
            const VexoCodes middle = VexoSlice(t, static_cast<size_t>(j) + 1, static_cast<size_t>(k));
            const VexoCodes andWord = VexoDecode(" and ");
            built.insert(built.end(), andWord.begin(), andWord.end());
            built.insert(built.end(), middle.begin(), middle.end());
            const VexoCodes rest = VexoSlice(t, static_cast<size_t>(k), t.size());
            built.insert(built.end(), rest.begin(), rest.end());
            // ParseInequationWithAnd looks for the word, so the commas have to become " or " again
            // first.
            VexoCodes out;
            const VexoCodes orWord = VexoDecode(" or ");
            for (unsigned short c : built) {
                if (c == ',')
                    out.insert(out.end(), orWord.begin(), orWord.end());
                else
                    out.push_back(c);
            }
            return ParseInequationWithAnd(VexoEncode(out), v);
        }
        // No chain surrounds this occurrence, but the variable may stand in a later alternative
        // that has one.
        int next = -1;
        for (int i = p + 1; i < static_cast<int>(t.size()); ++i)
            if (t[static_cast<size_t>(i)] == v) {
                next = i;
                break;
            }
        p = next;
    }
    return line;
}
