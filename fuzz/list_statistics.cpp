// Data lists of the statistics come from documents, whole-state files and
// exported data, so their elements are outside input: any type, any size,
// any count. Every statistics entry must answer with a result or an error
// number and never read outside an element.
//
// The hypothesis tests, intervals, χ² tests, analyses of variance and
// regressions read the same lists, and the χ² test a table of any element
// kinds.
//
// Byte 0: bit 0 the quartile rule, bit 1 the number mode (1 decimal,
// 0 binary), bit 2 the frequency flag of the modes and the tests. Then
// three lists (data, frequencies, companion), each a count byte (below 48)
// and per element a type byte (real, complex, string, binary data, stored
// expression), a size byte (4 to 64 bytes) and the element's bytes (zeros
// past the input); then a table: a row and a column byte (below 8 each)
// and its elements in the same form.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/Modes.h"
#include "kernel/statistics/OneVariable.h"
#include "kernel/statistics/Quartiles.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/ListArithmetic.h"
#include "kernel/regression/LogisticReg.h"
#include "kernel/regression/MedMedFit.h"
#include "kernel/regression/NormalScores.h"
#include "kernel/regression/PolynomialRegression.h"
#include "kernel/regression/ResidualMeanSquare.h"
#include "kernel/regression/SineRegression.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/SortLists.h"
#include "kernel/tests/Anova.h"
#include "kernel/tests/ChiSquareTests.h"
#include "kernel/tests/IntervalEstimates.h"
#include "kernel/tests/FTest.h"
#include "kernel/tests/HypothesisTests.h"
#include "numbers/Primitives.h"
#include "system/SetupFlags.h"

