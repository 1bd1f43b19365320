/*
 * Decides whether one line follows from another by solving both for a shared variable and
 * comparing the printed solutions. Inequalities and "or" are first brought into a common form and
 * the lines checked for unsupported input, because the comparison expects comma-separated pieces.
 * The solver moves all terms to the left before asking the CAS, and an empty text reports a failed
 * step. The caller's condition travels by reference and may grow during a comparison, so later
 * solves that use it see the longer text. Expression lines take a shorter path, where the CAS
 * judges equality itself.
 */
#include "apps/addins/vexo/CSolver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "apps/addins/vexo/VexoCasRequest.h"
#include "apps/addins/vexo/VexoText.h"
#include "cas/kernel/Tags.h"
#include "numbers/obcd.h"

namespace {

// Compared with typed lines and with printed solver answers alike, so it must match the CAS's
// wording letter for letter.
const char kNoSolution[] = "No Solution";
const char kUseOr[] = "Please use 'or' instead of the character ,";
const char kNoCommonVariable[] = "Equations do not share a common variable";
const char kBothNoSolution[] = "Both equations evaluated to: 'No Solution'";
const char kBothXinR[] = "Both equations evaluated to: x in R";
const char kUnsafe[] = "Commands, stores and unbalanced brackets are not supported";

// Allocated with new, so whoever receives the result has to delete it.
CompareResult* result(int status, const QDString& reason) {
    auto* r = new CompareResult;
    r->status = status;
    r->reason = reason;
    return r;
}

QDString solveVariableText(char v) {
    const char s[2] = {v, 0};
    return QDString(s);
}

// The pieces of a comma-separated list (every comma cuts).
std::vector<std::string> pieces(const QDString& list) {
    // Walks decoded characters, so a byte inside a two-byte character cannot pass for a comma.
    // There is at least one piece: an empty list gives one empty piece, and a trailing comma adds
    // another.
    std::vector<std::string> out;
    std::string piece;
    for (unsigned short c : VexoDecode(list)) {
        if (c == ',') {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += VexoBytes({c});
        }
    }
    out.push_back(piece);
    return out;
}

QDString joined(const std::vector<std::string>& parts) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            s += ',';
        s += parts[i];
    }
    return QDString(s.c_str());
}

// A solve may itself print several solutions, so the joined text can hold more pieces than the
// line did. That lets a quadratic with two roots match a line that states both roots as
// alternatives.
QDString solutionList(const QDString& line, char v, bool withCondition, const QDString& condition) {
    if (CParser::ContainsChar(line, ',') == 0)
        return CParser::RemoveCurlyBrackets(CSolver::SolveEquation(line, v, withCondition, condition));
    std::vector<std::string> solved;
    for (const std::string& p : pieces(line)) {
        QDString piece(p.c_str());
        if (CParser::ContainsChar(piece, VexoChars::SquareRoot) == 1)
            piece = CParser::RewriteEquationContainingSqrt(piece);
        solved.emplace_back(
            CParser::RemoveCurlyBrackets(CSolver::SolveEquation(piece, v, withCondition, condition)).Text());
    }
    return joined(solved);
}

// Accepts the answer "every value", such as x=x, which CompareEquations lets through even in
// inequation mode.
bool isXisX(const QDString& line) {
    const VexoCodes t = VexoDecode(line);
    return t.size() == 3 && t[1] == '=' && t[0] == t[2];
}

} // namespace

QDString CSolver::CreateErrorStringDueToWrongLineType(int mode) {
    switch (mode) {
    case expressionMode:
        return QDString("The first line of the current zone is an expression. Therefore you are in expression mode. "
                        "Enter a single expression, like 2x+3, in each box. Do not use the equals sign.");
    case equationMode:
        return QDString("The first line of the current zone is an equation. Therefore you are in equation mode. "
                        "Enter an equation, like 2x+3=17, in each box. Ensure there is an equals sign in each box.");
    case inequationMode:
        return QDString("The first line of the current zone is an inequation. Therefore you are in inequation mode. "
                        "Enter an inequation, like 2x+3<17, in each box. Ensure there is a sense of inequality in "
                        "each box.");
    default:
        return QDString();
    }
}

