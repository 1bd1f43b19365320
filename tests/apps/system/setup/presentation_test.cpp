// The presentation dialog lists the outer device and the editable
// presentations, opens on the chosen one, and stores the choice as the
// presentation number and flag 46, with the play speed and switches.
#include <gtest/gtest.h>

#include <string>

#include "SetupFixture.h"
#include "apps/system/PresentationRecords.h"
#include "apps/system/setup/SETupPRMain.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;

class Presentation : public setuptest::SetupTest {
protected:
    static void Records(int names) {
        const unsigned char flags[12] = {};
        BMCSCreateVariable("@REV3", "StupFLG2", MCS_TYPE_STRING, sizeof flags, flags);
        unsigned char number = 0;
        ASSERT_EQ(BMCSCreateFolder("Presystm", &number), 0);
        const unsigned char none[4] = {255, 0, 0, 0};
        ASSERT_EQ(BMCSCreateVariable("Presystm", "PreFilNo", MCS_TYPE_STRING, 4, none), 0);
        char folder[9] = "Presystm", list[9] = "PreFiles";
        ASSERT_EQ(ClibCreateList(folder, list, 8, static_cast<uint32_t>(names), MCS_TYPE_STRING), 0);
    }
    static void Make(int page, const char* name, bool locked) {
        unsigned char number = 0;
        ASSERT_EQ(BMCSCreateFolder(name, &number), 0);
        char folder[9] = {}, list[9] = "FilKanri";
        std::strncpy(folder, name, 8);
        ASSERT_EQ(ClibCreateList(folder, list, 8, 1, MCS_TYPE_STRING), 0);
        const unsigned char word[4] = {1, 0, 0, 0};
        ASSERT_EQ(BMCSCreateVariable(name, "FilNumbr", MCS_TYPE_STRING, 4, word), 0);
        ASSERT_EQ(SetPresentationName(page, name), 1);
        if (locked)
            BMCSVariableLockOn(name, "FilNumbr");
    }
    static std::string Entry(KitComboBox* box, int i) {
        auto* p = dynamic_cast<KitPrompt*>(box->SetSelected(static_cast<short>(i)));
        return p && p->GetText() ? p->GetText() : "";
    }
    static int Number() {
        unsigned char n = 0;
        GetPresentationNumber(&n);
        return n;
    }
};

TEST_F(Presentation, NoPagesListsOnlyTheOuterDevice) {
    Flags({{44, 0}, {46, 1}});
    auto* d = new SETupPRMain();
    EXPECT_EQ(GetGSETUP_FLAG(46), 0);  // brought in line on opening
    EXPECT_EQ(SelectedIndex(d->SpeedBox()), -1);
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(44), 1);
    EXPECT_EQ(GetGSETUP_FLAG(46), 0);
}

TEST_F(Presentation, LockedPagesAreSkippedAndTheChoiceIsKept) {
    Records(3);
    Make(0, "ALPHA", false);
    Make(1, "BETA", true);
    Make(2, "GAMMA", false);
    ASSERT_EQ(SetPresentationNumber(2), 1);
    Flags({{46, 0}, {44, 4}, {41, 1}, {43, 0}, {45, 1}});
    auto* d = new SETupPRMain();
    EXPECT_EQ(GetGSETUP_FLAG(46), 1);
    EXPECT_EQ(SelectedIndex(d->CopyToBox()), 2);
    EXPECT_EQ(Entry(d->CopyToBox(), 1), "P1: ALPHA");
    EXPECT_EQ(Entry(d->CopyToBox(), 2), "P3: GAMMA");
    EXPECT_EQ(d->CopyToBox()->SetSelected(static_cast<short>(3)), nullptr);
    SelectIndex(d->CopyToBox(), 2);
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(Number(), 2);
    EXPECT_EQ(GetGSETUP_FLAG(44), 4);
    EXPECT_EQ(GetGSETUP_FLAG(41), 1);

    // Default then Set: the outer device, speed 4, page numbers only.
    d = new SETupPRMain();
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(Number(), 255);
    EXPECT_EQ(GetGSETUP_FLAG(46), 0);
    EXPECT_EQ(GetGSETUP_FLAG(41), 0);
    EXPECT_EQ(GetGSETUP_FLAG(43), 0);
    EXPECT_EQ(GetGSETUP_FLAG(45), 1);
}

} // namespace
