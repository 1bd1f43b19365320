// The verify window: its rows, its stored record, and the check of each row
// against the first through the CAS, with the texts the CAS is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/ezettel/VerifyArt.h"
#include "apps/ezettel/VerifyEval.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/storage/ModalSteps.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "cas/kernel/ErrorFrames.h"
#include "runtime/AppTable.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/MainTestSupport.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "tests/support/ScreenText.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDDropDownButton.h"

namespace verify_window_test {

using launchertest::MessageWindowUser;
using maintest::shownWindows;
using Strs = std::vector<std::string>;

struct Sent {
    std::string text;
    int kind;
    int domain;
    int pass;
};

std::vector<Sent>& sent() {
    static std::vector<Sent> s;
    return s;
}

void Watch(const char* text, int kind, int domain, int pass) { sent().push_back({text, kind, domain, pass}); }

// The confirmation's clock: each look moves it 100 ms on, and the first
// look notes whether the smiling face is on the screen.
int64_t gClock = 0;
int gFacePixels = -1;
KitRect gFaceRect;
kittest::Toolkit* gKit = nullptr;

int64_t Ticks() {
    if (gFacePixels < 0 && gKit) {
        gFacePixels = 0;
        for (auto* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* popup = dynamic_cast<VerifyOKPopup*>(t)) {
                gFaceRect = popup->fullRect;
                for (int y = gFaceRect.top; y <= gFaceRect.bottom; ++y)
                    for (int x = gFaceRect.left; x <= gFaceRect.right; ++x)
                        if (gKit->At(x, y) == kVerifyFaceColour || gKit->At(x, y) == kVerifyFaceColour2)
                            ++gFacePixels;
            }
    }
    return gClock += 100;
}

class VerifyTest : public maintest::MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        sent().clear();
        MessageWindowUser::seen.clear();
        MessageWindowUser::answered = 0;
        MessageWindowUser::button = 1002;
        previousWatcher = SetVerifyTextWatcher(Watch);
        previousTicks = SetVerifyTickSource(Ticks);
        gKit = toolkit.get();
        gFacePixels = -1;
        verify_skip_judge = 0;
    }
    void TearDown() override {
        CloseVerify();
        SetVerifyTextWatcher(previousWatcher);
        SetVerifyTickSource(previousTicks);
        SetKitIdleHandler(nullptr);
        gKit = nullptr;
        MainTest::TearDown();
    }

    VERIFYModuleWindow* Open(const char* folder = "", const char* name = "") {
        CloseVerify();
        verify = new VERIFYModuleWindow(KitRect(3, 69, 316, 495), nullptr, QDString(folder), QDString(name));
        verify->statusBar = verify->CreateStatusBar();
        toolkit->pm->Add(verify, 0);
        verify->Message(KitMessage(MsgShow, verify));
        Deliver();
        return verify;
    }
    void CloseVerify() {
        if (!verify) return;
        toolkit->pm->Remove(verify, 0);
        delete verify;
        verify = nullptr;
        toolkit->Drain();
    }
    MathWindowQD* Math(size_t row) { return VERIFYModuleWindow::MathOf(verify->Rows().at(row)); }
    void Type(size_t row, const char* text) {
        while (verify->Rows().size() <= row) verify->NewHotLinkWindow(CLinearMathObject(new StringMathObject("")));
        Math(row)->SetMathObject(QDString(text), true);
    }
    void Focus(size_t row) {
        verify->MoveFocusTree(Math(row));
        Deliver();
    }
    // Main, and the verify window its module launcher opens beside it.
    VERIFYModuleWindow* OpenFromMain() {
        KitAppInitialize_RUNCAS(toolkit->pm);
        toolkit->queue->Flush();
        QDMainFrame* frame = nullptr;
        for (KitThing* t = toolkit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        if (!frame) return nullptr;
        QDModuleWindow* main = frame->BaseWindow();
        main->Message(KitMessage(MsgRunCasModule, main, nullptr, 230));
        toolkit->queue->Flush();
        return dynamic_cast<VERIFYModuleWindow*>(frame->ActiveWindow());
    }
    // The verify window beside Main, the keypad put away: the two windows
    // share the screen and the frame marks the active one with its border.
    VERIFYModuleWindow* OpenBesideMain() {
        VERIFYModuleWindow* w = OpenFromMain();
        QDKeyboardInstance::HideKeypad();
        toolkit->queue->Flush();
        return w && w->mainFrame && w->mainFrame->LayoutState() == 3 ? w : nullptr;
    }
    static constexpr uint16_t kBorderColour = 0x45BC;
    // Pixels of the active window's border colour within r, on the screen.
    int BorderPixels(const KitRect& r) {
        int n = 0;
        for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, 527); ++y)
            for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, 319); ++x)
                n += toolkit->At(x, y) == kBorderColour;
        return n;
    }
    // Whether the dialog's title bar shows text on the LCD.
    static bool TitleShows(KitThing* dialog, const char* text) {
        for (KitThing* t = dialog ? dialog->first : nullptr; t; t = t->next)
            if (auto* title = dynamic_cast<KitTitle*>(t))
                return screentext::Shows(*gKit->screen, title->fullRect, text, title->GetFont(), true);
        return false;
    }
    // EXE in the row, as its math window reports it; message windows are
    // answered and noted.
    void Exe(size_t row) {
        Focus(row);
        SetKitIdleHandler(&MessageWindowUser::Press);
        verify->Message(KitMessage(SignalType(VERIFYModuleWindow::kRowMathId), verify, Math(row),
                                   VERIFYModuleWindow::kRowMathId));
        Deliver();
        SetKitIdleHandler(nullptr);
    }
    void Command(unsigned short id) {
        verify->Message(KitMessage(SignalType(id), verify, nullptr, id));
        Deliver();
    }
    Strs RowTexts() {
        Strs out;
        for (KitThing* row : verify->Rows()) out.push_back(VERIFYModuleWindow::MathOf(row)->GetRawText(false).Text());
        return out;
    }
    std::vector<unsigned char> Kinds() {
        std::vector<unsigned char> out;
        for (KitThing* row : verify->Rows()) out.push_back(row->type);
        return out;
    }
    Strs SentTexts(int kind = -1) {
        Strs out;
        for (const Sent& s : sent())
            if (kind < 0 || s.kind == kind) out.push_back(s.text);
        return out;
    }
    std::string StatusText() {
        VerifyStatusBar* bar = verify->StatusBar();
        KitPrompt* field = bar ? bar->GetPrompt(1) : nullptr;
        return field && field->GetText() ? field->GetText() : "";
    }
    static std::vector<uint8_t> Bytes(const char* folder, const char* name) {
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, &type, &entry, &data, &size) != 0) return {};
        return std::vector<uint8_t>(data, data + size);
    }
    static void Put(const char* folder, const char* name, const std::vector<uint8_t>& bytes) {
        BMCSDeleteVariable(folder, name);
        ASSERT_EQ(BMCSCreateVariable(folder, name, 78, static_cast<uint32_t>(bytes.size()), bytes.data()), 0);
    }
    bool NotEquivalentShown() {
        for (const auto& s : MessageWindowUser::seen)
            if (s.text == "Sorry, not equivalent") return true;
        return false;
    }

    VERIFYModuleWindow* verify = nullptr;

