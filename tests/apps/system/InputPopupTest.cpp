#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mathedit/windows/CMNPUPInputType1.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitSignal.h"

namespace input_popup_tests {

// Guards the text input popup: OK with an empty field and EXE in the
// field keep it open (EXE moves the focus off the field when it holds
// text); OK takes the text; Cancel leaves the caller's buffer alone.
TEST(InputPopup, OkOnlyWithText) {
    widgettest::WidgetKit kit;
    char buffer[21] = "old";
    auto* popup = new CMNPUPInputType1("Create Folder", "Folder:", buffer, 20, QDDialog::KeypadLeave);
    kit.pm->Add(popup, 0);
    EXPECT_STREQ(popup->field->GetText(), "old");
    EXPECT_EQ(popup->field->maxLength, 20);
    EXPECT_GT(popup->field->fullRect.left, popup->clientRect.left + 5);
    popup->field->DataSet("");
    EXPECT_EQ(popup->Message(KitMessage(CMNPUPInputType1::MsgOkClicked, popup, nullptr, 1002)), 0);
    EXPECT_STREQ(buffer, "old");
    popup->field->DataSet("notes");
    popup->MoveFocusTree(popup->field);
    EXPECT_EQ(popup->Message(KitMessage(CMNPUPInputType1::MsgFieldDone, popup, popup->field, 3002)), 0);
    EXPECT_NE(kit.pm->inputThing, static_cast<KitThing*>(popup->field));
    EXPECT_STREQ(buffer, "old");
    popup->Message(KitMessage(SignalType(1003), popup, nullptr, 1003));
    EXPECT_STREQ(buffer, "old");
    kit.Run({});

    auto* again = new CMNPUPInputType1("Create Folder", "Folder:", buffer, 20, QDDialog::KeypadLeave);
    kit.pm->Add(again, 0);
    again->field->DataSet("notes");
    again->Message(KitMessage(CMNPUPInputType1::MsgOkClicked, again, nullptr, 1002));
    EXPECT_STREQ(buffer, "notes");
    kit.Run({});
}

// Guards the caller's buffer: the field counts bytes, so two-byte
// characters never take it past its size, and a longer first text is cut
// between characters.
TEST(InputPopup, FieldIsLimitedInBytes) {
    widgettest::WidgetKit kit;
    char buffer[6] = "";
    auto* popup = new CMNPUPInputType1("Name", "Name:", buffer, 5, QDDialog::KeypadLeave);
    kit.pm->Add(popup, 0);
    popup->field->DataSet("\xEE\x01\xEE\x02\xEE\x04");
    EXPECT_EQ(std::strlen(popup->field->GetText()), 4u);
    popup->Message(KitMessage(CMNPUPInputType1::MsgOkClicked, popup, nullptr, 1002));
    EXPECT_STREQ(buffer, "\xEE\x01\xEE\x02");
    kit.Run({});

    char longer[8] = "abcdefg";
    auto* again = new CMNPUPInputType1("Name", "Name:", longer, 3, QDDialog::KeypadLeave);
    kit.pm->Add(again, 0);
    EXPECT_STREQ(again->field->GetText(), "abc");
    again->Message(KitMessage(CMNPUPInputType1::MsgOkClicked, again, nullptr, 1002));
    EXPECT_STREQ(longer, "abc");
    kit.Run({});
}

} // namespace input_popup_tests
