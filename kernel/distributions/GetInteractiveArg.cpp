#include "kernel/distributions/GetInteractiveArg.h"

#include "system/Messages.h"

namespace {

// One argument: its name, its kind (0 and 2 are inputs, 1 a result), the
// message number of its help text and that of its label (0 for a name that
// is a variable or symbol, shown as it is in every language).
struct Arg {
    const char* name;
    int kind;
    int help;
    int label = 0;
};

struct Entry {
    int itemId;
    int count;
    Arg args[6];
};

// The Greek names in the calculator's own two-byte codes, as every label
// and field draws them (UTF-8 bytes would show as two unknown glyphs).
constexpr const char* kSigma = "\xED\x78";  // population standard deviation
constexpr const char* kMu = "\xED\x72";     // population mean
constexpr const char* kLambda = "\xED\x71"; // Poisson mean

const Arg X{"x", 0, 1895};
const Arg Xd{"x", 0, 1945};
const Arg Lower{"Lower", 0, 1913, 747};
const Arg Upper{"Upper", 0, 1955, 748};
const Arg Sigma{kSigma, 2, 1946};
const Arg Mu{kMu, 2, 1914};
const Arg Df{"df", 0, 2210};
const Arg ChiDf{"df", 0, 1898};
const Arg NDf{"n:df", 0, 1900};
const Arg DDf{"d:df", 0, 1899};
const Arg Numtrial{"Numtrial", 0, 1920, 2082};
const Arg Pos{"pos", 0, 1932};
const Arg Mean{kLambda, 0, 1915};
const Arg Prob{"prob", 0, 1933};
const Arg Tail{"Tail setting", 0, 1934, 1953};
const Arg HX{"x", 0, 2221};
const Arg HN{"n", 0, 2222};
const Arg HM{"M", 0, 2223};
const Arg HPop{"N", 0, 2224};
const Arg Result{"prob", 1, 0};

const Entry kTable[] = {
    {637, 4, {X, Sigma, Mu, Result}},
    {638, 5, {Lower, Upper, Sigma, Mu, Result}},
    {639, 5, {Tail, Prob, Sigma, Mu, {"x", 1, 0}}},
    {640, 3, {X, Df, Result}},
    {641, 4, {Lower, Upper, Df, Result}},
    {642, 3, {X, ChiDf, Result}},
    {643, 4, {Lower, Upper, ChiDf, Result}},
    {644, 4, {X, NDf, DDf, Result}},
    {645, 5, {Lower, Upper, NDf, DDf, Result}},
    {646, 4, {Xd, Numtrial, Pos, Result}},
    {647, 5, {Lower, Upper, Numtrial, Pos, Result}},
    {648, 3, {Xd, Mean, Result}},
    {649, 4, {Lower, Upper, Mean, Result}},
    {650, 3, {Xd, Pos, Result}},
    {651, 4, {Lower, Upper, Pos, Result}},
    {652, 3, {Prob, ChiDf, {"x", 1, 0}}},
    {653, 3, {Prob, Df, {"x", 1, 0}}},
    {654, 4, {Prob, NDf, DDf, {"x", 1, 0}}},
    {655, 4, {Prob, Numtrial, Pos, {"x", 1, 0}}},
    {656, 3, {Prob, Mean, {"x", 1, 0}}},
    {657, 3, {Prob, Pos, {"x", 1, 0}}},
    {673, 5, {HX, HN, HM, HPop, Result}},
    {674, 6, {Lower, Upper, HN, HM, HPop, Result}},
    {675, 5, {Prob, HN, HM, HPop, {"x", 1, 0}}},
};

} // namespace

const char* GetInteractiveArg(int itemId, int n, int help) {
    const bool known = (itemId >= 637 && itemId <= 657) || (itemId >= 673 && itemId <= 677);
    if (!known || n < 0) return nullptr;
    for (const Entry& e : kTable) {
        if (e.itemId != itemId) continue;
        int k = 0;
        for (int i = 0; i < e.count; ++i) {
            const Arg& a = e.args[i];
            if (a.kind != 0 && a.kind != 2) continue;
            if (k++ != n) continue;
            if (help) return GetLangText(a.help);
            return a.label ? GetLangText(a.label) : a.name;
        }
        return nullptr;
    }
    return nullptr;
}