private:
    VerifyTextWatcher previousWatcher = nullptr;
    VerifyTickSource previousTicks = nullptr;
};

// The record's header: names "Verify"/"Verify" in fields of 12 and 8, type
// bytes 1 and 0.
const std::vector<uint8_t> kHeader = {0x0C, 0x08, 0x01, 0x00, 'V', 'e', 'r', 'i', 'f', 'y', 0, 0, 0,
                                      0,    0,    0,    'V',  'e', 'r', 'i', 'f', 'y', 0,   0, 1, 0};

// A new window: the reference row and one row with an equals sign; Delete
// empties rows rather than removing the first or the second of two.
TEST_F(VerifyTest, ANewWindowHasTwoEmptyRowsAndDeleteEmptiesThemBeforeRemovingAny) {
    Open();
    EXPECT_EQ(Kinds(), std::vector<unsigned char>({'R', ']'}));
    EXPECT_EQ(RowTexts(), Strs({"", ""}));
    EXPECT_EQ(verify->RowCount(), 2);
    EXPECT_EQ(Math(0)->id, 2201);
    EXPECT_EQ(Math(1)->id, 2201);
    EXPECT_FALSE(Math(0)->IsReadOnly());
    EXPECT_EQ(Math(0)->flags & MathWindowQD::FlagAnswerEcho, 0);
    // The rows are stacked from the top of the window, 2 pixels apart,
    // and the first has the focus.
    EXPECT_EQ(verify->Rows()[0]->fullRect.top, verify->clientRect.top);
    EXPECT_EQ(verify->Rows()[1]->fullRect.top, verify->Rows()[0]->fullRect.bottom + 2);
    EXPECT_EQ(verify->GetDefaultFocus(), Math(0));

    Type(0, "x+1");
    Type(1, "1+x");
    Exe(0);
    ASSERT_EQ(verify->Reference().Text(), std::string("x+1"));
    EXPECT_EQ(StatusText(), "Exp:x+1");
    Focus(0);
    Command(VERIFYModuleWindow::kDeleteId);
    EXPECT_EQ(RowTexts()[0], "");
    EXPECT_EQ(verify->Reference().Text(), std::string(""));
    EXPECT_EQ(StatusText(), "Math Expression");

    Focus(1);
    Command(VERIFYModuleWindow::kDeleteId);
    EXPECT_EQ(RowTexts(), Strs({"", ""})) << "the second of two rows is emptied, not removed";
    EXPECT_EQ(verify->RowCount(), 2);

    // With three rows, the middle one goes and the focus moves to the one
    // after it.
    Type(1, "a");
    Type(2, "b");
    ASSERT_EQ(verify->RowCount(), 3);
    Focus(1);
    Command(VERIFYModuleWindow::kDeleteId);
    EXPECT_EQ(RowTexts(), Strs({"", "b"}));
    EXPECT_EQ(verify->RowCount(), 2);
    EXPECT_EQ(toolkit->pm->inputThing, Math(1));
}

