// Graph memories: the snapshot of the 2D graph application in one type-80
// variable, stored and recalled whole, with corrupt or oversized memories
// refused before anything changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DialogRunSupport.h"
#include "GraphAppFixture.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphMemory.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/StatEditorWindow.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SystemReals.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogrun::Num;
using dialogrun::Str;
using graphtest::U;

class GraphMemoryTest : public graphtest::GraphAppTest {
protected:
    // Default sheet names and menu texts depend on the language, and the memory holds system
    // reals, so both are set to known values before each test.
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        dialogrun::ResetGraphSystemReals();
        Sheet(0);
    }
    // Copies a variable's data, so that it can still be compared after the variable has been
    // replaced or deleted. A missing variable gives an empty vector, which the tests use as the
    // sign that a function is gone.
    static std::vector<unsigned char> Bytes(const char* folder, const char* name) {
        unsigned char type = 0;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) != 0)
            return {};
        return std::vector<unsigned char>(data, data + size);
    }
    static std::vector<unsigned char> Record(const char* name) { return Bytes("system", name); }
    // Reads four bytes in the machine's own order. The copy is needed because the sizes lie at odd
    // offsets such as 289. The caller has to make sure that four bytes exist at the offset.
    static uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, &b[at], 4);
        return v;
    }
    // The Graph&Table frame the application opened and its editor.
    static void FindEditor(kittest::Toolkit& kit, QDMainFrame** frame, GraphEditorWindow** editor) {
        // The caller passes null pointers, as the assertions below could not tell otherwise that
        // nothing was found. A failed assertion only leaves this function, so the callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        for (KitThing* t = kit.pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                *frame = f;
        ASSERT_NE(*frame, nullptr);
        *editor = dynamic_cast<GraphEditorWindow*>((*frame)->BaseWindow());
        ASSERT_NE(*editor, nullptr);
    }
    // The stored name of sheet k. Within the fixture and its tests this hides the global function
    // of the same name, so the current sheet has to be read as ::Sheet().
    static std::string Sheet(int k) {
        char text[kSheetNameSize] = {};
        GetSheetNameElement("Sheet", k, text);
        return text;
    }
};

TEST_F(GraphMemoryTest, NoFunctionsGiveTheHeaderAlone) {
    ASSERT_EQ(StoGMEM("main", "G0"), 0);
    unsigned char type = 0;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable("main", "G0", &type, nullptr, nullptr, &size), 0);
    EXPECT_EQ(type, 80);
    // The header is 288 bytes of names and settings, then 100 entries of 9 bytes, one for each
    // function number: 288 + 900 = 1188.
    EXPECT_EQ(size, 1188u);
    const std::vector<unsigned char> b = Bytes("main", "G0");
    for (size_t i = 288; i < 1188; ++i)
        ASSERT_EQ(b[i], 0) << i;
    // A default name is stored as an empty one, which lets the recall build it in the language of
    // that moment.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(b[16 * k], 0) << k;  // default sheet names
}

