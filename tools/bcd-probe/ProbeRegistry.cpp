// The registry rows. A new kernel function joins with one QD_PROBE line;
// its operand kinds come from its parameter types.
#include "ProbeRegistry.h"

#include "ProbeDisplay.h"
#include "ProbeInvoke.h"
#include "cas/kernel/DecimalFraction.h"
#include "kernel/common/Cpy.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace probe {

namespace {

// Decimal to fraction: <obcd> [<limit>]; prints the integer part, the
// numerator, the denominator and the return value.
template <typename Call>
std::string probeFractionOf(const std::vector<std::string>& ops, size_t count, Call call) {
    // The count is checked before any operand is read, so ops[0], and ops[1] when count is 2,
    // exist below. The callers pass only 1 or 2.
    if (ops.size() != count)
        return "error expected " + std::to_string(count) + " operands, got " + std::to_string(ops.size());
    // These rows have their own reader because invokeProbe would print just the first value
    // operand and would ask the line for each obcd* parameter. Here num and den start as zero
    // bytes and are never operands, and all three values are printed. If the call leaves one of
    // them unwritten, its zeros show.
    obcd x{}, num{}, den{};
    if (!parseHexBytes(ops[0], x.b, sizeof x.b))
        return "error bad operand 1: " + ops[0];
    // With a count of 1 the limit stays 0 and is still handed to call, whose adapter drops it.
    long long limit = 0;
    // Both ends are accepted: 1000 passes, while 1001 gives "error bad operand 2: 1001". The range
    // is far inside int, so the cast in the call below loses nothing.
    if (count == 2 && !parseDecimal(ops[1], -1000, 1000, limit))
        return "error bad operand 2: " + ops[1];
    // x is both input and output: the call gets the operand in it, and whatever it holds
    // afterwards is printed as the integer part. The result is kept as 16 unsigned bits, so it
    // prints as a decimal from 0 to 65535.
    const uint16_t rc = call(&x, &num, &den, static_cast<int>(limit));
    return hexOfBytes(x.b, sizeof x.b) + " " + hexOfBytes(num.b, sizeof num.b) + " " + hexOfBytes(den.b, sizeof den.b) +
           " " + std::to_string(rc);
}

// Named functions are needed here because a row's call member is a plain function pointer with the
// operand list as its one parameter. The lambda gives the three-argument kernel function the
// four-argument shape probeFractionOf calls, ignoring the limit.
std::string probeDecfrac(const std::vector<std::string>& ops) {
    return probeFractionOf(ops, 1, [](obcd* x, obcd* n, obcd* d, int) { return Cal_decfrac_OBC(x, n, d); });
}
// The kernel function already takes the limit as its fourth argument, so it is passed straight
// through without an adapter.
std::string probeDecfrac2(const std::vector<std::string>& ops) {
    return probeFractionOf(ops, 2, Cal_decfrac_OBC2);
}
std::string probeDecfracCore(const std::vector<std::string>& ops) {
    return probeFractionOf(ops, 2, Cal_decfrac_OBC_core);
}

// QD_PROBE turns the function's spelling into the row's name, so QD_PROBE(Cal_sqrt_OBC) is found
// as "Cal_sqrt_OBC" and its lambda hands the operands to invokeProbe. A parameter type without a
// Slot does not compile there; such a function needs a hand-written row like the last three. Row
// order matters only for a repeated name, where the first row wins. The table lives as long as the
// program, so pointers to its rows stay valid.
const ProbeEntry kProbeTable[] = {
    // Number mode.
    QD_PROBE(alg_set_obcd_mode),
    QD_PROBE(alg_get_obcd_mode),

    // Class, error number, special values.
    QD_PROBE(Cal_jdata_OBC),
    QD_PROBE(Cal_werror_OBC),
    QD_PROBE(Cal_setn_OBC),
    QD_PROBE(Cal_setn_OBC2),
    QD_PROBE(Cal_seterr_OBC),
    QD_PROBE(Cal_seterr_OBC2),
    QD_PROBE(Cal_setinfp_OBC),
    QD_PROBE(Cal_setinfm_OBC),
    QD_PROBE(Cal_setundef_OBC),
    QD_PROBE(Cal_settrue_OBC),
    QD_PROBE(Cal_setfalse_OBC),
    QD_PROBE(Cal_setinfp_OBC2),
    QD_PROBE(Cal_setinfm_OBC2),
    QD_PROBE(Cal_setundef_OBC2),
    QD_PROBE(Cal_settrue_OBC2),
    QD_PROBE(Cal_setfalse_OBC2),

    // Stored constants.
    QD_PROBE(Cal_setpi_OBC),
    QD_PROBE(Cal_setpih_OBC),
    QD_PROBE(Cal_setpiq_OBC),
    QD_PROBE(Cal_set2pi_OBC),
    QD_PROBE(Cal_set32pi_OBC),
    QD_PROBE(Cal_sete_OBC),
    QD_PROBE(Cal_setln10_OBC),
    QD_PROBE(Cal_set05_OBC),
    QD_PROBE(Cal_set90_OBC),
    QD_PROBE(Cal_set180_OBC),
    QD_PROBE(Cal_set270_OBC),
    QD_PROBE(Cal_set360_OBC),
    QD_PROBE(Cal_setwmax_OBC),
    QD_PROBE(Cal_setwmin_OBC),
    QD_PROBE(Cal_setlmax_OBC),
    QD_PROBE(Cal_setlmin_OBC),
    QD_PROBE(Cal_setdeg_OBC),
    QD_PROBE(Cal_setrad_OBC),
    QD_PROBE(Cal_setgra_OBC),
    QD_PROBE(Cal_sethyp_OBC),
    QD_PROBE(Cal_setahyp1_OBC),
    QD_PROBE(Cal_setahyp2_OBC),
    QD_PROBE(Cal_setnpr_OBC),
    QD_PROBE(Cal_setpi_OBC2),
    QD_PROBE(Cal_set2pi_OBC2),
    QD_PROBE(Cal_set180_OBC2),
    QD_PROBE(Cal_set200_OBC2),
    QD_PROBE(Cal_setdegat_OBC2),
    QD_PROBE(Cal_setdegt_OBC2),
    QD_PROBE(Cal_setradat_OBC2),
    QD_PROBE(Cal_setradt_OBC2),

    // Arithmetic.
    QD_PROBE(Cal_add_OBC),
    QD_PROBE(Cal_sub_OBC),
    QD_PROBE(Cal_addrnd_OBC),
    QD_PROBE(Cal_subrnd_OBC),
    QD_PROBE(Cal_mul_OBC),
    QD_PROBE(Cal_div_OBC),
    QD_PROBE(Cal_minus_OBC),
    QD_PROBE(Cal_abs_OBC),
    QD_PROBE(Cal_sgn_OBC),
    QD_PROBE(Cal_inverse_OBC),
    QD_PROBE(Cal_square_OBC),
    QD_PROBE(Cal_sqrt_OBC),
    QD_PROBE(Cal_pow_OBC),
    QD_PROBE(Cal_shift_OBC),
    QD_PROBE(Cal_mod_OBC),
    QD_PROBE(Cal_fact_OBC),
    QD_PROBE(Cal_npr_OBC),
    QD_PROBE(Cal_ncr_OBC),

    // Relations.
    QD_PROBE(Cal_relat),
    QD_PROBE(Cal_relateq),
    QD_PROBE(Cal_relat0),
    QD_PROBE(Cal_relateq0),
    QD_PROBE(Cal_req_OBC),
    QD_PROBE(Cal_rne_OBC),
    QD_PROBE(Cal_rlt_OBC),
    QD_PROBE(Cal_rgt_OBC),
    QD_PROBE(Cal_rle_OBC),
    QD_PROBE(Cal_rge_OBC),

    // Logic.
    QD_PROBE(Cal_and_OBC),
    QD_PROBE(Cal_or_OBC),
    QD_PROBE(Cal_xor_OBC),
    QD_PROBE(Cal_not_OBC),

    // Working form.
    QD_PROBE(Cal_adds_OBC),
    QD_PROBE(Cal_subs_OBC),
    QD_PROBE(Cal_muls_OBC),
    QD_PROBE(Cal_divs_OBC),
    QD_PROBE(Cal_sqrts_OBC),
    QD_PROBE(Cal_shifts_OBC),
    QD_PROBE(Cal_squares_OBC),
    QD_PROBE(Cal_atans_OBC),

    // Exponentials and logarithms.
    QD_PROBE(Cal_exp_OBC),
    QD_PROBE(Cal_exp10_OBC),
    QD_PROBE(Cal_exp10s_OBC),
    QD_PROBE(Cal_log_OBC),
    QD_PROBE(Cal_log10_OBC),
    QD_PROBE(Cal_logs_OBC),
    QD_PROBE(Cal_logs10_OBC),

    // Trigonometric functions and angles; the unit is a decimal int.
    QD_PROBE(Cal_sin_OBC),
    QD_PROBE(Cal_cos_OBC),
    QD_PROBE(Cal_tan_OBC),
    QD_PROBE(Cal_asin_OBC),
    QD_PROBE(Cal_acos_OBC),
    QD_PROBE(Cal_atan_OBC),
    QD_PROBE(Cal_degcnv_OBC),
    QD_PROBE(Cal_radcnv_OBC),
    QD_PROBE(Cal_gracnv_OBC),

    // Hyperbolic functions.
    QD_PROBE(Cal_sinh_OBC),
    QD_PROBE(Cal_cosh_OBC),
    QD_PROBE(Cal_tanh_OBC),
    QD_PROBE(Cal_asinh_OBC),
    QD_PROBE(Cal_acosh_OBC),
    QD_PROBE(Cal_atanh_OBC),

    // Rounding, integer tests and the exponent.
    QD_PROBE(Cal_int_OBC),
    QD_PROBE(Cal_frac_OBC),
    QD_PROBE(Cal_intg_OBC),
    QD_PROBE(Cal_cint_OBC),
    QD_PROBE(Cal_cmpint_OBC),
    QD_PROBE(Cal_cintx_OBC),
    QD_PROBE(Cal_roundupx_OBC),
    QD_PROBE(Cal_round_OBC),
    QD_PROBE(Cal_sexpnt_OBC),
    QD_PROBE(Cal_expnt_OBC),
    QD_PROBE(Cal_cmpsgn_OBC),

    // Integer conversions: the integer written follows the return value.
    QD_PROBE(Cal_shortto_OBC),
    QD_PROBE(Cal_longto_OBC),
    QD_PROBE(Cal_toshort_OBC),
    QD_PROBE(Cal_tolong_OBC),

    // Complex numbers, 48 hex digits each.
    QD_PROBE(Cal_add_CMP),
    QD_PROBE(Cal_sub_CMP),
    QD_PROBE(Cal_mul_CMP),
    QD_PROBE(Cal_div_CMP),
    QD_PROBE(Cal_sqrt_CMP),
    QD_PROBE(Cal_dtype),

    // Copy: prints the destination.
    QD_PROBE(cpy),

    // Decimal to fraction: integer part, numerator, denominator, return value.
    ProbeEntry{"Cal_decfrac_OBC", probeDecfrac},
    ProbeEntry{"Cal_decfrac_OBC2", probeDecfrac2},
    ProbeEntry{"Cal_decfrac_OBC_core", probeDecfracCore},
};
} // namespace

// Compares the whole name with case: "Cal_mod" does not find "Cal_mod_OBC". The scan is linear and
// runs once for each input line.
const ProbeEntry* findProbe(std::string_view name) {
    // The loop variable must stay a reference, since its address is returned; the address of a
    // copy would dangle.
    for (const ProbeEntry& e : kProbeTable)
        if (name == e.name)
            return &e;
    // The display rows are asked only after this table has no match, so a name present in both
    // resolves to the row here. A null from there goes back to runProbeLine, which reports an
    // unknown function.
    return findDisplayProbe(name);
}

} // namespace probe