CompareResult* CSolver::CompareEquations(QDString line1, QDString line2, calcMode mode, bool withCondition,
                                         QDString& condition) {
    // Both lines are rewritten further down, while the final verdicts depend on what was actually
    // entered.
    const QDString given1 = line1, given2 = line2;
    if ((mode != equationMode && mode != inequationMode) || line1.IsEmpty() || line2.IsEmpty())
        return result(3, QDString());
    // Only the second line is held to the mode. "No Solution" and x=x are let through because they
    // are valid answers in either mode.
    if (CParser::GetLineType(line2) != mode && !(line2 == kNoSolution) && !isXisX(line2))
        return result(1, CreateErrorStringDueToWrongLineType(mode));
    // This must come before "or" is replaced, since afterwards a comma is the normal mark between
    // alternatives.
    if (CParser::CheckForCommaInsteadOfOr(line1) || CParser::CheckForCommaInsteadOfOr(line2))
        return result(2, QDString(kUseOr));
    const char v = CParser::ChooseSolveVariable(line1, line2, mode);
    // A line reading "No Solution" has no variable to share, so v may stay 0 from here on.
    if (!v && !(line1 == kNoSolution) && !(line2 == kNoSolution))
        return result(1, QDString(kNoCommonVariable));
    // Brings differently written ranges to one form, so 1<x<5 and x>1 and x<5 can be compared. A
    // line without "and" may still hold a chain, hence the second call.
    if (mode == inequationMode) {
        for (QDString* line : {&line1, &line2}) {
            if (CParser::FindString(*line, " and ") >= 0)
                *line = CParser::ParseInequationWithAnd(*line, static_cast<unsigned char>(v));
            else
                *line = CParser::ParseInequationWithoutAnd(*line, static_cast<unsigned char>(v));
        }
    }
    // Has to follow the inequality step, which can put the word " or " back into a line.
    line1 = CParser::ReplaceOrWithComma(line1);
    line2 = CParser::ReplaceOrWithComma(line2);
    for (const QDString* line : {&line1, &line2}) {
        CompareResult* valid = IsValid(*line);
        // A refusal passes to the caller together with its ownership; a passing result is deleted
        // here.
        if (valid->status != 0)
            return valid;
        delete valid;
    }
    if (!AreSimilar(line1, line2, v, withCondition, condition))
        return result(1, line1 + QDString(" != ") + line2);
    // Asking about the first line is enough, since the two were just found to be similar.
    const bool none = HasNoSolution(line1, v, withCondition, condition);
    const bool every = SolutionIsXinR(line1, v, withCondition, condition);
    // Any two unsolvable lines look alike, 0=1 and 0=5 for example, so their match proves nothing.
    // It counts once either line says "No Solution" outright.
    if (none && !(given1 == kNoSolution) && !(given2 == kNoSolution))
        return result(2, QDString(kBothNoSolution));
    // Likewise two identities match each other whatever they say, so the step is accepted only if
    // the second line was entered as v=v.
    if (every && !(given2 == solveVariableText(v) + QDString("=") + solveVariableText(v)))
        return result(2, QDString(kBothXinR));
    return result(0, line1 + QDString(" == ") + line2);
}