TEST_F(GraphMemoryTest, RoundTripRestoresFunctionsSheetsAndSettings) {
    ASSERT_EQ(Store("y1", "x^2", GRAPH_TYPE_Y, 1, 0xF986), 0);
    ASSERT_EQ(Store("xt3", "cos(t)", GRAPH_TYPE_PARAM, 1), 0);
    ASSERT_EQ(Store("yt3", "sin(t)", GRAPH_TYPE_PARAM, 1), 0);
    ASSERT_EQ(Store("r25", "2", GRAPH_TYPE_R, 0), 0);
    ASSERT_EQ(SetSheetNameElement("Sheet", 1, "Mine"), 0);
    Sheet(1);
    SetYLog(1);
    const obcd step = Num("0.5"), factor = Num("3");
    WriteSystemRealData("\xE4\x2E", &step);
    WriteSystemRealData("\xE4\x25", &factor);
    // The records are kept as bytes, so that the comparison after the recall covers flags and
    // expression alike.
    const std::vector<unsigned char> y1 = Record("y1"), xt3 = Record("xt3"), yt3 = Record("yt3"), r25 = Record("r25");
    ASSERT_FALSE(y1.empty());

    ASSERT_EQ(StoGMEM("main", "G"), 0);
    const std::vector<unsigned char> b = Bytes("main", "G");
    // The function records follow the header without gaps, which makes the size an exact sum.
    ASSERT_EQ(b.size(), 1188 + y1.size() + xt3.size() + yt3.size() + r25.size());
    // The entry of function n starts at 288 + 9 * (n - 1): 288 for y1, 306 for function 3 and 504
    // for r25. Its first byte is the form, followed by two sizes of four bytes each.
    EXPECT_EQ(b[288], 1);                 // y1
    EXPECT_EQ(U32(b, 289), y1.size());
    EXPECT_EQ(b[288 + 9 * 2], 4);         // function 3 is parametric
    // Only a parametric pair uses both sizes, the first for the xt half and the second for the yt
    // half.
    EXPECT_EQ(U32(b, 288 + 9 * 2 + 1), xt3.size());
    EXPECT_EQ(U32(b, 288 + 9 * 2 + 5), yt3.size());
    EXPECT_EQ(b[288 + 9 * 24], 3);        // r25
    EXPECT_EQ(0, std::memcmp(&b[1188], y1.data(), y1.size()));
    EXPECT_EQ(b[0], 0);
    // Each of the five sheet names has 16 bytes, so that of sheet 1 starts at byte 16.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[16])), "Mine");
    EXPECT_EQ(U32(b, 272), 1u);
    EXPECT_EQ(U32(b, 280), 1u);

    // Everything changes; the recall brings it back and drops the rest.
    for (int n : {1, 3, 25})
        DeleteMCSGraph(n);
    // Neither y2 nor x40 is in the memory. The recall has to delete them, as it restores the whole
    // state and does not merge.
    ASSERT_EQ(Store("y2", "x", GRAPH_TYPE_Y, 1), 0);
    ASSERT_EQ(Store("x40", "y", GRAPH_TYPE_X, 1), 0);
    ASSERT_EQ(SetSheetNameElement("Sheet", 1, "Other"), 0);
    Sheet(4);
    SetYLog(0);
    // This value differs from the stored 0.5, so reading 0.5 after the recall shows that the
    // recall wrote it.
    const obcd one = Num("1");
    WriteSystemRealData("\xE4\x2E", &one);
    EXPECT_TRUE(IsRclGMEM("main", "G"));
    ASSERT_EQ(RclGMEM("main", "G"), 0);
    EXPECT_EQ(Record("y1"), y1);
    EXPECT_EQ(Record("xt3"), xt3);
    EXPECT_EQ(Record("yt3"), yt3);
    EXPECT_EQ(Record("r25"), r25);
    EXPECT_TRUE(Record("y2").empty());
    EXPECT_TRUE(Record("x40").empty());
    EXPECT_EQ(Sheet(1), "Mine");
    // The name of sheet 0 was stored empty and comes back as the default of the current language.
    EXPECT_EQ(Sheet(0), GetLang(774) + std::string("1"));
    EXPECT_EQ(::Sheet(), 1);
    EXPECT_EQ(IsYLog(), 1);
    obcd v{};
    ReadSystemRealData("\xE4\x2E", &v);
    EXPECT_EQ(Str(v), "0.5");
    ReadSystemRealData("\xE4\x25", &v);
    EXPECT_EQ(Str(v), "3");

    // Storing again under the name replaces the memory.
    DeleteMCSGraph(25);
    ASSERT_EQ(StoGMEM("main", "G"), 0);
    // The new memory is smaller by exactly the record of r25, so nothing of the old one is left
    // behind.
    EXPECT_EQ(Bytes("main", "G").size(), b.size() - r25.size());
}

TEST_F(GraphMemoryTest, DefaultSheetNamesFollowTheLanguageAtRecall) {
    ASSERT_EQ(StoGMEM("main", "G"), 0);
    // The language changes between storing and recalling. Names stored as text would come back in
    // the old language.
    Qd_SetLangNo(2);
    ASSERT_EQ(RclGMEM("main", "G"), 0);
    char expected[kSheetNameSize] = {};
    // DefaultSheetName counts from 1, so 3 is the name of the sheet with index 2.
    DefaultSheetName(3, expected);
    EXPECT_EQ(Sheet(2), expected);
    Qd_SetLangNo(1);
}