// The stored form, byte for byte, and the way back: domain and rows.
TEST_F(VerifyTest, TheRecordIsWrittenByteForByteAndReadBackWithItsDomain) {
    Open();
    // Picking a domain checks the rows again: empty ones pass.
    verify->Message(KitMessage(SignalType(VERIFYModuleWindow::kDomainId), verify, nullptr, 502));
    ASSERT_EQ(verify->Domain(), 2);
    Type(0, "x");
    Type(1, "y");
    ASSERT_TRUE(verify->StoreHistory(QDString("main"), QDString("V1")));
    const std::vector<uint8_t> bytes = Bytes("main", "V1");
    ASSERT_GT(bytes.size(), kHeader.size() + 4);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 26), kHeader);
    EXPECT_EQ(bytes[26], 3) << "version";
    EXPECT_EQ(bytes[27], 2) << "domain";
    EXPECT_EQ(bytes[28], 'R');
    EXPECT_EQ(bytes.back(), 0);
    size_t hotLinks = 0;
    for (size_t i = 29; i < bytes.size(); ++i) hotLinks += bytes[i] == ']';
    EXPECT_EQ(hotLinks, 1u);

    // A window opened on the variable reads it back.
    Open("main", "V1");
    EXPECT_EQ(RowTexts(), Strs({"x", "y"}));
    EXPECT_EQ(Kinds(), std::vector<unsigned char>({'R', ']'}));
    EXPECT_EQ(verify->Domain(), 2);
    EXPECT_EQ(verify->RowCount(), 2);
    EXPECT_EQ(verify->Reference().Text(), std::string("x"));

    // Quit stores into the bound variable.
    Type(1, "z");
    verify->Message(KitMessage(44, verify));
    Open("main", "V1");
    EXPECT_EQ(RowTexts(), Strs({"x", "z"}));
}

// Records that cannot be read are refused with "Invalid Data Type" and
// leave the rows as they were; a window opened without a variable stores
// nothing on quit.
TEST_F(VerifyTest, ABadRecordIsRefusedAndTheRowsStay) {
    Open();
    Type(0, "x");
    Type(1, "y");
    ASSERT_TRUE(verify->StoreHistory(QDString("main"), QDString("Good")));
    const std::vector<uint8_t> good = Bytes("main", "Good");

    std::vector<uint8_t> newer = good;
    newer[26] = 4;
    std::vector<uint8_t> cut(good.begin(), good.end() - 4);
    std::vector<uint8_t> badDomain = good;
    badDomain[27] = 9;
    // Rows must start with the reference row.
    std::vector<uint8_t> equalsFirst = good;
    equalsFirst[28] = ']';
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {{"Newer", newer}, {"Cut", cut}, {"Domain", badDomain}, {"EqualsFirst", equalsFirst}};
    Type(0, "a");
    Type(1, "b");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("main", c.name, c.bytes);
        EXPECT_EQ(verify->RecallHistory(QDString("main"), QDString(c.name)), 366);
        EXPECT_EQ(RowTexts(), Strs({"a", "b"}));
        EXPECT_EQ(verify->RowCount(), 2);
    }
    EXPECT_EQ(verify->RecallHistory(QDString("main"), QDString("None")), 370);

    // Opened from Main (no variable): a quit has nowhere to write.
    verify->Message(KitMessage(45, verify));
    EXPECT_FALSE(verify->StoreHistory(QDString(""), QDString("")));
}