// Compares the solution lists as sorted text first, and with numbers put in for the other
// variables if that fails. Repeated solutions count: x=1,x=1 has two pieces and does not match
// x=1.
bool CSolver::AreSimilar(const QDString& line1, const QDString& line2, char v, bool withCondition,
                         QDString& condition) {
    std::vector<std::string> a = pieces(solutionList(line1, v, withCondition, condition));
    std::vector<std::string> b = pieces(solutionList(line2, v, withCondition, condition));
    if (a.size() != b.size())
        return false;
    // Orients the pieces before sorting, because turning one round changes its place in the order.
    for (auto* list : {&a, &b})
        for (std::string& p : *list)
            p = CParser::ReverseString(QDString(p.c_str()), v).Text();
    if (a.size() >= 2) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
    }
    if (a == b)
        return true;

    // Second try: every other variable of the reference line fixed at a
    // number of its own (5, 11, 18, 26, ...).
    bool table[CParser::kVariableCount];
    // The loop reads the whole table, which is not initialised here, so FindVariables has to set
    // each entry. Letters that occur only in line2 get no number.
    CParser::FindVariables(table, line1);
    int number = 5, step = 6;
    for (int k = 0; k < CParser::kVariableCount; ++k) {
        const char x = CParser::VariableLetter(k);
        if (!table[k] || x == v)
            continue;
        // With a and b beside the solve variable, this appends |a=5|b=11. The growing step gives
        // each letter a different number and keeps the gaps unequal too, so fewer different
        // formulas agree by chance.
        condition += QDString("|") + solveVariableText(x) + QDString("=") + IntToQDString(number);
        number += step++;
    }
    for (auto* list : {&a, &b}) {
        for (std::string& p : *list) {
            QDExpression e;
            // The condition's parts, the student's one included, each go
            // through the with-operator (no text is glued to the piece).
            if (!VexoCas::Parse(QDString(p.c_str()), e) || !VexoCas::WithCondition(e, condition)) {
                // An emptied piece marks a failure, which the check before the last comparison
                // turns into a mismatch.
                p.clear();
                continue;
            }
            p = VexoCas::Print(VexoCas::Evaluated(e)).Text();
        }
    }
    // The numbers can change the text order: x=a,x=b becomes x=5,x=11, yet x=11 sorts before x=5.
    if (a.size() >= 2) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
    }
    // Two failed pieces would be equal as empty texts, so a single empty one rules out a match.
    for (const auto* list : {&a, &b})
        for (const std::string& p : *list)
            if (p.empty())
                return false;
    return a == b;
}

bool CSolver::HasNoSolution(QDString line, char v, bool withCondition, QDString& condition) {
    return CParser::RemoveCurlyBrackets(SolveEquation(line, v, withCondition, condition)) == kNoSolution;
}

// SolveEquation answers an identity with {v=v}, so 2x+2=2(x+1) solved for x is recognised here by
// the text x=x.
bool CSolver::SolutionIsXinR(QDString line, char v, bool withCondition, QDString& condition) {
    return CParser::RemoveCurlyBrackets(SolveEquation(line, v, withCondition, condition)) ==
           solveVariableText(v) + QDString("=") + solveVariableText(v);
}

// Collects letters into a lower-case word and tests it when a character from endsWord arrives. In
// 2sin(x) the digit clears the word, then the bracket ends "sin" and the line is refused.
CompareResult* CSolver::IsValid(QDString line) {
    const VexoCodes t = VexoDecode(line);
    auto endsWord = [](unsigned short c) {
        return c == ' ' || c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '/' ||
               (c >= '0' && c <= '9') || c == '=' || c == '^' || c == VexoChars::MidDot;
    };
    std::string word;
    for (size_t i = 0; i < t.size(); ++i) {
        const unsigned short c = t[i];
        if (c == '!')
            return result(2, QDString("The ! character is not supported"));
        if (c == '{')
            return result(2, QDString("Entries with curly brackets are not supported"));
        if (c == VexoChars::Bar)
            return result(2, QDString("The | character is not supported"));
        if (!endsWord(c)) {
            word += VexoBytes({static_cast<unsigned short>(VexoLower(c))});
            continue;
        }
        if (word == "sin" || word == "cos")
            return result(2, QDString((word + " is not supported").c_str()));
        if (word == "ln") {
            // Here i stands on the character that ended the word, normally the opening bracket.
            // The argument runs to the first closing bracket, or to the end of the line if there
            // is none: ln(5) hands 5 to the CAS.
            size_t end = i + 1;
            while (end < t.size() && t[end] != ')')
                ++end;
            QDExpression arg;
            bool constant = VexoCas::Parse(VexoEncode(VexoSlice(t, i + 1, end)), arg);
            if (constant) {
                obcd value = VexoCas::Evaluated(arg).AsReal();
                constant = Cal_jdata_OBC(&value) != 5;
            }
            if (!constant)
                return result(2, QDString("Non constant argument are not supported for ln"));
        }
        word.clear();
    }
    // No line text ever runs as a command: refuse what the CAS would run
    // rather than compute with.
    if (!(line == kNoSolution)) {
        QDExpression parsed;
        if (!VexoCas::Parse(line, parsed))
            return result(2, QDString(kUnsafe));
    }
    return result(0, QDString());
}

