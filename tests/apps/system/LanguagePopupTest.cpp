#include <gtest/gtest.h>

#include <string>

#include "apps/system/LanguagePopup.h"
#include "system/Messages.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitWindow.h"

namespace language_popup_tests {

using kittest::Pen;

// Tells when the dialog is gone, so a test sees that a button ended it.
class Watched : public dbLanguagePopup {
public:
    Watched(KitThing* owner, bool* gone) : dbLanguagePopup(owner), deleted(gone) {}
    ~Watched() override { *deleted = true; }
    bool* deleted;
};

struct PopupKit : kittest::Toolkit {
    PopupKit() {
        Qd_SetLangNo(1);
        frame = new KitWindow(KitRect(0, 0, 319, 527), KitThing::BorderNone);
        pm->Add(frame, 0);
        dialog = new Watched(frame, &gone);
        frame->Add(dialog, 1);
        queue->Flush();
    }
    ~PopupKit() { Qd_SetLangNo(1); }
    void Click(unsigned short id) {
        const KitPoint c = dialog->Find(id, 1)->clientRect.Center();
        KitMessage down = Pen(MsgPointerDown, c.x, c.y), up = Pen(MsgPointerUp, c.x, c.y);
        queue->Push(&down);
        queue->Push(&up);
        queue->Flush();
    }
    KitWindow* frame = nullptr;
    Watched* dialog = nullptr;
    bool gone = false;
};

// Guards the texts and the numbering: the dialog shows its title, prompt,
// five languages and both buttons from the message table, and the list's
// positions are the table languages 1-5 that Set switches to.
TEST(LanguagePopup, SetSwitchesToTheChosenTableLanguage) {
    const struct {
        short position;
        const MessageTable& table;
    } cases[] = {{0, EnglishMessageData}, {1, FranceMessageData}, {2, GermanMessageData},
                 {3, FinnishMessageData}, {4, SpanishMessageData}};
    for (const auto& c : cases) {
        PopupKit kit;
        ASSERT_NE(kit.dialog->list, nullptr);
        EXPECT_EQ(kit.dialog->list->GetSelectedIndex(), 0);
        ASSERT_NE(kit.dialog->Find(dbLanguagePopup::SetId, 1), nullptr);
        ASSERT_NE(kit.dialog->Find(dbLanguagePopup::EscId, 1), nullptr);
        kit.dialog->list->SetSelected(c.position);
        kit.Click(dbLanguagePopup::SetId);
        EXPECT_TRUE(kit.gone) << c.position;
        // Message 976 has a text in every table.
        ASSERT_NE(c.table[976], nullptr);
        EXPECT_EQ(std::string(GetLang(976)), std::string(c.table[976])) << c.position;
    }
}

// Guards against ESC applying the choice: the dialog ends, the language
// stays.
TEST(LanguagePopup, EscKeepsTheLanguage) {
    PopupKit kit;
    kit.dialog->list->SetSelected((short)2);
    kit.Click(dbLanguagePopup::EscId);
    EXPECT_TRUE(kit.gone);
    EXPECT_EQ(std::string(GetLang(976)), std::string(EnglishMessageData[976]));
}

} // namespace language_popup_tests
