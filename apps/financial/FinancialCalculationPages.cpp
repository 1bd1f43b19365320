/*
 * Defines the pages for simple and compound interest, amortisation, interest conversion, cost and
 * margin, and depreciation. A constructor adds the rows in order and sets ranges where needed, and
 * the catalogue methods list the page's fields and settings. SolveFor fetches the inputs through
 * Need, tests the conditions between them, calls the engine and passes the result to Answer. A
 * missing input ends the attempt with 0; a broken condition does so through CpRefuse, which also
 * sets the message.
 */
#include "apps/financial/FinancialCalculationPages.h"

#include <initializer_list>

#include "apps/financial/FinancialArithmetic.h"
#include "apps/financial/FinancialCashFlows.h"
#include "apps/financial/FinancialConversion.h"
#include "apps/financial/FinancialDepreciation.h"
#include "apps/financial/FinancialInterest.h"
#include "numbers/CalArith.h"

using namespace finfield;

namespace {

constexpr int kCpIPercentFloor = 2142, kCpSameSign = 2143, kCpNForRate = 2144, kCpRateFloor = 2145;
constexpr int kCpPaymentOrder = 2117;
constexpr int kCpDeprAllPositive = 2148, kCpDeprPositive = 2278, kCpDeprN = 2149, kCpDeprJ = 2150,
              kCpDeprJWhole = 2155;

obcd CpZero() { return int2OBCD(0); }

// -1, 0 or 1: zero has a sign of its own.
int CpSignOf(obcd x) {
    if (fin_is_zero(x))
        return 0;
    return fin_is_negative(x) ? -1 : 1;
}


// Fails the attempt with a page message.
int CpRefuse(FinancialCompletion& completion, int message) {
    // The 0 returned next lets a SolveFor set the message and give up in one statement.
    completion.OverrideError(message);
    return 0;
}

} // namespace

// Simple interest.

