#include <gtest/gtest.h>

#include <string>

#include "MathTestSupport.h"
#include "core/streams/MemoryFileSystem.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/OBCDMathObject.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"
#include "system/SetupFlags.h"

namespace number_tests {

using namespace mathtest;
using bcdtest::X;

// Sets the number format for one test and puts the old one back.
struct NumberFormat {
    NumberFormat(int format, int digits) : savedFormat(GetGSETUP_FLAG(0)), savedDigits(GetGSETUP_FLAG(1)) {
        Set(format, digits);
    }
    ~NumberFormat() { Set(savedFormat, savedDigits); }
    static void Set(int format, int digits) {
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, format);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, digits);
    }
    int savedFormat;
    int savedDigits;
};

std::string Digits15(const obcd& v) {
    char text[QD_TEXT_SIZE];
    QD_15digit_OBC(&v, text);
    return text;
}

OBCDMathObject* AsNumber(const CLinearMathObject& o) { return static_cast<OBCDMathObject*>(o.Get()); }

// Guards the live number: shown in the current format, handed to the CAS
// with all 15 digits, following a change of format.
TEST(NumberObject, LiveNumberShowsTheFormatAndGivesFullDigits) {
    kittest::Toolkit kit;
    NumberFormat fix2(1, 2);
    const obcd third = X("0.333333333333333");
    CLinearMathObject n(new OBCDMathObject(third));
    EXPECT_EQ(n->Type(), LinearMathObject::KindNumber);
    EXPECT_EQ(AsNumber(n)->Text(), QDString("0.33"));
    EXPECT_EQ(n->m_length, 4);
    EXPECT_TRUE(AsNumber(n)->IsLive());
    EXPECT_EQ(Text(n), Digits15(third));
    EXPECT_NE(Text(n), "0.33");

    NumberFormat::Set(2, 3);
    EXPECT_TRUE(AsNumber(n)->UpdateForDisplayMode());
    char sci[QD_TEXT_SIZE];
    QD_Sci_OBC(&third, sci, 3);
    EXPECT_EQ(AsNumber(n)->Text(), QDString(sci));
    EXPECT_FALSE(AsNumber(n)->UpdateForDisplayMode());

    // The same text under both Norm variants: no change reported.
    NumberFormat::Set(0, 1);
    CLinearMathObject five(new OBCDMathObject(X("5")));
    NumberFormat::Set(0, 2);
    EXPECT_FALSE(AsNumber(five)->UpdateForDisplayMode());
    EXPECT_EQ(AsNumber(five)->Text(), QDString("5"));

    // A live copy stays a live number with the same value and text.
    CLinearMathObject copy(n->Clone());
    EXPECT_EQ(copy->Type(), LinearMathObject::KindNumber);
    EXPECT_EQ(Text(copy), Digits15(third));
}

// Guards fixing: plain Norm text from then on, no longer following the
// format, its text handed to the CAS, copies plain text leaves.
TEST(NumberObject, FixedNumberIsPlainText) {
    kittest::Toolkit kit;
    NumberFormat fix2(1, 2);
    const obcd value = X("0.001");
    CLinearMathObject n(new OBCDMathObject(value));
    auto* number = AsNumber(n);
    number->FixOBCDString();
    char norm[QD_TEXT_SIZE];
    QD_Norm_OBC(&value, norm, 2);
    EXPECT_EQ(number->Text(), QDString(norm));
    EXPECT_FALSE(number->IsLive());
    EXPECT_EQ(number->Value().b[0], KIND_UNDEF);
    EXPECT_EQ(Text(n), norm);
    NumberFormat::Set(2, 5);
    EXPECT_FALSE(number->UpdateForDisplayMode());
    EXPECT_EQ(number->Text(), QDString(norm));
    number->FixOBCDString();
    EXPECT_EQ(number->Text(), QDString(norm));
    CLinearMathObject copy(n->Clone());
    EXPECT_EQ(copy->Type(), LinearMathObject::KindText);
    EXPECT_EQ(Text(copy), norm);

    // A value that is not a finite number shows nothing.
    CLinearMathObject undefined(new OBCDMathObject(X("undef")));
    EXPECT_EQ(AsNumber(undefined)->Text(), QDString(""));
    EXPECT_EQ(undefined->m_length, 0);
}

// Guards the mend: an insertion aimed at another place of the tree leaves
// a live number alone, so the CAS keeps its full value.
TEST(NumberObject, InsertionElsewhereKeepsTheLiveNumber) {
    kittest::Toolkit kit;
    NumberFormat fix2(1, 2);
    const obcd third = X("0.333333333333333");
    CLinearMathObject n(new OBCDMathObject(third));
    CLinearMathObject x = Leaf("x");
    CLinearMathObject row = RowOf({n, Leaf("+"), BoxWith(x)});
    CursorLocation cursor(x, 1);
    CLinearMathObject box = Box();
    CLinearMathObject result = row->Insert(cursor, box);
    ASSERT_TRUE(result->IsRow());
    EXPECT_EQ(AsRow(result)->Member(0), n.Get());
    EXPECT_EQ(Text(result), Digits15(third) + "+F(xF)");
    CursorLocation elsewhere(x, 0);
    EXPECT_EQ(n->Insert(elsewhere, box).Get(), n.Get());

    // A selection in the number marks its shown text.
    CursorSelection part(n, 0, 2);
    EXPECT_EQ(n->ConvertToText(&part), QDString("select(0.)33"));
}

// Guards the stored number: the leaf's bytes, then the 12-byte value with
// its exponent word big-endian.
TEST(NumberObject, StoredWithItsValue) {
    kittest::Toolkit kit;
    const obcd value = X("-2.5");
    CLinearMathObject n(new OBCDMathObject(QDString("-2.5"), value));
    const streamtest::Bytes bytes = streamtest::WriteTwoPass([&](QDWriteFile& f) { n->Write(f); });
    streamtest::Bytes expected{34, 1, 0, 0, 0, 0, 4, '-', '2', '.', '5'};
    const uint16_t word = obcd_expword(&value);
    for (int i = 0; i < 10; ++i)
        expected.push_back(value.b[i]);
    expected.push_back(static_cast<unsigned char>(word >> 8));
    expected.push_back(static_cast<unsigned char>(word));
    EXPECT_EQ(bytes, expected);
}

} // namespace number_tests
