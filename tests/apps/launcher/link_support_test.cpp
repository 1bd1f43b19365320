#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageWindowUser.h"
#include "apps/launcher/LinkChangRegCode.h"
#include "apps/shared/LinkName.h"
#include "apps/launcher/LinkOSUpdatePopup.h"
#include "apps/shared/MCSNameCheck.h"
#include "apps/shared/Q2dFileIO.h"
#include "core/QDString.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/StorageTestSupport.h"
#include "core/storage/cFile.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace link_support_tests {

using launchertest::MessageWindowUser;

// Guards the transfer's group bits: names match without regard to case,
// the protocol's own spellings included; anything else is no group.
TEST(LinkChangRegCode, NamesToGroupBits) {
    struct Case {
        const char* name;
        unsigned bit;
    };
    for (const Case& c : {Case{"GEOMETRY", 0x20000}, Case{"Clipboad", 0x200000}, Case{"setup", 0x1},
                          Case{"View Window 3D", 0x20}, Case{"finance", 0x80000}, Case{"Verify", 0x100000},
                          Case{"Clipboard", 0}, Case{"Geometry ", 0}, Case{"", 0}, Case{nullptr, 0}})
        EXPECT_EQ(LinkChangRegCode(c.name), c.bit) << (c.name ? c.name : "null");
}

// Guards the name check: an accepted name shows nothing; a refused one is
// shown once, with the reason that belongs to the check's error.
TEST(MCSNameCheck, RefusedNamesAreShownWithTheirReason) {
    ASSERT_EQ(BMCSInitial(), 0);
    kittest::Toolkit kit;
    SetKitIdleHandler(MessageWindowUser::Press);
    MessageWindowUser::button = 1002;
    MessageWindowUser::answered = 0;
    EXPECT_EQ(MCSNameCheck("abc"), 0);
    EXPECT_EQ(MessageWindowUser::answered, 0);
    EXPECT_EQ(MCSNameCheck("abcdefghij"), 1);
    EXPECT_EQ(MessageWindowUser::answered, 1);
    EXPECT_EQ(MCSNameCheck(""), 1);
    EXPECT_EQ(MessageWindowUser::answered, 2);
    EXPECT_EQ(MCSNameCheckReason(39), 398);
    EXPECT_EQ(MCSNameCheckReason(38), 399);
    EXPECT_EQ(MCSNameCheckReason(45), 361);
    SetKitIdleHandler(kittest::failOnIdle);
    BMCSFreeBlock();
}

// Guards the capture file names: the folder is made, numbers continue
// above the highest file, and a full set ends with a warning and -1.
class CaptureNames : public storagetest::Drive {};

TEST_F(CaptureNames, NextNumberAboveTheHighest) {
    kittest::Toolkit kit;
    StorageChar path[StorageAPI::kPathUnits];
    ASSERT_EQ(MakeCaptureFilePath(path), 0);
    EXPECT_TRUE(Exists(Host("Capture")));
    EXPECT_EQ(std::vector<StorageChar>(path, path + 26), storagetest::D("Capture\\Capt01.q2d"));
    PutHost(Host("Capture/Capt07.q2d"), "x");
    PutHost(Host("Capture/Capt03.q2d"), "x");
    ASSERT_EQ(MakeCaptureFilePath(path), 0);
    EXPECT_EQ(std::vector<StorageChar>(path, path + 26), storagetest::D("Capture\\Capt08.q2d"));
    PutHost(Host("Capture/Capt99.q2d"), "x");
    SetKitIdleHandler(MessageWindowUser::Press);
    MessageWindowUser::button = 1002;
    MessageWindowUser::answered = 0;
    EXPECT_EQ(MakeCaptureFilePath(path), -1);
    EXPECT_EQ(MessageWindowUser::answered, 1);
    SetKitIdleHandler(kittest::failOnIdle);
}

// Guards the device name without a name file: the name is emptied, the
// answer is 0 and nothing is appended. (The storage image keeps files only
// in eZettel folders, so "resources\qdname" never opens here.)
TEST(LinkName, NoNameFileLeavesTheNameEmpty) {
    FlashFileSystem& image = *GetActiveFlashImage();
    image.DestroyImage();
    image.NewImage();
    EXPECT_NE(cFile_CreateEntry("resources\\qdname", 4), 0);
    QDString name("old");
    EXPECT_EQ(LinkNameReadName(&name), 0);
    EXPECT_TRUE(name.IsEmpty());
    QDString text("To: ");
    LinkNameAppendName(&text);
    EXPECT_STREQ(text.Text(), "To: ");
    EXPECT_EQ(LinkNameReadName(nullptr), 0);
    image.DestroyImage();
    image.NewImage();
}

// Guards the update warning: its texts, the warning sign, both buttons,
// and the answer of the button pressed.
TEST(LinkOSUpdatePopup, AnswersTheButtonPressed) {
    kittest::Toolkit kit;
    SetKitIdleHandler([] {
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (auto* w = dynamic_cast<KitMessageWindow*>(c)) {
                EXPECT_STREQ(w->text1, GetLang(950));
                EXPECT_NE(std::string(w->text2).find("cannot be cancelled"), std::string::npos);
                EXPECT_NE(w->icon, nullptr);
                EXPECT_NE(w->Find(1002, 1), nullptr);
                EXPECT_NE(w->Find(1003, 1), nullptr);
            }
        MessageWindowUser::Press();
    });
    for (unsigned short button : {1002, 1003}) {
        MessageWindowUser::button = button;
        MessageWindowUser::answered = 0;
        EXPECT_EQ(LinkOSUpdatePopup(), button);
        EXPECT_EQ(MessageWindowUser::answered, 1);
    }
    SetKitIdleHandler(kittest::failOnIdle);
}

} // namespace link_support_tests
