#include <gtest/gtest.h>

#include "runtime/KeyPenState.h"

namespace key_pen_state_test {

struct KeyState : ::testing::Test {
    void SetUp() override { ClearAll(); }
    void TearDown() override { ClearAll(); }
    static void ClearAll() {
        for (unsigned char& b : QDCalculatorButtons::buttons)
            b = 0;
    }
};

TEST_F(KeyState, APressIsReadOnceAndAHeldStateStays) {
    QuandrelSetButtonPressed('7', 1);
    EXPECT_EQ(QuandrelGetButtonState(23), 1);
    EXPECT_EQ(QuandrelGetButtonState(23), 0);

    QuandrelSetButtonPressed('7', 2);
    EXPECT_EQ(QuandrelGetButtonState(23), 2);
    EXPECT_EQ(QuandrelGetButtonState(23), 2);
}

TEST_F(KeyState, KeyCodesReachTheirSlots) {
    struct Case {
        int key;
        unsigned slot;
    };
    const Case cases[] = {
        {144, 8},     {606, 9},      {608, 11},  {609, 12},     {8, 13},     {607, 14},
        {12, 15},     {'=', 16},     {'x', 17},  {'X', 17},     {0xEDB8, 17}, {'Y', 18},
        {0xEDBA, 19}, {'^', 20},     {'(', 22},  {'*', 26},     {0xEE10, 26}, {-4592, 26},
        {')', 27},    {',', 32},     {'0', 38},  {'.', 39},     {'e', 40},   {0xEE03, 40},
        {13, 41},     {0xEEB2, 42},
    };
    for (const Case& c : cases) {
        QuandrelSetButtonPressed(c.key, 1);
        EXPECT_EQ(QuandrelGetButtonState(c.slot), 1) << "key " << c.key;
        EXPECT_EQ(QuandrelIsAnyKeyPressed(), 0) << "key " << c.key << " set another slot too";
    }
}

TEST_F(KeyState, UnknownCodesAndSlotsChangeNothing) {
    QuandrelSetButtonPressed('A', 1);
    QuandrelSetButtonPressed(0, 1);
    QuandrelSetButtonPressed(-1, 1);
    for (unsigned char b : QDCalculatorButtons::buttons)
        EXPECT_EQ(b, 0);
    EXPECT_EQ(QuandrelGetButtonState(43), 0);
    EXPECT_EQ(QuandrelGetButtonState(1000000), 0);
}

TEST_F(KeyState, ClearingKeepsTheSlotsWithoutKeys) {
    QuandrelGetButtons()[3] = 5;
    QuandrelSetButtonPressed('+', 1);
    QuandrelSetButtonPressed(144, 2);
    EXPECT_EQ(QuandrelIsAnyKeyPressed(), 1);
    EXPECT_EQ(QuandrelKeyboardButtonState(2), 1);
    EXPECT_EQ(QuandrelKeyboardButtonState(5), 1);
    EXPECT_EQ(QuandrelKeyboardButtonState(3), 0);

    QuandrelClearKeys();
    EXPECT_EQ(QuandrelIsAnyKeyPressed(), 0);
    EXPECT_EQ(QuandrelGetButtons()[3], 5);
    // Slot 3 has no key: it never counts as a pressed key.
    EXPECT_EQ(QuandrelKeyboardButtonState(5), 1);
}

TEST(PenState, DownUpAndLocation) {
    QuandrelPenUp();
    EXPECT_EQ(QuandrelIsPenDown(), 0);
    QuandrelSetPenLocation(-3, 527);
    QuandrelPenDown();
    EXPECT_EQ(QuandrelIsPenDown(), 1);
    int x = 0;
    int y = 0;
    QuandrelGetPenLocation(&x, &y);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, 527);
    QuandrelPenUp();
    EXPECT_EQ(QDPen::IsPenDown(), 0);
    QDPen::GetLocation(&x, nullptr); // either output may be left out
    EXPECT_EQ(x, -3);
}

} // namespace key_pen_state_test