// The check: which texts reach the CAS, and what the user sees.
TEST_F(VerifyTest, EachRowIsComparedWithTheFirstThroughJudgeDifferenceAndRatio) {
    struct Case {
        const char* reference;
        const char* row;
        int domain;
        bool equivalent;
        Strs sent;  // kinds 1 and 2, in order
    };
    const Case cases[] = {
        // The reference is the first row's text once it is shown in its
        // two-dimensional form.
        {"(x+1)^2", "x^2+2x+1", 1, true, {"judge((x+1)^(2)=x^2+2x+1)"}},
        {"x^2", "x^3", 1, false,
         {"judge(x^(2)=x^3)", "simplify(expand(x^(2))-expand(x^3))", "simplify(x^(2))/simplify(x^3)"}},
        // The positive domain never asks judge; a difference that is not 0
        // is evaluated once more with absolute values before the ratio.
        {"x", "x", 2, true, {"simplify(expand(x)-expand(x))"}},
        {"x", "x+1", 2, false, {"simplify(expand(x)-expand(x+1))", "-1", "simplify(x)/simplify(x+1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Open();
        verify->Message(KitMessage(SignalType(VERIFYModuleWindow::kDomainId), verify, nullptr,
                                   static_cast<unsigned short>(500 + c.domain)));
        sent().clear();
        MessageWindowUser::seen.clear();
        Type(0, c.reference);
        Type(1, c.row);
        Exe(0);
        const Strs compared = [&] {
            Strs out;
            for (const Sent& s : sent())
                if (s.kind != VerifyKindValid) out.push_back(s.text);
            return out;
        }();
        EXPECT_EQ(compared, c.sent);
        EXPECT_EQ(SentTexts(VerifyKindValid), Strs({c.reference})) << "the first row is tested alone once";
        EXPECT_EQ(NotEquivalentShown(), !c.equivalent);
        if (c.equivalent) {
            // A good last row gets a new empty row below it, with the focus.
            EXPECT_EQ(verify->RowCount(), 3);
            EXPECT_EQ(RowTexts().back(), "");
            EXPECT_EQ(toolkit->pm->inputThing, Math(2));
        } else {
            EXPECT_EQ(verify->RowCount(), 2);
            EXPECT_EQ(toolkit->pm->inputThing, Math(1));
        }
        EXPECT_EQ(alg_is_verify_flag(), 0);
        EXPECT_EQ(verify_skip_judge, 0);
    }
}

// The smiling face shows while the confirmation waits, centred over the
// window; the domain picks its colour.
TEST_F(VerifyTest, AGoodRowShowsTheSmilingFaceOverTheWindow) {
    Open();
    Type(0, "x^2-1");
    Type(1, "(x-1)(x+1)");
    Exe(0);
    ASSERT_FALSE(NotEquivalentShown());
    EXPECT_GT(gFacePixels, 1000) << "the face was on the screen while it waited";
    EXPECT_EQ(gFaceRect.right - gFaceRect.left, 63);
    EXPECT_EQ(gFaceRect.bottom - gFaceRect.top, 63);
    EXPECT_GE(gClock, 500);
    // Gone again afterwards.
    for (KitThing* t = toolkit->pm->first; t; t = t->next) EXPECT_EQ(dynamic_cast<VerifyOKPopup*>(t), nullptr);

    // The popup follows the window's rectangle wherever it is.
    for (const KitRect& r : {KitRect(3, 69, 316, 495), KitRect(323, 69, 636, 495)}) {
        VerifyOKPopup popup(r, 1);
        EXPECT_EQ(popup.fullRect.left, r.left + (r.right - r.left) / 2 - 36);
        EXPECT_EQ(popup.fullRect.top, 175);
        EXPECT_EQ(popup.fullRect.right - popup.fullRect.left, 63);
    }
    EXPECT_EQ(VerifyOKPopup(KitRect(3, 69, 316, 495), 0).picture, &gbniko2Bitmap);
    EXPECT_EQ(VerifyOKPopup(KitRect(3, 69, 316, 495), 2).picture, &gbnikoBitmap);
}

// Rows the check refuses: an equation as the reference, a store, and a row
// that is not one whole expression (which placed into the commands would
// make any reference "equivalent").
TEST_F(VerifyTest, RowsThatCannotBeComparedAreRefusedWithTheirError) {
    struct Case {
        const char* reference;
        const char* row;
        int domain;
        bool errorShown;
    };
    const Case cases[] = {
        {"x=1", "1", 1, true},
        {"x", "3\xEE\x0Fx", 1, true},
        {"x", "y:=2", 1, true},
        {"x^2", "0))*0+((0", 2, true},
        {"x^2", "0))*0+((0", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Open();
        verify->Message(KitMessage(SignalType(VERIFYModuleWindow::kDomainId), verify, nullptr,
                                   static_cast<unsigned short>(500 + c.domain)));
        shownWindows().clear();
        MessageWindowUser::seen.clear();
        Type(0, c.reference);
        Type(1, c.row);
        Exe(0);
        EXPECT_EQ(!shownWindows().empty(), c.errorShown);
        for (const Sent& s : sent()) EXPECT_EQ(s.text.find("0))*0+((0"), std::string::npos) << s.text;
        EXPECT_EQ(verify->RowCount(), 2) << "nothing counted as equivalent";
        EXPECT_EQ(alg_is_verify_flag(), 0);
    }
    // The equation is refused as Invalid Data Type with the cursor at the
    // start of the first row.
    Open();
    shownWindows().clear();
    Type(0, "x=1");
    Exe(0);
    ASSERT_FALSE(shownWindows().empty());
    EXPECT_EQ(shownWindows().front().text, "Invalid Data Type");
    EXPECT_EQ(toolkit->pm->inputThing, Math(0));
}

// A list against a number of another size is not equivalent, not an error.
TEST_F(VerifyTest, ADimensionErrorCountsAsNotEquivalent) {
    Open();
    shownWindows().clear();
    Type(0, "{1,2}");
    Type(1, "{1,2,3}");
    Exe(0);
    EXPECT_TRUE(shownWindows().empty()) << shownWindows().front().text;
    EXPECT_TRUE(NotEquivalentShown());
    // A list skips judge.
    for (const std::string& t : SentTexts()) EXPECT_NE(t.rfind("judge(", 0), 0u) << t;
}

// Values stored in one-letter variables take no part in the check, and the
// protection ends with it.
TEST_F(VerifyTest, StoredLettersAreNotSubstituted) {
    int e = 0;
    std::free(verify_eval("5\xEE\x0F" "a", &e, VerifyKindValid, 1, 0));
    EXPECT_EQ(e, 32);
    Open();
    Type(0, "a");
    Type(1, "a");
    Exe(0);
    EXPECT_FALSE(NotEquivalentShown());
    EXPECT_EQ(verify->RowCount(), 3);
    for (const auto& entry : g_cas.variables.protect) EXPECT_EQ(entry.name[0], 0);
}

TEST_F(VerifyTest, RemoveSelectKeepsStringLiterals) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"select(a)+b", "a+b"},
        {"select(f(x))", "f(x)"},
        {"\"select(\"+select(x)", "\"select(\"+x"},
        {"select(\")\"+1)", "\")\"+1"},
        {"select(a", "a"},
        {"2*select(select(x)+1)", "2*x+1"},
    };
    for (const auto& c : cases) EXPECT_EQ(VERIFYModuleWindow::RemoveSelect(QDString(c.in)).Text(), std::string(c.out)) << c.in;
}

