// Number table tests: Graph&Table started on a test toolkit over a fresh
// main memory, functions stored as the graph editor stores them, and the
// table opened through the module switch as the table button opens it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../conics3d/DragSource.h"
#include "../graph-app/GraphAppFixture.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/TableDialogHooks.h"
#include "apps/table/TableScrollWindow.h"
#include "apps/table/TableWindow.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

namespace tabletest {

// The list lives in a function static, so the presenter, a plain function with no access to the
// fixture, and the tests share one copy. SetUp empties it; a test that counts messages clears it
// again before the step it checks.
inline std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

// Stands in for the error window: it keeps the text and answers 1002 at once, so no test waits for
// a button. A null text is kept as an empty string, so the number of entries still equals the
// number of errors presented.
inline int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

inline std::string TextOfError(int code) { return GetLang(GetLanNoFromErrorNo(code)); }

inline std::string Digits(const obcd& v) {
    char text[64];
    Cal_toascii_OBC_(&v, text);
    return text;
}

// Goes through decimal text and ends in a double, so it suits EXPECT_NEAR only; exact checks
// compare the obcd values themselves.
inline double ToDouble(const obcd& v) { return std::atof(Digits(v).c_str()); }

// Each test gets its own toolkit and frame. SetUp records the process-wide settings and hooks
// before it replaces them, and TearDown puts them back, so a test may change those without undoing
// it. A test stores functions and a range, calls Open, then Build, and reads the result either
// from the matrix (Rows, Columns, Cell) or from the prompts on screen (CellTexts, Head,
// Highlight).
class TableTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        // The name is the code's two bytes, high byte first, and a NUL: 0xE42C gives E4 2C 00.
        // These are the three names that SetRange writes.
        for (unsigned short code : {0xE42C, 0xE42D, 0xE42E}) {
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        // Read before the lines below set their own values, or TearDown would write back the
        // fixture's settings.
        for (int flag : {GSETUP_DERIVATIVE, GSETUP_TABLE_VARIABLE, GSETUP_TABLE_LIST_SET, GSETUP_CELL_WIDTH,
                         GSETUP_NUMBER_FORMAT, GSETUP_NUMBER_DIGITS, GSETUP_ANGLE, GSETUP_COMPLEX})
            saved.push_back({flag, GetGSETUP_FLAG(flag)});
        SetGSETUP_FLAG(GSETUP_DERIVATIVE, 0);
        SetGSETUP_FLAG(GSETUP_TABLE_VARIABLE, 0);
        SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 0);
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
        Shown().clear();
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        savedHooks = tableDialogHooks();
        savedBreak = shellHooks().breakRequested;
        wasRunning = IsQuandrelRunning();
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_GRAPHT(kit->pm);
        // The frame is looked up only after the messages queued by the start have been handled.
        Deliver();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        // A fatal failure here skips the test body, so tests use frame without checking it;
        // TearDown still runs.
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        // The toolkit goes first, while the hooks and the recording presenter are still in place
        // for whatever its windows do as they close. The frame pointer must not be used after
        // this.
        kit.reset();
        for (auto [flag, value] : saved)
            SetGSETUP_FLAG(flag, value);
        tableDialogHooks() = savedHooks;
        shellHooks().breakRequested = savedBreak;
        SetQuandrelRunning(wasRunning);
        CalcBusyDispOFF();
        // Cleared rather than restored: a test may have installed an idle handler of its own and
        // ended early on a failed assertion.
        SetKitIdleHandler(nullptr);
        SetErrorWindowPresenter(previousPresenter);
        GraphAppTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }

    // y<n> = text, ticked.
    static void StoreY(int n, const char* text, unsigned char checked = 1) {
        const std::string name = "y" + std::to_string(n);
        // A failed ASSERT leaves only this helper; the test is marked failed but runs on.
        ASSERT_EQ(Store(name.c_str(), text, 3123, checked), 0) << text;
    }
    // Takes the numbers as text so that they are decimal from the start: "0", "1", "0.3" tables
    // exactly 0, 0.3, 0.6 and 0.9.
    static void SetRange(const char* start, const char* end, const char* step) {
        const char* texts[3] = {start, end, step};
        const char* names[3] = {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"};
        for (int i = 0; i < 3; ++i) {
            obcd v = graphbcd::Text(texts[i]);
            ASSERT_EQ(WriteSystemRealData(names[i], &v), 0);
        }
    }
    // Reads the stored step back, since a build may rewrite it: 5 to 1 with step 1 leaves -1.
    static obcd Step() {
        obcd v{};
        ReadSystemRealData("\xE4\x2E", &v);
        return v;
    }

    // The table as Window > Table opens it (nothing built).
    TableWindow* Open() {
        ReplaceModuleWindow(3198, nullptr, 1, false);
        Deliver();
        return Find();
    }
    TableWindow* Find() {
        // The active window is tried first. An empty slot needs no check, because dynamic_cast of
        // a null pointer gives null.
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
            if (auto* t = dynamic_cast<TableWindow*>(w))
                return t;
        return nullptr;
    }
    // The table button: opens the table and builds it; the answer of the
    // build, 0 when it worked.
    unsigned short Build(TableWindow* table) {
        // The message goes straight to the table, not through the queue, because the answer is
        // needed; Deliver then handles what the build queued.
        KitMessage m(SignalType(3102), table, nullptr, 3102);
        const unsigned short answer = table->Message(m);
        Deliver();
        return answer;
    }
    unsigned short Command(TableWindow* table, unsigned short id) {
        KitMessage m(SignalType(id), table, nullptr, id);
        const unsigned short answer = table->Message(m);
        Deliver();
        return answer;
    }
    // Takes cursor key codes (606 up, 607 down, 608 left, 609 right) as well as characters such as
    // '5', which start the entry of a value.
    void Key(TableWindow* table, unsigned short key) {
        KitMessage m(31, table, nullptr, key);
        table->Message(m);
        Deliver();
    }
    // Text dragged from the frame's other window and let go at the point
    // over the active one: the pen goes down in the other window, which
    // takes the focus, the dragged window lets the pointer go as the pen
    // leaves it (as a math window does), and the pen moves to the point
    // and is lifted there.
    void DragOnto(KitPoint over, const char* text) {
        // The table has to be active on entry and the frame must show a second window, since the
        // drag starts there.
        QDModuleWindow* from = frame->ActiveWindow();
        ASSERT_NE(from, nullptr);
        QDModuleWindow* other = frame->OtherWindow(from);
        ASSERT_NE(other, nullptr);
        kit->pm->MoveFocusTree(other);
        Deliver();
        auto* source = new dragtest::DragSource(text);
        kit->pm->Add(source, 0);
        const KitPoint start = other->clientRect.Center();
        KitMessage down = kittest::Pen(MsgPointerDown, start.x, start.y);
        kit->queue->Push(&down);
        Deliver();
        // Captures can be nested, so they are released until none is left; a remaining one would
        // keep the move and the lift from the window under the pen.
        while (kit->pm->captureCount)
            kit->pm->ReleasePointer(kit->pm->GetPointerOwner());
        // Set only after the press has been delivered and before the move and lift are queued, so
        // that the lift finds something to drop.
        kit->pm->SetDragObject(source);
        for (unsigned short type : {static_cast<unsigned short>(MsgPointerMove), static_cast<unsigned short>(MsgPointerUp)}) {
            KitMessage pen = kittest::Pen(type, over.x, over.y);
            kit->queue->Push(&pen);
        }
        Deliver();
        // Without this a later tap on the table would drop the same text again.
        kit->pm->SetDragObject(nullptr);
    }
    // Gives -1 when GetMatSize reports an error, which keeps a missing matrix apart from an empty
    // one.
    static int Rows(TableWindow* t) {
        int r = 0, c = 0;
        return t->GetMatSize(r, c) ? -1 : r;
    }
    static int Columns(TableWindow* t) {
        int r = 0, c = 0;
        return t->GetMatSize(r, c) ? -1 : c;
    }
    // Rows and columns count from 1 and column 1 is the variable, so with ln(x) as y1 from -1,
    // Cell(t, 1, 2) is ln(-1) and reads "undefined".
    static std::string Cell(TableWindow* t, int row, int column) {
        obcd v{};
        t->GetMatBCD(row, column, v);
        return graphbcd::IsNumber(v) ? Digits(v) : "undefined";
    }
    // The texts shown in view column c (0 = variable), top to bottom.
    static std::vector<std::string> CellTexts(TableWindow* t, int c) {
        // Prompt rows count from 1 but the result from 0: entry 0 is row 1. The loop ends at the
        // first row without a prompt, so rows scrolled out of view are not included.
        std::vector<std::string> out;
        for (int r = 1; KitPrompt* p = t->CellPrompt(c, r); ++r)
            out.push_back(p->GetText() ? p->GetText() : "");
        return out;
    }
    // "?" means there is no such column, while an empty string is a head without text.
    static std::string Head(TableWindow* t, int c) {
        KitPrompt* p = t->HeadPrompt(c);
        return p ? (p->GetText() ? p->GetText() : "") : "?";
    }
    // The highlighted cell: view column and row, or {-1, -1}.
    static std::pair<int, int> Highlight(TableWindow* t) {
        // Searches column by column and returns the first match, so a second highlighted cell
        // would go unnoticed.
        for (int c = 0; t->HeadPrompt(c); ++c)
            for (int r = 1; KitPrompt* p = t->CellPrompt(c, r); ++r)
                if (p->status & KitThing::StatusCurrent)
                    return {c, r};
        return {-1, -1};
    }

    std::unique_ptr<kittest::Toolkit> kit;
    // Not owned: it belongs to the toolkit and is valid only as long as kit is.
    QDMainFrame* frame = nullptr;

private:
    std::vector<std::pair<int, int>> saved;
    ErrorWindowPresenter previousPresenter = nullptr;
    TableDialogHooks savedHooks;
    bool (*savedBreak)() = nullptr;
    int wasRunning = 0;
};

} // namespace tabletest
