// The store dialog names a variable to store into or to read back: typed
// names are cut and checked, the system lists have their own names, and
// the recall mode offers the folder's variables of one type.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DialogRunSupport.h"
#include "GraphAppFixture.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "tests/support/TextFit.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogrun::Ok;
using dialogrun::RunModal;
using dialogrun::Step;

// Needs a terminated buffer. The tests pass nine zeroed bytes, which leaves room for eight
// characters and the ending zero.
std::string S(const unsigned char* b) { return reinterpret_cast<const char*>(b); }

// Adds a toolkit and an error recorder to the graph application fixture. The recorder is made
// after the toolkit and released before it, so it exists only while the toolkit does.
class StoreDialogTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
        recorder = std::make_unique<dialogrun::ErrorRecorder>();
    }
    void TearDown() override {
        recorder.reset();
        kit.reset();
        GraphAppTest::TearDown();
    }
    // Copies both names into zeroed nine-byte buffers; at most eight bytes are copied, so the last
    // one stays zero. A failed ASSERT leaves just this helper, and the calling test goes on.
    static void MakeList(const char* folder, const char* name) {
        char f[9] = {}, n[9] = {};
        std::strncpy(f, folder, 8);
        std::strncpy(n, name, 8);
        ASSERT_EQ(ClibCreateList(f, n, 12, 2, 1), 0);
    }
    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogrun::ErrorRecorder> recorder;
};

TEST_F(StoreDialogTest, StoreModeCutsAndMapsTypedNames) {
    struct Case {
        unsigned char type;
        const char* typed;
        const char* folder;
        const char* name;
    };
    // List names typed for type 10 become two-byte names in the system folder, in either case of
    // letters. Mem3 with type 80 is kept as typed. Nine letters are cut to eight, but when bytes 8
    // and 9 form one character the cut falls before it and seven remain.
    const Case cases[] = {
        {10, "List3", "system", "\xE4\x5F"},
        {10, "LIST6", "system", "\xE4\x62"},
        {80, "Mem3", "main", "Mem3"},
        {10, "ABCDEFGHI", "main", "ABCDEFGH"},
        {10, "ABCDEFG\xEE\x83", "main", "ABCDEFG"},  // a two-byte character across byte 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        unsigned char folder[9] = {}, name[9] = {};
        auto* d = new StoreDialog("Save", folder, name, c.type, false);
        // The constructor already writes the folder into the caller's buffer, before any step has
        // run; the List cases then see it replaced by system.
        EXPECT_EQ(S(folder), "main");  // the current folder, even when cancelled
        LineEdit* field = d->NameField();
        ASSERT_NE(field, nullptr);
        const unsigned short answer = RunModal(d, {[=] {
                                                   field->DataSet(c.typed);
                                                   Ok(d)();
                                               }});
        // The dialog outlives its modal run, so the test deletes it. The answer and the two name
        // buffers belong to the test and stay valid.
        delete d;
        EXPECT_EQ(answer, 1002);
        EXPECT_EQ(S(folder), c.folder);
        EXPECT_EQ(S(name), c.name);
    }
}