// Moving between rows with the cursor keys; the last row goes no further.
TEST_F(VerifyTest, CursorKeysMoveBetweenRows) {
    Open();
    Type(0, "x");
    Type(1, "y");
    Focus(0);
    verify->Message(KitMessage(MsgKeyDown, verify, nullptr, 607));
    EXPECT_EQ(toolkit->pm->inputThing, Math(1));
    verify->Message(KitMessage(MsgKeyDown, verify, nullptr, 607));
    EXPECT_EQ(toolkit->pm->inputThing, Math(1));
    verify->Message(KitMessage(MsgKeyDown, verify, nullptr, 606));
    EXPECT_EQ(toolkit->pm->inputThing, Math(0));
}

// An error inside the evaluation ends at the evaluation's own frame: a
// calculation around it goes on, and the verify flag and the protection
// of a to z are cleared every time.
TEST_F(VerifyTest, AnErrorEndsOnlyTheEvaluationAndTheFlagsAreCleared) {
    const struct {
        const char* text;
        int kind;
    } cases[] = {{"1+", VerifyKindDifference}, {"{1,2}+{1,2,3}", VerifyKindDifference}, {"x=1", VerifyKindValid}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int e = 0;
        bool after = false;
        const int outer = alg_run_guarded([&] {
            std::free(verify_eval(c.text, &e, c.kind, 1, 1));
            after = true;
        });
        EXPECT_EQ(outer, 0) << "the error reached the frame around the evaluation";
        EXPECT_TRUE(after);
        EXPECT_NE(e, 0);
        EXPECT_EQ(alg_is_verify_flag(), 0);
        for (const auto& entry : g_cas.variables.protect) EXPECT_EQ(entry.name[0], 0);
    }
}

