// Break-even, margin of safety, leverage and quantity conversion on BCD
// numbers: worked values in every mode, each solve undone by its inverse,
// and kernel failures left in the result.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FinancialValues.h"
#include "apps/financial/FinancialBreakEven.h"

namespace {

using fintest::N;
using fintest::Ten;

// FC 1000, PRF 0, PRC 15, VCU 5: 100 units or 1500 of sales break even.
TEST(FinancialBreakEven, WorkedValues) {
    // One result variable serves the whole table. The rows receive its address when they run, so
    // it has to outlive the loop below.
    obcd r{};
    const obcd z = N("0");
    // In the price, cost and fixed cost solves the middle flag takes the volume from QBE (0) or
    // SBE (1), and the last flag reads profit as an amount (0) or a ratio (1). The QBE and SBE
    // solves have only the profit flag, the PRF and r% solves only the volume flag. Arguments that
    // the chosen mode does not use are passed as z.
    struct Case {
        // Row label, printed when a check fails, since the rows share the same two checks.
        const char* what;
        // Runs the solve into the given result and returns the kernel's answer, 0 for success. The
        // lambdas hold z by reference, so they may be called only while this test body is running.
        std::function<int(obcd*)> run;
        // Expected text as Ten gives it, cut to ten significant digits: 1000 ÷ 7 reads
        // 142.8571429.
        const char* want;
    } cases[] = {
        {"QBE amount", [&](obcd* o) { return bevn_calc_bev_qbe(o, N("1000"), N("15"), 0, z, z, N("5")); }, "100"},
        {"SBE amount", [&](obcd* o) { return bevn_calc_bev_sbe(o, N("1000"), N("15"), 0, z, z, N("5")); }, "1500"},
        {"PRC from QBE", [&](obcd* o) { return bevn_calc_bev_prc(o, N("1000"), z, 0, N("100"), z, z, N("5"), 0); }, "15"},
        {"PRC from SBE", [&](obcd* o) { return bevn_calc_bev_prc(o, N("1000"), z, 1, z, z, N("1500"), N("5"), 0); }, "15"},
        {"VCU from QBE", [&](obcd* o) { return bevn_calc_bev_vcu(o, N("1000"), N("15"), 0, z, N("100"), z, z, 0); }, "5"},
        {"VCU from SBE", [&](obcd* o) { return bevn_calc_bev_vcu(o, N("1000"), N("15"), 1, z, z, z, N("1500"), 0); }, "5"},
        {"FC from QBE", [&](obcd* o) { return bevn_calc_bev_fc(o, N("15"), z, 0, N("100"), z, z, N("5"), 0); }, "1000"},
        {"FC from SBE", [&](obcd* o) { return bevn_calc_bev_fc(o, N("15"), z, 1, z, z, N("1500"), N("5"), 0); }, "1000"},
        {"PRF at 150 units", [&](obcd* o) { return bevn_calc_bev_prf(o, N("1000"), N("15"), 0, N("150"), z, N("5")); }, "500"},
        {"PRF at 3000 sales", [&](obcd* o) { return bevn_calc_bev_prf(o, N("1000"), N("15"), 1, z, N("3000"), N("5")); }, "1000"},
        // A 20 % profit ratio: 1000 ÷ (15 × 0.8 - 5) = 142.857...
        {"QBE ratio", [&](obcd* o) { return bevn_calc_bev_qbe(o, N("1000"), N("15"), 1, z, N("20"), N("5")); }, "142.8571429"},
        {"SBE ratio", [&](obcd* o) { return bevn_calc_bev_sbe(o, N("1000"), N("15"), 1, z, N("20"), N("5")); }, "2142.857143"},
        {"r% at 200 units", [&](obcd* o) { return bevn_calc_bev_rper(o, N("1000"), N("15"), 0, N("200"), z, N("5")); }, "33.33333333"},
        {"r% at 3000 sales", [&](obcd* o) { return bevn_calc_bev_rper(o, N("1000"), N("15"), 1, z, N("3000"), N("5")); }, "33.33333333"},
        {"PRC ratio, QBE", [&](obcd* o) { return bevn_calc_bev_prc(o, N("1000"), z, 0, N("200"), N("20"), z, N("5"), 1); }, "12.5"},
        {"VCU ratio, SBE", [&](obcd* o) { return bevn_calc_bev_vcu(o, N("1000"), N("15"), 1, z, z, N("20"), N("3000"), 1); }, "7"},
        {"FC ratio, QBE", [&](obcd* o) { return bevn_calc_bev_fc(o, N("15"), z, 0, N("200"), N("20"), z, N("5"), 1); }, "1400"},
        {"MS", [&](obcd* o) { return bevn_calc_ms_ms(o, N("2000"), N("1500")); }, "0.25"},
        {"SAL from MS", [&](obcd* o) { return bevn_calc_ms_sal(o, N("0.25"), N("1500")); }, "2000"},
        {"SBE from MS", [&](obcd* o) { return bevn_calc_ms_sbe(o, N("2000"), N("0.25")); }, "1500"},
        {"DOL", [&](obcd* o) { return bevn_calc_dol_dol(o, N("500"), N("1000"), 0, N("2000")); }, "2"},
        {"SAL from DOL", [&](obcd* o) { return bevn_calc_dol_sal(o, N("2"), N("500"), 0, N("1000")); }, "2000"},
        {"VC from DOL", [&](obcd* o) { return bevn_calc_dol_vc(o, N("2"), N("500"), 0, N("2000")); }, "1000"},
        {"FC from DOL", [&](obcd* o) { return bevn_calc_dol_fc(o, N("2"), N("1000"), 0, N("2000")); }, "500"},
        {"DFL", [&](obcd* o) { return bevn_calc_dfl_dfl(o, N("100"), N("500")); }, "1.25"},
        {"INT from DFL", [&](obcd* o) { return bevn_calc_dfl_itr(o, N("1.25"), N("500")); }, "100"},
        {"EBIT from DFL", [&](obcd* o) { return bevn_calc_dfl_eit(o, N("1.25"), N("100")); }, "500"},
        {"DCL", [&](obcd* o) { return bevn_calc_dcl_dcl(o, N("2000"), N("500"), N("100"), N("1000")); }, "2.5"},
        {"INT from DCL", [&](obcd* o) { return bevn_calc_dcl_itr(o, N("2.5"), N("500"), N("1000"), N("2000")); }, "100"},
        {"FC from DCL", [&](obcd* o) { return bevn_calc_dcl_fc(o, N("2.5"), N("100"), N("2000"), N("1000")); }, "500"},
        {"SAL from DCL", [&](obcd* o) { return bevn_calc_dcl_sal(o, N("2.5"), N("500"), N("100"), N("1000")); }, "2000"},
        {"VC from DCL", [&](obcd* o) { return bevn_calc_dcl_vc(o, N("2.5"), N("500"), N("100"), N("2000")); }, "1000"},
        {"SAL = PRC QTY", [&](obcd* o) { return bevn_calc_qty_main(kQtySal, o, N("15"), N("4"), z, z, z); }, "60"},
        {"PRC = SAL/QTY", [&](obcd* o) { return bevn_calc_qty_main(kQtyPrc, o, z, N("4"), N("60"), z, z); }, "15"},
        {"VC = VCU QTY", [&](obcd* o) { return bevn_calc_qty_main(kQtyVc, o, z, N("4"), z, z, N("5")); }, "20"},
        {"VCU = VC/QTY", [&](obcd* o) { return bevn_calc_qty_main(kQtyVcu, o, z, N("4"), z, N("20"), z); }, "5"},
        {"QTY = SAL/PRC", [&](obcd* o) { return bevn_calc_qty_main(kQtyQtyFromSales, o, N("15"), z, N("60"), z, z); }, "4"},
        {"QTY = VC/VCU", [&](obcd* o) { return bevn_calc_qty_main(kQtyQtyFromCost, o, z, z, z, N("20"), N("5")); }, "4"},
    };
    // Ratio rows by hand: 200 units at 15 sell for 3000 and leave 2000 after unit costs of 5, so
    // the profit is 1000, or 33.33 % of sales. For a 20 % ratio at those sales, profit takes 600
    // and fixed cost 1000; the other 1400 over 200 units gives VCU 7. DCL is (2000 - 1000) ÷ (1000
    // - 500 - 100) = 2.5.
    for (const Case& c : cases) {
        // Reset for each row: a solve that wrote nothing would show 0, which no row expects,
        // instead of the previous row's answer.
        r = N("0");
        // EXPECT rather than ASSERT lets the remaining rows run after a failure.
        EXPECT_EQ(c.run(&r), 0) << c.what;
        EXPECT_EQ(Ten(r), c.want) << c.what;
    }
}

// Nothing is checked: a zero divisor leaves what the kernel made of it in
// the result (no number) and the answer is not 0.
TEST(FinancialBreakEven, KernelFailuresStayInTheResult) {
    // Used both for arguments that do not matter and, in the last call, as the zero divisor
    // itself.
    const obcd z = N("0");
    // Starts from an ordinary number, so an error found afterwards was put there by the call.
    obcd r = N("7");
    // Price and unit cost are both 5, so a unit contributes nothing and the quantity would be 1000
    // ÷ 0.
    const int e = bevn_calc_bev_qbe(&r, N("1000"), N("5"), 0, z, z, N("5"));
    EXPECT_NE(e, 0);
    // On failure Ten prints the number, or "err" and its code, which shows what the kernel left
    // behind.
    EXPECT_NE(Cal_comp0_OBCD(&r), 4) << Ten(r);
    r = N("7");
    // SAL is VC + DOL × FC ÷ (DOL - 1). A DOL of 1 makes that divisor zero, where the DOL of 2 in
    // the table gave 1000 + 1000 = 2000.
    EXPECT_NE(bevn_calc_dol_sal(&r, N("1"), N("500"), 0, N("1000")), 0);
    EXPECT_NE(Cal_comp0_OBCD(&r), 4) << Ten(r);
    r = N("7");
    // Quantity from cost divides VC by VCU, here 20 by the zero in the last argument.
    EXPECT_NE(bevn_calc_qty_main(kQtyQtyFromCost, &r, z, z, z, N("20"), z), 0);
    EXPECT_NE(Cal_comp0_OBCD(&r), 4) << Ten(r);
}

} // namespace
