// The value class through which application code holds a CAS expression: a
// small object sharing one caller-owned tree (from malloc) among its copies
// and copying it before a change. Constructors parse text through the entry
// line; operations apply CAS operators, evaluate, substitute, print,
// approximate, compare (three-valued) and evaluate at BCD values for
// graphing, where the fast BCD evaluator is tried before the full CAS.
#pragma once

#include <cstdint>

#include "cas/kernel/CASBool.h"
#include "cas/kernel/CASInit.h"
#include "numbers/obcd.h"

class QDReadFile;
class QDWriteFile;
class QDString;
class SCReal;
struct alg_expr_node;

// The shared part. references counts the expressions that hold it; a holder
// that would take it past 255 gets a copy of its own instead, so the count
// never wraps.
struct QDExpressionObject {
    alg_expr_node* tree = nullptr;  // owned, from malloc; may be null
    uint8_t route = 0;      // graphing: 0 fast evaluator first, 1 it failed this time, 2 full CAS from now on
    uint8_t evaluated = 0;  // 1 a result, constant or value; 0 only parsed (printed as natural input)
    uint8_t references = 0;

    QDExpressionObject() = default;
    ~QDExpressionObject();
    QDExpressionObject(const QDExpressionObject&) = delete;
    QDExpressionObject& operator=(const QDExpressionObject&) = delete;
    // A new object with a copy of the tree and the same bytes; references 0.
    QDExpressionObject* Clone() const;
};

class QDExpression {
public:
    QDExpression() = default;
    // Parses (evaluate 0) or runs (evaluate 1) the text; a failure holds the
    // error node of its code. A null text counts as empty.
    QDExpression(const char* text, int evaluate);
    QDExpression(const QDString& text, int evaluate);
    QDExpression(const QDString& text, int* code, int evaluate, int* position, int fresh_modes);
    // A copy of the caller's tree (null: empty).
    explicit QDExpression(const alg_expr_node* tree);
    explicit QDExpression(const SCReal& value);
    explicit QDExpression(const obcd& value);
    explicit QDExpression(int n);
    QDExpression(const QDExpression& other);
    QDExpression& operator=(const QDExpression& other);
    virtual ~QDExpression();

    // Takes tree (from malloc) into a new object: route 0, evaluated 1. Null
    // leaves the expression empty.
    virtual void SetExpression(alg_expr_node* tree);
    virtual alg_expr_node* GetInternalExpression() const;

    int QDExpressionFromString(const char* text, int evaluate, int* position, int fresh_modes);
    void SetSCReal(const SCReal& value);
    void SetReal(const obcd& value);
    QDExpressionObject* CreateExpressionObject();
    void DestroyExpressionObject();
    // Copy-on-write: a shared object is replaced by a private copy.
    void OwnContents();
    QDExpression* Clone() const;
    // The tree taken out (copied first when shared); the caller owns it.
    alg_expr_node* ReleaseExpression();
    void SetFlatTree(const void* flat);
    void SetSymbol(const char* name);
    void SetStringExpression(const char* text);

    bool IsEmpty() const;
    bool HasUsableExpression() const;
    int Tag() const;
    const QDExpressionObject* Object() const { return object_; }

    // Linear text; an empty or error expression gives an empty text and 0.
    int GetStringValue(QDString* out) const;
    int GetStringExpression(QDString& out) const;
    // The text in the standard display (Normal 1, plain linear form).
    int SetStdString(QDString* out) const;
    QDString AsString(int* code = nullptr) const;
    obcd AsReal() const;
    SCReal AsSCReal() const;
    void RoundFP(int digits);
    QDString AsRoundedString(int digits) const;
    bool SameAsChar(int c) const;

    QDExpression ApplyUnary(uint8_t tag) const;
    QDExpression ApplyBinary(uint8_t tag, const QDExpression& b) const;
    QDExpression ApplyTernary(uint8_t tag, const QDExpression& b, const QDExpression& c) const;
    QDExpression ApplyQuaternary(uint8_t tag, const QDExpression& b, const QDExpression& c,
                                 const QDExpression& d) const;
    // Error 43 when var is no symbol.
    QDExpression ApplyBinaryVar(uint8_t tag, const QDExpression& var) const;
    QDExpression ApplyBinaryDefaultVar(uint8_t tag) const;

    void Evaluate();
    // "Undefined" when the substitution cannot be made.
    void Substitute(const QDExpression& var, const QDExpression& value);

    // Values at BCD points (code, when given, gets the CAS error code).
    obcd GraphAtOBCD(const QDExpression& var, const obcd& value, int graph, int* code);
    obcd GraphAtOBCD(const QDExpression& var, const obcd& value, int graph);
    obcd EvaluateAtOBCD(const QDExpression& var, const obcd& value);
    obcd GraphAtOBCD2(const QDExpression& firstVar, const obcd& firstValue, const QDExpression& secondVar,
                      const obcd& secondValue, int graph, int* code);
    obcd GeomGraphAtOBCD(const QDExpression& var, const obcd& value, int graph);

    // 0 equal, 1 greater, 2 less, 3 not comparable.
    int Compare(const QDExpression& other) const;

    void Read(QDReadFile& file);
    void Write(QDWriteFile& file) const;

    // The value class's hold on the CAS system. The calculator system's
    // open starts the CAS before the calculator runs, so this holder starts
    // nothing at load time.
    static CASInit CAS;

protected:
    // Shares other's object (counted); releases the own one first.
    void Share(const QDExpression& other);
    void Release();
    QDExpressionObject* object_ = nullptr;
};

CASBOOL operator==(const QDExpression& a, const QDExpression& b);
CASBOOL operator!=(const QDExpression& a, const QDExpression& b);
CASBOOL operator<(const QDExpression& a, const QDExpression& b);
CASBOOL operator<=(const QDExpression& a, const QDExpression& b);
CASBOOL operator>(const QDExpression& a, const QDExpression& b);
CASBOOL operator>=(const QDExpression& a, const QDExpression& b);
CASBOOL operator==(const QDExpression& a, int b);
CASBOOL operator!=(const QDExpression& a, int b);
CASBOOL operator<(const QDExpression& a, int b);
CASBOOL operator<=(const QDExpression& a, int b);
CASBOOL operator>(const QDExpression& a, int b);
CASBOOL operator>=(const QDExpression& a, int b);
CASBOOL operator==(const QDExpression& a, const obcd& b);
CASBOOL operator!=(const QDExpression& a, const obcd& b);
CASBOOL operator<(const QDExpression& a, const obcd& b);
CASBOOL operator<=(const QDExpression& a, const obcd& b);
CASBOOL operator>(const QDExpression& a, const obcd& b);
CASBOOL operator>=(const QDExpression& a, const obcd& b);

// The value at two variables through the full CAS (first substituted, then
// the value at the second).
obcd EvalAtOBCD2(const alg_expr_node* tree, const alg_expr_node* firstVar, const obcd& firstValue,
                 const alg_expr_node* secondVar, const obcd& secondValue, int graph, int* code);
QDExpression QDEpi();
// A caller-owned checked tree of the text (no evaluation, break checks
// off); a failure gives the error node of its code, which also goes to
// *code.
alg_expr_node* ExpressionFromString(const char* text, int* code, int* position);