// The heading names the kind of variable in the user's language (the graph
// memory's was English in every language), whole, and inside the dialog.
TEST_F(StoreDialogTest, TheHeadingNamesTheKindInEachLanguage) {
    // Type 10 stands here twice: the viewWindow flag alone changes its heading from message 1618
    // to 155.
    const struct {
        unsigned char type;
        bool viewWindow;
        int message;
    } kinds[] = {{80, false, 2582}, {10, false, 1618}, {10, true, 155}, {77, false, 1580}};
    std::vector<std::string> faults;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (const auto& k : kinds) {
            unsigned char folder[9] = {}, name[9] = {};
            auto* d = new StoreDialog(GetLangText(2589), folder, name, k.type, k.viewWindow);
            // Filled while the dialog runs and compared after it is deleted, hence the copy into a
            // string of the test's own.
            std::string heading;
            RunModal(d, {[&] {
                         // The heading is recognised by its place, the prompt 10 pixels below the
                         // top of the client area. If the layout moves it, the string stays empty
                         // and the comparison below fails.
                         for (KitThing* t = d->first; t; t = t->next)
                             if (auto* p = dynamic_cast<KitPrompt*>(t); p && p->fullRect.top == d->clientRect.top + 10)
                                 heading = p->GetText() ? p->GetText() : "";
                         textfit::CutTexts(d, std::to_string(language), faults);
                         textfit::PastTheFrame(d, std::to_string(language), faults);
                         dialogrun::Cancel(d)();
                     }});
            delete d;
            EXPECT_EQ(heading, GetLangText(k.message)) << language << " type " << int(k.type);
        }
    }
    // The loop compares the heading with the same message table the dialog may read, so it could
    // not notice a wrong entry. This checks the German entry itself.
    EXPECT_STREQ(GermanMessageData[2582], "Grafikspeicher");
    Qd_SetLangNo(1);
    // Cut or overflowing texts are gathered over all languages and kinds and reported together,
    // each as a failure of its own.
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(StoreDialogTest, StoreModeStaysOpenForEmptyRefusedOrLockedNames) {
    MakeList("main", "LOCKED");
    ASSERT_EQ(BMCSVariableLockOn("main", "LOCKED"), 0);
    // Asking about a name that does not exist answers 0 and shows no error, so a new name is not
    // taken for a locked one.
    EXPECT_EQ(MCSProtectCheck(reinterpret_cast<const unsigned char*>("main"),
                              reinterpret_cast<const unsigned char*>("none")),
              0);
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
    unsigned char folder[9] = {}, name[9] = {};
    auto* d = new StoreDialog("Save", folder, name, 10, false);
    LineEdit* field = d->NameField();
    // Three steps in one run: OK on an empty field, OK on the locked name, then Cancel. The final
    // 1003 proves that neither OK closed the dialog, and the single error 47 that the empty field
    // was passed over silently.
    const unsigned short answer = RunModal(d, {Ok(d),  // empty: nothing happens
                                               [=] {
                                                   field->DataSet("LOCKED");
                                                   Ok(d)();
                                               },
                                               dialogrun::Cancel(d)});
    delete d;
    EXPECT_EQ(answer, 1003);
    EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{47});
}

TEST_F(StoreDialogTest, RecallModeOffersTheFolderVariablesOfTheType) {
    MakeList("main", "B");
    MakeList("main", "A");
    ASSERT_EQ(BMCSCreateFolder("other", nullptr), 0);
    MakeList("other", "C");
    ASSERT_EQ(BMCSCreateVariable("main", "MEM", 80, 1188, nullptr), 0);

    unsigned char folder[9] = {}, name[9] = {};
    auto* d = new StoreDialog("Open", folder, name, 10, 1, false);
    ASSERT_NE(d->NameBox(), nullptr);
    // The first name is chosen from the start, so OK can be pressed without picking one.
    EXPECT_EQ(d->NameBox()->GetSelectedIndex(), 0);
    unsigned short answer = RunModal(d, {[=] {
                                           // Choosing a folder refills the names.
                                           KitComboBox* folders = d->FolderBox();
                                           for (KitThing* t = folders->first; t; t = t->next)
                                               if (auto* p = dynamic_cast<KitComboBoxItemPrompt*>(t))
                                                   if (p->GetText() && std::strcmp(p->GetText(), "other") == 0)
                                                       folders->SetSelected(t);
                                           // The signal that a choice by the user would cause is
                                           // pushed by hand after SetSelected. OK is a separate
                                           // step, so the dialog has handled the change of folder
                                           // before it closes.
                                           dialogrun::Push(KitMessage(SignalType(2083, 13), d, folders));
                                       },
                                       Ok(d)});
    delete d;
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(S(folder), "other");
    // No name was picked after the change of folder: C is the list in the other folder, and the
    // refilled box chose it.
    EXPECT_EQ(S(name), "C");

    // A folder without a variable of the type: nothing to choose, OK waits.
    unsigned char f2[9] = {}, n2[9] = {};
    // Type 77 has no variable here, so the selected index is negative. OK then leaves the dialog
    // open without an error, and Cancel has to end the run.
    auto* e = new StoreDialog("Open", f2, n2, 77, 1, false);
    EXPECT_LT(e->NameBox()->GetSelectedIndex(), 0);
    answer = RunModal(e, {Ok(e), dialogrun::Cancel(e)});
    delete e;
    EXPECT_EQ(answer, 1003);
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

// The message window in front, answered with the button id; a failure
// when none is shown.
Step Answer(unsigned short id) {
    // The window is looked up when the step runs, not when the step is made, because the question
    // does not exist until OK has been pressed.
    return [id] {
        KitMessageWindow* box = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t && !box; t = t->next)
            box = dynamic_cast<KitMessageWindow*>(t);
        if (!box) {
            ADD_FAILURE() << "no question";
            kittest::failOnIdle();
        }
        dialogrun::Push(KitMessage(SignalType(id), box, nullptr, id));
    };
}

