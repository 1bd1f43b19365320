/*
 * Builds six calculation pages on one pattern. Each constructor adds its rows and then calls
 * Finalize, the two catalogue methods hand out static tables of the page's fields and settings,
 * and SolveFor works out one field from others. SolveFor collects the inputs through Need into a
 * table indexed by field id, leaves the unknown at 0, picks the engine function by the id and
 * passes the result to Answer. A failed Need, or an id the page does not solve, ends the attempt
 * with 0.
 */
#include "apps/financial/FinancialBreakEvenPages.h"

#include <initializer_list>

#include "apps/financial/FinancialBreakEven.h"
#include "system/Messages.h"

using namespace finfield;

namespace {

// Each id's value, 0 for the target and for what the rule leaves out.
struct BeValues {
    // Indexed directly by field id, so an id must be 0 to 63. QtyMade, 63, takes the last slot; a
    // higher id needs a larger array.
    obcd v[64];
    BeValues() {
        for (obcd& x : v)
            x = int2OBCD(0);
    }
    obcd& operator[](int id) { return v[id]; }
};

// The first flag makes a row solvable. The second is false here; the interest and depreciation
// pages set it for rows that also get a range.
void BeAddRows(FinancialPage* page, std::initializer_list<int> ids) {
    for (int id : ids)
        page->AddField(id, true, false);
}

} // namespace

// Break-even point.

