/*
 * Keeps an exact expression and a fully approximated copy of it side by side, and picks which one
 * evaluation sees. The constructors, assignments and SetExpression all leave fuzzy_ matching the
 * exact tree, by rebuilding it or by copying it from another object of this class.
 */
#include "cas/kernel/QDFuzzyExpression.h"

#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Angles are read by the set-up's unit, which the approximated form has
// already fixed.
bool qdfuzzy_needs_exact(const alg_expr_node* t) {
    if (alg_type_is_present2(t, TAG_DEGREE_MARK, TAG_RADIAN_MARK)) return true;
    // Relies on the tags from TAG_SIN to TAG_ARCTAN being consecutive; a tag added between them
    // would force the exact form too.
    for (uint8_t tag = TAG_SIN; tag <= TAG_ARCTAN; ++tag)
        if (alg_type_is_present(t, tag)) return true;
    return false;
}

} // namespace

QDFuzzyExpression::QDFuzzyExpression(const QDExpression& exact) : QDExpression(exact) { SetFuzzyExpression(); }

QDFuzzyExpression::QDFuzzyExpression(const alg_expr_node* tree) : QDExpression(tree) { SetFuzzyExpression(); }

QDFuzzyExpression::QDFuzzyExpression(const QDFuzzyExpression& other) : QDExpression(other), fuzzy_(other.fuzzy_) {}

QDFuzzyExpression& QDFuzzyExpression::operator=(const QDExpression& other) {
    Share(other);
    SetFuzzyExpression();
    return *this;
}

QDFuzzyExpression& QDFuzzyExpression::operator=(const QDFuzzyExpression& other) {
    Share(other);
    fuzzy_ = other.fuzzy_;
    return *this;
}

QDFuzzyExpression::~QDFuzzyExpression() { fuzzy_.DestroyExpressionObject(); }

void QDFuzzyExpression::SetExpression(alg_expr_node* tree) {
    QDExpression::SetExpression(tree);
    SetFuzzyExpression();
}

alg_expr_node* QDFuzzyExpression::GetInternalExpression() const {
    alg_expr_node* exact = QDExpression::GetInternalExpression();
    if (!object_ || object_->route != 0 || qdfuzzy_needs_exact(exact)) return exact;
    return fuzzy_.GetInternalExpression();
}

void QDFuzzyExpression::SetFuzzyExpression() {
    fuzzy_ = static_cast<const QDExpression&>(*this);
    // Approximation consumes its tree, so fuzzy_ needs contents of its own before releasing them;
    // otherwise the exact form could be changed with it.
    fuzzy_.OwnContents();
    alg_expr_node* tree = fuzzy_.ReleaseExpression();
    fuzzy_.QDExpression::SetExpression(tree ? full_approximate(tree) : nullptr);
}