// A name already held by a variable of another kind than the dialog
// stores asks first: No keeps the dialog open with what is there, OK closes
// it. One of the kind, or a kind the caller says it writes over, asks
// nothing.
TEST_F(StoreDialogTest, StoreModeAsksBeforeAnotherKindIsReplaced) {
    char main[9] = "main", mat[9] = "MAT";
    ASSERT_EQ(ClibCreateMatrix(main, mat, 12, 2, 2, 1), 0);
    MakeList("main", "L");
    // The result of the delete is ignored, as the list may or may not be there. Either way the
    // name is free, and MakeList can insist on success.
    BMCSDeleteVariable("system", "\xE4\x5E");
    MakeList("system", "\xE4\x5E");
    ASSERT_EQ(BMCSCreateVariable("main", "MEM", 80, 1188, nullptr), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "PIC", 77, 8, nullptr), 0);
    // A filter overrides the comparison by type in both directions: with everything, even a matrix
    // is replaced by a list without a question; with nothing, even a list over a list asks.
    const auto everything = [](const char*, const char*) { return true; };
    const auto nothing = [](const char*, const char*) { return false; };
    struct Case {
        unsigned char type;
        StoreDialog::NameFilter same;
        const char* typed;
        bool asks;
    };
    const Case cases[] = {
        {10, nullptr, "MAT", true},     {10, nullptr, "L", false},   {10, nullptr, "NEW", false},
        {80, nullptr, "L", true},       {80, nullptr, "MEM", false}, {77, nullptr, "MEM", true},
        {77, nullptr, "PIC", false},    {10, everything, "MAT", false}, {10, nothing, "L", true},
        {10, nothing, "List2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " stored as type " + std::to_string(c.type));
        unsigned char folder[9] = {}, name[9] = {};
        auto* d = new StoreDialog("Save", folder, name, c.type, false);
        // Without a filter the setter is not called, so those cases test the dialog's own rule.
        if (c.same) d->SetSameKind(c.same);
        LineEdit* field = d->NameField();
        const Step typed = [=] {
            field->DataSet(c.typed);
            Ok(d)();
        };
        std::vector<Step> steps{typed};
        // Asking cases go round twice: OK raises the question, No returns to the dialog, and OK
        // again raises it anew for the name still in the field, this time confirmed. If the second
        // question did not come, Answer would report it.
        if (c.asks) steps = {typed, Answer(1003), Ok(d), Answer(1002)};
        const unsigned short answer = RunModal(d, steps);
        delete d;
        // Both paths end with OK, so the number of steps used is what separates a case that asks
        // from one that does not.
        EXPECT_EQ(answer, 1002);
    }
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

} // namespace
