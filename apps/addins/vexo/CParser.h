// The algebra tutor's text layer: static operations that classify one
// worksheet line, find its single-letter variables, choose the variable to
// solve for, normalise "or", "and" and "in", orient solutions and prepare
// texts for display. Positions count characters (a two-byte character is
// one). Only the operations near the end go through the CAS.
#pragma once

#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"

enum calcMode { expressionMode = 0, equationMode = 1, inequationMode = 2 };
enum side { leftSide = 0, rightSide = 1 };
enum location { insideSqrt = 0, outsideSqrt = 1 };

// Character codes the tutor gives a role.
namespace VexoChars {
constexpr unsigned short Less = '<';
constexpr unsigned short Equal = '=';
constexpr unsigned short Greater = '>';
constexpr unsigned short NotEqual = 0xEE11;
constexpr unsigned short LessEqual = 0xEE12;
constexpr unsigned short GreaterEqual = 0xEE13;
constexpr unsigned short SquareRoot = 0xEE50;
constexpr unsigned short MidDot = 0xEE92;
constexpr unsigned short Bar = '|';
constexpr unsigned short StoreArrow = 0xEE0F;
} // namespace VexoChars

class CParser {
public:
    static constexpr int kVariableCount = 52;  // "A".."Z" then "a".."z"

    static calcMode GetLineType(const QDString& line);
    static bool ContainsAtLeastOneSeparator(const QDString& line);
    static bool ContainsExactlyOneSeparator(const QDString& line);
    static int ContainsChar(const QDString& text, unsigned short code);
    static bool CompareChar(const char* text, int code);
    static bool IsAlpha(unsigned short code);
    static bool IsDigit(unsigned short code);
    static bool IsSeparator(unsigned short code);
    static int FindString(const QDString& text, const QDString& pattern);
    static int FindString(const QDString& text, const char* pattern) { return FindString(text, QDString(pattern)); }
    static QDString SplitStringAtCharacter(const QDString& text, unsigned short code, int whichSide);
    static QDString RemoveCurlyBrackets(const QDString& text);
    static QDString RemoveSpaces(const QDString& line);
    static QDString ReplaceOrWithComma(const QDString& line);
    static QDString ReplaceAndWithComma(const QDString& line);
    static bool CheckForCommaInsteadOfOr(const QDString& line);
    static QDString ReplaceEmptyArguments(const QDString& line);
    static bool HasEmptyArguments(const QDString& line);
    static QDString AddMidDots(const QDString& line);
    static void FindVariables(bool* table, const QDString& line);
    static char ChooseSolveVariable(const QDString& line1, const QDString& line2, calcMode mode);
    static char FindAVariableInRelationToSqrt(const QDString& line, location where);
    static QDString ReverseString(const QDString& text, char v);
    static QDString RewriteEquationContainingSqrt(const QDString& line);
    static unsigned short MakeBold(unsigned short code);
    static unsigned short UnBoldLetter(unsigned short code);
    // The letter of a variable table entry, and the entry of a letter (-1
    // for anything else).
    static char VariableLetter(int entry);
    static int VariableEntry(unsigned short code);

    // Through the CAS (relation solving).
    static QDExpression ExpressionFromEquationString(QDString line, int whichSide);
    static QDString PutAllTermsOnLeftOfSeparator(QDString line);
    static QDString Transform(const QDString& text, unsigned short v);
    static QDString ParseInequationWithAnd(const QDString& line, unsigned short v);
    static QDString ParseInequationWithoutAnd(const QDString& line, unsigned short v);
};
