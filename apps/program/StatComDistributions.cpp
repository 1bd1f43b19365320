/*
 * Reads the numbers of a distribution command into a small array, hands them to a kernel
 * distribution function and stores what comes back. RunDistribution fixes the order of the steps:
 * clear, read, compute, store, and record the calculation once all of that has succeeded. Plain,
 * Range and Discrete supply its body for three argument shapes, and the commands pass them a
 * lambda that maps array positions to the kernel's parameters. Com_InvNorm goes through the same
 * steps by hand, because its first argument is a word.
 */
#include "apps/program/StatComDistributions.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "apps/program/SentenceArgs.h"
#include "apps/program/SentencePC.h"
#include "apps/program/StatComArgs.h"
#include "apps/stat-engine/StatCalculation.h"
#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/distributions/DiscreteDistributions.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/Hypergeometric.h"
#include "kernel/distributions/InverseContinuous.h"
#include "numbers/CalRelations.h"
#include "system/SetupFlags.h"

namespace {

// Codes of the result variables, as StatComStore takes them.
constexpr unsigned short kProbability = 0xE49C;
constexpr unsigned short kInverse = 0xE4DE;
constexpr int kPlainFlags = 0x01;

// Runs a distribution command: clears the results, reads and computes with
// body, records type; on failure clears again.
int RunDistribution(int type, int flags, const std::function<int()>& body) {
    // Clearing before the arguments are read means that even a wrong argument leaves no earlier
    // result behind.
    StatCalculation::ResetCalc();
    if (int e = body()) {
        // The second clearing matters for bodies that store several values: if the second store
        // fails, the first is already in "system" and has to go again.
        StatCalculation::ResetCalc();
        return e;
    }
    StatComRecord(type, flags);
    return 0;
}

// Reads count numbers (none of them infinite); an argument beyond them
// gives extra, fewer than fewest give 45. *read the number read.
int ReadPlain(void* holder, obcd* values, int count, int fewest, int extra, int* read) {
    *read = 0;
    // The loop ends at the argument flagged as last, or at i == count. That test comes before the
    // read, so values[count] is never written. With count 3 and four arguments, the third is not
    // flagged last, i becomes 3 and extra is returned.
    for (int i = 0;; ++i) {
        if (i == count) {
            SentenceIncPCToExtraArgument(holder);
            return extra;
        }
        int type = 0, flags = 0;
        if (int e = ApStatCom_ArgInEval(holder, &values[i], &type, &flags, STAT_ARG_NUMBER, nullptr, false))
            return e;
        *read = i + 1;
        // Leaving before SentenceIncPC keeps the position on the last argument instead of stepping
        // past it.
        if (flags & SENTENCE_ARG_LAST)
            break;
        SentenceIncPC(holder);
    }
    return *read < fewest ? 45 : 0;
}

int32_t AngleUnit() { return GetGSETUP_FLAG(GSETUP_ANGLE); }

// A command of count numbers whose answer is one value for name.
int Plain(void* holder, int type, int count, int extra, unsigned short name,
          const std::function<uint16_t(obcd*, obcd*)>& kernel) {
    // count serves as both maximum and minimum, so a missing number gives 45 and a surplus one
    // gives extra.
    return RunDistribution(type, kPlainFlags, [&]() -> int {
        // Five is the largest count passed in (Com_HypergeoCD); a command with more numbers needs
        // a larger array.
        obcd v[5]{};
        int read = 0;
        if (int e = ReadPlain(holder, v, count, count, extra, &read))
            return e;
        obcd out{};
        // On an error the kernel's out is dropped, so the lambdas may copy their result field
        // without testing the error first.
        if (int e = kernel(v, &out))
            return e;
        return StatComStore(name, out);
    });
}

// NormCD, TCD, ChiCD, FCD: the bounds may be infinite.
int Range(void* holder, int type, int count, const std::function<int(obcd*)>& kernel) {
    // The kernel stores its own results here, unlike in Plain, because NormCD and TCD have more
    // than one.
    return RunDistribution(type, kPlainFlags, [&]() -> int {
        obcd v[4]{};
        // Positions count from 1: these are the arguments that land in v[0] and v[1], the two
        // bounds. -1 ends the list.
        static const int kBounds[] = {1, 2, -1};
        int read = 0;
        if (int e = APStatCom_ArgsEvalOBCD(holder, v, count, kBounds, &read))
            return e;
        // The reader itself reports only surplus arguments, so too few are caught here.
        if (read < count)
            return 45;
        return kernel(v);
    });
}

// BinomialCD, PoissonCD, GeoCD: [lower,] upper and the parameters.
int Discrete(void* holder, int type, int parameters,
             const std::function<uint16_t(const obcd*, obcd, const obcd*, obcd*)>& kernel) {
    return RunDistribution(type, kPlainFlags, [&]() -> int {
        obcd v[4]{};
        int read = 0;
        if (int e = ReadPlain(holder, v, parameters + 2, parameters + 1, 45, &read))
            return e;
        // The number of values read decides whether a lower bound is there. With parameters 2,
        // four numbers make v[0] the lower bound, v[1] the upper and v[2], v[3] the parameters.
        // Three numbers make v[0] the upper bound and v[1], v[2] the parameters, and the kernel
        // gets a null lower.
        const bool lowerGiven = read == parameters + 2;
        const obcd* lower = lowerGiven ? &v[0] : nullptr;
        const obcd* rest = lowerGiven ? v + 1 : v;
        obcd out{};
        if (int e = kernel(lower, rest[0], rest + 1, &out))
            return e;
        return StatComStore(kProbability, out);
    });
}

} // namespace