// Each operation works on the result of the one before. The check after each one keeps an error
// node from being passed on; the caller gets an empty expression instead.
QDExpression CSolver::SimplifyExpression(QDExpression e) {
    for (uint8_t tag : {uint8_t(TAG_COMBINE), uint8_t(TAG_EXPAND), uint8_t(TAG_SIMPLIFY)}) {
        e = e.ApplyUnary(tag);
        if (e.IsEmpty() || e.Tag() == TAG_ERROR)
            return QDExpression();
    }
    return e;
}

// SolveEquation sends texts here that have no separator or more than one. A text that does not
// parse gives an empty result.
QDString CSolver::SimplifyEquation(QDString line) {
    if (line == kNoSolution)
        return line;
    QDExpression e;
    if (!VexoCas::Parse(line, e))
        return QDString();
    e = VexoCas::Evaluated(e).ApplyUnary(TAG_EXPAND).ApplyUnary(TAG_SIMPLIFY);
    int status = 0;
    QDString printed = VexoCas::Print(e, &status);
    return status == 0 ? line : printed;
}

// Returns the CAS's answer as printed, usually in curly brackets that the callers strip. It gives
// an empty text when a side, the relation or the condition cannot be used, or when v is 0 and the
// relation is not an identity.
QDString CSolver::SolveEquation(QDString line, unsigned short v, bool withCondition, QDString condition) {
    if (line == kNoSolution)
        return line;
    if (!CParser::ContainsExactlyOneSeparator(line))
        return SimplifyEquation(line);
    const QDString eq = CParser::PutAllTermsOnLeftOfSeparator(line);
    if (eq.IsEmpty())
        return QDString();
    const QDString var = solveVariableText(static_cast<char>(v));
    // Nothing is left to solve when all terms cancel. The answer is built in the bracketed form of
    // a solve, so callers handle it like any other.
    if (eq == "0=0")
        return QDString("{") + var + QDString("=") + var + QDString("}");
    if (!v)
        return QDString();
    QDExpression relation;
    if (!VexoCas::Parse(eq, relation))
        return QDString();
    const QDExpression x = VexoCas::Symbol(static_cast<char>(v));
    QDExpression request = VexoCas::Node(TAG_SOLVE, {&relation, &x});
    // The condition is attached to the request before evaluation, so the solve itself runs under
    // it.
    if (withCondition && !VexoCas::WithCondition(request, condition))
        return QDString();
    const QDString res = VexoCas::Print(VexoCas::Evaluated(request));
    // Getting the same relation back means either that it was already solved or that the CAS made
    // no progress. For x=0 the sides are x and 0, so the answer stands; any other relation
    // returned unchanged becomes "error".
    if (res == QDString("{") + eq + QDString("}")) {
        const QDString left = VexoCas::Print(CParser::ExpressionFromEquationString(eq, leftSide));
        const QDString right = VexoCas::Print(CParser::ExpressionFromEquationString(eq, rightSide));
        return left == var && right == "0" ? res : QDString("error");
    }
    return res;
}

// Puts the condition around the equation and the judge request around both, so equality is judged
// under the condition. Any printed answer but TRUE counts as not equal, including one the CAS
// leaves undecided.
bool CSolver::JudgeEqual(const QDString& reference, const QDString& current, bool withCondition,
                         const QDString& condition) {
    QDExpression a, b;
    if (!VexoCas::Parse(reference, a) || !VexoCas::Parse(current, b))
        return false;
    QDExpression request = VexoCas::Node(TAG_EQUAL, {&a, &b});
    if (withCondition && !VexoCas::WithCondition(request, condition))
        return false;
    request = VexoCas::Node(TAG_JUDGE, {&request});
    return VexoCas::Print(VexoCas::Evaluated(request)) == "TRUE";
}
