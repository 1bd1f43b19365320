// The financial application as the launcher starts it, over a started CAS
// and a fresh main memory: the window in its frame, its pages, typing into
// a field and leaving it, the solve buttons, the "=" key, the menus and the
// status fields, all as messages the toolkit delivers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/financial/FinancialCalculation.h"
#include "apps/financial/FinancialDocument.h"
#include "apps/financial/FinancialFormatWindow.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "apps/financial/FinancialPage.h"
#include "apps/financial/QDSpringLoadedNotebook.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/ClibList.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "support/BcdText.h"
#include "system/FinancialFormat.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace fintest {

// Answers of modal runs (Clear All, the list dialog): each runs when the
// queue runs empty inside the run.
inline std::vector<std::function<void()>>& IdleSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
inline void RunIdleStep() {
    if (IdleSteps().empty())
        kittest::failOnIdle();
    auto step = IdleSteps().front();
    IdleSteps().erase(IdleSteps().begin());
    step();
}

// The texts of the error windows shown, answered at once.
inline std::vector<std::string>& ErrorTexts() {
    static std::vector<std::string> texts;
    return texts;
}
inline int RecordError(const char*, const char* text, bool) {
    ErrorTexts().push_back(text ? text : "");
    return 1002;
}

class FinancialWindowTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        SetFinSETUP_FLAGDEFAULTS();
        // Each page starts empty unless a test asks for the copy.
        SetFinSETUP_FLAG(8, 0);
        // Norm 1 with ten digits, as the calculator starts.
        SetGSETUP_FLAG(0, 0);
        SetGSETUP_FLAG(1, 1);
        ErrorTexts().clear();
        previousPresenter = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    void TearDown() override {
        SetErrorWindowPresenter(previousPresenter);
        IdleSteps().clear();
        kit.reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        NumericTest::TearDown();
    }
    // Starts the application as the launcher does.
    void Open() {
        KitAppInitialize_FINANCE(kit->pm);
        Flush();
        frame = nullptr;
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<FinancialModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
    }
    // Closes the application as a quit does (its state saved) and starts it
    // again.
    void Reopen(const std::function<void()>& whileClosed = {}) {
        window->Message(KitMessage(44, window));
        if (whileClosed)
            whileClosed();
        kit.reset();
        ChooseApplication(0);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    void Flush() {
        SetKitIdleHandler(RunIdleStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
    }
    // A command or a control's click, as the menu or the button sends it.
    void Command(unsigned short id, KitThing* target = nullptr) {
        KitMessage m(SignalType(id, 8), target ? target : window, nullptr, id);
        kit->queue->Push(&m);
        Flush();
    }
    void OpenPage(int type) { Command(static_cast<unsigned short>(FinancialModuleWindow::IdOpenPage + type)); }
    // A pen tap at the middle of a widget, as the host delivers it.
    void Tap(const KitThing* t) {
        ASSERT_NE(t, nullptr);
        kittest::QueueTap(t);
        Flush();
    }
    // A step that presses a button of the window in front (the modal one).
    std::function<void()> AnswerModal(unsigned short button) {
        return [this, button] {
            KitMessage m(SignalType(button, 8), kit->pm->first, nullptr, button);
            kit->queue->Push(&m);
        };
    }
    FinancialPage* Page() { return window->GetActivePage(); }
    int PageType() { return Page() ? Page()->PageType() : -1; }
    QDOBCDEdit* Edit(int field) { return dynamic_cast<QDOBCDEdit*>(Page()->FieldEdit(field)); }
    std::string Text(int field) {
        QDOBCDEdit* e = Edit(field);
        if (!e) return "<none>";
        return e->GetText() ? e->GetText() : "";
    }
    // Types into the field and leaves it with EXE.
    void Type(int field, const char* text) {
        QDOBCDEdit* e = Edit(field);
        ASSERT_NE(e, nullptr) << field;
        e->DataSet(text);
        KitMessage m(SignalType(e->id, 13), Page(), e, e->id);
        kit->queue->Push(&m);
        Flush();
    }
    // Fills fields without leaving them (the solve validates them).
    void Fill(std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [field, text] : values) {
            QDOBCDEdit* e = Edit(field);
            ASSERT_NE(e, nullptr) << field;
            e->DataSet(text);
        }
    }
    // The row's solve button, clicked.
    void Solve(int field) {
        Command(static_cast<unsigned short>(FinancialPage::kSolveBase + field), Page());
    }
    // The "=" key pressed in the field's edit.
    void PressEquals(int field) {
        QDOBCDEdit* e = Edit(field);
        ASSERT_NE(e, nullptr);
        window->MoveFocusTree(e);
        KitMessage key(31, e);
        key.SetKeyMessage(61);
        kit->queue->Push(&key);
        Flush();
    }
    std::string Help() {
        KitTextBox* box = window->HelpBox();
        return box && box->GetText() ? box->GetText() : "";
    }
    bool NotebookOpen() { return !window->Notebook()->IsClosed(); }
    std::string Status(int n) {
        KitStatusBar* bar = window->statusBar;
        KitPrompt* p = bar ? bar->GetPrompt(static_cast<unsigned short>(FinancialModuleWindow::IdStatus + n)) : nullptr;
        return p && p->GetText() ? p->GetText() : "<none>";
    }
    // Forward and Back usable.
    bool ForwardOn() { return (window->ForwardButton()->style & 0x8000) != 0; }
    bool BackOn() { return (window->BackButton()->style & 0x8000) != 0; }
    FinancialDocument* Document() { return window->GetDocument(); }
    int HistoryLength() {
        int n = 0;
        for (const FinancialPageReference* r = Document()->First(); r; r = r->next)
            ++n;
        return n;
    }
    static std::string Lang(int n) { return GetLangText(n); }
    // A list of main of reals (text "s" makes a string element).
    static void MakeRealList(const char* name, int count, double start = 1) {
        char f[9] = "main", n[9] = {};
        std::strncpy(n, name, 8);
        ASSERT_EQ(ClibCreateList(f, n, 12, static_cast<uint32_t>(count), MCS_TYPE_REAL), 0);
        for (int k = 0; k < count; ++k) {
            obcd v = bcdtest::X(std::to_string(static_cast<int>(start) + k));
            ASSERT_EQ(ClibSetListData(f, n, 12, static_cast<uint32_t>(k), MCS_TYPE_REAL, &v), 0);
        }
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    FinancialModuleWindow* window = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
};

} // namespace fintest
