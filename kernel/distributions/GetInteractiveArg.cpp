#include "kernel/distributions/GetInteractiveArg.h"

#include "system/Messages.h"

namespace {

// One argument: its name, its kind (0 and 2 are inputs, 1 a result) and
// its help text by message number, with the text used when the message
// table has none.
struct Arg {
    const char* name;
    int kind;
    int help;
    const char* helpText;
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

const Arg X{"x", 0, 1895, "Value at which to evaluate"};
const Arg Xd{"x", 0, 1945, "Number of successes"};
const Arg Lower{"Lower", 0, 1913, "Lower bound"};
const Arg Upper{"Upper", 0, 1955, "Upper bound"};
const Arg Sigma{kSigma, 2, 1946, "Population standard deviation (>0)"};
const Arg Mu{kMu, 2, 1914, "Population mean"};
const Arg Df{"df", 0, 2210, "Degrees of freedom (>0)"};
const Arg ChiDf{"df", 0, 1898, "Degrees of freedom (>0)"};
const Arg NDf{"n:df", 0, 1900, "Numerator degrees of freedom (>0)"};
const Arg DDf{"d:df", 0, 1899, "Denominator degrees of freedom (>0)"};
const Arg Numtrial{"Numtrial", 0, 1920, "Number of trials"};
const Arg Pos{"pos", 0, 1932, "Probability of success (0-1)"};
const Arg Mean{kLambda, 0, 1915, "Mean (>0)"};
const Arg Prob{"prob", 0, 1933, "Probability (0-1)"};
const Arg Tail{"Tail setting", 0, 1934, "Tail: Left, Center or Right"};
const Arg HX{"x", 0, 2221, "Number of successes"};
const Arg HN{"n", 0, 2222, "Number of draws"};
const Arg HM{"M", 0, 2223, "Number of successes in the population"};
const Arg HPop{"N", 0, 2224, "Population size"};
const Arg Result{"prob", 1, 0, nullptr};

const Entry kTable[] = {
    {637, 4, {X, Sigma, Mu, Result}},
    {638, 5, {Lower, Upper, Sigma, Mu, Result}},
    {639, 5, {Tail, Prob, Sigma, Mu, {"x", 1, 0, nullptr}}},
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
    {652, 3, {Prob, ChiDf, {"x", 1, 0, nullptr}}},
    {653, 3, {Prob, Df, {"x", 1, 0, nullptr}}},
    {654, 4, {Prob, NDf, DDf, {"x", 1, 0, nullptr}}},
    {655, 4, {Prob, Numtrial, Pos, {"x", 1, 0, nullptr}}},
    {656, 3, {Prob, Mean, {"x", 1, 0, nullptr}}},
    {657, 3, {Prob, Pos, {"x", 1, 0, nullptr}}},
    {673, 5, {HX, HN, HM, HPop, Result}},
    {674, 6, {Lower, Upper, HN, HM, HPop, Result}},
    {675, 5, {Prob, HN, HM, HPop, {"x", 1, 0, nullptr}}},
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
            if (!help) return a.name;
            const char* t = GetLang(a.help);
            return t && *t ? t : a.helpText;
        }
        return nullptr;
    }
    return nullptr;
}

const char* GetInteractiveHelpText(int help) {
    if (help == 0) return nullptr;
    for (const Entry& e : kTable)
        for (int i = 0; i < e.count; ++i)
            if (e.args[i].help == help && e.args[i].helpText) return e.args[i].helpText;
    return nullptr;
}