namespace {

unsigned short noBreak() { return 0; }
void noBusy() {}

struct Input {
    const uint8_t* p;
    const uint8_t* end;
    uint8_t next() { return p < end ? *p++ : 0; }
};

void makeList(const char* name, Input& in) {
    static const int kTypes[] = {MCS_TYPE_REAL, MCS_TYPE_COMPLEX, MCS_TYPE_STRING, MCS_TYPE_EXPRESSION, MCS_TYPE_TREE};
    const uint32_t count = in.next() % 48;
    char folder[9] = "main", n[9] = {};
    std::strncpy(n, name, 8);
    if (ClibCreateList(folder, n, 12, count, MCS_TYPE_REAL)) return;
    for (uint32_t k = 0; k < count; ++k) {
        const int type = kTypes[in.next() % 5];
        const uint32_t size = 4 * (1 + in.next() % 16);
        std::vector<uint8_t> bytes(size);
        for (uint8_t& b : bytes) b = in.next();
        ClibSetListData("main", name, size, k, type, bytes.data());
    }
}

void makeMatrix(const char* name, Input& in) {
    static const int kTypes[] = {MCS_TYPE_REAL, MCS_TYPE_COMPLEX, MCS_TYPE_STRING, MCS_TYPE_EXPRESSION, MCS_TYPE_TREE};
    const uint32_t rows = in.next() % 8, columns = in.next() % 8;
    char folder[9] = "main", n[9] = {};
    std::strncpy(n, name, 8);
    if (ClibCreateMatrix(folder, n, 12, rows, columns, MCS_TYPE_REAL)) return;
    for (uint32_t i = 0; i < rows; ++i)
        for (uint32_t j = 0; j < columns; ++j) {
            const int type = kTypes[in.next() % 5];
            const uint32_t size = 4 * (1 + in.next() % 16);
            std::vector<uint8_t> bytes(size);
            for (uint8_t& b : bytes) b = in.next();
            ClibSetMatData("main", name, size, i, j, type, bytes.data());
        }
}

// The tests and analyses over the lists and the table: each answers a
// result or an error number.
void runTests(const CalListRef& x, const CalListRef& f, const CalListRef& c, uint16_t freqFlag) {
    CalZTest1sRec z{};
    z.sigma = kernum::kOne;
    z.list = x;
    z.freq = f;
    z.freqFlag = freqFlag;
    Cal_ZTest_1s(1, &z);
    CalTTest2sRec t{};
    t.list1 = x;
    t.list2 = c;
    t.freq1 = t.freq2 = f;
    t.freqFlag1 = freqFlag;
    Cal_tTest_2s(1, &t);
    CalTTestLinRec lin{};
    lin.xlist = x;
    lin.ylist = c;
    lin.freq = f;
    lin.freqFlag = freqFlag;
    Cal_tTest_lin(1, &lin);
    CalTInt2sRec ti{};
    ti.C = kernum::kHalf;
    ti.list1 = x;
    ti.list2 = c;
    ti.freq1 = ti.freq2 = f;
    ti.freqFlag2 = freqFlag;
    ti.pooled = freqFlag;
    Cal_tInterval_2s(1, &ti);
    CalFTestRec ft{};
    ft.list1 = x;
    ft.list2 = c;
    ft.freq1 = ft.freq2 = f;
    ft.freqFlag1 = freqFlag;
    Cal_FTest(1, &ft);
    CalChiGOFRec gof{};
    gof.observed = x;
    gof.expected = c;
    gof.contributions = {"main", "contrib"};
    gof.dfIn = kernum::kOne;
    Cal_ChiGOFTest(0, &gof);
    CalAnova1Rec one{};
    one.factor = f;
    one.data = x;
    Cal_ANOVA1_test(nullptr, &one);
    CalAnova2Rec two{};
    two.factorA = f;
    two.factorB = c;
    two.data = x;
    Cal_ANOVA2_test(nullptr, &two);
    obcd rec[REG_FIELDS] = {};
    obcd mse, r2;
    Cal_Line_Reg(&x, &c, &f, freqFlag, rec);
    Cal_Log_Reg(&x, &c, &f, freqFlag, rec);
    Cal_Exp_Reg(&x, &c, &f, freqFlag, rec);
    Cal_bExp_Reg(&x, &c, &f, freqFlag, rec);
    Cal_Power_Reg(&x, &c, &f, freqFlag, rec);
    Cal_Sin_Reg(&x, &c, rec);
    Cal_Logistic_Reg(&x, &c, rec);
    for (uint16_t degree = 1; degree <= 4; ++degree) Cal_Reg_Poly(&x, &c, &f, freqFlag, degree, rec);
    obcd medmed[MED_FIELDS];
    Cal_Med_Med(&x, &c, &f, freqFlag, medmed);
    const CalListRef sorted{"main", "npsort"}, quantiles{"main", "npq"};
    Cal_Npplot(&x, &sorted, &quantiles);
    Cal_sum2_OBC(&x, &mse);
    Cal_mean("main", "x", &mse);
    Cal_add_LST(40, &x, &c, &f);
    Cal_mul_LST(40, &c, &c, &c);
    Cal_square_LST(40, &f, &x);
    const CalListRef m{"main", "m"}, product{"main", "mm"};
    Cal_mul_MAT(&m, &m, &product, 1);
    Cal_mul_MAT(&m, &m, &m, 2);
    for (uint16_t code = 0; code <= 10; ++code) Cal_Reg_MSeR2(code, &x, &c, &f, rec, freqFlag, &mse, &r2);
    CalChiTestRec chi{};
    chi.matrix = {"main", "m"};
    Cal_ChiTest(nullptr, &chi);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 20000) return 0;
    fuzz::startCasHeap();
    do_free_all();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
    const KernelState saved = kernelState();
    kernelState().breakCheck = &noBreak;
    kernelState().busyOn = &noBusy;
    SetGSETUP_FLAG(34, data[0] & 1);
    const int mode = alg_set_obcd_mode(data[0] & 2 ? 0 : 1);

    Input in{data + 1, data + size};
    makeList("x", in);
    makeList("f", in);
    makeList("c", in);
    const CalListRef x{"main", "x"}, f{"main", "f"}, c{"main", "c"}, modes{"main", "modes"};
    obcd record[VAR_FIELDS], r, lo, hi, count, frequency;
    Cal_VarF1(&x, record);
    Cal_VarFn(&x, &f, record);
    Cal_xyFn(&x, &c, &f, &r);
    Cal_MinMax(&x, &lo, &hi);
    Cal_MinMax2(&x, &f, &lo, &hi);
    Cal_Q1F1(&x, &r);
    Cal_MedF1(&x, &r);
    Cal_Q3F1(&x, &r);
    Cal_Q1Fn(&x, &f, &r);
    Cal_MedFn(&x, &f, &r);
    Cal_Q3Fn(&x, &f, &r);
    Cal_ModList(&x, &f, data[0] & 4 ? 1 : 0, &modes, &count, &frequency);
    makeMatrix("m", in);
    runTests(x, f, c, data[0] & 4 ? 1 : 0);
    Cal_Sort_A(1, &x, &c);
    Cal_Sort_D(0, &c, nullptr);

    alg_set_obcd_mode(mode);
    kernelState() = saved;
    QD_destroy_system();
    BMCSFreeBlock();
    do_free_all();
    return 0;
}
