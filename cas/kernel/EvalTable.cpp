// The handler of every tag. Tags whose rules are not built yet hold
// eval_unchanged; the comment names the handler that plugs in there.
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/AbsSignum.h"
#include "cas/algebra/Argument.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Factorial.h"
#include "cas/algebra/Hyperbolic.h"
#include "cas/algebra/InverseTrig.h"
#include "cas/algebra/Logarithms.h"
#include "cas/algebra/Trigonometry.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/algebra/ComplexCommands.h"
#include "cas/algebra/ComplexFunctions.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Operators.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/DiffCommands.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/calculus/Gamma.h"
#include "cas/calculus/Heaviside.h"
#include "cas/calculus/IntegrateMain.h"
#include "cas/calculus/InverseLaplace.h"
#include "cas/calculus/Laplace.h"
#include "cas/calculus/LimitMain.h"
#include "cas/calculus/ProductCommand.h"
#include "cas/calculus/Series.h"
#include "cas/calculus/SumCommand.h"
#include "cas/commands/AngleMarks.h"
#include "cas/commands/AsymCheck.h"
#include "cas/commands/ConicsForm.h"
#include "cas/commands/CoordinateConversions.h"
#include "cas/commands/Fft.h"
#include "cas/commands/Fourier.h"
#include "cas/commands/EquationCommands.h"
#include "cas/commands/FinCalc.h"
#include "cas/commands/Dsolve.h"
#include "cas/commands/DsolveCommon.h"
#include "cas/commands/FminFmax.h"
#include "cas/commands/Judge.h"
#include "cas/commands/RandomDraw.h"
#include "cas/commands/RangeAppoint.h"
#include "cas/commands/SelectionCommands.h"
#include "cas/commands/WithOperator.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Interpolation.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/UserFunctions.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/Augment.h"
#include "cas/linalg/Conjugate.h"
#include "cas/linalg/IFunc.h"
#include "cas/linalg/IntegerParts.h"
#include "cas/linalg/ListArithmetic.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/ModCommand.h"
#include "cas/linalg/OrderStatistics.h"
#include "cas/linalg/RandomDraws.h"
#include "cas/linalg/Rounding.h"
#include "cas/linalg/Statistics.h"
#include "cas/linalg/Eigenvalues.h"
#include "cas/linalg/Eigenvectors.h"
#include "cas/linalg/LuDecomposition.h"
#include "cas/linalg/MatrixConstruction.h"
#include "cas/linalg/MatrixRowCommands.h"
#include "cas/linalg/MatrixShape.h"
#include "cas/linalg/RSolve.h"
#include "cas/linalg/QrDecomposition.h"
#include "cas/linalg/VectorCommands.h"
#include "cas/solve/FactorCommands.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/GcdCommands.h"
#include "cas/solve/SolveCommand.h"

