#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/system/dialogs/ContrastPopup.h"
#include "apps/system/dialogs/EndingDisp.h"
#include "apps/system/dialogs/EndingScreenNames.h"
#include "apps/system/dialogs/LangCheck.h"
#include "apps/system/dialogs/LanguagePopup.h"
#include "apps/system/dialogs/ModuleRecords.h"
#include "apps/system/dialogs/OSPopups.h"
#include "apps/system/dialogs/PowerPropertyPopup.h"
#include "DialogRun.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/SystemServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace further_popups_tests {


struct MainMemory {
    MainMemory() { EXPECT_EQ(BMCSInitial(), 0); }
    ~MainMemory() { BMCSFreeBlock(); }
    std::vector<unsigned char> read(const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("system", name, nullptr, nullptr, &data, &size))
            return {};
        return {data, data + size};
    }
};

std::string selectedText(KitComboBox* box) {
    auto* item = dynamic_cast<KitTextThing*>(box->selected);
    return item && item->GetText() ? item->GetText() : "";
}

// The module table answers by index with the record's name in the current
// language; 26 is the end marker and answers null.
TEST(ModuleRecords, NamesVersionsAndTheEndOfTheTable) {
    Qd_SetLangNo(1);
    EXPECT_EQ(GetModuleNum(), 26);
    EXPECT_EQ(GetModuleName(26), nullptr);
    EXPECT_EQ(GetModuleName(-1), nullptr);
    ASSERT_NE(GetModuleName(4), nullptr);
    EXPECT_STREQ(GetModuleName(4), "eZettel");
    EXPECT_STREQ(GetModuleName(9), "Main");
    ModuleRecord r{};
    const unsigned char* picture = nullptr;
    GetModuleVersion(2, &r, &picture);
    EXPECT_EQ(r.id, 211);
    EXPECT_EQ(r.name, 25u);
    EXPECT_EQ(r.version & 0xFFFF, 1u);
    EXPECT_EQ(r.version >> 16, 1u);
    EXPECT_EQ(r.date & 0xFFFF, 2003u);
    EXPECT_EQ((r.date >> 16) & 0xFF, 7u);
    EXPECT_EQ(r.date >> 24, 1u);
    EXPECT_NE(picture, nullptr);
    ModuleRecord untouched{-5, 0, 0, 0};
    GetModuleVersion(26, &untouched, nullptr);
    EXPECT_EQ(untouched.id, -5);
}

// Each name keeps to its own 265-byte field: a longer first name is cut
// without a terminator and the second still lands in its field; writing
// again replaces both.
TEST(EndingScreenNames, NamesKeepToTheirFields) {
    MainMemory mem;
    const std::string longName(300, 'A');
    EndingScreenNames::Write(reinterpret_cast<const unsigned char*>(longName.c_str()),
                            reinterpret_cast<const unsigned char*>("PIC1"));
    std::vector<unsigned char> record = mem.read("eScreen");
    ASSERT_EQ(record.size(), 532u);
    EXPECT_EQ(std::string(record.begin(), record.begin() + 265), std::string(265, 'A'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data() + 265)), "PIC1");
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable("system", "eScreen", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, MCS_TYPE_MEM);
    std::string first, second;
    ASSERT_TRUE(EndingScreenNames::ReadNames(first, second));
    EXPECT_EQ(first, std::string(265, 'A'));
    EXPECT_EQ(second, "PIC1");

    EndingScreenNames::Init();
    ASSERT_TRUE(EndingScreenNames::ReadNames(first, second));
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");
}

struct Kit : kittest::Toolkit {
    Kit() { Qd_SetLangNo(1); }
};

// The power-off list offers 10 and 60 minutes: any other stored time shows
// 10 minutes, and Set stores the shown choice.
TEST(PowerPropertyPopup, ShowsAndStoresTheOfferedTimes) {
    const struct {
        int stored;
        const char* shown;
        int afterSet;
    } cases[] = {{3600, "10 min", 1200}, {7200, "60 min", 7200}, {1200, "10 min", 1200}};
    for (const auto& c : cases) {
        Kit kit;
        Bevt_Set_APOTime(c.stored);
        auto* popup = new PowerPropertyPopup(0, 0);
        kit.pm->Add(popup, 0);
        EXPECT_EQ(selectedText(popup->powerOff), c.shown) << c.stored;
        // The desktop keeps no backlight time (it reports 60): the first
        // choice shows.
        EXPECT_EQ(popup->backlight->GetSelectedIndex(), 0);
        EXPECT_EQ(selectedText(popup->backlight), "30 sec");
        EXPECT_EQ(dialogtest::RunModal(popup, {dialogtest::Click(popup, PowerPropertyPopup::SetId)}),
                  PowerPropertyPopup::SetId);
        // A modal run leaves the ended dialog to its caller.
        delete popup;
        EXPECT_EQ(Bevt_Get_APOTime(), c.afterSet) << c.stored;
    }
}

