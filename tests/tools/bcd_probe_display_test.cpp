/*
 * Runs the built bcd-probe tool as a separate process and compares its whole output with an
 * expected text. A test writes rows of a function name and operands to its standard input. The
 * tool answers one line per row, so the input and expected lists pair up by position, and a row
 * added to one needs its partner in the other. Refused operands give an error line in place of a
 * result, and the rows after them still run.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include "ToolPath.h"

namespace bcd_probe_display_test {

QString runDisplayProbe(const QString& input) {
    QProcess p;
    p.start(toolPath("bcd-probe"), QStringList());
    EXPECT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    p.write(input.toUtf8());
    // Gives the tool its end of input; if it went on waiting for rows, the 30 second limit below
    // would fail the test.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Display texts come out as their bytes in hex and the return value.
TEST(BcdProbeDisplay, TextsAsHexBytes) {
    // The exponent word is BCD, low byte first, and holds 1000 plus the decimal exponent: 0x1000
    // in 1.5, 0x0997 in 0.005. A negative value adds 5000, so the imaginary part -1 ends in
    // 0x6000.
    const QString input = QStringLiteral(
        "QD_Norm_OBC 015000000000000000000010 2\n"      // 1.5
        "QD_Norm_OBC 1 015000000000000000001010\n"      // 1.5E10, number last
        "QD_Fix_OBC 010050000000000000000010 2\n"       // 1.005
        "QD_digit_OBC 031415926535898000000010 9 3 0\n" // stored pi in width 9
        "QD_Display_OBC 050000000000000000009709\n"     // 0.005 in the start-up format
        "QD_dms_OBC 012500000000000000000110\n"         // 12.5
        "QD_dms_OBC 010000000000000000000710\n"         // 1E7: refused
        "QD_15digit_CMP 000000000000000000000000010000000000000000000060\n" // 0 - 1i
        "QD_codech_OBC 2D312E35E404ECEB35\n"
        "QD_codech_OBC 3161\n"
        "Cal_abs_CMP 030000000000000000000010040000000000000000000010\n"
        "QD_Norm_OBC 015000000000000000000010\n"
        "QD_Fix_CMP 00 2\n");
    // Fixing 1.005 to 2 decimals must give the bytes of 1.01. The value is held in decimal; a
    // binary double lies just below 1.005 and would round to 1.00. Where the conversion is
    // refused, as for 1E7, a dash stands in for the text and the return value is 0.
    const QString expected = QStringLiteral(
        "312E35 1\n"
        "312E35EE03ECEA3130 1\n"
        "312E3031 1\n"
        "332E31343135393237 1\n"
        "35EE03ECEB33 1\n"
        "3132EE063330273030EE2E 1\n"
        "- 0\n"
        "2DEE01 1\n"
        "015000000000000000009559 1\n"
        "800000000000000000000000 0\n"
        "050000000000000000000010000000000000000000000000 0\n"
        "error expected 2 operands, got 1\n"
        "error bad operand 1: 00\n");
    EXPECT_EQ(runDisplayProbe(input).toStdString(), expected.toStdString());
}

// The plus-flag forms, the 0 forms, the shared steps and the decimal text of
// the double-precision mode are reachable too.
TEST(BcdProbeDisplay, EveryFormatterAndTextConversion) {
    const QString input = QStringLiteral(
        "QD_Norm_Main 025000000000000000000010 2 1\n"         // +2.5
        "QD_digit_Main 031415926535800000000010 9 3 0 1\n"    // +pi in width 9
        "QD_dms_Main 012500000000000000000110 1\n"            // +12.5 degrees
        "QD_mark_OBC 400000000000000000000010 1\n"            // +inf
        "QD_Norm0_CMP 020000000000000000000010010000000000000000000060 1\n" // 2 - i
        "QD_digit0_ARG 010000000000000000000010010000000000000000000010 9 3 0 0\n"
        "QD_dms0_CBC 012500000000000000000110050000000000000000009959\n"    // 12.5 - 0.5i
        "QD_analyze_OBC 050000000000000000009859\n"           // -0.05
        "QD_makedat_OBC 012500000000000000000110 1 4 2 0\n"   // 12.5, Fix mode
        "QD_makexp_OBC -5\n"
        "Cal_dms_Main 012500000000000000000110\n"
        "Cal_toascii_OBC 012345000000000000000410\n"          // 12345
        "Cal_asciito_OBC 25 2 1\n"                            // -25
        "Cal_asciito_OBC2 0 5 0\n"
        "Cal_asciito_OBC 2a 2 1\n");
    // The plus sign counts towards the width: signed pi in width 9 is still 9 bytes, with one
    // decimal fewer than the unsigned form. The digits 2a are refused although they would be valid
    // hex, because this operand is decimal.
    const QString expected = QStringLiteral(
        "2B322E35 1\n"
        "2B332E313431353932 1\n"
        "ECEA3132EE063330273030EE2E 1\n"
        "2BEE05 1\n"
        "32ECEBEE01 1\n"
        "312E343134323133EE8F 1\n"
        "3132EE063330273030EE2EECEB30EE063330273030EE2EEE01 1\n"
        "0 -2 1 500000000000000\n"
        "31322E3530 1\n"
        "EE03ECEB35 1\n"
        "012000000000000000000110 030000000000000000000110 050000000000000000009709 1\n"
        "312E32333435303030303030303030304534 0\n"
        "025000000000000000000160 0\n"
        "00000000000000000000000000000000 0\n"
        "error bad operand 1: 2a\n");
    EXPECT_EQ(runDisplayProbe(input).toStdString(), expected.toStdString());
}

} // namespace bcd_probe_display_test