FinancialSimpleInterestTabPage::FinancialSimpleInterestTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 0) {
    // The first flag tells the rows apart: the three inputs pass false, the solvable SI and SFV
    // pass true.
    AddField(Days, false, false);
    AddField(IPercent, false, false);
    AddField(PV, false, false);
    AddField(SI, true, false);
    AddField(SFV, true, false);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialSimpleInterestTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {{Days, 1774, 2084}, {IPercent, 1747, 1803}, {PV, 1748, 1804},
                                          {SI, 1749, 1805},   {SFV, 1750, 1806},      {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialSimpleInterestTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {Setting(1), kSettingsEnd};
    return catalogue;
}

int FinancialSimpleInterestTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    obcd days{}, rate{}, pv{};
    // Either answer needs all three inputs. The || stops at the first one missing, so the later
    // ones are not asked for.
    if (!Need(c, Days, &days) || !Need(c, IPercent, &rate) || !Need(c, PV, &pv))
        return 0;
    obcd r{};
    if (id == SI)
        simp_calc_si(&r, days, rate, GetFlag(1), pv);
    else if (id == SFV)
        simp_calc_sfv(&r, days, rate, GetFlag(1), pv);
    else
        return 0;
    return Answer(c, r, value);
}

// Compound interest.

FinancialCompoundInterestTabPage::FinancialCompoundInterestTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 1) {
    for (int id : {N, IPercent, PV, PMT, FV})
        AddField(id, true, false);
    for (int id : {PY, CY}) {
        AddField(id, false, true);
        SetFieldRange(id, 1, 9999);
    }
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialCompoundInterestTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {{N, 1746, 2195},  {IPercent, 1747, 2197}, {PV, 1748, 2198},
                                          {PMT, 1751, 2201}, {FV, 1752, 2202},      {PY, 1753, 2203},
                                          {CY, 1754, 1810},  {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialCompoundInterestTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {Setting(2), Setting(0), kSettingsEnd};
    return catalogue;
}

int FinancialCompoundInterestTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    static const int kSelectors[][2] = {{N, 33}, {IPercent, 34}, {PV, 35}, {PMT, 36}, {FV, 37}};
    // FinaSelector gives 0 for an id that is not in the table, so PY and CY, which are inputs
    // only, stop here.
    const int selector = FinaSelector(kSelectors, id);
    if (!selector)
        return 0;
    // The unknown's slot stays 0: solving PMT asks for N, IPercent, PV and FV and passes 0 as the
    // fourth value.
    obcd v[5] = {CpZero(), CpZero(), CpZero(), CpZero(), CpZero()};
    const int ids[5] = {N, IPercent, PV, PMT, FV};
    for (int k = 0; k < 5; ++k)
        if (ids[k] != id && !Need(c, ids[k], &v[k]))
            return 0;
    obcd perYear{}, compounds{};
    if (!Need(c, PY, &perYear) || !Need(c, CY, &compounds))
        return 0;
    // A given rate must be above -100: -100 sums to 0 and is refused, -99.5 sums to 0.5 and
    // passes. When the rate is the unknown its slot holds just the starting 0, so the test is left
    // out.
    if (id != IPercent && !fin_is_positive((FinNum(v[1]) + FinNum(100)).v))
        return CpRefuse(c, kCpIPercentFloor);
    if (id == IPercent) {
        // Refused when all three signs agree, all zero included. As zero is a sign of its own, PV
        // 100, PMT 0 and FV 200 pass with 1, 0, 1, while 100, 50 and 200 are refused with 1, 1, 1.
        if (CpSignOf(v[2]) == CpSignOf(v[3]) && CpSignOf(v[3]) == CpSignOf(v[4]))
            return CpRefuse(c, kCpSameSign);
        if (!fin_is_positive(v[0]))
            return CpRefuse(c, kCpNForRate);
    }
    obcd r{};
    comp_calc_main(selector, &r, v[0], v[1], v[2], v[3], v[4], perYear, compounds, GetFlag(0), GetFlag(2));
    // The same floor, applied to the rate found. An error result skips the test and goes on to
    // Answer, so it is not reported as a rate that is too low.
    if (id == IPercent && !fin_is_error(r) && !fin_is_positive((FinNum(r) + FinNum(100)).v))
        return CpRefuse(c, kCpRateFloor);
    return Answer(c, r, value);
}

// Amortisation.

FinancialAmortizationTabPage::FinancialAmortizationTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 3) {
    for (int id : {PM1, PM2}) {
        AddField(id, false, true);
        SetFieldRange(id, 1, 9999);
    }
    for (int id : {IPercent, PV, PMT})
        AddField(id, false, false);
    for (int id : {PY, CY}) {
        AddField(id, false, true);
        SetFieldRange(id, 1, 9999);
    }
    for (int id : {BAL, INT, PRN, SumINT, SumPRN})
        AddField(id, true, false);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialAmortizationTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {
        {PM1, 1760, 1816}, {PM2, 1761, 1817}, {IPercent, 1747, 2197}, {PV, 1748, 2199}, {PMT, 1751, 1807},
        {PY, 1753, 1809},  {CY, 1754, 1810},  {BAL, 1762, 1818},      {INT, 1763, 1819}, {PRN, 1764, 1820},
        {SumINT, 1765, 1821}, {SumPRN, 1766, 1822}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialAmortizationTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {Setting(0), kSettingsEnd};
    return catalogue;
}

int FinancialAmortizationTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    // This range test and the id + 48 below rely on the ids from BAL to SumPRN being consecutive
    // and in the order of the engine's selectors.
    if (id < BAL || id > SumPRN)
        return 0;
    obcd pm1{}, pm2{}, perYear{}, compounds{}, rate{}, pv{}, pmt{};
    if (!Need(c, PM1, &pm1) || !Need(c, PM2, &pm2) || !Need(c, PY, &perYear) || !Need(c, CY, &compounds) ||
        !Need(c, IPercent, &rate) || !Need(c, PV, &pv) || !Need(c, PMT, &pmt))
        return 0;
    // Equal numbers are allowed: 5 and 5 give 0, while PM1 7 and PM2 5 give -2 and are refused.
    if (fin_is_negative((FinNum(pm2) - FinNum(pm1)).v))
        return CpRefuse(c, kCpPaymentOrder);
    // The balance is that after PM2, one payment's parts are those of PM1:
    // the other number only checks the order.
    if (id == BAL)
        NotFrom(PM1);
    else if (id == INT || id == PRN)
        NotFrom(PM2);
    obcd r{};
    // SumINT and SumPRN span the payments from PM1 to PM2, so neither number was taken out of
    // their sources above.
    amort_calc_main(id + 48, &r, pm1, pm2, perYear, compounds, GetFlag(0), rate, pv, pmt);
    return Answer(c, r, value);
}

// Interest conversion.

