#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cas/kernel/Nodes.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/support/EntryFixture.h"

using namespace castest;

namespace {

struct DetCase {
    std::vector<std::string> entries;  // row by row; "/" makes a fraction, "." a decimal
    const char* value;                 // every digit the determinant holds
    uint8_t tag;
};

alg_expr_node* Entry(const std::string& t) {
    if (t.find('.') != std::string::npos) return Real(t);
    const size_t slash = t.find('/');
    if (slash != std::string::npos) return Rat(t.substr(0, slash), t.substr(slash + 1));
    return Int(t);
}

}  // namespace

class NumericDeterminantTest : public CasTest {};

// Matrices of numbers only take a shorter road to their determinant; every
// digit of a decimal result must stay as the closed forms (to 3 x 3),
// cofactors (4 x 4, 5 x 5, the odd rows' terms times -1) and the
// fraction-free elimination (from 6 x 6, dividing by the previous pivot)
// give it, decimal or integer zero alike, and exact matrices stay exact.
TEST_F(NumericDeterminantTest, SameDigitsAsTheGeneralSteps) {
    const std::vector<DetCase> cases = {
        {{"1.5", "1.5", "1.5", "1.5"}, "0.0", TAG_REAL},  // a cancelled decimal sum stays decimal
        {{"0.1", "0.2", "0.3", "0.7"}, "1E-2", TAG_REAL},
        {{"1.1", "2.3", "3.2", "2.5", "1.4", "3.3", "3.6", "3.2", "1.9"}, "1.7181E1", TAG_REAL},
        {{"1.1", "2.3", "3.2", "4.7", "2.5", "1.4", "3.3", "4.1", "3.6", "3.2", "1.9", "4.4", "4.3", "4.7", "4.2", "1.1"},
         "-1.125252E2", TAG_REAL},
        {{"0.123456789012345", "2.3", "3.2", "4.7", "5.1", "2.5", "1.4", "3.3", "4.1", "5.7", "3.6", "3.2", "1.9",
          "4.4", "5.3", "4.3", "4.7", "4.2", "1.1", "5.6", "5.2", "5.9", "5.1", "5.3", "1.7"},
         "1.18201215784973E3", TAG_REAL},
        // A zero first pivot: the rows change places and the sign turns.
        {{"0.", "2.3", "3.2", "4.7", "5.1", "6.9", "2.5", "1.4", "3.3", "4.1", "5.7", "6.2",
          "3.6", "3.2", "1.9", "4.4", "5.3", "6.1", "4.3", "4.7", "4.2", "1.1", "5.6", "6.8",
          "5.2", "5.9", "5.1", "5.3", "1.7", "6.6", "6.8", "6.1", "6.3", "6.4", "6.2", "1.3"},
         "-1.0557648051E4", TAG_REAL},
        {{"1.", "2.", "3.", "4.", "5.", "6.", "2.", "4.", "6.", "8.", "10.", "12.5", "1.", "1.", "1.", "1.", "1.", "1.",
          "3.", "1.", "4.", "1.", "5.", "9.", "2.", "7.", "1.", "8.", "2.", "8.", "1.", "6.", "1.", "8.", "0.", "3."},
         "-5E-1", TAG_REAL},
        {{"1.1", "2.3", "3.2", "4.7", "5.1", "6.9", "7.3", "8.2", "2.5", "1.4", "3.3", "4.1", "5.7", "6.2", "7.8", "9.1",
          "3.6", "3.2", "1.9", "4.4", "5.3", "6.1", "7.2", "1.5", "4.3", "4.7", "4.2", "1.1", "5.6", "6.8", "7.9", "2.2",
          "5.2", "5.9", "5.1", "5.3", "1.7", "6.6", "7.4", "3.9", "6.8", "6.1", "6.3", "6.4", "6.2", "1.3", "7.7", "4.6",
          "7.4", "7.2", "7.5", "7.6", "7.1", "7.9", "1.2", "5.8", "8.3", "9.6", "1.7", "2.9", "3.1", "4.8", "5.5", "1.9"},
         "1.28425943947554E6", TAG_REAL},
        // Fifteen digits in every entry, so that products and sums round.
        {{"5.87700051941596", "4.40469162874400", "5.39230213465416", "-1.13694451362430"},
         "-3.04332515692867E1", TAG_REAL},
        {{"1.78835869770319", "1.98320912580000", "6.25932235612004", "-8.24694082971740", "5.80975962770048",
          "9.48314047617784", "9.12510010435179", "-2.08613162424670", "8.44143934754328"},
         "2.08615597929819E2", TAG_REAL},
        {{"9.69604866826522", "-2.32727690734347", "4.65531781011338", "5.52986763002528", "2.76569011015695",
          "2.01192360296328", "-3.49757702365744", "9.92468192182098", "7.79506078764236", "3.72447188248298",
          "-4.19370006544783", "1.18857968955797", "3.94935217573683", "3.34113306966716", "7.20850076951207",
          "-8.29875920559645"},
         "5.67358343165266E3", TAG_REAL},
        {{"8.80699020704030", "8.06733513705196", "-7.02622059100203", "9.85336842018570", "8.09094688068470",
          "-6.18870368675229", "8.33029916950698", "5.70499186870775", "2.15973662878695", "-9.26578922582028",
          "-3.91933400836249", "4.66082243362207", "9.82248080299585", "8.71568178020970", "-2.97109635456168",
          "-8.78989766734668", "-9.36245468016215", "-8.39140136381856", "-8.60661309347114", "8.89971887033640",
          "9.06125411683504", "-6.49804361642600", "4.45638225773761", "-8.88714487511826", "9.66791437815169"},
         "3.19673558878066E5", TAG_REAL},
        {{"9.61174731394977", "1.28473279775847", "9.54968193316963", "-3.31839563195123", "4.44947006918740",
          "9.09154655161905", "9.27413232066331", "3.84236809959328", "-6.25348897763405", "4.09720170797063",
          "6.21236365476258", "3.14183847284055", "5.34529792826337", "7.03126536405078", "4.36909859861655",
          "-5.85517050598878", "6.54008556495085", "4.69565164280609", "6.86811636216935", "3.52942925475613",
          "1.71663406379802", "-6.67427875183307", "7.00193320814375", "2.88511699050869", "1.88319040082141",
          "7.61769491885813", "-3.31478057364953", "5.92601806424111", "-7.24309070427274", "-3.84111985112068",
          "9.42049987032108", "3.43247566225183", "7.82776005617940", "6.46697466532230", "2.22895812959095",
          "-1.63309213766344"},
         "-6.48144497313529E5", TAG_REAL},
        {{"-6.96378931765673", "9.49437228784670", "9.69687011249919", "4.55268269326024", "-9.78376700874266",
          "6.34612940537197", "2.47052853440214", "-6.49713660669138", "-2.41120478827496", "-5.56513898026720",
          "-1.96458739069672", "5.96726804322339", "-3.09852830268662", "-9.09605122389089", "4.39951075682612",
          "6.54044389977223", "9.87714430461540", "-3.42778112038292", "3.40497170879033", "-2.49359291809253",
          "8.22627182174014", "-6.75087325753505", "-1.90157994416516", "9.07247150080287", "6.78150970530145",
          "-8.16748815765843", "9.02613380301684", "-8.23095815441884", "5.67674509671118", "-9.42787500738682",
          "-3.35130116442959", "4.70349524817049", "-6.52664338029171", "-2.81810847482717", "7.00085771847783",
          "6.98951110337281", "8.22286849678117", "-8.98616197990223", "1.43312176793649", "4.23618606624291",
          "-8.26516912838901", "4.14359000771376", "-5.04871360024324", "3.81586641598510", "2.91435655076921",
          "-7.95345065250620", "-2.82211498674672", "3.04481331324572", "-2.77436144424339"},
         "-1.26948559641236E7", TAG_REAL},
        // Exact: the Hilbert matrices, a singular one and an exchange of rows.
        {{"1", "1/2", "1/3", "1/4", "1/2", "1/3", "1/4", "1/5", "1/3", "1/4", "1/5", "1/6", "1/4", "1/5", "1/6", "1/7"},
         "1/6048000", TAG_RATIONAL},
        {{"1",   "1/2", "1/3", "1/4", "1/5",  "1/6",  "1/2", "1/3",  "1/4",  "1/5",  "1/6",  "1/7",
          "1/3", "1/4", "1/5", "1/6", "1/7",  "1/8",  "1/4", "1/5",  "1/6",  "1/7",  "1/8",  "1/9",
          "1/5", "1/6", "1/7", "1/8", "1/9",  "1/10", "1/6", "1/7",  "1/8",  "1/9",  "1/10", "1/11"},
         "1/186313420339200000", TAG_RATIONAL},
        {{"1", "2", "3", "2", "4", "6", "7", "8", "10"}, "0", TAG_INTEGER},
        {{"0", "1", "0", "0", "0", "0", "2", "0", "0", "0", "0", "0", "0", "0", "3", "0", "0", "0",
          "0", "0", "0", "4", "0", "0", "0", "0", "0", "0", "5", "0", "0", "0", "0", "0", "0", "12345678901234567890"},
         "-1481481468148148146800", TAG_INTEGER},
    };
    for (const DetCase& c : cases) {
        int n = 1;
        while (n * n < static_cast<int>(c.entries.size())) ++n;
        MatrixGrid g(n, std::vector<alg_expr_node*>(n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) g[i][j] = Entry(c.entries[i * n + j]);
        alg_expr_node* d = alg_minor_mat(grid_to_matrix(g));
        EXPECT_EQ(Text(d), c.value) << c.entries[0] << " ... (" << n << " x " << n << ")";
        EXPECT_EQ(d->tag, c.tag) << c.value;
        alg_delete(d);
    }
}

namespace {

// The product L U as an entry-line matrix: L unit lower triangular with
// entries from -span to span, U upper triangular with `diagonal(i)` on its
// diagonal and entries from -9.9 to 9.9 (tenths) or -9 to 9 above it, so
// that its determinant is the product of the diagonal whatever L mixes in.
// Units are tenths when `tenths` is set, otherwise ones.
std::string LowerTimesUpper(int n, int span, bool tenths, long (*diagonal)(int)) {
    uint32_t seed = 12345;
    const auto next = [&seed](int lo, int hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + static_cast<int>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
    };
    std::vector<std::vector<long>> l(n, std::vector<long>(n, 0)), u(n, std::vector<long>(n, 0));
    for (int i = 0; i < n; ++i) {
        l[i][i] = 1;
        for (int j = 0; j < i; ++j) l[i][j] = next(-span, span);
        u[i][i] = diagonal(i);
        for (int j = i + 1; j < n; ++j) u[i][j] = tenths ? next(-99, 99) : next(-9, 9);
    }
    std::string text = "det([";
    for (int i = 0; i < n; ++i) {
        text += "[";
        for (int j = 0; j < n; ++j) {
            long a = 0;
            for (int k = 0; k <= std::min(i, j); ++k) a += l[i][k] * u[k][j];
            if (j) text += ",";
            if (tenths) {
                const long m = a < 0 ? -a : a;
                text += (a < 0 ? "-" : "") + std::to_string(m / 10) + "." + std::to_string(m % 10);
            } else {
                text += std::to_string(a);
            }
        }
        text += "]";
    }
    return text + "])";
}

// The product of 100003, 100005, ... 100081.
const char* const kLongDeterminant =
    "1016937243696142115097595684070949424026924544074522054086461055263460756158837478484632968330321351"
    "38187297375672496207245401290231977532903407612927553504115720873451991794969341605370823609775390625";

// The n x n matrix of 1/(i + j - 1) typed with six decimals.
std::string HilbertSixDecimals(int n) {
    std::string text = "det([";
    for (int i = 0; i < n; ++i) {
        text += "[";
        for (int j = 0; j < n; ++j) {
            char entry[16];
            std::snprintf(entry, sizeof entry, "%.6f", 1.0 / (i + j + 1));
            if (j) text += ",";
            text += entry;
        }
        text += "]";
    }
    return text + "])";
}

// An n x n matrix of two-decimal entries from 1 to 9.99, every third one
// negative; the entry at (row, col), when given, is replaced.
std::string SignedHundredths(int n, int row = -1, int col = -1, const char* replacement = "") {
    std::string text = "[";
    for (int i = 0; i < n; ++i) {
        text += "[";
        for (int j = 0; j < n; ++j) {
            if (j) text += ",";
            if (i == row && j == col) {
                text += replacement;
                continue;
            }
            const int v = (i * 37 + j * 91 + i * j * 13) % 900 + 100;
            char entry[16];
            std::snprintf(entry, sizeof entry, "%s%d.%02d", (i + j) % 3 == 0 ? "-" : "", v / 100, v % 100);
            text += entry;
        }
        text += "]";
    }
    return text + "]";
}

}  // namespace

class DeterminantEntryTest : public EntryTest {};

// Decimal entries in a decimal calculation: the determinant of the decimals
// as typed, every digit it holds right, however near singular the matrix:
// all 15 where it is taken exactly, those an elimination in doubles proves
// (the ten shown at least) where that is taken; fractions typed as
// fractions keep their exact value.
TEST_F(DeterminantEntryTest, DecimalEntriesEveryDigit) {
    struct Case {
        std::string input;
        const char* value;
    };
    const std::string tenTo = "\xEE\x03", tenToMinus = "\xEE\x03\xEC\xEB";
    const std::vector<Case> cases = {
        // Near singular: taken through fractions close to the entries, the
        // digits were those of the fractions.
        {"det([[1.23456789012345,1.23456789012344][1,1]])", "1E-14"},
        {"det([[0.333333333333333,1][1,3]])", "-1E-15"},
        {"det([[1/3,1][1,3]])", "0.0"},
        {"det([[2,1.5][3,4]])", "3.5"},
        {"det([[1.5,2.5,3.5][3,5,7][0.1,0.2,0.4]])", "0.0"},
        {"det([[1.5,2.5][0,0.]])", "0.0"},
        // 9.999999999999999999999998631 rounds up to the next power of ten.
        {"det([[1.00000000000037,0][0,9.9999999999963]])", "1E1"},
        // Beyond the decimal range: zero below it, an overflow above it,
        // as products of decimals give them.
        {"det([[1" + tenToMinus + "500,1][0,1" + tenToMinus + "400]])", "1E-900"},
        {"det([[1" + tenToMinus + "500,1][0,1" + tenToMinus + "600]])", "0.0"},
        {"det([[2" + tenTo + "500,1][0,3" + tenTo + "600]])", "error 15"},
        {HilbertSixDecimals(6), "-1.07003729081411E-17"},
        {HilbertSixDecimals(8), "-1.27986413419767E-29"},
        {LowerTimesUpper(40, 9, true, [](int i) { return 11L + i % 9; }), "3.03369330087789E6"},
        // Many primes on machine words; a row whose powers of ten lie too
        // far apart for words, and an integer too long for them, take the
        // wide way to the same exact value.
        // (exactly -1.19637079898306E43 and -7.05126883049185E46: the
        // elimination in doubles proves 13 and 12 digits of them.)
        {"det(" + SignedHundredths(40) + ")", "-1.196370798983E43"},
        {"det(" + SignedHundredths(40, 5, 7, "100000.") + ")", "-7.05126883049E46"},
        {"det([[1234567890123456,1.5,0][0,1,0][0,0,2.5]])", "3.08641972530864E15"},
        // Stored, the matrix keeps its decimals and its determinant.
        {"m40:=" + SignedHundredths(40) + ":det(m40)", "-1.196370798983E43"},
    };
    for (const Case& c : cases) EXPECT_EQ(EntryIn(c.input, RealMode, Radian, true), c.value) << c.input.substr(0, 60);
}

// Exact matrices keep their exact determinant, at any size: the sign of the
// row exchanges, results of hundreds of digits, fractions, entries too long
// for the word-sized way, and small ones that fit a machine word.
TEST_F(DeterminantEntryTest, ExactEntries) {
    struct Case {
        std::string input;
        const char* value;
    };
    const std::string nines(600, '9');
    const char* sixHundredNines = nines.c_str();
    const std::vector<Case> cases = {
        {LowerTimesUpper(39, 3, false, [](int i) { return i % 4 == 3 ? -1L : 1L + i % 4; }), "-60466176"},
        {LowerTimesUpper(40, 9, false, [](int i) { return 100003L + 2 * i; }), kLongDeterminant},
        {"det([[1,1/2,1/3,1/4,1/5,1/6,1/7,1/8][1/2,1/3,1/4,1/5,1/6,1/7,1/8,1/9][1/3,1/4,1/5,1/6,1/7,1/8,1/9,1/10]"
         "[1/4,1/5,1/6,1/7,1/8,1/9,1/10,1/11][1/5,1/6,1/7,1/8,1/9,1/10,1/11,1/12][1/6,1/7,1/8,1/9,1/10,1/11,1/12,1/13]"
         "[1/7,1/8,1/9,1/10,1/11,1/12,1/13,1/14][1/8,1/9,1/10,1/11,1/12,1/13,1/14,1/15]])",
         "1/365356847125734485878112256000000"},
        {"det([[10^300,10^300+1,0][10^300-1,10^300,0][0,0,1]])", "1"},
        {"det([[2,4,6][1,2,3][7,8,9]])", "0"},
        // Within 62 bits, on machine words: zero pivots first and halfway
        // (rows exchanged, the sign turned), and values near the words' end.
        {"det([[0,0,1][0,1,0][1,0,0]])", "-1"},
        {"det([[0,2,3][0,5,6][7,8,9]])", "-21"},
        {"det([[1,2,3,4][2,4,6,9][1,1,1,1][3,1,4,1]])", "-5"},
        {"det([[1073741824,1][1,1073741824]])", "1152921504606846975"},
        {"det([[524287,524286,1][524285,-524287,2][3,524283,524287]])", "-288228177128980483"},
        {"det([[2147483649,3][5,2147483647]])", "4611686018427387888"},
        // 2 x 2 integers as a d - b c: a zero first entry, a zero and a
        // negative value, products of 600 digits that cancel or that make
        // the value.
        {"det([[0,2][3,4]])", "-6"},
        {"det([[2,4][1,2]])", "0"},
        {"det([[-3,2][5,-4]])", "2"},
        {"det([[10^300,10^300+1][10^300-1,10^300]])", "1"},
        {"det([[10^300,1][1,10^300]])", sixHundredNines},
    };
    for (const Case& c : cases) EXPECT_EQ(EntryIn(c.input, RealMode, Radian, false), c.value) << c.input.substr(0, 60);
}
