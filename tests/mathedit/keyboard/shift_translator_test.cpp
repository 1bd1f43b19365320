#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KeypadTestSupport.h"
#include "core/storage/ClibList.h"
#include "core/storage/McsFixture.h"
#include "mathedit/keyboard/ShiftTranslator.h"

namespace {

using keypadtest::FocusTarget;


std::string element(int index) {
    char bytes[16] = {};
    int type = 0;
    if (ClibGetListData("system", "shiftK", 16, static_cast<uint32_t>(index), &type, bytes) != 0)
        return "<none>";
    return std::string(bytes, 16);
}

std::string padded(const char* text) {
    std::string s(text);
    s.resize(16, '\0');
    return s;
}

class ShiftKeys : public McsTest {
public:
    void SetUp() override {
        McsTest::SetUp();
        shiftTranslator.Init();
    }
    // SHIFT then the key, as the presentation manager hands it over.
    int Press(unsigned short code, FocusTarget* focus) {
        KitMessage m(MsgKeyDown, focus, nullptr, code);
        return ShiftTranslatorInterpret(&m, focus);
    }
};

// Guards the stored list: a missing list is made with the defaults (26
// texts of 16 bytes and the shift-active flag), each text cut to 12 bytes.
TEST_F(ShiftKeys, DefaultsInMainMemory) {
    uint32_t count = 0;
    ASSERT_EQ(ClibGetListInfo("system", "shiftK", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_EQ(count, 27u);
    EXPECT_EQ(element(0), padded("\x01 C"));
    EXPECT_EQ(element(5), padded("\x01 D"));
    EXPECT_EQ(element(9), padded("sin("));
    EXPECT_EQ(element(15), padded(""));
    EXPECT_EQ(element(24), padded("ans"));
    EXPECT_EQ(element(25), padded("\xEE\x0F"));
    EXPECT_EQ(element(26), padded("\x01"));
    EXPECT_TRUE(GetShiftActiveFlag());
    SetShiftActiveFlag(0);
    EXPECT_FALSE(GetShiftActiveFlag());

    // Deleted and started again: made again, flag on.
    ASSERT_EQ(BMCSDeleteVariable("system", "shiftK"), 0);
    shiftTranslator.Init();
    EXPECT_EQ(element(9), padded("sin("));
    EXPECT_TRUE(GetShiftActiveFlag());
    EXPECT_EQ(VerifyOrCreateKeyList(), 1);
}

// Guards what SHIFT with a key does, by focus: texts are pasted, commands
// signal a math window, template commands paste their text elsewhere, and
// a key without an assignment goes on as the normal key.
TEST_F(ShiftKeys, KeysByFocus) {
    kittest::Toolkit kit;
    auto* plain = new FocusTarget(KitRect(0, 0, 50, 20), 1);
    auto* math = new FocusTarget(KitRect(0, 30, 50, 50), keypadtest::kMathWindowType);
    kit.pm->Add(plain, 0);
    kit.pm->Add(math, 0);
    const struct {
        unsigned short key;
        bool toMath;
        int handled;
        const char* pasted;
        int signal;
    } cases[] = {
        {'1', false, 1, "sin(", 0},           {0xEDB8, true, 1, nullptr, 1026},   {0xEDB8, false, 1, nullptr, 1026},
        {'4', true, 1, nullptr, 3862},        {'4', false, 1, "\xEE\x02^(", 0},   {'=', false, 1, nullptr, 1027},
        {'/', true, 1, nullptr, 3863},        {'^', false, 1, "\xEE\x50(", 0},    {'7', false, 0, nullptr, 0},
        {13, false, 1, "ans", 0},             {'A', false, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        FocusTarget* focus = c.toMath ? math : plain;
        focus->Clear();
        EXPECT_EQ(Press(c.key, focus), c.handled) << c.key;
        if (c.pasted) {
            ASSERT_EQ(focus->pasted.size(), 1u) << c.key;
            EXPECT_EQ(focus->pasted[0], c.pasted);
        } else {
            EXPECT_TRUE(focus->pasted.empty()) << c.key;
        }
        if (c.signal)
            EXPECT_EQ(focus->clicks, (std::vector<unsigned short>{static_cast<unsigned short>(c.signal)})) << c.key;
        else
            EXPECT_TRUE(focus->clicks.empty()) << c.key;
    }
    EXPECT_EQ(kit.pm->GetClipboard(), nullptr) << "the user's clipboard is put back";
}

// Guards the assignment functions: at most 12 bytes are stored and nothing
// past a short text is read; slots outside 0-25 do nothing; a changed
// assignment takes effect at the next Init; an element of another type
// reads as empty.
TEST_F(ShiftKeys, Assignments) {
    kittest::Toolkit kit; // its start reads the assignments
    auto* plain = new FocusTarget(KitRect(0, 0, 50, 20), 1);
    kit.pm->Add(plain, 0);
    EXPECT_EQ(SetKeyAssignment(3, "abcdefghijklmnopqrst"), 0);
    EXPECT_EQ(element(3), padded("abcdefghijkl"));
    const char shortText[2] = {'q', 0}; // the sanitizer catches a read past it
    EXPECT_EQ(SetKeyAssignment(4, shortText), 0);
    EXPECT_EQ(element(4), padded("q"));
    EXPECT_EQ(SetKeyAssignment(26, "x"), 0);
    EXPECT_EQ(element(26), padded("\x01"));
    char out[16];
    std::memset(out, 0x55, sizeof out);
    GetKeyAssignment(26, out);
    EXPECT_EQ(std::string(out, 16), padded(""));
    GetKeyAssignment(3, out);
    EXPECT_EQ(std::string(out, 16), padded("abcdefghijkl"));
    // An imported list whose element is full to its last byte still reads
    // as a terminated text, cut where Init cuts it.
    const char full[16] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'};
    ASSERT_EQ(ClibSetListData("system", "shiftK", 16, 7, 5, full), 0);
    GetKeyAssignment(7, out);
    EXPECT_EQ(std::string(out, 16), padded("ABCDEFGHIJKL"));

    EXPECT_EQ(Press(0xEDBA, plain), 1);
    EXPECT_TRUE(plain->pasted.empty()) << "still the old command until Init";
    shiftTranslator.Init();
    plain->Clear();
    EXPECT_EQ(Press(0xEDBA, plain), 1);
    EXPECT_EQ(plain->pasted, (std::vector<std::string>{"abcdefghijkl"}));

    DefaultKeyAssignment();
    EXPECT_EQ(element(3), padded("\x01 Z"));
    plain->Clear();
    Press(0xEDBA, plain);
    EXPECT_EQ(plain->clicks, (std::vector<unsigned short>{3846}));
}

} // namespace
