// Sequence tests: a fresh main memory with the sequence list made as the
// registry makes it, formulas and initial terms stored as the editor stores
// them, and the recursion table read back by row and column.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../graph-app/GraphAppFixture.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/Recursion.h"
#include "apps/table/RecursionTableWindow.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace seqtest {

// Calculator text of the terms.
inline std::string Term(char letter, const char* subscript) { return std::string(1, letter) + subscript; }
inline const char* const kN = "\xEC\xFE";                      // a(n)
inline const char* const kN1 = "\xEC\xFE\xEC\xFA\xEC\xF1";      // a(n+1)
inline const char* const kN2 = "\xEC\xFE\xEC\xFA\xEC\xF2";      // a(n+2)
// The literal is split in two because E is a hexadecimal digit, so written as one piece it would
// be read as part of the \xFE escape.
inline const char* const kE = "\xEC\xFE" "E";                   // a(n)E

// Turns a table value into text a test can compare. A value that is not a number gives
// "undefined", a whole number below 1e12 in size gives plain digits, so 120 reads "120", and
// anything else, such as 0.5, keeps the text made by Cal_toascii_OBC_.
inline std::string Digits(const obcd& v) {
    if (!graphbcd::IsNumber(v))
        return "undefined";
    char text[64];
    Cal_toascii_OBC_(&v, text);
    // Plain digits for the whole numbers the tests use.
    const double d = NormalOBCDToDouble_(&v);
    if (d == static_cast<long long>(d) && std::abs(d) < 1e12)
        return std::to_string(static_cast<long long>(d));
    return text;
}

class SequenceTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        // The flags are read before the lines below overwrite them, so TearDown can put back what
        // was set before the test.
        for (int flag : {GSETUP_SEQUENCE_TYPE, GSETUP_SIGMA_DISPLAY, GSETUP_CELL_WIDTH})
            saved.push_back({flag, GetGSETUP_FLAG(flag)});
        // Narrow cells: four columns in view.
        SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
        SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
        SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 0);
        savedBreak = shellHooks().breakRequested;
        wasRunning = IsQuandrelRunning();
        // A failed assertion here leaves SetUp at once, so the two calls after it are made only
        // once the sequence list exists.
        ASSERT_EQ(SequenceEnsureList(), 0);
        SheetR(0);
        Table(0);
    }
    void TearDown() override {
        for (auto [flag, value] : saved)
            SetGSETUP_FLAG(flag, value);
        // The break hook and the running state are put back here, so a test may change either
        // without affecting the next one.
        shellHooks().breakRequested = savedBreak;
        SetQuandrelRunning(wasRunning);
        CalcBusyDispOFF();
        GraphAppTest::TearDown();
    }

    // Formula of kind for sequence n (1-3), ticked or not, as calculator
    // text in normal form.
    static void Formula(int n, int kind, const std::string& text, bool ticked = true) {
        int status = 0;
        const QDString code = ConvertToInterMediate(QDString(text.c_str()), &status);
        // A failed assertion returns from this helper only; the calling test carries on, without
        // the formula stored.
        ASSERT_EQ(status, 0) << text;
        const QDString normal = ConvertToAscii(reinterpret_cast<const unsigned char*>(code.Text()));
        ASSERT_EQ(SequenceStoreFormula(n, kind, normal.Text()), 0);
        ASSERT_EQ(SequenceSetSelected(n, kind, ticked ? 1 : 0), 0);
    }
    static void Initial(int n, int k, int value) { ASSERT_EQ(SequenceWriteInitial(n, k, graphbcd::Num(value)), 0); }
    // Sets the first and last n of the table. Both variables are deleted first so that the new
    // values replace earlier ones; the results of the deletions are ignored, since on a first call
    // there may be nothing to delete.
    static void Range(int start, int end) {
        obcd s = graphbcd::Num(start), e = graphbcd::Num(end);
        BMCSDeleteVariable("system", "\xE4\x45");
        BMCSDeleteVariable("system", "\xE4\x46");
        ASSERT_EQ(CreateSystemReal("\xE4\x45", &s), 0);
        ASSERT_EQ(CreateSystemReal("\xE4\x46", &e), 0);
    }
    static obcd Real(const char* name) {
        // Filled beforehand because the result of the read is not checked: if the read leaves v
        // alone, the caller gets the undefined value, which Digits shows as "undefined".
        obcd v = graphbcd::Undefined();
        ReadSystemRealData(name, &v);
        return v;
    }
    // The search answers 0 when the variable is found.
    static bool HasTable() {
        return BMCSSearchVariable("system", "\xE4\x47", nullptr, nullptr, nullptr, nullptr) == 0;
    }
    static std::pair<int, int> TableSize() {
        uint32_t r = 0, c = 0;
        // A nonzero result means the matrix could not be read. The -1 rows then keep the loop in
        // Column from running, so a missing table reads as an empty column.
        if (ClibGetMatInfo("system", "\xE4\x47", nullptr, nullptr, nullptr, &r, &c))
            return {-1, -1};
        return {static_cast<int>(r), static_cast<int>(c)};
    }
    // Column c (0-based) of the recursion table, top to bottom.
    static std::vector<std::string> Column(int c) {
        std::vector<std::string> out;
        Recursion r;
        for (int row = 0; row < TableSize().first; ++row) {
            obcd v{};
            r.GetRectblData(v, row, c);
            out.push_back(Digits(v));
        }
        return out;
    }