// The desktop display reports level 7 whatever was set: the arrows show one
// step from 7 however often they are pressed, Initial shows 7.
TEST(ContrastPopup, LevelsShownWithTheDesktopDisplay) {
    Kit kit;
    auto* popup = new ContrastPopup(false);
    kit.pm->Add(popup, 0);
    const struct {
        unsigned short message;
        const char* shown;
    } steps[] = {{MsgGainFocus, "7/13"},
                 {ContrastPopup::MsgBrighter, "8/13"},
                 {ContrastPopup::MsgBrighter, "8/13"},
                 {ContrastPopup::MsgDimmer, "6/13"},
                 {ContrastPopup::MsgInitial, "7/13"}};
    for (const auto& s : steps) {
        KitMessage m(s.message, popup);
        popup->Message(m);
        EXPECT_STREQ(popup->valueBox->GetText(), s.shown) << s.message;
    }
    // The bar sits centred on the client width; the arrows beside it.
    const short x0 = static_cast<short>(popup->clientRect.left + (popup->clientRect.Width() - 164) / 2);
    KitThing* dimmer = popup->Find(ContrastPopup::DimmerId, 1);
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->fullRect.right, x0);
    EXPECT_EQ(popup->Find(ContrastPopup::BrighterId, 1)->fullRect.left, x0 + 163);
}

TEST(OSPopups, ButtonsEndWithTheirIds) {
    Kit kit;
    auto* mismatch = new MismatchOSPopup();
    kit.pm->Add(mismatch, 0);
    ASSERT_NE(mismatch->Find(MismatchOSPopup::VersionId, 1), nullptr);
    EXPECT_EQ(dialogtest::RunModal(mismatch, {dialogtest::Click(mismatch, MismatchOSPopup::VersionId)}),
              MismatchOSPopup::VersionId);
    delete mismatch;
    auto* update = new OSupdatePopup();
    kit.pm->Add(update, 0);
    EXPECT_EQ(dialogtest::RunModal(update, {dialogtest::Click(update, OSupdatePopup::OkId)}), OSupdatePopup::OkId);
    delete update;
}

struct ViewerKit : Kit {
    ViewerKit() {
        viewer = new LangCheck(KitRect(0, 0, 319, 527));
        pm->Add(viewer, 0);
    }
    void Send(unsigned short type) {
        KitMessage m(type, viewer);
        viewer->Message(m);
    }
    std::string Text(int row) { return viewer->texts[row]->GetText() ? viewer->texts[row]->GetText() : ""; }
    std::string Width(int row) { return viewer->widths[row]->GetText() ? viewer->widths[row]->GetText() : ""; }
    LangCheck* viewer = nullptr;
};

// Rows hold languages 1, 2, 0, 3, 4: row 1 English, row 3 German. The
// number starts at 1; a jump shows another number in every row, and a
// number without a text leaves the rows empty.
TEST(LangCheck, RowsShowTheNumberInEveryLanguage) {
    ViewerKit kit;
    EXPECT_STREQ(kit.viewer->number->GetText(), "1");
    EXPECT_EQ(kit.Text(0), std::string(EnglishMessageData[1]));
    EXPECT_EQ(kit.Text(2), std::string(GermanMessageData[1] ? GermanMessageData[1] : EnglishMessageData[1]));
    for (unsigned short how : {LangCheck::MsgJumpEnter, LangCheck::MsgJump}) {
        kit.viewer->jump->DataSet("983");
        kit.Send(how);
        EXPECT_EQ(kit.Text(0), "Language");
        EXPECT_EQ(kit.Text(3), std::string(FranceMessageData[983] ? FranceMessageData[983] : "Language"));
        for (int row = 0; row < LangCheck::Rows; ++row)
            EXPECT_FALSE(kit.Text(row).empty()) << row;
    }
    kit.viewer->jump->DataSet("5000");
    kit.Send(LangCheck::MsgJump);
    for (int row = 0; row < LangCheck::Rows; ++row) {
        EXPECT_EQ(kit.Text(row), "") << row;
        EXPECT_EQ(kit.Width(row), "0") << row;
    }
}

