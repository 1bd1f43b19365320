// What a finished regression gives beyond its record: y at any x, the
// residual list and the previous regression StatGraph; and the rounded BCD
// steps they are worked in.
#include <cstring>
#include <vector>

#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/common/KernelState.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalExponential.h"
#include "numbers/CalRelations.h"
#include "numbers/CalTrigonometry.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

namespace {

// The value in a is rounded even when the operation before it failed. A code from the rounding
// wins; e, the operation's own code, is returned when the rounding gives 0.
unsigned short rfRound(unsigned short e, obcd* a) {
    const unsigned short r = Cal_round_OBC(a);
    return r ? r : e;
}

} // namespace

// The result replaces the first operand in all these steps, so a caller that still needs a must
// copy it first.
unsigned short Stat_Cal_add(obcd* a, obcd* b) { return rfRound(Cal_add_OBC(a, b), a); }
unsigned short Stat_Cal_sub(obcd* a, obcd* b) { return rfRound(Cal_sub_OBC(a, b), a); }
unsigned short Stat_Cal_mul(obcd* a, obcd* b) { return rfRound(Cal_mul_OBC(a, b), a); }
unsigned short Stat_Cal_div(obcd* a, obcd* b) { return rfRound(Cal_div_OBC(a, b), a); }
unsigned short Stat_Cal_pow(obcd* a, obcd* b) { return rfRound(Cal_pow_OBC(a, b), a); }
unsigned short Stat_Cal_log(obcd* a) { return rfRound(Cal_log_OBC(a), a); }
unsigned short Stat_Cal_exp(obcd* a) { return rfRound(Cal_exp_OBC(a), a); }
// The angle unit is read from the setup at each call, while the RAD form below passes a fixed 1.
unsigned short Stat_Cal_sin(obcd* a) { return rfRound(Cal_sin_OBC(a, GetGSETUP_FLAG(GSETUP_ANGLE)), a); }
unsigned short Stat_Cal_sinRAD(obcd* a) { return rfRound(Cal_sin_OBC(a, 1), a); }
unsigned short Stat_Cal_sqrt(obcd* a) { return rfRound(Cal_sqrt_OBC(a), a); }

// True when r lies between p and q, ends included, whichever of the two is larger. With p = 5, q =
// 2 and r = 3 the first pair of tests fails, but r is not below q and not above p, so the second
// pair holds.
bool CompOBCD3(const obcd* p, const obcd* q, const obcd* r) {
    obcd a = *p, b = *q, v = *r;
    const unsigned short withA = Cal_relat(&v, &a), withB = Cal_relat(&v, &b);
    // A value that cannot be ordered lies in no interval.
    if (withA == RNONE || withB == RNONE)
        return false;
    const bool aboveA = withA != RLT, belowB = withB != RGT;
    const bool aboveB = withB != RLT, belowA = withA != RGT;
    return (aboveA && belowB) || (aboveB && belowA);
}

// Types 3 to 13 map to 9 to 19 in step, but 14 jumps to 23, hence a table instead of an offset.
// Types 0 to 2 and anything out of range give 0.
int GetGraphType(int type) {
    static const int kGraphTypes[15] = {0, 0, 0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23};
    return type >= 0 && type <= 14 ? kGraphTypes[type] : 0;
}

void PreviousMae() {
    StatMCSSystemData entry;
    if (entry.ReadMCS(0) != 0)
        return;
    // Just the draw flag is cleared; the type and list names go back as they were read.
    entry.draw = 0;
    entry.SaveMCS(0);
}

int PreviousAto(StatCalculation* calculation) {
    const int type = calculation->GetCalcType();
    // These two types return before the entry is read, so a previously saved regression graph
    // stays as it is.
    if (type == 1 || type == 2)
        return type - 1;
    StatMCSSystemData entry;
    // Reading first keeps the fields that are not set below when the entry is saved.
    if (const int e = entry.ReadMCS(0))
        return e;
    if (type >= 3 && type <= 14) {
        bool noFrequency = true;
        entry.draw = 1;
        entry.type = GetGraphType(type);
        calculation->GetFileNameX(entry.xFolder, entry.xName);
        calculation->GetFileNameY(entry.yFolder, entry.yName);
        calculation->GetFileNameF(entry.fFolder, entry.fName, &noFrequency);
        // An empty name marks the absence of a frequency list, whatever GetFileNameF put there.
        if (noFrequency)
            entry.fName[0] = 0;
    } else {
        entry.draw = 0;
    }
    return entry.SaveMCS(0);
}

