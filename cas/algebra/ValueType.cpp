#include "cas/algebra/ValueType.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

int alg_expression_type(const alg_expr_node* e, int /*mode*/) {
    if (!e) return 2;
    if (alg_is_explicitly_complex(e)) return 1;
    if (alg_type_is_present3(e, TAG_COMPLEX, TAG_IMAGINARY, TAG_COMPLEX_POWER)) return 2;
    // Symbols count as real in real mode or under the all-real assumption.
    if (alg_type_is_present(e, TAG_SYMBOL)) return (!get_complex_result_ok() || alg_get_variablereal()) ? 0 : 2;
    if (!alg_is_numeric_flag(e) && !alg_is_number_tag(e)) return 2;
    alg_expr_node* v = alg_approximate(alg_copy(e));
    const int r = alg_is_non_complex_number(v) ? 0 : 2;
    alg_delete(v);
    return r;
}