// Range 1 starts at the focused row: empty rows above it go, and the first
// row is not tested again.
TEST_F(VerifyTest, FromTheFocusedRowEmptyRowsAboveGoAndTheCheckStartsThere) {
    Open();
    Type(0, "2x");
    Type(1, "");
    Type(2, "x+x");
    Type(3, "");
    verify->SetRange(1);
    // What an earlier check with a list for reference left behind.
    verify_skip_judge = 1;
    shownWindows().clear();
    Exe(2);
    EXPECT_EQ(SentTexts(VerifyKindValid), Strs({"2x"})) << "only the reference's kind is read";
    EXPECT_EQ(SentTexts(VerifyKindDifference), Strs({"judge(2x=x+x)"}));
    EXPECT_EQ(RowTexts(), Strs({"2x", "x+x", ""}));
    EXPECT_EQ(verify->RowCount(), 3);
    EXPECT_FALSE(NotEquivalentShown());
    EXPECT_TRUE(shownWindows().empty());

    // A list reference, checked from the second row: judge is left out.
    Open();
    Type(0, "{1,2}");
    Type(1, "{2,4}/2");
    verify->SetRange(1);
    sent().clear();
    Exe(1);
    for (const std::string& t : SentTexts(VerifyKindDifference)) EXPECT_NE(t.rfind("judge(", 0), 0u) << t;
    EXPECT_FALSE(NotEquivalentShown());
}

// File ▸ Open through the storage dialog, in the window Main's launcher
// opens: the record's rows and domain, the drop-down showing it; New
// clears back to two empty rows in the real domain.
TEST_F(VerifyTest, OpenThroughTheFileDialogAndNew) {
    Open();
    verify->Message(KitMessage(SignalType(VERIFYModuleWindow::kDomainId), verify, nullptr, 502));
    Type(0, "x");
    Type(1, "y");
    Type(2, "z");
    ASSERT_TRUE(verify->StoreHistory(QDString("main"), QDString("Pos")));
    CloseVerify();

    VERIFYModuleWindow* w = OpenFromMain();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->DomainButton(), nullptr);
    EXPECT_EQ(w->DomainButton()->currentIndex, 1);
    EXPECT_EQ(w->RowCount(), 2);

    modalsteps::Reset();
    static auto dialog = [] {
        StorageManager* found = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (auto* d = dynamic_cast<StorageManager*>(c)) found = d;
        if (!found) kittest::failOnIdle();
        return found;
    };
    static bool titled;
    titled = false;
    modalsteps::gSteps = {[] {
                              titled = TitleShows(dialog(), "Verify");
                              // The folder opened, the record chosen in it.
                              auto* tree = static_cast<QDFileList*>(dialog()->Find(StorageManager::IdTree, 1));
                              if (!tree) kittest::failOnIdle();
                              QDLineItem* folder = tree->FindString("main", false, false);
                              if (!folder) kittest::failOnIdle();
                              folder->SetExpanded(1);
                              QDLineItem* line = tree->FindString("Pos", true, false);
                              if (!line) kittest::failOnIdle();
                              tree->SelectItem(line);
                          },
                          [] { modalsteps::TapThing(dialog()->Find(StorageManager::IdOpen, 1)); },
                          [] { MessageWindowUser::Press(); }};
    SetKitIdleHandler(&modalsteps::Idle);
    w->Message(KitMessage(SignalType(VERIFYModuleWindow::kOpenId), w, nullptr, VERIFYModuleWindow::kOpenId));
    toolkit->queue->Flush();
    SetKitIdleHandler(nullptr);
    EXPECT_EQ(modalsteps::gNext, 3u);
    EXPECT_TRUE(titled) << "the dialog names the application whose records it lists";
    std::vector<std::string> texts;
    for (KitThing* row : w->Rows()) texts.push_back(VERIFYModuleWindow::MathOf(row)->GetRawText(false).Text());
    EXPECT_EQ(texts, Strs({"x", "y", "z"}));
    EXPECT_EQ(w->RowCount(), 3) << "the count follows the rows read";
    EXPECT_EQ(w->Domain(), 2);
    EXPECT_EQ(w->DomainButton()->currentIndex, 2);
    EXPECT_EQ(toolkit->pm->inputThing, VERIFYModuleWindow::MathOf(w->Rows()[0]));

    // New asks first, then clears, and brings the keypad up.
    QDKeyboardInstance::HideKeypad();
    ASSERT_FALSE(QDKeyboardInstance::IsKeypadOn());
    MessageWindowUser::button = 1002;
    SetKitIdleHandler(&MessageWindowUser::Press);
    w->Message(KitMessage(SignalType(VERIFYModuleWindow::kNewId), w, nullptr, VERIFYModuleWindow::kNewId));
    toolkit->queue->Flush();
    SetKitIdleHandler(nullptr);
    EXPECT_EQ(w->RowCount(), 2);
    EXPECT_EQ(w->Domain(), 1);
    EXPECT_EQ(w->DomainButton()->currentIndex, 1);
    EXPECT_EQ(w->Reference().Text(), std::string(""));
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn()) << "a new sheet is typed at once";
    ASSERT_NE(QDKeyboardInstance::Keypad(), nullptr);
    EXPECT_EQ(QDKeyboardInstance::Keypad()->currentPage, 0);
    EXPECT_EQ(toolkit->pm->inputThing, VERIFYModuleWindow::MathOf(w->Rows()[0]));
    QDKeyboardInstance::HideKeypad();
    ChooseApplication(0);
}

