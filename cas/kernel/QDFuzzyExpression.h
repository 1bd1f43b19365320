// An expression that also keeps its fully approximated form, so that graphs
// evaluate it at many points through the fast BCD evaluator. Trees with
// angles (degree or radian marks, trigonometric functions and their
// inverses) are evaluated in their exact form.
#pragma once

#include "cas/kernel/QDExpression.h"

class QDFuzzyExpression : public QDExpression {
public:
    QDFuzzyExpression() = default;
    explicit QDFuzzyExpression(const QDExpression& exact);
    explicit QDFuzzyExpression(const alg_expr_node* tree);
    QDFuzzyExpression(const QDFuzzyExpression& other);
    QDFuzzyExpression& operator=(const QDExpression& other);
    QDFuzzyExpression& operator=(const QDFuzzyExpression& other);
    ~QDFuzzyExpression() override;

    void SetExpression(alg_expr_node* tree) override;
    alg_expr_node* GetInternalExpression() const override;

    void SetFuzzyExpression();
    const QDExpression& Fuzzy() const { return fuzzy_; }

private:
    QDExpression fuzzy_;
};