FinancialBreakEvenPointTabPage::FinancialBreakEvenPointTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 9) {
    BeAddRows(this, {UnitPrice, VCU, FC, PRF, QBE, SBE, RPercent});
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialBreakEvenPointTabPage::GetFieldInfo() {
    // Static because the caller gets a bare pointer to the table. The entry with key -1 ends the
    // walk in RegisterFields, so it must stay last.
    static const FieldInfo catalogue[] = {{UnitPrice, 1785, 1843}, {VCU, 1787, 1844}, {FC, 1788, 1845},
                                          {PRF, 1789, 1846},       {QBE, 1790, 1847}, {SBE, 1791, 1848},
                                          {RPercent, 1792, 1849},  {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialBreakEvenPointTabPage::GetSettingsInfo() {
    // The two settings SolveFor reads. A calculation registers just the flags listed here, and its
    // own GetFlag gives -1 for others.
    static const SettingsInfo catalogue[] = {Setting(5), Setting(6), kSettingsEnd};
    return catalogue;
}

int FinancialBreakEvenPointTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    const int ratio = GetFlag(5), sales = GetFlag(6);
    BeValues x;
    // The price, costs and the profit and break-even quantities the two
    // settings choose are required unless solved for; the other two pass 0.
    const int profit = ratio == 0 ? PRF : RPercent;
    // With both settings 0, solving UnitPrice asks for VCU, FC, PRF and QBE, while RPercent and
    // SBE stay 0. With sales 1, SBE is asked for in place of QBE.
    const int breakEven = sales == 0 ? QBE : SBE;
    // An id outside the chosen pair skips nothing: solving PRF with ratio 1 asks for all five,
    // RPercent among them.
    for (int need : {UnitPrice, VCU, FC, profit, breakEven})
        if (need != id && !Need(c, need, &x[need]))
            return 0;
    obcd r{};
    // The engine functions take their inputs in differing orders, and as the values are all obcd
    // the compiler cannot catch two that are swapped. Check a call against its declaration when
    // changing it.
    switch (id) {
    case UnitPrice: bevn_calc_bev_prc(&r, x[FC], x[PRF], sales, x[QBE], x[RPercent], x[SBE], x[VCU], ratio); break;
    case VCU: bevn_calc_bev_vcu(&r, x[FC], x[UnitPrice], sales, x[PRF], x[QBE], x[RPercent], x[SBE], ratio); break;
    case FC: bevn_calc_bev_fc(&r, x[UnitPrice], x[PRF], sales, x[QBE], x[RPercent], x[SBE], x[VCU], ratio); break;
    // The calls for PRF and RPercent take sales but not ratio, and get both QBE and SBE, the one
    // not chosen being 0. For QBE and SBE it is the other way round: they take ratio and both
    // profit fields.
    case PRF: bevn_calc_bev_prf(&r, x[FC], x[UnitPrice], sales, x[QBE], x[SBE], x[VCU]); break;
    case QBE: bevn_calc_bev_qbe(&r, x[FC], x[UnitPrice], ratio, x[PRF], x[RPercent], x[VCU]); break;
    case SBE: bevn_calc_bev_sbe(&r, x[FC], x[UnitPrice], ratio, x[PRF], x[RPercent], x[VCU]); break;
    case RPercent: bevn_calc_bev_rper(&r, x[FC], x[UnitPrice], sales, x[QBE], x[SBE], x[VCU]); break;
    default: return 0;
    }
    return Answer(c, r, value);
}

// Margin of safety.

FinacialMarginOfSafetyTabPage::FinacialMarginOfSafetyTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 10) {
    BeAddRows(this, {SAL, SafetySBE, MOS});
    Finalize();
}

const FinancialInfo::FieldInfo* FinacialMarginOfSafetyTabPage::GetFieldInfo() {
    // SafetySBE shares the number 1791 with SBE but has a key of its own, 54 against 51.
    // InheritDataFrom matches by key, so it does not carry a break-even page's SBE over to this
    // field.
    static const FieldInfo catalogue[] = {{SAL, 1793, 1850}, {SafetySBE, 1791, 2092}, {MOS, 1794, 1851}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinacialMarginOfSafetyTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinacialMarginOfSafetyTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    BeValues x;
    // Two of the three are inputs: solving MOS asks for SAL and SafetySBE, and x[MOS] stays 0 and
    // is not passed on.
    for (int need : {SAL, SafetySBE, MOS})
        if (need != id && !Need(c, need, &x[need]))
            return 0;
    obcd r{};
    switch (id) {
    case MOS: bevn_calc_ms_ms(&r, x[SAL], x[SafetySBE]); break;
    case SafetySBE: bevn_calc_ms_sbe(&r, x[SAL], x[MOS]); break;
    case SAL: bevn_calc_ms_sal(&r, x[MOS], x[SafetySBE]); break;
    default: return 0;
    }
    return Answer(c, r, value);
}

// Operating leverage.

FinancialDegreeOfOperatingLeverageTabPage::FinancialDegreeOfOperatingLeverageTabPage(FinancialDocument* document,
                                                                                     const KitRect& rect)
    : FinancialPage(document, rect, 11) {
    BeAddRows(this, {SAL, VC, FC, DOL});
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialDegreeOfOperatingLeverageTabPage::GetFieldInfo() {
    // SAL has the same key as on the margin of safety page but another last number, so the numbers
    // belong to the page's row and not to the key.
    static const FieldInfo catalogue[] = {
        {SAL, 1793, 2093}, {VC, 1795, 1852}, {FC, 1788, 1845}, {DOL, 1796, 1853}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialDegreeOfOperatingLeverageTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinancialDegreeOfOperatingLeverageTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    BeValues x;
    for (int need : {SAL, VC, FC, DOL})
        if (need != id && !Need(c, need, &x[need]))
            return 0;
    obcd r{};
    switch (id) {
    // Like the three calls below, this passes a constant 0 as fourth argument; the page registers
    // no setting it could come from.
    case DOL: bevn_calc_dol_dol(&r, x[FC], x[VC], 0, x[SAL]); break;
    case SAL: bevn_calc_dol_sal(&r, x[DOL], x[FC], 0, x[VC]); break;
    case VC: bevn_calc_dol_vc(&r, x[DOL], x[FC], 0, x[SAL]); break;
    case FC: bevn_calc_dol_fc(&r, x[DOL], x[VC], 0, x[SAL]); break;
    default: return 0;
    }
    return Answer(c, r, value);
}

// Financial leverage.

FinancialDegreeOfFinancialLeverageTabPage::FinancialDegreeOfFinancialLeverageTabPage(FinancialDocument* document,
                                                                                     const KitRect& rect)
    : FinancialPage(document, rect, 12) {
    BeAddRows(this, {EBIT, Interest, DFL});
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialDegreeOfFinancialLeverageTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {{EBIT, 1797, 1854}, {Interest, 1798, 1855}, {DFL, 1799, 1856}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialDegreeOfFinancialLeverageTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinancialDegreeOfFinancialLeverageTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    BeValues x;
    for (int need : {EBIT, Interest, DFL})
        if (need != id && !Need(c, need, &x[need]))
            return 0;
    obcd r{};
    switch (id) {
    case DFL: bevn_calc_dfl_dfl(&r, x[Interest], x[EBIT]); break;
    case Interest: bevn_calc_dfl_itr(&r, x[DFL], x[EBIT]); break;
    case EBIT: bevn_calc_dfl_eit(&r, x[DFL], x[Interest]); break;
    default: return 0;
    }
    return Answer(c, r, value);
}

// Combined leverage.

FinancialDegreeOfCombinedLeverageTabPage::FinancialDegreeOfCombinedLeverageTabPage(FinancialDocument* document,
                                                                                   const KitRect& rect)
    : FinancialPage(document, rect, 13) {
    BeAddRows(this, {SAL, VC, FC, Interest, DCL});
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialDegreeOfCombinedLeverageTabPage::GetFieldInfo() {
    // SAL, VC, FC and Interest keep the keys they have on the two other leverage pages, so
    // InheritDataFrom can carry their values between these calculations.
    static const FieldInfo catalogue[] = {{SAL, 1793, 1850},      {VC, 1795, 1852},  {FC, 1788, 1845},
                                          {Interest, 1798, 1855}, {DCL, 1800, 1857}, {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialDegreeOfCombinedLeverageTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinancialDegreeOfCombinedLeverageTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    BeValues x;
    for (int need : {SAL, VC, FC, Interest, DCL})
        if (need != id && !Need(c, need, &x[need]))
            return 0;
    obcd r{};
    switch (id) {
    case DCL: bevn_calc_dcl_dcl(&r, x[SAL], x[FC], x[Interest], x[VC]); break;
    case SAL: bevn_calc_dcl_sal(&r, x[DCL], x[FC], x[Interest], x[VC]); break;
    case VC: bevn_calc_dcl_vc(&r, x[DCL], x[FC], x[Interest], x[SAL]); break;
    case FC: bevn_calc_dcl_fc(&r, x[DCL], x[Interest], x[SAL], x[VC]); break;
    case Interest: bevn_calc_dcl_itr(&r, x[DCL], x[FC], x[VC], x[SAL]); break;
    default: return 0;
    }
    return Answer(c, r, value);
}

// Quantity conversion.

FinancialQuantityConversionTabPage::FinancialQuantityConversionTabPage(FinancialDocument* document,
                                                                       const KitRect& rect)
    : FinancialPage(document, rect, 14) {
    cursor = static_cast<short>(cursor + 4);
    KitThing* sales = AddTitle(GetLangText(2107), 0);
    // Taken from the title's actual bottom edge, so the gap stays 14 whatever the title's height:
    // a title ending at 60 puts cursor at 74.
    cursor = static_cast<short>(sales->fullRect.bottom + 14);
    BeAddRows(this, {SAL, UnitPrice, QtySold});
    cursor = static_cast<short>(cursor + 10);
    KitThing* made = AddTitle(GetLangText(2108), 0);
    cursor = static_cast<short>(made->fullRect.bottom + 14);
    BeAddRows(this, {VC, VCU, QtyMade});
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialQuantityConversionTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {{SAL, 1793, 1850},  {UnitPrice, 1785, 1843}, {QtySold, 1801, 1858},
                                          {VC, 1795, 2204},   {VCU, 1787, 1844},       {QtyMade, 1801, 2094},
                                          {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialQuantityConversionTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

int FinancialQuantityConversionTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    // Each unknown with its selector and the two fields of its group.
    static const int kRules[][4] = {{SAL, kQtySal, UnitPrice, QtySold}, {UnitPrice, kQtyPrc, SAL, QtySold},
                                    {VC, kQtyVc, VCU, QtyMade},         {VCU, kQtyVcu, VC, QtyMade},
                                    {QtySold, kQtyQtyFromSales, SAL, UnitPrice}, {QtyMade, kQtyQtyFromCost, VC, VCU}};
    // The matching rule names everything the solve needs. For UnitPrice it is the second one: SAL
    // and QtySold are asked for and kQtyPrc selects the calculation, while VC and VCU are passed
    // as 0. An id without a rule falls out of the loop.
    for (const auto& rule : kRules) {
        if (rule[0] != id)
            continue;
        BeValues x;
        if (!Need(c, rule[2], &x[rule[2]]) || !Need(c, rule[3], &x[rule[3]]))
            return 0;
        // The || binds tighter than the ?, so either test picks QtySold. When the quantity is
        // itself the unknown, qty is the 0 left in x.
        const obcd qty = id == QtySold || rule[3] == QtySold ? x[QtySold] : x[QtyMade];
        obcd r{};
        bevn_calc_qty_main(rule[1], &r, x[UnitPrice], qty, x[SAL], x[VC], x[VCU]);
        return Answer(c, r, value);
    }
    return 0;
}