// x is copied before anything else and not read again, so x and y may be the same object. Codes
// from the arithmetic steps are not passed on; the caller gets just what is left in y.
void StatCalculation::RegressionCalcY(const obcd* x, obcd* y) const {
    *y = *x;
    // The steps need writable operands and this method is const, so they work on copies; the
    // logistic case even negates its b without touching the stored result.
    obcd a = result[0], b = result[1], c = result[2], d = result[3], e = result[4];
    obcd t{};
    switch (calcType) {
    case kLinear:
    case kMedMed:
    case kLinearAB: // the record holds the slope first for both forms
        Stat_Cal_mul(y, &a);
        Stat_Cal_add(y, &b);
        break;
    case kQuadratic:
    case kCubic:
    case kQuartic: {
        // Horner: ((a·x + b)·x + c)…
        const obcd coefficients[5] = {a, b, c, d, e};
        // Quadratic, cubic and quartic are types 5, 6 and 7, giving degrees 2, 3 and 4. For 2x² +
        // 3x + 4 at x = 5 the sum runs 2, then 2·5 + 3 = 13, then 13·5 + 4 = 69.
        const int degree = calcType - 3;
        obcd sum = coefficients[0];
        for (int i = 1; i <= degree; ++i) {
            obcd k = coefficients[i];
            Stat_Cal_mul(&sum, y);
            Stat_Cal_add(&sum, &k);
        }
        *y = sum;
        break;
    }
    // y = a + b·log x: here position 0 is the constant term, the reverse of the linear case.
    case kLogarithmic:
        Stat_Cal_log(y);
        Stat_Cal_mul(y, &b);
        Stat_Cal_add(y, &a);
        break;
    case kExponential:
        Stat_Cal_mul(y, &b);
        Stat_Cal_exp(y);
        Stat_Cal_mul(y, &a);
        break;
    // y = a·b^x. The power overwrites its first operand, which must be the base b, so t holds b
    // while y still supplies the exponent.
    case kPowerBase:
        t = b;
        Stat_Cal_pow(&t, y);
        *y = a;
        Stat_Cal_mul(y, &t);
        break;
    case kPower:
        Stat_Cal_pow(y, &b);
        Stat_Cal_mul(y, &a);
        break;
    case kSinusoidal:
        Stat_Cal_mul(y, &b);
        Stat_Cal_add(y, &c);
        Stat_Cal_sin(y);
        Stat_Cal_mul(y, &a);
        Stat_Cal_add(y, &d);
        break;
    // y = c / (1 + a·exp(-b·x)). The denominator is built in y, and c then goes into t because the
    // division leaves its quotient in the dividend.
    case kLogistic: {
        Cal_minus_OBC(&b);
        Stat_Cal_mul(y, &b);
        Stat_Cal_exp(y);
        Stat_Cal_mul(y, &a);
        obcd one{};
        Cal_setn_OBC(1, &one);
        Stat_Cal_add(y, &one);
        t = c;
        Stat_Cal_div(&t, y);
        *y = t;
        break;
    }
    // Any other type hands x back unchanged.
    default: break;
    }
}

// Returns 0 when the list is written and also when there is nothing to do: no name, no valid
// regression or no x data. Otherwise 47 means a locked target, 1 a break and 4 another failure.
int StatCalculation::MakeResidualList(const char* folder, const char* name) {
    // This happens before any check, so even a call without a target name removes the old
    // variable.
    SystemVars::DelFile(0xE463);
    if (!name || !name[0])
        return 0;
    if (calcType < 3 || calcType > 14 || !valid)
        return 0;
    if (ClibVariableLockChk(folder, name) == 1)
        return 47;
    const CalListRef x = Ref(0), y = Ref(1);
    uint32_t count = 0;
    // The x list alone sets the count; a negative answer counts as empty.
    if (const int n = DispListData::GetListLine(x.folder, x.name); n > 0)
        count = static_cast<uint32_t>(n);
    if (count == 0)
        return 0;
    // Every residual first, then the target written in one go: a failure
    // part-way leaves the target and the stored results as they were.
    CalcBusyDispON();
    std::vector<obcd> residuals(count);
    for (uint32_t i = 0; i < count; ++i) {
        obcd xi{}, yi{}, fit{};
        if (KernelListReal(x, i, &xi) != 0 || KernelListReal(y, i, &yi) != 0)
            return 4;
        // The residual is y minus the fitted value, left in yi by the subtraction: yi = 7 with a
        // fit of 5 stores 2.
        RegressionCalcY(&xi, &fit);
        Stat_Cal_sub(&yi, &fit);
        residuals[i] = yi;
        if (KernelBreakCheck())
            return 1;
    }
    // Emptying is the second choice when the list can't be deleted; the call gives up when both
    // fail.
    if (DispListData::DeleteList(folder, name) != 0 && DispListData::EmptyList(folder, name) != 0)
        return ClibVariableLockChk(folder, name) == 1 ? 47 : 4;
    // Made at its full size: grown one element at a time, the list would
    // move the rest of main memory for each residual.
    char f[9] = {}, n[9] = {};
    // At most 8 characters go into 9 zeroed bytes, so both names stay terminated.
    std::strncpy(f, folder, 8);
    std::strncpy(n, name, 8);
    // The new list's elements lie one after another: written in place, with
    // no look-up of the list for each.
    unsigned char* first = nullptr;
    uint32_t size = 0;
    int type = 0;
    // The block copy is right only if stored elements are exactly as long as an obcd; otherwise
    // the loop below writes them singly.
    if (ClibCreateList(f, n, 12, count, MCS_TYPE_REAL) == 0 &&
        ClibGetListElementInfo(f, n, 0, &size, &first, &type) == 0 && first && size == sizeof(obcd)) {
        std::memcpy(first, residuals.data(), static_cast<size_t>(count) * sizeof(obcd));
        return 0;
    }
    // Rows count from 1 here, while the reads above count from 0. A failed row empties the list,
    // so that no partial set of residuals is left to be taken for a full one.
    for (uint32_t i = 0; i < count; ++i)
        if (!DispListData::SetListDataOBCD(folder, name, static_cast<int>(i + 1), &residuals[i])) {
            DispListData::EmptyList(folder, name);
            return ClibVariableLockChk(folder, name) == 1 ? 47 : 4;
        }
    return 0;
}
