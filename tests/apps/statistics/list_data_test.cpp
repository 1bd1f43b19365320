// List cells: the texts an element shows in the three column widths and in
// the input line, the bytes it takes in a list, and that a reset replaces
// everything the cell held.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "apps/graph/GraphBcd.h"
#include "apps/stat-engine/ListData.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphEval.h"
#include "cas/support/NumericFixture.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/L16Screen.h"

namespace {

const std::string kEllipsis = "\xEE\x8F";

bool EndsWithEllipsis(const std::string& s) {
    return s.size() >= kEllipsis.size() && s.compare(s.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
}

class ListDataTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        savedFormat = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT);
        savedDigits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
        // Texts are measured in the fonts of a screen.
        KitRect r(0, 0, 319, 527);
        screen = std::make_unique<L16Screen>(r);
        KitThing::SetScreenPtr(screen.get());
    }
    void TearDown() override {
        KitThing::SetScreenPtr(nullptr);
        screen.reset();
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, savedFormat);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, savedDigits);
        NumericTest::TearDown();
    }
    // The flat tree of an input text that evaluates to no number, in a
    // buffer the test owns.
    static std::string Tree(const char* text) {
        cbcd value{};
        unsigned char* flat = nullptr;
        int status = 0;
        EXPECT_EQ(InputDataConvert(text, &value, &flat, &status, 0), 1) << text;
        if (!flat) return {};
        std::string out(reinterpret_cast<const char*>(flat), alg_get_size_flat(flat));
        do_free(flat);
        return out;
    }
    int savedFormat = 0;
    int savedDigits = 0;
    std::unique_ptr<L16Screen> screen;
};

TEST_F(ListDataTest, RealsKeepTheirDigitsUnlessASignMakesThemTooWideForTheColumn) {
    struct Case {
        const char* value;
        int width;
        const char* shown;  // null: cut to the column with the ellipsis
    };
    const Case cases[] = {
        {"2.5", 2, "2.5"},        {"2.5", 3, "2.5"},       {"2.5", 4, "2.5"},
        {"-2.5", 4, "-2.5"},      {"12345.678", 2, "12345.678"},
        {"-12345.678", 2, "-12345.68"},
        {"-12345.678", 4, nullptr},
        {"-0.0001234", 4, nullptr},
        {"2.5", 7, "2.5"},  // an unknown width counts as the narrow one
    };
    for (const Case& c : cases) {
        const obcd v = graphbcd::Text(c.value);
        ListData cell(&v);
        const char* text = cell.ToCharCell(c.width);
        ASSERT_NE(text, nullptr) << c.value;
        const std::string shown = text;
        if (c.shown) {
            EXPECT_EQ(shown, c.shown) << c.value << " width " << c.width;
        } else {
            EXPECT_EQ(shown[0], '-') << c.value;
            EXPECT_TRUE(EndsWithEllipsis(shown)) << shown;
        }
        EXPECT_LE(KitTextThing::TextWidth(text, KitTextThing::GetBasicFont()), ListData::CellPixels(c.width))
            << c.value << " width " << c.width;
    }
}

TEST_F(ListDataTest, NarrowColumnsShowFewerSignificantDigits) {
    const obcd third = graphbcd::Text("0.12345678912");
    ListData cell(&third);
    const std::string wide = cell.ToCharCell(2);
    const std::string medium = cell.ToCharCell(3);
    const std::string narrow = cell.ToCharCell(4);
    EXPECT_GT(wide.size(), medium.size());
    EXPECT_GT(medium.size(), narrow.size());
    EXPECT_EQ(wide.rfind("0.1234", 0), 0u) << wide;
    EXPECT_EQ(narrow.rfind("0.12", 0), 0u) << narrow;
}

