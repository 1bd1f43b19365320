#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include "ToolPath.h"

namespace cas_eval_test {

// Runs the built driver with the given options and input and returns its
// standard output.
QString runCasEval(const QStringList& options, const QString& input) {
    QProcess p;
    p.start(toolPath("cas-eval"), options);
    EXPECT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    p.write(input.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One line out per line in: results as linear text, failures as
// "error <number> <message>", high bytes and 2-byte characters as \xHH
// (also in the input).
TEST(CasEval, EntryLinesInExactMode) {
    const QString input = QStringLiteral(
        "1+2\n"
        "2^10\n"
        "1/3+1/6\n"
        "x+1\n"
        "3x^2\n"
        "{1,2,3}\n"
        "\"abc\"\n"
        "0.5\n"
        "\n"
        "1+\n"
        "Pause\n"
        "'note\n"
        "1:2\n"
        "baseConvert(FF,16,2)\n"
        "7\\xEE\\x0Fa\n"
        "a*a\n"
        "\\xEE\\x04\n");
    const QString expected = QStringLiteral(
        "3\n"
        "1024\n"
        "1/2\n"
        "x+1\n"
        "3\\xEE\\x92x^2\n"
        "{1,2,3}\n"
        "\"abc\"\n"
        "1/2\n"
        "error 2 Invalid Syntax\n"
        "error 2 Invalid Syntax\n"
        "error 41 Invalid Outside Function or Program\n"
        "done\n"
        "2\n"
        "\"11111111\"\n"
        "7\n"
        "49\n"
        "\\xEE\\x04\n");
    EXPECT_EQ(runCasEval({}, input).toStdString(), expected.toStdString());
}

// "ans" is the last result; a failed line leaves it as it was.
TEST(CasEval, AnsIsTheLastAnswer) {
    EXPECT_EQ(runCasEval({}, QStringLiteral("1+2\nans*2\n1+\nans+x\n")).toStdString(),
              std::string("3\n6\nerror 2 Invalid Syntax\nx+6\n"));
}

// Results come back in output form, in real and complex result mode and
// with decimals (i last in a product); a stored value takes part.
TEST(CasEval, CanonicalResultsByMode) {
    const QString input = QStringLiteral(
        "(1+2)/3\n"
        "x+x\n"
        "5\\xEE\\x0Fa\n"
        "a*a+1/a\n"
        "(16)^(1/2)\n"
        "(-2)^(1/2)\n"
        "1/3+0.5\n");
    EXPECT_EQ(runCasEval({}, input).toStdString(),
              std::string("1\n2\\xEE\\x92x\n5\n126/5\n4\nerror 17 Non-Real in Calc\n5/6\n"));
    EXPECT_EQ(runCasEval({QStringLiteral("--complex")}, input).toStdString(),
              std::string("1\n2\\xEE\\x92x\n5\n126/5\n4\n2^(1/2)\\xEE\\x92\\xEE\\x01\n5/6\n"));
    EXPECT_EQ(runCasEval({QStringLiteral("--decimal")}, input).toStdString(),
              std::string("1\n2\\xEE\\x92x\n5\n25.2\n4\nerror 17 Non-Real in Calc\n0.8333333333\n"));
    EXPECT_EQ(runCasEval({QStringLiteral("--complex"), QStringLiteral("--decimal")}, input).toStdString(),
              std::string("1\n2\\xEE\\x92x\n5\n25.2\n4\n1.414213562\\xEE\\x92\\xEE\\x01\n0.8333333333\n"));
}

// The polynomial and complex commands as a user types them: gcd and lcm of
// numbers and polynomials, and complex expansion in complex result mode.
TEST(CasEval, PolynomialAndComplexCommands) {
    EXPECT_EQ(runCasEval({}, QStringLiteral("gcd(12,18)\ngcd(x^2-1,x+1)\nlcm(-4,6)\ncompToTrig(-2)\n")).toStdString(),
              std::string("6\nx+1\n12\n-2\n"));
    EXPECT_EQ(runCasEval({QStringLiteral("--complex")}, QStringLiteral("cExpand((x+\\xEE\\x01)^2)\n")).toStdString(),
              std::string("x^2-1+2\\xEE\\x92x\\xEE\\x92\\xEE\\x01\n"));
}

// sqrt( is typed for the calculator's own root character; a name that only
// starts so stays a name.
TEST(CasEval, SqrtIsTypedForTheRootCharacter) {
    EXPECT_EQ(runCasEval({}, QStringLiteral("sqrt(16)\n\\xEE\\x50(16)\nsqrt(x)\nsqrtx\n")).toStdString(),
              std::string("4\n4\nx^(1/2)\nsqrtx\n"));
}

// The statistics commands run on the entry line and leave their results
// in the system variables, which the next lines read: a Z interval, a χ²
// test with its expected counts, a distribution; a failed test leaves no
// result behind; the set-up commands stay program-only.
TEST(CasEval, StatisticsCommandsOnTheEntryLine) {
    const QString input = QStringLiteral(
        "OneSampleZInt 0.95,2,10,16\n"
        "LInterval\n"
        "RInterval\n"
        "ChiTest [[10,20][30,40]]\n"
        "prob\n"
        "df\n"
        "Expected\n"
        "BinomialCD 5,10,0.5\n"
        "prob\n"
        "ChiTest 5\n"
        "prob\n"
        "SetFix 3\n");
    const std::string expected =
        "done\n9.020018008\n10.97998199\n"
        "done\n0.3729984836\n1\n[[12,18],[28,42]]\n"
        "done\n0.623046875\n"
        "error 32 Invalid Data Type\nerror 33 Invalid Variable Reference\n"
        "error 41 Invalid Outside Function or Program\n";
    EXPECT_EQ(runCasEval({QStringLiteral("--decimal")}, input).toStdString(), expected);
}

TEST(CasEval, DecimalModeAndOptions) {
    EXPECT_EQ(runCasEval({QStringLiteral("--decimal")}, QStringLiteral("1/4\n2+3\n")).toStdString(),
              std::string("0.25\n5\n"));
    QProcess p;
    p.start(toolPath("cas-eval"), {QStringLiteral("--frobnicate")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 2);
}

// --repeat runs each line's whole entry line again and again but prints its
// answer once, as without the option, and times it on standard error: one
// "time <microseconds>" per line, marked when an answer moved between runs
// (an answer built on the last one). A count that is no whole number of at
// least one is refused.
TEST(CasEval, RepeatTimesEachLineAndPrintsItsAnswerOnce) {
    const QString input = QStringLiteral("diff(x^3,x)\nsqrt(4)\\xEE\\x0Fa\n1+\nans+1\na\n");
    QProcess p;
    p.start(toolPath("cas-eval"), {QStringLiteral("--repeat=7")});
    ASSERT_TRUE(p.waitForStarted(10000));
    p.write(input.toUtf8());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).toStdString(),
              std::string("3\\xEE\\x92x^2\n2\nerror 2 Invalid Syntax\n3\n2\n"));
    const QStringList times = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(times.size(), 5) << times.join('|').toStdString();
    for (int i = 0; i < times.size(); ++i) {
        const QStringList words = times[i].split(' ');
        const bool moved = i == 3;
        ASSERT_EQ(words.size(), moved ? 3 : 2) << times[i].toStdString();
        EXPECT_EQ(words[0], QStringLiteral("time"));
        bool number = false;
        EXPECT_GT(words[1].toDouble(&number), 0.0) << times[i].toStdString();
        EXPECT_TRUE(number);
        if (moved) {
            EXPECT_EQ(words[2], QStringLiteral("varies"));
        }
    }
    for (const char* bad : {"--repeat=0", "--repeat=3x"}) {
        QProcess refused;
        refused.start(toolPath("cas-eval"), {QString::fromLatin1(bad)});
        ASSERT_TRUE(refused.waitForFinished(10000));
        EXPECT_EQ(refused.exitCode(), 2) << bad;
    }
}

// Pasted MathML through the tool: each line imported as a paste does
// (content first, then presentation) and its math evaluated; markup that
// gives no math, or content that would not parse as written, says so.
TEST(CasEval, MathMLLinesAreImportedThenEvaluated) {
    const QString input = QStringLiteral(
        "<math><apply><plus/><cn>1</cn><cn>2</cn></apply></math>\n"
        "<math><mfrac><mn>1</mn><mn>2</mn></mfrac></math>\n"
        "<math><cn type=\"rational\">3<sep/>4</cn></math>\n"
        "<math><cn type=\"e-notation\">1.5 <sep/> 3</cn></math>\n"
        "<math><apply><minus/><ci>a</ci><apply><minus/><ci>b</ci><ci>c</ci></apply></apply></math>\n"
        "<math><apply><diff/><bvar><ci>x</ci><degree><cn>2</cn></degree></bvar>"
        "<apply><power/><ci>x</ci><cn>3</cn></apply></apply></math>\n"
        "<math><mrow><mo>|</mo><mn>\u2212</mn><mn>4</mn><mo>|</mo></mrow></math>\n"
        "<math><mfrac><mn>1</mn><mn>2</mn><mn>3</mn></mfrac></math>\n"
        "<math><ci>x)+(y</ci></math>\n"
        "Copied: <math><apply><sin/><pi/></apply></math>\n"
        "no markup\n");
    const QString expected = QStringLiteral(
        "3\n"
        "1/2\n"
        "3/4\n"
        "1500\n"
        "a-b+c\n"
        "6\\xEE\\x92x\n"
        "4\n"
        "error mathml\n"
        "error mathml\n"
        "0\n"
        "error mathml\n");
    EXPECT_EQ(runCasEval({"--mathml-in"}, input), expected);
}

// Results as MathML, one element or text per line; each kind reads back
// through the MathML import to the same result.
TEST(CasEval, ResultsAsMathML) {
    EXPECT_EQ(runCasEval({"--mathml=2"}, "x+1\n"),
              "<math>\n<apply>\n\t\t<plus/>\n\t\t<ci>\n\t\t\tx\n\t\t</ci>\n\t\t<cn type=\"integer\">\n\t\t\t1\n"
              "\t\t</cn>\n</apply>\n</math>\n");
    const QString input = "3/4\n2x^3+1\n{1,2}\n1.5\n";
    const QString results = runCasEval({}, input);
    for (const char* kind : {"--mathml=1", "--mathml=2", "--mathml=3"}) {
        SCOPED_TRACE(kind);
        QString markup = runCasEval({kind}, input);
        // One document per result, each on one line for the import.
        QStringList documents = markup.split("</math>\n", Qt::SkipEmptyParts);
        ASSERT_EQ(documents.size(), 4);
        QString lines;
        for (QString& d : documents) {
            d += "</math>";
            QXmlStreamReader xml(d);
            while (!xml.atEnd()) xml.readNext();
            EXPECT_FALSE(xml.hasError()) << d.toStdString();
            lines += d.replace('\n', "").replace('\t', "") + "\n";
        }
        EXPECT_EQ(runCasEval({"--mathml-in"}, lines), results);
    }
}

} // namespace cas_eval_test