TEST_F(GraphMemoryTest, CorruptMemoriesAreRefusedBeforeAnythingChanges) {
    ASSERT_EQ(Store("y1", "x", GRAPH_TYPE_Y, 1), 0);
    ASSERT_EQ(StoGMEM("main", "G"), 0);
    // y2 is stored after the memory was taken, so a recall that went ahead would delete it. Its
    // survival below shows that the refusal came first.
    ASSERT_EQ(Store("y2", "x^3", GRAPH_TYPE_Y, 1), 0);
    const std::vector<unsigned char> good = Bytes("main", "G");
    const std::vector<unsigned char> y2 = Record("y2");
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    {
        auto b = good;
        // This replaces the size of y1. With the 1188 header bytes added it passes 0x7FFFFFFF, so
        // a bounds check that adds in signed 32 bits would overflow.
        const uint32_t huge = 0x7FFFFFF0;
        std::memcpy(&b[289], &huge, 4);
        cases.push_back({"main size past the end", b});
    }
    {
        auto b = good;
        // Function 6 has no form, yet its second size now claims 8 bytes that the variable does
        // not have.
        const uint32_t size = 8;
        std::memcpy(&b[288 + 9 * 5 + 5], &size, 4);
        cases.push_back({"yt size past the end", b});
    }
    {
        auto b = good;
        // The form byte of function 8 gets a value that stands for no form.
        b[288 + 9 * 7] = 9;
        cases.push_back({"unknown form", b});
    }
    // The cut at 1000 falls into the table of entries, one byte into that of function 80: 288 + 79
    // * 9 = 999.
    cases.push_back({"shorter than the header", std::vector<unsigned char>(good.begin(), good.begin() + 1000)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one name, so the variable of the previous case has to go first.
        BMCSDeleteVariable("main", "BAD");
        ASSERT_EQ(BMCSCreateVariable("main", "BAD", 80, static_cast<uint32_t>(c.bytes.size()), c.bytes.data()), 0);
        EXPECT_FALSE(IsRclGMEM("main", "BAD"));
        EXPECT_EQ(RclGMEM("main", "BAD"), 32);
        EXPECT_EQ(Record("y2"), y2);  // nothing was deleted
    }
    EXPECT_EQ(RclGMEM("main", "none"), 32);
    // The length is that of a memory without functions, so a check of the length alone would let
    // this variable pass; its type has to be looked at.
    ASSERT_EQ(BMCSCreateVariable("main", "LIST", 10, 1188, nullptr), 0);
    EXPECT_EQ(RclGMEM("main", "LIST"), 32);
    EXPECT_FALSE(IsRclGMEM("main", "LIST"));
}

TEST_F(GraphMemoryTest, AFailedCreateKeepsTheFunctionItHad) {
    // A memory whose y1 is much larger than the y1 in place, with main
    // memory too full to hold it.
    std::string longText = "x";
    // The text grows to 1 + 2 * 300 = 601 characters, far more than the room left over below.
    for (int i = 0; i < 300; ++i)
        longText += "+x";
    ASSERT_EQ(Store("y1", longText.c_str(), GRAPH_TYPE_Y, 1), 0);
    ASSERT_EQ(StoGMEM("main", "BIG"), 0);
    ASSERT_EQ(Store("y1", "x", GRAPH_TYPE_Y, 1), 0);
    const std::vector<unsigned char> small = Record("y1");
    const uint32_t free = MCSGetFreeTopAddress(nullptr);
    // The sizes are unsigned: with less than 200 bytes free the subtraction below would wrap to a
    // huge number.
    ASSERT_GT(free, 400u);
    // The filler leaves roughly 200 bytes. The mask rounds its size down to a multiple of four.
    ASSERT_EQ(BMCSCreateVariable("main", "FILL", 12, (free - 200) & ~3u, nullptr), 0);
    EXPECT_FALSE(IsRclGMEM("main", "BIG"));
    EXPECT_EQ(RclGMEM("main", "BIG"), 4);
    // The recall has to find out that the new y1 does not fit before it gives up the old one.
    EXPECT_EQ(Record("y1"), small);
}

TEST_F(GraphMemoryTest, StoringIntoALockedVariableIsRefused) {
    ASSERT_EQ(StoGMEM("main", "G"), 0);
    ASSERT_EQ(BMCSVariableLockOn("main", "G"), 0);
    EXPECT_EQ(StoGMEM("main", "G"), 47);
}

// What the hook was last asked for: 0 to store, 1 to recall, -2 for a variable type other than 80.
// It stays -1 while the hook has not run.
int gEditorHookRecall = -1;
// Takes the place of the store dialog: it fills in folder and name as a user would and returns
// 1002, on which the command goes ahead.
int NameMemory(unsigned char type, int recall, unsigned char* folder, unsigned char* name) {
    gEditorHookRecall = type == 80 ? recall : -2;
    std::strcpy(reinterpret_cast<char*>(folder), "main");
    std::strcpy(reinterpret_cast<char*>(name), "EDIT");
    return 1002;
}

TEST_F(GraphMemoryTest, TheEditorsFileMenuSavesAndOpensGraphMemories) {
    kittest::Toolkit kit;
    dialogrun::ErrorRecorder recorder;
    storeDialogHooks().run = NameMemory;
    ASSERT_EQ(Store("y1", "x+1", GRAPH_TYPE_Y, 1), 0);
    KitAppInitialize_GRAPHT(kit.pm);
    kit.queue->Flush();
    QDMainFrame* frame = nullptr;
    GraphEditorWindow* editor = nullptr;
    ASSERT_NO_FATAL_FAILURE(FindEditor(kit, &frame, &editor));
    // Hands the editor a menu command directly, then flushes the queue so that whatever the
    // command posted has run before the checks.
    const auto command = [&](unsigned short code) {
        editor->Message(KitMessage(SignalType(code), editor, nullptr, code));
        kit.queue->Flush();
    };
    // 3142 saves and 3141 opens. The recall value seen by the hook tells the two apart.
    command(3142);
    EXPECT_EQ(gEditorHookRecall, 0);
    const std::vector<unsigned char> y1 = Record("y1");
    EXPECT_EQ(Bytes("main", "EDIT").size(), 1188 + y1.size());

    DeleteMCSGraph(1);
    ASSERT_EQ(Store("y2", "x", GRAPH_TYPE_Y, 1), 0);
    command(3141);
    EXPECT_EQ(gEditorHookRecall, 1);
    EXPECT_EQ(Record("y1"), y1);
    EXPECT_TRUE(Record("y2").empty());
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
    // The hooks are global, so the defaults are put back for the tests that follow.
    storeDialogHooks() = StoreDialogHooks();
}

// The record with the command id inside the File menu (message 53) of a bar.
const KitMenuDescriptionML* FileItem(const KitMenuDescriptionML* bar, unsigned short id) {
    // Both levels are arrays closed by an end record. A null bar, or one without the item, gives
    // nullptr. A File menu that lacks the id does not end the search.
    for (; bar && !KitMenuIsEndRecord(bar->idStyle); ++bar)
        if (bar->textNumber == 53 && bar->subMenu)
            for (const KitMenuDescriptionML* r = bar->subMenu; !KitMenuIsEndRecord(r->idStyle); ++r)
                if (KitMenuRecordId(r->idStyle) == id)
                    return r;
    return nullptr;
}

TEST_F(GraphMemoryTest, FileMenuItemsFollowTheLanguage) {
    struct Case {
        const char* where;
        KitMenuDescriptionML* bar;
    };
    kittest::Toolkit kit;
    KitAppInitialize_GRAPHT(kit.pm);
    kit.queue->Flush();
    QDMainFrame* frame = nullptr;
    GraphEditorWindow* editor = nullptr;
    ASSERT_NO_FATAL_FAILURE(FindEditor(kit, &frame, &editor));
    // This window is built by hand and owned here. It is declared after the toolkit, so it is
    // destroyed first, while the toolkit still exists.
    const std::unique_ptr<StatEditorWindow> stat(new StatEditorWindow(editor->fullRect, nullptr, nullptr, frame));
    const Case bars[] = {{"graph editor", editor->GetMenuDescriptionML()},
                         {"statistics editor", stat->GetMenuDescriptionML()}};
    const std::string english[] = {"Open Graph Memory", "Save Graph Memory"};
    // German, Spanish, French, Finnish.
    for (int language : {0, 2, 3, 4}) {
        // The language changes after both windows were built, so the menus have to look up their
        // texts when asked and cannot keep those from their construction.
        Qd_SetLangNo(language);
        for (const Case& c : bars)
            for (int k = 0; k < 2; ++k) {
                // Command 3141 + k goes with text 2583 + k: 3141 opens and has text 2583, 3142
                // saves and has text 2584.
                const KitMenuDescriptionML* item = FileItem(c.bar, static_cast<unsigned short>(3141 + k));
                ASSERT_NE(item, nullptr) << c.where;
                const std::string shown = KitMenuRecordText(item);
                EXPECT_EQ(shown, GetLangText(2583 + k)) << c.where << " language " << language;
                // Comparing with GetLangText alone would also pass if a language had merely
                // repeated the English text.
                EXPECT_NE(shown, english[k]) << c.where << " language " << language;
            }
    }
    Qd_SetLangNo(1);
    EXPECT_STREQ(KitMenuRecordText(FileItem(bars[0].bar, 3141)), "Open Graph Memory");
}

} // namespace
