/*
 * Feeds rows of calls to the bcd-probe tool in a separate process and compares everything it
 * prints with the expected text. The tests cover arithmetic, elementary functions, complex values,
 * fractions and malformed rows. One process handles all rows of a test in order, so a mode set by
 * one row is seen by the rows after it, while each test starts a new process. Results are compared
 * as exact bytes, so a change in the last stored digit or in the exponent word fails the test.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include "ToolPath.h"

namespace bcd_probe_test {

// Runs the built tool with the given input and returns its standard output.
QString runProbe(const QString& input) {
    QProcess p;
    p.start(toolPath("bcd-probe"), QStringList());
    // EXPECT is used because the ASSERT macros need a function that returns void; the error string
    // tells a tool that was not found from one that could not run.
    EXPECT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    p.write(input.toUtf8());
    // Without an end of input the tool could wait for further rows until the 30 second limit.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One line out per line in; each value as its 12 bytes in memory order (the
// exponent word in host order, here low byte first).
TEST(BcdProbe, CallsAndErrors) {
    // A plain value is 24 hex digits. The Cal_sqrts_OBC row uses a wider form of 32 digits, with
    // its exponent word after 12 bytes and two more bytes behind it. Moving the mode rows would
    // change their answers: the first get must run before the set. The last row ends in a carriage
    // return and line feed and must still be read as an ordinary operand.
    const QString input = QStringLiteral(
        "Cal_add_OBC 400000000000000000000010 400000000000000000000060\n" // +inf + -inf
        "Cal_sqrt_OBC 400000000000000000000060\n"                         // sqrt(-inf)
        "Cal_setpi_OBC ffffffffffffffffffffffff\n"
        "Cal_setn_OBC 10 000000000000000000000000\n"
        "Cal_relat 400000000000000000000010 400000000000000000000010\n"
        "Cal_shift_OBC 030000000000000000000010 2000\n"
        "Cal_sqrts_OBC 40000000000000000000000000600000\n"
        "Cal_add_OBC 010000000000000000000010 020000000000000000000010\n" // 1 + 2
        "Cal_div_OBC 010000000000000000000010 030000000000000000000010\n" // 1 / 3
        "Cal_ncr_OBC 010000000000000000000210 050000000000000000000110\n" // 100 C 50
        "Cal_toshort_OBC 032768000000000000000460\n"                      // -32768
        "alg_get_obcd_mode\n"
        "alg_set_obcd_mode 0\n"
        "alg_get_obcd_mode\n"
        "Cal_frobnicate_OBC 1\n"
        "Cal_add_OBC 400000000000000000000010\n"
        "Cal_add_OBC 40000000000000000000001G 400000000000000000000060\n"
        "Cal_shift_OBC 030000000000000000000010 40000\n"
        "\n"
        "Cal_not_OBC 900000000000000000000000\r\n");
    // Shifting 3 by 2000 leaves the exponent range and gives the same bytes as the +inf operand
    // above, with return value 0. The third of 1 keeps 15 digits: 3.33333333333333 with exponent
    // word 0x0999, which is -1. The shift count 40000 is refused as an operand, where 2000 was
    // accepted.
    const QString expected = QStringLiteral(
        "800000000000000000000010 0\n"
        "F00000000000000000001100 17\n"
        "031415926535898000000010 0\n"
        "010000000000000000000110 0\n"
        "800000000000000000000010 240\n"
        "400000000000000000000010 0\n"
        "F0000000000000000000000011000000 17\n"
        "030000000000000000000010 0\n"
        "033333333333333300009909 0\n"
        "010089134454556400002910 0\n"
        "032768000000000000000460 0 -32768\n"
        "1\n"
        "1\n"
        "0\n"
        "error unknown function Cal_frobnicate_OBC\n"
        "error expected 2 operands, got 1\n"
        "error bad operand 1: 40000000000000000000001G\n"
        "error bad operand 2: 40000\n"
        "error empty line\n"
        "800000000000000000000000 0\n");
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(runProbe(input).toStdString(), expected.toStdString());
}

// The elementary functions take the angle unit as a decimal int; complex
// operands are 48 hex digits, the real part first.
TEST(BcdProbe, ElementaryComplexAndCopyRows) {
    // The Cal_mul_CMP row is split over two literals and has its line feed only after the second,
    // so it is still one row with two complex operands.
    const QString input = QStringLiteral(
        "Cal_sin_OBC 030000000000000000000110 0\n"                     // sin 30 degrees
        "Cal_sin_OBC 030000000000000000000110 3\n"                     // no such unit
        "Cal_atan_OBC 400000000000000000000060 1\n"                    // atan -inf, radians
        "Cal_log_OBC 000000000000000000000000\n"                       // ln 0
        "Cal_acosh_OBC 050000000000000000009909\n"                     // acosh 0.5
        "Cal_sexpnt_OBC 050000000000000000009809\n"                    // 0.05
        "Cal_cmpsgn_OBC 20480\n"                                       // 0x5000
        "Cal_shortto_OBC -32768 000000000000000000000000\n"
        "Cal_mul_CMP 010000000000000000000010020000000000000000000010 "
        "030000000000000000000010040000000000000000000010\n"           // (1+2i)(3+4i)
        "Cal_sqrt_CMP 040000000000000000000060000000000000000000000000 2\n" // sqrt(-4)
        "Cal_dtype 050000000000000000000010F00000000000000000000300\n"
        "cpy 010000000000000000000010 ffffffffffffffffffffffff\n");
    // The product is 3 - 8 = -5 for the real part and 4 + 6 = 10 for the imaginary part, stored as
    // 5 with word 0x6000 and 1 with word 0x1001. A unit of 3 does not show in the return value,
    // which stays 0, but in the leading 8 of the result. The exponent of 0.05 is the return value
    // itself, -2.
    const QString expected = QStringLiteral(
        "050000000000000000009909 0\n"
        "800000000000000000000110 0\n"
        "015707963267949000000060 0\n"
        "400000000000000000000060 0\n"
        "F00000000000000000001100 17\n"
        "050000000000000000009809 -2\n"
        "1\n"
        "032768000000000000000460 0\n"
        "050000000000000000000060010000000000000000000110 0\n"
        "000000000000000000000000020000000000000000000010 0\n"
        "050000000000000000000010F00000000000000000000300 240\n"
        "010000000000000000000010 0\n");
    EXPECT_EQ(runProbe(input).toStdString(), expected.toStdString());
}

// Decimal to fraction prints the integer part, the numerator and the
// denominator, then the return value.
TEST(BcdProbe, DecimalFractionRows) {
    const QString input = QStringLiteral(
        "Cal_decfrac_OBC 027500000000000000000010\n"         // 2.75
        "Cal_decfrac_OBC2 012345678900000000009909 3\n"      // 0.123456789, denominator below 1000
        "Cal_decfrac_OBC_core 015000000000000000000010 10\n" // 1.5
        "Cal_decfrac_OBC 015000000000000000000010 2\n");
    // 2.75 splits into 2, 3 and 4, that is 2 + 3/4. For 0.123456789 the limit of 3 leads to 10/81
    // = 0.12345679..., which is close but not equal, and the return value is still 0. A surplus
    // operand is refused just as a missing one is.
    const QString expected = QStringLiteral(
        "020000000000000000000010 030000000000000000000010 040000000000000000000010 0\n"
        "000000000000000000000000 010000000000000000000110 081000000000000000000110 0\n"
        "010000000000000000000010 010000000000000000000010 020000000000000000000010 0\n"
        "error expected 1 operands, got 2\n");
    EXPECT_EQ(runProbe(input).toStdString(), expected.toStdString());
}

} // namespace bcd_probe_test