TEST_F(ListDataTest, TextsAreQuotedAndCutToTheColumn) {
    struct Case {
        const char* text;
        int width;
        const char* shown;  // null: cut with the ellipsis
    };
    const Case cases[] = {
        {"ABC", 4, "\"ABC\""},
        {"", 2, "\"\""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 2, nullptr},
        {"ABCDEFGHIJ", 4, nullptr},
    };
    for (const Case& c : cases) {
        ListData cell(reinterpret_cast<const unsigned char*>(c.text), false);
        const std::string shown = cell.ToCharCell(c.width);
        if (c.shown) {
            EXPECT_EQ(shown, c.shown);
        } else {
            EXPECT_EQ(shown.rfind("\"ABC", 0), 0u) << shown;
            EXPECT_TRUE(EndsWithEllipsis(shown)) << shown;
        }
        EXPECT_LE(KitTextThing::TextWidth(shown.c_str(), nullptr), ListData::CellPixels(c.width)) << c.text;
        EXPECT_EQ(std::string(cell.ToChar()), std::string("\"") + c.text + "\"");
    }
    ListData none(nullptr, false);
    EXPECT_EQ(none.Kind(), ListData::KindText);
    EXPECT_STREQ(none.ToCharCell(3), "");
    EXPECT_STREQ(none.ToChar(), "\"\"");
}

TEST_F(ListDataTest, ExpressionsShowTheirDisplayText) {
    const std::string tree = Tree("x+1");
    ASSERT_FALSE(tree.empty());
    ListData cell(reinterpret_cast<const unsigned char*>(tree.data()), true);
    EXPECT_EQ(cell.Kind(), ListData::KindExpression);
    EXPECT_EQ(cell.Size(), tree.size());
    ASSERT_NE(cell.ToChar(), nullptr);
    EXPECT_STREQ(cell.ToChar(), "x+1");
    ASSERT_NE(cell.ToCharCell(4), nullptr);
    EXPECT_STREQ(cell.ToCharCell(4), "x+1");
    // The cell keeps its own copy of the tree.
    EXPECT_EQ(std::memcmp(cell.Data(), tree.data(), tree.size()), 0);
    EXPECT_NE(static_cast<const void*>(cell.Data()), static_cast<const void*>(tree.data()));
}

TEST_F(ListDataTest, FullTextOfAComplexValueGivesBothPartsTo15Digits) {
    cbcd z{graphbcd::Div(graphbcd::Num(1), graphbcd::Num(3)), graphbcd::Div(graphbcd::Num(-2), graphbcd::Num(3))};
    ListData cell(&z);
    const std::string full = cell.ToChar();
    EXPECT_LT(full.size(), 50u);
    EXPECT_EQ(full.rfind("0.333333333333333-0.666666666666667", 0), 0u) << full;
    EXPECT_EQ(cell.Size(), 24u);
}

TEST_F(ListDataTest, SizeIsWhatTheElementTakesInAList) {
    const obcd v = graphbcd::Text("7");
    ListData real(&v);
    ListData text(reinterpret_cast<const unsigned char*>("ABC"), false);
    ListData emptyText(nullptr, false);
    ListData none;
    EXPECT_EQ(real.Size(), 12u);
    EXPECT_EQ(text.Size(), 5u);
    EXPECT_EQ(emptyText.Size(), 2u);
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_EQ(none.ToChar(), nullptr);
    EXPECT_EQ(none.ToCharCell(2), nullptr);
}

TEST_F(ListDataTest, AResetReplacesKindValueAndTexts) {
    ListData cell(reinterpret_cast<const unsigned char*>("ABC"), false);
    cell.ToChar();
    cell.ToCharCell(2);
    const obcd v = graphbcd::Text("4");
    cell.ResetListData(&v);
    EXPECT_EQ(cell.Kind(), ListData::KindReal);
    EXPECT_EQ(cell.Data(), nullptr);
    EXPECT_STREQ(cell.ToCharCell(2), "4");
    EXPECT_STREQ(cell.ToChar(), "4");
    cell.ResetListData(reinterpret_cast<const unsigned char*>("Q"), false);
    EXPECT_STREQ(cell.ToChar(), "\"Q\"");
}

}  // namespace