namespace {

alg_expr_node* eval_unchanged(alg_expr_node* n) { return n; }

// Symbols recall their stored values, except in the assistant mode.
alg_expr_node* eval_symbol(alg_expr_node* n) {
    if (alg_get_evaluate_mode() == 1) return n;
    return alg_evaluate_variable(n);
}

alg_expr_node* eval_list(alg_expr_node* n) {
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
    return n;
}

alg_expr_node* eval_derivative_mark(alg_expr_node* n) {
    if (n->count >= 1 && n->first && n->first->tag == TAG_SYMBOL) {
        n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
        return n;
    }
    return alg_delete_and_error(n, 2);
}

alg_expr_node* eval_element(alg_expr_node* n) { return alg_element_main(n, 0); }

alg_expr_node* eval_replace(alg_expr_node* n) { return alg_evaluate(alg_replace_main(n)); }

alg_expr_node* eval_fmin(alg_expr_node* n) { return alg_fmin_fmax_top(n, 1); }
alg_expr_node* eval_fmax(alg_expr_node* n) { return alg_fmin_fmax_top(n, 0); }

const alg_eval_handler eval_table[256] = {
    eval_unchanged,             // 0
    eval_unchanged,             // 1 integer
    eval_unchanged,             // 2 real
    eval_symbol,                // 3 symbol
    eval_unchanged,             // 4 string
    alg_simplify_rational,      // 5 rational
    alg_evaluate_complex,       // 6 complex number
    eval_list,                  // 7 list
    eval_unchanged,             // 8 pi
    eval_unchanged,             // 9 e
    eval_unchanged,             // 10 imaginary unit
    eval_unchanged,             // 11 infinity
    alg_times_top,              // 12 product
    alg_plus_top,               // 13 sum
    alg_power_top,              // 14 power
    alg_apply_signum,           // 15 signum
    alg_apply_abs,              // 16 abs
    alg_apply_arg,              // 17 arg
    alg_apply_exp,              // 18 exp
    alg_apply_ln,               // 19 ln
    alg_apply_log,              // 20 log
    alg_apply_sin,              // 21 sin
    alg_apply_cos,              // 22 cos
    alg_apply_tan,              // 23 tan
    alg_apply_arcsin,           // 24 arcsin
    alg_apply_arccos,           // 25 arccos
    alg_apply_arctan,           // 26 arctan
    alg_apply_sinh,             // 27 sinh
    alg_apply_cosh,             // 28 cosh
    alg_apply_tanh,             // 29 tanh
    alg_apply_arcsinh,          // 30 arcsinh
    alg_apply_arccosh,          // 31 arccosh
    alg_apply_arctanh,          // 32 arctanh
    alg_factorial_main,         // 33 factorial
    alg_derivative_top,         // 34 diff
    alg_integrate_top,          // 35 integral
    alg_limit_top,              // 36 lim
    alg_series_main,            // 37 taylor
    alg_arclen_main,            // 38 arcLen
    alg_product_top,            // 39 product over a range
    alg_sum_top,                // 40 sum over a range
    alg_lagrange_main,          // 41 sequence
    alg_sumseq_main,            // 42 sumSeq
    alg_ans_main,               // 43 ans
    alg_numer_main,             // 44 numerator
    alg_denom_main,             // 45 denominator
    alg_exchange_main,          // 46 exchange
    alg_get_left_main,          // 47 getLeft
    alg_get_right_main,         // 48 getRight
    alg_abs_expand_main,        // 49 absExpand
    alg_and_connect_main,       // 50 andConnect
    alg_arrange_main,           // 51 arrange
    eval_replace,               // 52 replace, then evaluated
    alg_rewrite_main,           // 53 rewrite
    alg_eliminate_main,         // 54 eliminate
    alg_substitution_main,      // 55 substitution
    alg_approximate_top,        // 56 approx
    alg_collect_main,           // 57 collect
    alg_collect_main,           // 58 collect, sorted for output
    alg_gcd_main,               // 59 gcd
    alg_comdenom_main,          // 60 combine
    alg_expand_main,            // 61 expand
    alg_factor_command,         // 62 factor
    trig_combine_main,          // 63 tCollect
    trig_expand_main,           // 64 tExpand
    alg_simplify_main,          // 65 simplify
    alg_solve_pre_main,         // 66 solve
    alg_tangent_main,           // 67 tanLine
    exp2trig_main,              // 68 expToTrig
    trig2exp_main,              // 69 trigToExp
    alg_apply_equal,            // 70 equation
    alg_apply_inequality,       // 71 inequality
    alg_apply_inequality,       // 72 inequality
    alg_apply_inequality,       // 73 inequality
    alg_apply_inequality,       // 74 inequality
    alg_apply_logical,          // 75 and
    alg_apply_logical,          // 76 or
    alg_apply_logical,          // 77 not
    alg_apply_logical,          // 78 xor
    alg_evalat_main,            // 79 with-operator
    alg_rfactor_main,           // 80 rFactor
    alg_complex_expand_top,     // 81 cExpand
    eval_unchanged,             // 82 Identity constant
    eval_unchanged,             // 83 No Solution constant
    eval_unchanged,             // 84
    eval_unchanged,             // 85 Undefined constant
    eval_unchanged,             // 86
    eval_unchanged,             // 87 error node
    eval_unchanged,             // 88 empty marker
    alg_compute_numeric_flag,   // 89 inert form
    alg_compute_numeric_flag,   // 90 held form
    alg_compute_numeric_flag,   // 91 held form
    eval_unchanged,             // 92 inert power
    eval_derivative_mark,       // 93 first-derivative mark
    eval_derivative_mark,       // 94 second-derivative mark
    eval_derivative_mark,       // 95 third-derivative mark
    alg_dsolve_main,            // 96 dSolve
    alg_const_constn_check,     // 97 const
    alg_const_constn_check,     // 98 constn
    alg_max_main,               // 99 max
    alg_mean_main,              // 100 mean
    alg_median_main,            // 101 median
    alg_min_main,               // 102 min
    alg_percent_main,           // 103 percent
    alg_nCr_main,               // 104 nCr
    alg_nPr_main,               // 105 nPr
    alg_conjg_main,             // 106 conjg
    alg_cuml_main,              // 107 cuml
    alg_summ_main,              // 108 sum
    alg_prodm_main,             // 109 prod
    alg_dlist_main,             // 110 list of differences
    alg_sorta_main,             // 111 sortA
    alg_sortd_main,             // 112 sortD
    alg_seq2_main,              // 113 seq
    alg_invert_main,            // 114 invert
    alg_mod_main,               // 115 mod
    alg_protect_main,           // 116 protect
    alg_unprotect_main,         // 117 unprotect
    eval_unchanged,             // 118 complex power form
    alg_extract_first,          // 119 result wrapper
    alg_apply_unary_minus,      // 120 unary minus
    alg_apply_minus,            // 121 difference
    alg_apply_divide,           // 122 quotient
    eval_unchanged,             // 123
    eval_unchanged,             // 124
    eval_unchanged,             // 125 explicit parentheses
    eval_unchanged,             // 126
    eval_unchanged,             // 127
    eval_unchanged,             // 128
    alg_initial_mat,            // 129 matrix
    alg_det_main,               // 130 det
    alg_trn_main,               // 131 trn
    alg_dim_main,               // 132 dim
    alg_augment_main,           // 133 augment
    alg_ident_main,             // 134 ident
    alg_fill_main,              // 135 fill
    alg_mlist_main,             // 136 matToList
    alg_lmat_main,              // 137 listToMat
    alg_nlist_main,             // 138 empty-list builder
    alg_crossp_main,            // 139 crossP
    alg_dotp_main,              // 140 dotP
    alg_coldim_main,            // 141 colDim
    alg_rowdim_main,            // 142 rowDim
    alg_rowswap_main,           // 143 swap
    alg_rotate_main,            // 144 rotate
    alg_shift_main,             // 145 shift
    alg_polyeval_main,          // 146 polyEval
    alg_diag_main,              // 147 diag
    alg_mrow_main,              // 148 mRow
    alg_mrowadd_main,           // 149 mRowAdd
    alg_rowadd_main,            // 150 rowAdd
    alg_ref_main,               // 151 ref
    alg_rref_main,              // 152 rref
    alg_stddev_main,            // 153 stdDev
    alg_variance_main,          // 154 variance
    alg_submat_main,            // 155 subMat
    alg_norm_main,              // 156 norm
    alg_colnorm_main,           // 157 colNorm
    alg_rownorm_main,           // 158 rowNorm
    alg_unitv_main,             // 159 unitV
    alg_eigvl_main,             // 160 eigVl
    alg_eigvc_main,             // 161 eigVc
    alg_lu_main,                // 162 LU
    alg_qr_main,                // 163 QR
    alg_sublist_main,           // 164 subList
    alg_angle_main,             // 165 angle
    eval_element,               // 166 element
    alg_lcm_main,               // 167 lcm
    alg_conics_main,            // 168 conicsForm
    alg_comp_to_exp,            // 169 compToPol
    alg_comp_to_trig,           // 170 compToTrig
    alg_re_main,                // 171 re
    alg_im_main,                // 172 im
    alg_apply_sqrt,             // 173 square root
    alg_apply_nequal,           // 174 not-equal relation
    alg_q1_main,                // 175 first quartile
    alg_q3_main,                // 176 third quartile
    eval_unchanged,             // 177
    alg_mode_main,              // 178 mode
    eval_unchanged,             // 179 apply
    alg_select_main,            // 180 select
    alg_int_main,               // 181 int
    alg_intg_main,              // 182 intg
    alg_frac_main,              // 183 frac
    alg_deg_main,               // 184 degree mark
    alg_rad_main,               // 185 radian mark
    alg_deg2_main,              // 186 degree mark, converting form
    alg_rad2_main,              // 187 radian mark, converting form
    alg_asym_main,              // 188 {EE0B}
    alg_dms_main,               // 189 dms
    alg_dmsi_main,              // 190 toDMS
    alg_propfrac_main,          // 191 propFrac
    alg_to_cyl,                 // 192 toCyl
    alg_to_pol,                 // 193 toPol
    alg_to_rect,                // 194 toRect
    alg_to_sph,                 // 195 toSph
    alg_normal_main,            // 196 normal
    alg_rsolve_main,            // 197 rSolve
    alg_par_main,               // 198 percent sign
    eval_fmin,                  // 199 fMin
    eval_fmax,                  // 200 fMax
    alg_factout_main,           // 201 factorOut
    alg_judge_command,          // 202 judge
    alg_exact_main,             // 203 toFrac
    alg_fround_main,            // 204 fRound
    alg_sround_main,            // 205 sRound
    alg_piecewise_main,         // 206 piecewise
    alg_plottest_main,          // 207 plotTest
    alg_pxltest_main,           // 208 pxlTest
    alg_randomprod_main,        // 209 rand
    alg_str2exp_main,           // 210 strToExp
    eval_unchanged,             // 211 FALSE
    eval_unchanged,             // 212 TRUE
    eval_unchanged,             // 213 direct program text
    alg_rangeapp_main,          // 214 rangeAppoint
    alg_move_main,              // 215 move
    alg_cursor_main,            // 216 cursor
    alg_insert_main,            // 217 insert
    alg_compsquare_top,         // 218 completeSqr
    alg_apply_laplace,          // 219 laplace
    eval_unchanged,             // 220 done
    alg_randlist_main,          // 221 randList
    alg_apply_inverse_laplace,  // 222 invLaplace
    alg_percentile_main,        // 223 percentile
    alg_fft_main,               // 224 FFT
    alg_ifft_main,              // 225 IFFT
    alg_apply_heaviside,        // 226 heaviside
    alg_apply_delta,            // 227 delta
    alg_apply_fourier,          // 228 fourier
    alg_apply_inv_fourier,      // 229 invFourier
    eval_unchanged,             // 230
    eval_unchanged,             // 231
    eval_unchanged,             // 232
    eval_unchanged,             // 233
    eval_unchanged,             // 234
    alg_ifunc_main,             // 235 iFunc
    eval_unchanged,             // 236 operator
    eval_unchanged,             // 237
    eval_unchanged,             // 238
    alg_fincalc_main,           // 239 finCalc
    alg_getfinval_main,         // 240 getFinVal
    alg_rank_main,              // 241 rank
    eval_unchanged,             // 242
    alg_apply_gamma,            // 243 gamma
    alg_impdiff_main,           // 244 impDiff
    eval_unchanged,             // 245
    eval_unchanged,             // 246
    eval_unchanged,             // 247 plus-minus
    eval_unchanged,             // 248
    eval_unchanged,             // 249
    eval_unchanged,             // 250
    eval_unchanged,             // 251
    eval_unchanged,             // 252
    eval_unchanged,             // 253
    eval_unchanged,             // 254
    alg_evaluate_userfunc,      // 255 user-defined function call
};

static_assert(sizeof(eval_table) / sizeof(eval_table[0]) == 256, "one handler per tag");

} // namespace

alg_eval_handler alg_eval_handler_of(int tag) { return eval_table[tag & 0xFF]; }