// The arguments come as x, σ, μ, with σ before μ; the same order holds in Com_NormCD after the
// bounds and in Com_InvNorm after the area.
int Com_NormPD(void* h) {
    return Plain(h, 118, 3, 45, kProbability, [](obcd* v, obcd* out) -> uint16_t {
        CalNormRec r{};
        r.angle = AngleUnit();
        r.x = v[0];
        r.sigma = v[1];
        r.mu = v[2];
        const uint16_t e = Cal_NormPDist(nullptr, &r);
        *out = r.density;
        return e;
    });
}

int Com_TPD(void* h) {
    return Plain(h, 121, 2, 45, kProbability, [](obcd* v, obcd* out) -> uint16_t {
        CalTRec r{};
        r.angle = AngleUnit();
        r.x = v[0];
        r.df = v[1];
        const uint16_t e = Cal_tPDist(nullptr, &r);
        *out = r.density;
        return e;
    });
}

int Com_ChiPD(void* h) {
    return Plain(h, 124, 2, 45, kProbability, [](obcd* v, obcd* out) -> uint16_t {
        CalChiRec r{};
        r.angle = AngleUnit();
        r.x = v[0];
        r.df = v[1];
        const uint16_t e = Cal_ChiPDist(nullptr, &r);
        *out = r.density;
        return e;
    });
}

int Com_FPD(void* h) {
    return Plain(h, 126, 3, 45, kProbability, [](obcd* v, obcd* out) -> uint16_t {
        CalFRec r{};
        r.angle = AngleUnit();
        r.x = v[0];
        r.n = v[1];
        r.d = v[2];
        const uint16_t e = Cal_FPDist(nullptr, &r);
        *out = r.density;
        return e;
    });
}

int Com_BinomialPD(void* h) {
    return Plain(h, 128, 3, 45, kProbability, [](obcd* v, obcd* out) -> uint16_t {
        CalBinoRec r{};
        r.angle = AngleUnit();
        r.x = v[0];
        r.n = v[1];
        r.p = v[2];
        const uint16_t e = Cal_BinoPDist(nullptr, &r);
        *out = r.result;
        return e;
    });
}

int Com_PoissonPD(void* h) {
    return Plain(h, 130, 2, 45, kProbability, [](obcd* v, obcd* out) -> uint16_t {
        CalPoissonRec r{};
        r.angle = AngleUnit();
        r.x = v[0];
        r.mean = v[1];
        const uint16_t e = Cal_PoissonPDist(nullptr, &r);
        *out = r.result;
        return e;
    });
}

// Shares the Poisson record: the field mean carries the single parameter of the geometric
// distribution here.
int Com_GeoPD(void* h) {
    return Plain(h, 132, 2, 45, kProbability, [](obcd* v, obcd* out) -> uint16_t {
        CalPoissonRec r{};
        r.angle = AngleUnit();
        r.x = v[0];
        r.mean = v[1];
        const uint16_t e = Cal_GeoPDist(nullptr, &r);
        *out = r.result;
        return e;
    });
}

// A surplus argument gives 8 here, where the other densities give 45.
int Com_HypergeoPD(void* h) {
    return Plain(h, 140, 4, 8, kProbability,
                 [](obcd* v, obcd* out) -> uint16_t { return nhgp(v[0], v[1], v[2], v[3], out); });
}

int Com_NormCD(void* h) {
    return Range(h, 119, 4, [](obcd* v) -> int {
        CalNormRec r{};
        r.angle = AngleUnit();
        r.lower = v[0];
        r.upper = v[1];
        r.sigma = v[2];
        r.mu = v[3];
        if (int e = Cal_NormCDist(nullptr, &r))
            return e;
        if (int e = StatComStore(kProbability, r.probability))
            return e;
        // The two z values may be error values without failing the command; such a variable then
        // stays as the clearing left it. The probability has no such allowance.
        if (int e = StatComStoreIfDefined(0xE4C7, r.zlower))
            return e;
        return StatComStoreIfDefined(0xE4C8, r.zupper);
    });
}

int Com_TCD(void* h) {
    return Range(h, 122, 3, [](obcd* v) -> int {
        CalTRec r{};
        r.angle = AngleUnit();
        r.lower = v[0];
        r.upper = v[1];
        r.df = v[2];
        if (int e = Cal_tCDist(nullptr, &r))
            return e;
        if (int e = StatComStore(kProbability, r.probability))
            return e;
        if (int e = StatComStore(0xE4CB, r.first))
            return e;
        return StatComStore(0xE4CC, r.second);
    });
}

