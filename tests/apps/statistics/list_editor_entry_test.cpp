// Typing into the list editor: keys go to the grid's focused cell, start an
// entry in the input line, and EXE commits it as an element, a list name
// or a column formula, with the errors a user sees and the entry kept for
// correction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatListFixture.h"
#include "apps/graph/GraphBcd.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorChild.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/OverWriteListWindow.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTestSupport.h"

namespace {

using statlisttest::ListName;
using statlisttest::Shown;

class ListEditorEntryTest : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        toolkit = std::make_unique<kittest::Toolkit>();
        ASSERT_TRUE(DispListData::ReMakeMCS());
        ListCalData::MakeMCS();
        for (int n = 1; n <= 6; ++n) MakeList(ListName(n), {});
        holder = new kittest::RecorderWindow(KitRect(0, 0, 319, 527));
        toolkit->pm->Add(holder, 0);
        child = new ListEditorChild(KitRect(0, 0, 319, 450), nullptr, 4, 1, 1);
        holder->Add(child, 0);
        child->Grid()->AutoMoveFocus(true);
        Pump();
    }
    void TearDown() override {
        toolkit.reset();
        StatListTest::TearDown();
    }
    void Pump() {
        KitMessage m;
        while (toolkit->queue->PopNoIdle(&m)) toolkit->pm->DispatchMessage(toolkit->pm, &m);
    }
    void Key(unsigned short key) {
        KitMessage m(MsgKeyDown);
        m.SetKeyMessage(key);
        toolkit->queue->Push(&m);
        Pump();
    }
    // Typed key by key, then EXE.
    void Enter(const std::string& text) {
        for (unsigned char ch : text) Key(ch);
        Key(13);
    }
    std::string Line() const { return child->Editor()->GetText() ? child->Editor()->GetText() : ""; }
    std::string PromptText() const { return child->Prompt()->GetText() ? child->Prompt()->GetText() : ""; }
    // The elements' full texts.
    static std::vector<std::string> List(int n) {
        std::vector<std::string> out;
        const int count = DispListData::GetListLine("system", ListName(n).c_str());
        for (int i = 1; i <= count; ++i) {
            ListData cell;
            const char* text = DispListData::GetListData("system", ListName(n).c_str(), i, &cell) ? cell.ToChar() : nullptr;
            out.push_back(text ? text : "?");
        }
        return out;
    }
    std::unique_ptr<kittest::Toolkit> toolkit;
    kittest::RecorderWindow* holder = nullptr;
    ListEditorChild* child = nullptr;
};

TEST_F(ListEditorEntryTest, TypedValuesFillTheListLineByLine) {
    EXPECT_EQ(PromptText(), "[   1]=");
    for (const char* v : {"1", "2", "3", "4"}) Enter(v);
    EXPECT_EQ(List(1), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(child->Grid()->Line(), 5);
    EXPECT_EQ(PromptText(), "[   5]=");
    EXPECT_EQ(std::string(child->Grid()->DataCell(0, 3)->GetText()), "4");
    EXPECT_TRUE(Shown().empty());

    // Beyond the end, other kinds, and a gap filled with undefined reals.
    Enter("x+1");
    Enter("\"AB\"");
    child->Grid()->SetPosition(1, 9);
    Enter("3/4");
    const std::vector<std::string> list = List(1);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[4], "x+1");
    EXPECT_EQ(list[5], "\"AB\"");
    EXPECT_EQ(list[8], "3/4");
    EXPECT_EQ(list[6], "Undefined");
    EXPECT_EQ(list[7], "Undefined");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ListEditorEntryTest, PromptsNameTheTarget) {
    const struct {
        short line;
        const char* prompt;
    } cases[] = {{0, "list="}, {3, "[   3]="}, {42, "[  42]="}, {999, "[ 999]="}, {9999, "[9999]="}, {10000, "Cal="}};
    for (const auto& c : cases) {
        child->Grid()->SetPosition(1, c.line);
        child->TargetStringIndicate();
        EXPECT_EQ(PromptText(), c.prompt) << c.line;
    }
}

