// The list editor as the launcher opens it, for tests that drive it: the
// menu and toolbar commands as their items send them, the grid's position,
// the lists' texts, the menu checks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../launcher/MessageWindowUser.h"
#include "StatListFixture.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorChild.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace listeditortest {

using launchertest::MessageWindowUser;
using statlisttest::ListName;
using statlisttest::Shown;
using LE = ListEditorWindowMW;

// The toolkit owns the frame and the editor; the fixture only borrows them, and they are valid
// from the end of SetUp until TearDown resets the kit.
class ListEditorWindowTest : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        // The base SetUp has already set GSETUP_STAT_WIN_AUTO to 0, so 0 is what is saved here for
        // it. The user's own value is put back by the base TearDown, which therefore has to run
        // after this class restores its flags.
        for (int flag : {GSETUP_CELL_WIDTH, GSETUP_STAT_WIN_AUTO}) saved.push_back({flag, GetGSETUP_FLAG(flag)});
        SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 1);
        ASSERT_TRUE(DispListData::ReMakeMCS());
        ListCalData::MakeMCS();
        // The six lists exist, empty, before the editor opens, and tests fill them as needed.
        for (int n = 1; n <= 6; ++n) MakeList(ListName(n), {});
        MessageWindowUser::answered = 0;
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_STAT(kit->pm);
        Deliver();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        editor = dynamic_cast<ListEditorWindowMW*>(frame->ActiveWindow());
        ASSERT_NE(editor, nullptr);
    }
    // The window is closed while the flags and main memory are still those it ran with.
    void TearDown() override {
        kit.reset();
        SetKitIdleHandler(nullptr);
        for (auto [flag, value] : saved) SetGSETUP_FLAG(flag, value);
        StatListTest::TearDown();
    }
    void Deliver() { kit->queue->Flush(); }
    ListEditorWindow* Grid() const { return editor->Grid(); }
    // The item or button id as the menu or toolbar sends it.
    void Command(unsigned short id, unsigned short n = 8) {
        // The message goes straight to the editor, and the flush then delivers whatever the
        // command queued in turn.
        KitMessage m(SignalType(id, n), editor, nullptr, id);
        editor->Message(m);
        Deliver();
    }
    // A command that asks first, answered with the button.
    void Answered(unsigned short id, unsigned short button) {
        // The button and the idle handler must be set before the command, since the question is
        // answered while Command is still running: the handler presses the button once the queue
        // is empty.
        MessageWindowUser::button = button;
        SetKitIdleHandler(&MessageWindowUser::Press);
        Command(id);
        SetKitIdleHandler(nullptr);
    }
    // The column comes first, then the line.
    void At(short column, short line) {
        Grid()->SetPosition(column, line);
        editor->Body()->TargetStringIndicate();
    }
    // Numbers(2, 3) fills list 2 with 1, 2 and 3. The pointers are taken only once all texts are
    // in place, because a growing vector would move them.
    static void Numbers(int n, int count) {
        std::vector<std::string> texts;
        for (int i = 1; i <= count; ++i) texts.push_back(std::to_string(i));
        std::vector<const char*> values;
        for (const auto& t : texts) values.push_back(t.c_str());
        MakeList(ListName(n), values);
    }
    // The elements' full texts.
    static std::vector<std::string> List(const char* folder, const std::string& name) {
        // Elements count from 1. One that cannot be read or has no text appears as "?", so the
        // result keeps the list's length and positions.
        std::vector<std::string> out;
        const int count = DispListData::GetListLine(folder, name.c_str());
        for (int i = 1; i <= count; ++i) {
            ListData cell;
            const char* text = DispListData::GetListData(folder, name.c_str(), i, &cell) ? cell.ToChar() : nullptr;
            out.push_back(text ? text : "?");
        }
        return out;
    }
    static std::vector<std::string> List(int n) { return List("system", ListName(n)); }
    // Gives folder and name joined by a backslash, or an empty string when no list name is found
    // for the column.
    static std::string Column(int c) {
        char folder[9] = {};
        char name[9] = {};
        return DispListData::GetListName(c, folder, name) ? std::string(folder) + "\\" + name : "";
    }
    // Reads the entry from main memory on each call, so it shows what a command has saved.
    static bool Drawn(int entry) {
        StatMCSSystemData e;
        e.ReadMCS(entry);
        return e.draw != 0;
    }
    // Null when the editor has no menu bar, the id is not found, or the thing found is not a menu
    // button.
    KitMenuButton* MenuItem(unsigned short id) const {
        return editor->menuBar ? dynamic_cast<KitMenuButton*>(editor->menuBar->Find(id, 1)) : nullptr;
    }
    // A missing item counts as unchecked, so a test expecting false should also make sure that
    // MenuItem finds the item. The same holds for Dotted.
    bool Checked(unsigned short id) const {
        KitMenuButton* item = MenuItem(id);
        return item && (item->style & KitMenuButton::MenuStyleChecked);
    }
    bool Dotted(unsigned short id) const {
        KitMenuButton* item = MenuItem(id);
        return item && (item->style & KitMenuButton::MenuStyleDotted);
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    ListEditorWindowMW* editor = nullptr;

private:
    std::vector<std::pair<int, int>> saved;
};

} // namespace listeditortest