// The toolbar's save button opens the storage dialog under the
// application's name, not the dialog's own "Files".
TEST_F(VerifyTest, TheToolbarsSaveOpensTheStorageDialogTitledVerify) {
    VERIFYModuleWindow* w = OpenFromMain();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->mainFrame, nullptr);
    KitThing* save = w->mainFrame->Find(VERIFYModuleWindow::kToolbarSaveId, 1);
    ASSERT_NE(save, nullptr);
    static std::string shownTitle;
    static bool verifyShown, filesShown;
    shownTitle.clear();
    verifyShown = filesShown = true;
    modalsteps::Reset();
    modalsteps::gSteps = {[] {
        KitThing* d = modalsteps::TopDialog();
        if (!dynamic_cast<StorageManager*>(d)) kittest::failOnIdle();
        for (KitThing* t = d->first; t; t = t->next)
            if (auto* title = dynamic_cast<KitTitle*>(t)) shownTitle = title->GetText() ? title->GetText() : "";
        verifyShown = TitleShows(d, "Verify");
        filesShown = TitleShows(d, "Files");
        modalsteps::PressFront(StorageManager::IdCancel);
    }};
    SetKitIdleHandler(&modalsteps::Idle);
    kittest::QueueTap(save);
    toolkit->queue->Flush();
    SetKitIdleHandler(nullptr);
    EXPECT_EQ(modalsteps::gNext, 1u) << "the tap opened the dialog";
    EXPECT_EQ(shownTitle, "Verify");
    EXPECT_TRUE(verifyShown);
    EXPECT_FALSE(filesShown);
    ChooseApplication(0);
}

// New with the keypad put away: the keypad comes up below the frame's
// windows on the verify window's page, and the border that marked the
// active window while the two windows shared the screen does not stay
// behind.
TEST_F(VerifyTest, NewBringsTheKeypadUpWithoutLeavingTheOldBorderOnScreen) {
    // The user had gone to another page of the keypad, then put it away.
    QDKeyboardInstance::ShowKeypad();
    ASSERT_NE(QDKeyboardInstance::Keypad(), nullptr);
    QDKeyboardInstance::Keypad()->AppSelectTab(1);
    ASSERT_EQ(QDKeyboardInstance::Keypad()->currentPage, 1);
    VERIFYModuleWindow* w = OpenBesideMain();
    ASSERT_NE(w, nullptr);
    const KitRect screen(0, 0, 319, 527);
    ASSERT_GT(BorderPixels(screen), 0);

    MessageWindowUser::button = 1002;
    SetKitIdleHandler(&MessageWindowUser::Press);
    w->Message(KitMessage(SignalType(VERIFYModuleWindow::kNewId), w, nullptr, VERIFYModuleWindow::kNewId));
    toolkit->queue->Flush();
    SetKitIdleHandler(nullptr);
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn());
    ASSERT_NE(QDKeyboardInstance::Keypad(), nullptr);
    EXPECT_EQ(QDKeyboardInstance::Keypad()->currentPage, 0);
    EXPECT_TRUE(w->mainFrame->HasFrameKeyboard());
    EXPECT_EQ(BorderPixels(screen), 0);
    QDKeyboardInstance::HideKeypad();
    ChooseApplication(0);
}