FinancialInterestConversionTabPage::FinancialInterestConversionTabPage(FinancialDocument* document,
                                                                       const KitRect& rect)
    : FinancialPage(document, rect, 4) {
    AddField(N, false, false);
    // EFF and APR are each worked out from the other together with N, so these two are solvable
    // and N is not.
    AddField(EFF, true, false);
    AddField(APR, true, false);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialInterestConversionTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {{N, 1746, 1810}, {EFF, 1767, 1823}, {APR, 1768, 1824}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialInterestConversionTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinancialInterestConversionTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    obcd n{}, rate{}, r{};
    if (id != EFF && id != APR)
        return 0;
    // Asks for the rate that is not being solved: EFF needs N and APR. The id has to be checked
    // before this, because from here on anything other than EFF is treated as APR.
    if (!Need(c, N, &n) || !Need(c, id == EFF ? APR : EFF, &rate))
        return 0;
    if (id == EFF)
        conv_calc_eff(&r, rate, n);
    else
        conv_calc_apr(&r, rate, n);
    return Answer(c, r, value);
}

// Cost, selling price and margin.

FinancialCostSellMarginTabPage::FinancialCostSellMarginTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 5) {
    for (int id : {Cost, Sell, Margin})
        AddField(id, true, false);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialCostSellMarginTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {{Cost, 1769, 1825}, {Sell, 1770, 1826}, {Margin, 1771, 1827}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialCostSellMarginTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinancialCostSellMarginTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    obcd cost{}, sell{}, margin{}, r{};
    // Each branch asks for its own two inputs only, so an empty target field does not stop the
    // attempt.
    if (id == Cost) {
        if (!Need(c, Margin, &margin) || !Need(c, Sell, &sell))
            return 0;
        cost_calc_cst(&r, margin, sell);
    } else if (id == Sell) {
        if (!Need(c, Cost, &cost) || !Need(c, Margin, &margin))
            return 0;
        cost_calc_sel(&r, cost, margin);
    } else if (id == Margin) {
        if (!Need(c, Cost, &cost) || !Need(c, Sell, &sell))
            return 0;
        cost_calc_mrg(&r, cost, sell);
    } else {
        return 0;
    }
    return Answer(c, r, value);
}

// Depreciation.

FinancialDepreciationTabPage::FinancialDepreciationTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 7) {
    for (int id : {N, IPercent, PV, FV})
        AddField(id, false, false);
    AddField(J, false, true);
    // The upper limit is one above the highest N that SolveFor accepts, 255, because a first year
    // of less than 12 allows a year N + 1.
    SetFieldRange(J, 1, 256);
    AddField(YR1, false, true);
    SetFieldRange(YR1, 1, 12);
    for (int id : {SL, FP, SYD, DB})
        AddField(id, true, false);
    // Not solvable by itself: SolveFor fills RDV along with whichever of the four answers is
    // worked out.
    AddField(RDV, false, false);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialDepreciationTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {
        {N, 1746, 2088},  {IPercent, 1747, 1803}, {PV, 1748, 2200}, {FV, 1752, 1808},  {J, 1777, 1833},
        {YR1, 1778, 1834}, {SL, 1779, 1835},      {FP, 1780, 1836}, {SYD, 1781, 1837}, {DB, 1782, 1838},
        {RDV, 1783, 1839}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialDepreciationTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinancialDepreciationTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    // Relies on the ids from SL to DB being consecutive; id + 91 below turns them into the
    // engine's selectors.
    if (id < SL || id > DB)
        return 0;
    const bool usesRate = id == FP || id == DB;
    // The rate starts at 0 because SL and SYD pass it on without asking for it; only FP and DB
    // need the field filled.
    obcd n{}, rate = CpZero(), pv{}, fv{}, j{}, yr1{};
    if (!Need(c, N, &n) || !Need(c, PV, &pv) || !Need(c, FV, &fv) || !Need(c, J, &j) || !Need(c, YR1, &yr1))
        return 0;
    if (usesRate && !Need(c, IPercent, &rate))
        return 0;
    // A negative rate counts only for the answers that use it, and those also get a different
    // message. Zero is accepted for all three values.
    if (fin_is_negative(pv) || fin_is_negative(fv) || (usesRate && fin_is_negative(rate)))
        return CpRefuse(c, usesRate ? kCpDeprAllPositive : kCpDeprPositive);
    if (fin_is_positive((FinNum(n) - FinNum(255)).v))
        return CpRefuse(c, kCpDeprN);
    // With YR1 12 the last year allowed is N, otherwise N + 1. For N 5, J 6 is refused with YR1 12
    // but accepted with YR1 7.
    const bool fullFirstYear = fin_is_zero((FinNum(yr1) - FinNum(12)).v);
    if (!fullFirstYear && fin_is_positive((FinNum(j) - (FinNum(n) + FinNum(1))).v))
        return CpRefuse(c, kCpDeprJ);
    if (fullFirstYear && fin_is_positive((FinNum(j) - FinNum(n)).v))
        return CpRefuse(c, kCpDeprJWhole);
    obcd r{}, residual{}, third{};
    // A nonzero return and an error value in r both count as failure, and the attempt ends before
    // Answer sees r.
    if (depr_calc_main(id + 91, &r, &residual, &third, n, rate, pv, fv, j, yr1) != 0 || fin_is_error(r))
        return CpRefuse(c, kCalculationError);
    if (!Answer(c, r, value))
        return 0;
    // Comes after Answer has accepted r, so a failed attempt does not set RDV beside an answer
    // that was never given.
    SetAnswer(RDV, residual, false);
    return 1;
}