private:
    std::vector<std::pair<int, int>> saved;
    bool (*savedBreak)() = nullptr;
    int wasRunning = 0;
};

using Strings = std::vector<std::string>;

} // namespace seqtest

// ---- the application on a test toolkit ----------------------------------------

namespace seqtest {

// The static inside an inline function gives one list for the whole test program; it outlives each
// test, so SetUp clears it.
inline std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

// Stands in for the error window: notes the text and answers 1002, the id of the OK button, so no
// window waits for input. A null text is stored as an empty string, which keeps the count of
// entries right.
inline int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

// Gives the text in the current language, so an expected error can be compared with the entries of
// Shown().
inline std::string TextOfError(int code) { return GetLang(GetLanNoFromErrorNo(code)); }

// The sequence application started as the launcher starts it.
class SequenceAppTest : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        Qd_SetLangNo(1);
        for (unsigned short code : {0xE445, 0xE446}) {
            // Splits the code into its two bytes and a terminator: 0xE445 becomes E4 45 00, the
            // name that Range writes.
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        Shown().clear();
        // Installed before the application starts, so that errors raised during the start are
        // recorded too.
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_SEQUENCE(kit->pm);
        // Messages queued by the start are handled before the main frame is looked for.
        Deliver();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        // The toolkit goes first, while the recording presenter is still in place; frame must not
        // be used after this.
        kit.reset();
        SetKitIdleHandler(nullptr);
        SetErrorWindowPresenter(previousPresenter);
        SequenceTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }

    // Returns the first of the frame's four windows that is a W, trying the active one first, or
    // null. Empty places are harmless, as dynamic_cast of null gives null.
    template <class W> W* FindWindow() {
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
            if (auto* found = dynamic_cast<W*>(w))
                return found;
        return nullptr;
    }
    RecursionTableWindow* Table() { return FindWindow<RecursionTableWindow>(); }

    // Sends the signal straight to the receiver, then empties the queue, so follow-up work is done
    // on return. The answer is the receiver's own, taken before the queued messages run.
    unsigned short Command(KitThing* to, unsigned short id, unsigned short notification = 8) {
        KitMessage m(SignalType(id, notification), to, nullptr, id);
        const unsigned short answer = to->Message(m);
        Deliver();
        return answer;
    }
    void Key(KitThing* to, unsigned short key) {
        KitMessage m(31, to, nullptr, key);
        to->Message(m);
        Deliver();
    }
    // The texts shown in view column c (0 = n), top to bottom.
    static Strings CellTexts(TableWindow* t, int c) {
        Strings out;
        // Rows count from 1 and end at the first one without a prompt; a prompt without text still
        // adds an empty string, so positions match rows.
        for (int r = 1; KitPrompt* p = t->CellPrompt(c, r); ++r)
            out.push_back(p->GetText() ? p->GetText() : "");
        return out;
    }
    // "?" means the column has no heading prompt, while an empty string means a prompt without
    // text.
    static std::string Head(TableWindow* t, int c) {
        KitPrompt* p = t->HeadPrompt(c);
        return p ? (p->GetText() ? p->GetText() : "") : "?";
    }

    // Held by pointer so that SetUp can create it after the base set-up and TearDown can destroy
    // it before the base clean-up.
    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;

private:
    ErrorWindowPresenter previousPresenter = nullptr;
};

} // namespace seqtest