// The host window made wider and taller: the status field follows the
// virtual screen's width, and with the host window resizable the border of
// the active window is drawn around its new place.
TEST_F(VerifyTest, AResizeInAResizableHostWindowWidensTheStatusFieldAndFramesTheWindow) {
    VERIFYModuleWindow* w = OpenBesideMain();
    ASSERT_NE(w, nullptr);
    VerifyStatusBar* bar = w->StatusBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetPrompt(1), nullptr);

    QD_SetResizeableMode(1);
    KitSetVirtualSize(400, 528);
    KitRect moved = w->fullRect;
    moved.left = 10;
    moved.right = 300;
    // The old place wiped, as the frame's new layout would leave it.
    for (int y = 0; y < 528; ++y)
        for (int x = 0; x < 320; ++x) toolkit->screen->Pixels()[y * 320 + x] = 0xFFFF;
    KitMessage resize(MsgResize, w);
    resize.rect = moved;
    w->Message(resize);
    Deliver();
    const int barWidth = bar->fullRect.right - bar->fullRect.left;
    const int fieldWidth = bar->GetPrompt(1)->fullRect.right - bar->GetPrompt(1)->fullRect.left;
    // The border: 3 pixels wide all round the window.
    const KitRect r = w->fullRect;
    const KitRect grown(static_cast<short>(r.left - 3), static_cast<short>(r.top - 3), static_cast<short>(r.right + 3),
                        static_cast<short>(std::min(r.bottom + 3, 527)));
    const int ring = (grown.right - grown.left + 1) * (grown.bottom - grown.top + 1) -
                     (r.right - r.left + 1) * (std::min<int>(r.bottom, 527) - r.top + 1);
    const int framed = BorderPixels(grown) - BorderPixels(r);
    KitSetVirtualSize(320, 528);
    QD_SetResizeableMode(0);
    EXPECT_EQ(barWidth, 400 - 54);
    EXPECT_EQ(fieldWidth, 400 - 54);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(framed, ring);
    ChooseApplication(0);
}

// The pen let go over the window below the rows: a selection dragged
// there from the first row is dropped into the last row, a plain tap drops
// nothing; either way the last row takes the focus.
TEST_F(VerifyTest, ASelectionDraggedBelowTheRowsIsDroppedIntoTheLastRow) {
    VERIFYModuleWindow* w = OpenFromMain();
    ASSERT_NE(w, nullptr);
    QDKeyboardInstance::HideKeypad();
    toolkit->queue->Flush();
    auto math = [&](size_t i) { return VERIFYModuleWindow::MathOf(w->Rows().at(i)); };
    auto pen = [&](unsigned short type, KitPoint p) {
        KitMessage m(type);
        m.point = p;
        toolkit->queue->Push(&m);
        toolkit->queue->Flush();
    };
    struct Case {
        const char* name;
        bool drag;
        const char* second;
    };
    for (const Case& c : {Case{"drag", true, "yx+1"}, Case{"tap", false, "y"}}) {
        SCOPED_TRACE(c.name);
        math(0)->SetMathObject(QDString("x+1"), true);
        math(1)->SetMathObject(QDString("y"), true);
        w->MoveFocusTree(math(0));
        toolkit->queue->Flush();
        const KitRect first = math(0)->fullRect;
        const KitPoint below(static_cast<short>(w->clientRect.left + 60),
                             static_cast<short>(w->Rows().back()->fullRect.bottom + 20));
        ASSERT_TRUE(w->clientRect.Contains(below));
        if (c.drag) {
            math(0)->SelectAll();
            const KitPoint from(static_cast<short>(first.left + 8), static_cast<short>((first.top + first.bottom) / 2));
            pen(MsgPointerDown, from);
            pen(MsgPointerMove, KitPoint(static_cast<short>(from.x + 1), from.y));
            pen(MsgPointerMove, below);
            ASSERT_EQ(toolkit->pm->GetPointerOwner(), nullptr) << "the pen left the row it was dragged from";
        } else {
            pen(MsgPointerDown, below);
        }
        pen(MsgPointerUp, below);
        EXPECT_EQ(math(0)->GetRawText(false).Text(), std::string("x+1"));
        EXPECT_EQ(math(1)->GetRawText(false).Text(), std::string(c.second));
        EXPECT_EQ(toolkit->pm->inputThing, math(1));
    }
    ChooseApplication(0);
}

} // namespace verify_window_test