TEST_F(ListEditorEntryTest, AFormulaReplacesTheListAndIsKeptAsText) {
    MakeList(ListName(2), {"9", "9", "9", "9"});
    child->Grid()->SetPosition(2, ListEditorWindow::kFormulaRow);
    child->TargetStringIndicate();
    Enter("{1,2,3}");
    EXPECT_EQ(List(2), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_STREQ(child->Grid()->CellFormula(2), "{1,2,3}");
    EXPECT_STREQ(ListCalData::GetString(2), "{1,2,3}");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ListEditorEntryTest, FailedEntriesShowTheirErrorAndKeepTheText) {
    const struct {
        const char* what;
        short column, line;
        const char* text;
        const char* shown;
    } cases[] = {
        {"unknown folder", 1, 0, "zz\\abc", GetLangText(424)},
        {"a new name in system", 1, 0, "system\\abc", "Invalid Path"},
        {"a formula that is no list", 2, 10000, "5", "Invalid Data Type"},
        {"a list as an element", 1, 1, "{1,2}", "Invalid Data Type"},
        {"a syntax error", 1, 1, "2+*3", "Syntax"},
    };
    for (const auto& c : cases) {
        Shown().clear();
        child->Grid()->SetPosition(c.column, c.line);
        child->TargetStringIndicate();
        Enter(c.text);
        ASSERT_EQ(Shown().size(), 1u) << c.what;
        EXPECT_NE(Shown()[0].find(c.shown), std::string::npos) << c.what << ": " << Shown()[0];
        EXPECT_EQ(Line(), c.text) << c.what;
        EXPECT_EQ(child->Grid()->Line(), c.line) << c.what;
        child->EditKaizyo(true);
    }
    EXPECT_TRUE(List(1).empty());
}


// The overwrite question answered by a tap on one of its buttons once the
// dialog waits for input.
unsigned short g_answer = 0;
bool g_asked = false;

void AnswerQuestion() {
    KitThing* dialog = nullptr;
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (dynamic_cast<OverWriteListWindow*>(c)) dialog = c;
    KitThing* button = dialog && !g_asked ? dialog->Find(g_answer, 1) : nullptr;
    if (!button) kittest::failOnIdle();
    g_asked = true;
    kittest::QueueTap(button);
}

TEST_F(ListEditorEntryTest, ANameOfAnotherKindOfVariableIsReplacedOnlyAfterOk) {
    const struct {
        unsigned short answer;
        bool replaced;
    } cases[] = {{OverWriteListWindow::kCancel, false}, {OverWriteListWindow::kOk, true}};
    unsigned char number = 0;
    BMCSCreateFolder("main", &number);
    for (const auto& c : cases) {
        const obcd five = graphbcd::Num(5);
        char folder[9] = "main";
        char name[9] = "abc";
        BMCSDeleteVariable(folder, name);
        ASSERT_EQ(BMCSCreateVariable(folder, name, MCS_TYPE_REAL, 12, five.b), 0);
        g_answer = c.answer;
        g_asked = false;
        SetKitIdleHandler(AnswerQuestion);
        child->Grid()->SetPosition(3, 0);
        child->TargetStringIndicate();
        Enter("main\\abc");
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_TRUE(g_asked);
        EXPECT_TRUE(Shown().empty());
        unsigned char type = 0;
        ASSERT_EQ(BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(type == MCS_TYPE_LIST, c.replaced) << c.answer;
        char f[9] = {};
        char n[9] = {};
        DispListData::GetListName(3, f, n);
        EXPECT_EQ(std::string(n) == "abc", c.replaced) << c.answer;
        EXPECT_TRUE(child->noOverwriteQuestion);
        child->EditKaizyo(true);
    }
}

}  // namespace

// The row named before the entry line reads as the row it names: after a
// run of entries it looks as a fresh drawing of that prompt does, with
// nothing of the earlier numbers under it.
TEST_F(ListEditorEntryTest, TheRowNumberIsRedrawnCleanAfterEachEntry) {
    for (const char* v : {"1", "2", "3", "4", "5"}) Enter(v);
    ASSERT_EQ(PromptText(), "[   6]=");
    // The entry line's frame shares the prompt's right column.
    KitRect r = child->Prompt()->fullRect;
    --r.right;
    std::vector<uint16_t> shown;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) shown.push_back(toolkit->At(x, y));
    const int width = toolkit->screen->screenRect.right + 1;
    for (int y = r.top; y <= r.bottom; ++y)
        std::fill_n(toolkit->screen->Pixels() + static_cast<size_t>(y) * width + r.left, r.right - r.left + 1,
                    static_cast<uint16_t>(0xFFFF));
    toolkit->Begin();
    child->Prompt()->Draw();
    toolkit->End();
    size_t i = 0;
    int differ = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) differ += toolkit->At(x, y) != shown[i++];
    EXPECT_EQ(differ, 0);
}
