// The list editor's hidden converter as a user reaches it: "TOVRE2"
// committed on a formula row opens it; an expression typed and EXE show
// its integer part in decimal and hexadecimal (two's complement for
// negative values), the Figure and Space menus reformat the last result,
// and errors, non-numbers and values too large are told apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListEditorFixture.h"
#include "ResultDialogRun.h"
#include "apps/statistics/HexEditor.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using listeditortest::ListEditorWindowTest;
using resultrun::Step;

class ListEditorHex : public ListEditorWindowTest {
protected:
    static HexEditor* Converter() {
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (auto* d = dynamic_cast<HexEditor*>(c))
                return d;
        kittest::failOnIdle();
        return nullptr;
    }
    static void Push(KitMessage m) { KitThing::MessageQueue()->Push(&m); }
    // One key per character; a two-byte character is one key.
    static void Keys(const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            auto key = static_cast<unsigned short>(static_cast<unsigned char>(text[i]));
            if (key >= 0x80 && i + 1 < text.size())
                key = static_cast<unsigned short>(key << 8 | static_cast<unsigned char>(text[++i]));
            KitMessage m(MsgKeyDown);
            m.SetKeyMessage(key);
            Push(m);
        }
    }
    // Types the expression over what the input line holds, then EXE.
    static Step Type(const std::string& text) {
        return [text] {
            Converter()->Input()->DataSet("");
            Keys(text);
            Keys("\r");
        };
    }
    // A Space or Figure entry as its menu sends it.
    static Step Menu(int entry) {
        return [entry] {
            HexEditor* d = Converter();
            Push(KitMessage(SignalType(entry, 11), d, nullptr,
                            static_cast<unsigned short>(entry)));
        };
    }
    // Opens the converter from the formula row and runs the steps in it;
    // then closes it.
    void Run(std::vector<Step> steps) {
        At(1, ListEditorWindow::kFormulaRow);
        std::vector<Step> all = {[] {}};
        for (Step& s : steps)
            all.push_back(std::move(s));
        all.push_back([] { Push(KitMessage(MsgClose, Converter(), nullptr)); });
        resultrun::Script(
            [&] {
                Keys("TOVRE2\r");
                Deliver();
            },
            std::move(all));
    }
};

TEST_F(ListEditorHex, ValuesInDecimalAndHexadecimal) {
    struct Case {
        const char* typed;
        const char* decimal;
        const char* hex;
    };
    const std::vector<Case> cases = {
        {"255", "255", "0FF"},
        {"10", "10", "0A"},
        {"7.9", "7", "7"},
        {"0", "0", "0"},
        {"-1", "-1", "F"},
        {"-16", "-16", "F0"},
        {"-7.9", "-7", "9"},
        {"4095", "4095", "0FFF"},
        {"2^4-1", "15", "0F"},
        // The decimal line has 15 significant digits in the calculator's form.
        {"9999999999999", "9.999999999999\xEE\x03\xEC\xEA" "12", "09184E729FFF"},
        {"10000000000000", "1\xEE\x03\xEC\xEA" "13", "Overflow"},
    };
    std::vector<std::string> decimals, hexes;
    std::vector<Step> steps;
    for (const Case& c : cases) {
        steps.push_back(Type(c.typed));
        steps.push_back([&] {
            decimals.push_back(Converter()->DecimalText());
            hexes.push_back(Converter()->HexText());
        });
    }
    Run(std::move(steps));
    ASSERT_EQ(decimals.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(decimals[i], cases[i].decimal) << cases[i].typed;
        EXPECT_EQ(hexes[i], cases[i].hex) << cases[i].typed;
    }
    EXPECT_TRUE(statlisttest::Shown().empty());
}

TEST_F(ListEditorHex, TheKeypadIsShownWhileItIsOpen) {
    ASSERT_FALSE(QDKeyboardInstance::IsKeypadOn());
    bool shown = false;
    Run({[&] { shown = QDKeyboardInstance::IsKeypadOn(); }});
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn()) << "closing puts it back";
}

TEST_F(ListEditorHex, ValuesThatAreNoNumberOrTooLarge) {
    std::vector<std::string> hexes, decimals;
    Run({Type("5"), [&] {
             HexEditor* d = Converter();
             obcd undefined{};
             Cal_setundef_OBC(&undefined);
             d->HexCalc(&undefined);
             hexes.push_back(d->HexText());
             decimals.push_back(d->DecimalText());
             EXPECT_FALSE(d->Valid());
         },
         // After the adjustment of a negative value 10^13 still converts.
         Type("-10000000000000"), [&] { hexes.push_back(Converter()->HexText()); },
         Type("-10000000000001"), [&] { hexes.push_back(Converter()->HexText()); }});
    EXPECT_EQ(hexes, (std::vector<std::string>{"NonNumerical ERROR", "F6E7B18D6000", "Overflow"}));
    EXPECT_EQ(decimals, (std::vector<std::string>{"5"})) << "the decimal line keeps the integer";
}

TEST_F(ListEditorHex, FiguresAndSpacesReformatTheLastResult) {
    std::vector<std::string> shown;
    auto look = [&] { shown.push_back(Converter()->HexText()); };
    Run({Type("255"), Menu(308), Menu(203), look,             // 8Fig, 4Space
         Menu(200), Menu(303), Type("4095"), look,            // NoSpace, 3Fig
         Menu(306), look, Menu(201), look,                    // 6Fig, 2Space
         Menu(300), look,                                     // Auto
         Type("-2"), look, Menu(306), look});                 // a negative value fills with F
    EXPECT_EQ(shown, (std::vector<std::string>{"0000 00FF", "FFF", "000FFF", "00 0F FF", "0F FF", "E", "FF FF FE"}));
}

TEST_F(ListEditorHex, ErrorsEmptyBothLines) {
    struct Case {
        const char* typed;
        int error;        // shown, 0: none
        const char* hex;  // shown in the hexadecimal line
    };
    const std::vector<Case> cases = {
        {"1+", 2, ""},
        {"\"ab\"", 32, ""},
        {"{1,2}", 32, ""},
        {"\xEE\x01", 17, ""},
    };
    std::vector<std::string> decimals, hexes;
    std::vector<Step> steps = {Type("5")};
    for (const Case& c : cases) {
        steps.push_back(Type(c.typed));
        steps.push_back([&] {
            decimals.push_back(Converter()->DecimalText());
            hexes.push_back(Converter()->HexText());
        });
    }
    Run(std::move(steps));
    ASSERT_EQ(hexes.size(), cases.size());
    ASSERT_EQ(statlisttest::Shown().size(), cases.size()) << "each error is shown";
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(decimals[i], "") << cases[i].typed;
        EXPECT_EQ(hexes[i], cases[i].hex) << cases[i].typed;
        if (cases[i].error) {
            EXPECT_EQ(statlisttest::Shown()[i], GetLangText(GetLanNoFromErrorNo(cases[i].error))) << cases[i].typed;
        }
    }
}

} // namespace