// Widths are measured in the chosen font: Bold measures wider than the
// basic font, Noram goes back, and Calc measures again without a change.
TEST(LangCheck, BoldAndNoramMeasureInTheirFonts) {
    ViewerKit kit;
    kit.viewer->jump->DataSet("983");
    kit.Send(LangCheck::MsgJump);
    const std::string basic = kit.Width(0);
    EXPECT_EQ(basic, std::to_string(KitThing::Screen()->TextWidth("Language", KitTextThing::GetBasicFont(), -1)));
    kit.viewer->bold->SetSelected(1);
    kit.Send(LangCheck::MsgBoldSelected);
    const std::string boldWidth = kit.Width(0);
    EXPECT_EQ(boldWidth, std::to_string(KitThing::Screen()->TextWidth("Language", KitTextThing::GetBoldFont(), -1)));
    kit.Send(LangCheck::MsgCalc);
    EXPECT_EQ(kit.Width(0), boldWidth);
    kit.viewer->noram->SetSelected(1);
    kit.Send(LangCheck::MsgNoramSelected);
    EXPECT_EQ(kit.Width(0), basic);
}

// While open the current language is the last row's; closing with ESC
// gives back the language of the opening.
TEST(LangCheck, EscRestoresTheLanguage) {
    Kit kit;
    Qd_SetLangNo(0);
    auto* viewer = new LangCheck(KitRect(0, 0, 319, 527));
    kit.pm->Add(viewer, 0);
    EXPECT_EQ(Qd_GetLangNo(), 4);
    KitMessage esc(SignalType(LangCheck::EscId), viewer, nullptr, LangCheck::EscId);
    EXPECT_EQ(viewer->Message(esc), LangCheck::EscId);
    for (const KitMessage& m : kit.Drain())
        if (m.type == MsgDestroy)
            kit.pm->Message(m);
    EXPECT_EQ(Qd_GetLangNo(), 0);
    Qd_SetLangNo(1);
}

// The ending window covers the screen with the picture as one button; the
// built-in picture is 173 x 32 pixels of 16 bits.
TEST(EndingDisp, ShowsThePictureOverTheScreen) {
    Kit kit;
    const KitBitmap* builtIn = QD_Bdisp_GraphicGetPointer();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn->width, 173);
    EXPECT_EQ(builtIn->height, 32);
    EXPECT_EQ(builtIn->bitsPerPixel, 16);
    auto* window = new EndingDisp(const_cast<KitBitmap*>(builtIn));
    kit.pm->Add(window, 0);
    EXPECT_EQ(window->fullRect, KitRect(0, 0, 320, 528));
    ASSERT_NE(window->first, nullptr);
    EXPECT_EQ(window->first->fullRect, KitRect(0, 0, 320, 528));
}

int gWarnings = 0;
unsigned short countWarning() {
    ++gWarnings;
    return 1002;
}

// Set switches to the chosen language (sorted names: language numbers 0-4)
// without the data-version warning for the built-in languages; Cancel
// keeps the language.
TEST(LanguagePopup, SetAndCancel) {
    MainMemory mem;
    auto saved = LanguagePopup::Warn();
    LanguagePopup::Warn() = countWarning;
    for (unsigned short button : {LanguagePopup::SetId, LanguagePopup::CancelId}) {
        Kit kit;
        gWarnings = 0;
        auto* popup = new LanguagePopup(false);
        kit.pm->Add(popup, 0);
        ASSERT_EQ(popup->choiceCount, 5);
        EXPECT_TRUE(popup->choices[1]->IsSelected());
        EXPECT_EQ(popup->Find(LanguagePopup::CheckId, 1), nullptr);
        popup->choices[1]->SetSelected(0);
        popup->choices[3]->SetSelected(1);
        EXPECT_EQ(dialogtest::RunModal(popup, {dialogtest::Click(popup, button)}), button);
        delete popup;
        EXPECT_EQ(Qd_GetLangNo(), button == LanguagePopup::SetId ? 3 : 1);
        EXPECT_EQ(gWarnings, 0);
        Qd_SetLangNo(1);
    }
    LanguagePopup::Warn() = saved;
}

} // namespace further_popups_tests