int Com_ChiCD(void* h) {
    return Range(h, 125, 3, [](obcd* v) -> int {
        CalChiRec r{};
        r.angle = AngleUnit();
        r.lower = v[0];
        r.upper = v[1];
        r.df = v[2];
        if (int e = Cal_ChiCDist(nullptr, &r))
            return e;
        return StatComStore(kProbability, r.probability);
    });
}

int Com_FCD(void* h) {
    return Range(h, 127, 4, [](obcd* v) -> int {
        CalFRec r{};
        r.angle = AngleUnit();
        r.lower = v[0];
        r.upper = v[1];
        r.n = v[2];
        r.d = v[3];
        if (int e = Cal_FCDist(nullptr, &r))
            return e;
        return StatComStore(kProbability, r.probability);
    });
}

// nbxp takes its output between the two parameters, so p[0] stands before out and p[1] after it.
int Com_BinomialCD(void* h) {
    return Discrete(h, 129, 2, [](const obcd* lower, obcd upper, const obcd* p, obcd* out) -> uint16_t {
        return nbxp(lower, upper, p[0], out, p[1]);
    });
}

int Com_PoissonCD(void* h) {
    return Discrete(h, 131, 1, [](const obcd* lower, obcd upper, const obcd* p, obcd* out) -> uint16_t {
        return npxp(lower, upper, p[0], out);
    });
}

int Com_GeoCD(void* h) {
    return Discrete(h, 133, 1, [](const obcd* lower, obcd upper, const obcd* p, obcd* out) -> uint16_t {
        return ngxp(lower, upper, p[0], out);
    });
}

// Uses Plain rather than Discrete, so all five numbers must be given, the lower bound included.
// nhgc takes that bound by pointer, hence &v[0].
int Com_HypergeoCD(void* h) {
    return Plain(h, 141, 5, 45, kProbability,
                 [](obcd* v, obcd* out) -> uint16_t { return nhgc(&v[0], v[1], v[2], out, v[3], v[4]); });
}

// Each step runs only while e is 0, so every failure meets at the one clearing near the end.
int Com_InvNorm(void* holder) {
    StatCalculation::ResetCalc();
    int flags = 0, tail = 2;
    int e = ApStatCom_StrCmp(holder, &tail, &flags, 1);
    // A tail word that is also the last argument leaves no numbers to read.
    if (!e && (flags & SENTENCE_ARG_LAST))
        e = 45;
    obcd v[3]{};
    if (!e) {
        SentenceIncPC(holder);
        int read = 0;
        e = ReadPlain(holder, v, 3, 3, 8, &read);
    }
    CalNormRec r{};
    if (!e) {
        r.angle = AngleUnit();
        r.tail = tail;
        r.area = v[0];
        r.sigma = v[1];
        r.mu = v[2];
        e = Cal_InvNormDist(nullptr, &r);
    }
    if (!e) {
        obcd first = r.inverse1, second = r.inverse2;
        // The kernel's two values are put in ascending order before they are stored. For area 0.5,
        // σ 1, μ 0 they are about -0.674 and 0.674; if 0.674 came as inverse1, the swap makes
        // -0.674 the first. For the tails "L" and "R" the second value is neither compared nor
        // stored.
        if (tail == 0 && Cal_relat(&first, &second) == RGT)
            std::swap(first, second);
        e = StatComStore(0xE4C9, first);
        if (!e && tail == 0)
            e = StatComStore(0xE4CA, second);
    }
    if (e) {
        StatCalculation::ResetCalc();
        return e;
    }
    StatComRecord(120, tail == 0 ? 0x21 : 0x11);
    return 0;
}

// For this and the inverse commands below, a surplus argument gives 8, while a missing one still
// gives 45 from ReadPlain.
int Com_InvChi(void* h) {
    return Plain(h, 134, 2, 8, kInverse, [](obcd* v, obcd* out) -> uint16_t { return pxx(v[0], v[1], out); });
}

int Com_InvT(void* h) {
    return Plain(h, 135, 2, 8, kInverse, [](obcd* v, obcd* out) -> uint16_t { return pxt(v[0], v[1], out); });
}

int Com_InvF(void* h) {
    return Plain(h, 136, 3, 8, kInverse, [](obcd* v, obcd* out) -> uint16_t { return pxf(v[0], v[1], v[2], out); });
}

int Com_InvBinomial(void* h) {
    return Plain(h, 137, 3, 8, kInverse, [](obcd* v, obcd* out) -> uint16_t { return pxb(v[0], v[1], v[2], out); });
}

int Com_InvPoisson(void* h) {
    return Plain(h, 138, 2, 8, kInverse, [](obcd* v, obcd* out) -> uint16_t { return pxp(v[0], v[1], out); });
}

int Com_InvGeo(void* h) {
    return Plain(h, 139, 2, 8, kInverse, [](obcd* v, obcd* out) -> uint16_t { return pxg(v[0], v[1], out); });
}

int Com_InvHypergeo(void* h) {
    return Plain(h, 142, 4, 8, kInverse,
                 [](obcd* v, obcd* out) -> uint16_t { return nxhg(v[0], v[1], v[2], v[3], out); });
}
