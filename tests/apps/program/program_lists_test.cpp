// The program application's lists and file checks: list types and the
// 300-name limit, the current folder with its fall-back, and what OK of
// the file dialog accepts and the rows it shows in each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramAppFixture.h"
#include "core/storage/MCSFolders.h"
#include "toolkit/kit/KitPrompt.h"

using namespace progtest;

namespace {

// Fills the main folder with small saved programs and functions, then checks the names offered by
// the lists and combo boxes, the folder that becomes current, and the answers and rows of the file
// dialog. The tests call the list functions, ProgInputCheck and the dialog's constructor directly,
// so no dialog has to be worked by hand. What a list or check returns depends on what was saved
// earlier in the same test, so the order of the saves and deletions matters.
class ProgramLists : public ProgramAppTest {
protected:
    // Saves prefix0, prefix1 and so on. Kinds from 3 up are functions and get a parameter and an
    // expression using it; the lower kinds get a one-number body and no parameters. Two calls in
    // one test need different prefixes, or the later would store over the earlier.
    static void Many(const char* prefix, int count, int kind) {
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i);
            ASSERT_EQ(Save(name.c_str(), kind >= 3 ? "x+1" : "1", kind >= 3 ? "x" : "", kind), 0) << name;
        }
    }
};

TEST_F(ProgramLists, ListTypesAndTheLimitOf300) {
    Many("p", 250, 0);
    Many("t", 5, 2);
    Many("f", 60, 3);
    // The number is the true total, 250 + 5 + 60 = 315, even where the list of names is cut short.
    EXPECT_EQ(GetProgDataNumber(PROG_LIST_ALL), 315);
    EXPECT_EQ(ProgListNames(PROG_LIST_ALL).size(), 255u); // functions left out past 300
    EXPECT_EQ(ProgListNames(PROG_LIST_PROGRAMS).size(), 255u);
    EXPECT_EQ(ProgListNames(PROG_LIST_FUNCTIONS).size(), 60u);
    EXPECT_EQ(ProgListNames(PROG_LIST_NORMAL).size(), 250u);
    EXPECT_EQ(ProgListNames(PROG_LIST_TEXT).size(), 5u);
    // An unknown list type gives an empty list, not an error.
    EXPECT_TRUE(ProgListNames(9).empty());
    Many("q", 70, 0);
    // Now 250 + 5 + 70 = 325 programs, so the programs alone pass the limit and the combo box
    // stops at 300. The normal ones, 250 + 70 = 320, are cut in the same way.
    EXPECT_EQ(GetProgDataNumber(PROG_LIST_PROGRAMS), 325);
    ProgFileComboBox* combo = Loader()->FileCombo();
    EXPECT_EQ(combo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, nullptr), 0);
    EXPECT_EQ(combo->Names().size(), 300u);
    EXPECT_EQ(combo->ReSetFileDataComboBox(PROG_LIST_NORMAL, nullptr), 0);
    EXPECT_EQ(combo->Names().size(), 300u);
}

TEST_F(ProgramLists, RefillKeepsTheSelectionOrTakesTheFirst) {
    ASSERT_EQ(Save("aa", "1"), 0);
    ASSERT_EQ(Save("bb", "1"), 0);
    ASSERT_EQ(Save("cc", "1"), 0);
    ProgFileComboBox* combo = Loader()->FileCombo();
    combo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, "bb");
    EXPECT_EQ(combo->GetFileComboData(), "bb");
    // A null name asks for the present selection to be kept. Once "bb" is deleted there is nothing
    // to keep, and the first name is taken.
    combo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, nullptr);
    EXPECT_EQ(combo->GetFileComboData(), "bb");
    ASSERT_EQ(BMCSDeleteVariable("main", "bb"), 0);
    combo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, nullptr);
    EXPECT_EQ(combo->GetFileComboData(), "aa");
    // By an item's text, the first item when none has it.
    SetSelectionByString(combo, "cc");
    EXPECT_EQ(combo->GetFileComboData(), "cc");
    // The whole text must match: "c" only begins "cc", so the selection goes to the first item.
    SetSelectionByString(combo, "c");
    EXPECT_EQ(combo->GetFileComboData(), "aa");
}

TEST_F(ProgramLists, CurrentFolderFallsBackToMainButKeepsLibrary) {
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    // The array must be writable and long enough for later results: "library" with its NUL takes 8
    // of the 9 bytes.
    char folder[9] = "work";
    EXPECT_EQ(ProgSetCurrentFolder(folder), 0);
    ProgGetCurrentFolder(folder);
    EXPECT_STREQ(folder, "work");
    char missing[9] = "nothere";
    // The fall-back is also written into the caller's buffer, so a string literal must not be
    // passed here.
    ProgSetCurrentFolder(missing);
    EXPECT_STREQ(missing, "main");
    ProgGetCurrentFolder(folder);
    EXPECT_STREQ(folder, "main");
    char library[9] = "library";
    ProgSetCurrentFolder(library);
    ProgGetCurrentFolder(folder);
    EXPECT_STREQ(folder, "library");
    ProgInitCurrentFolder();
    EXPECT_EQ(ProgCurrentFolderChangeFlagGet(), 1);
}

TEST_F(ProgramLists, FileDialogChecks) {
    ASSERT_EQ(Save("prog", "1"), 0);
    ASSERT_EQ(Save("comp", "1"), 0);
    // Stored over the plain program of the same name, which leaves "comp" compressed for the Open
    // case below.
    ASSERT_EQ(Save("comp", "1", "", PROG_KIND_COMPRESSED), 0);
    ASSERT_EQ(Save("locked", "1"), 0);
    ASSERT_EQ(BMCSVariableLockOn("main", "locked"), 0);
    ASSERT_EQ(Status("1" + kArrow + "num"), 0);
    struct Case {
        int mode;
        const char* name;
        int error;
        bool asks;
    };
    // New and Save As refuse a name already in use (24), while Open accepts an absent one. Open
    // refuses a variable that is no program (63) and a compressed program (108). A locked program
    // is no error: the check returns 0 and sets asks, leaving the decision to a question.
    const Case cases[] = {
        {PROG_DIALOG_NEW, "prog", 24, false},   {PROG_DIALOG_NEW, "", 89, false},
        {PROG_DIALOG_NEW, "fresh", 0, false},   {PROG_DIALOG_SAVE_AS, "prog", 24, false},
        {PROG_DIALOG_OPEN, "", 89, false},      {PROG_DIALOG_OPEN, "num", 63, false},
        {PROG_DIALOG_OPEN, "comp", 108, false}, {PROG_DIALOG_OPEN, "locked", 0, true},
        {PROG_DIALOG_OPEN, "absent", 0, false}, {PROG_DIALOG_OPEN, "prog", 0, false},
    };
    for (const Case& c : cases) {
        bool asks = false;
        EXPECT_EQ(ProgInputCheck(c.mode, "main", c.name, &asks), c.error) << c.mode << " " << c.name;
        EXPECT_EQ(asks, c.asks) << c.name;
    }
    bool asks = false;
    // A name beginning with a digit is refused; the test leaves open which error it gives.
    EXPECT_NE(ProgInputCheck(PROG_DIALOG_NEW, "main", "1abc", &asks), 0);
}

// The rows of each mode: what can be chosen or typed, and what is shown
// as text.
TEST_F(ProgramLists, FileDialogRowsByMode) {
    ASSERT_EQ(Save("prog", "1"), 0);
    const struct {
        int mode;
        bool type, folder, file, field;
        const char* shownText;
    } cases[] = {
        {PROG_DIALOG_OPEN, true, true, true, false, nullptr},
        {PROG_DIALOG_NEW, true, true, false, true, nullptr},
        {PROG_DIALOG_SAVE_AS, false, true, false, true, "Program(Text)"},
        {PROG_DIALOG_TYPE_ONLY, true, false, false, false, "prog"},
    };
    for (const auto& c : cases) {
        // Fresh buffers for each mode, because the dialog is handed the arrays themselves and a
        // change made in one turn would carry over to the next.
        char folder[9] = "main", name[9] = "prog";
        unsigned char kind = PROG_KIND_TEXT;
        auto* d = new ProgInputDialog("t", folder, name, &kind, c.mode);
        EXPECT_EQ(d->TypeCombo() != nullptr, c.type) << c.mode;
        EXPECT_EQ(d->FolderCombo() != nullptr, c.folder) << c.mode;
        EXPECT_EQ(d->FileCombo() != nullptr, c.file) << c.mode;
        EXPECT_EQ(d->NameField() != nullptr, c.field) << c.mode;
        std::vector<std::string> labels;
        for (KitThing* t = d->first; t; t = t->next)
            if (auto* p = dynamic_cast<KitPrompt*>(t); p && p->GetText() && t->id == 0) labels.push_back(p->GetText());
        if (c.shownText) {
            bool shown = false;
            // A part of a label is enough here, since the value may share its label with a
            // caption.
            for (const std::string& l : labels) shown = shown || l.find(c.shownText) != std::string::npos;
            EXPECT_TRUE(shown) << c.mode;
        }
        if (c.mode == PROG_DIALOG_TYPE_ONLY) {
            // In this mode folder and name are fixed, so each must appear as exactly its caption
            // followed by the value.
            EXPECT_NE(std::find(labels.begin(), labels.end(), std::string(GetLangText(129)) + "main"), labels.end());
            EXPECT_NE(std::find(labels.begin(), labels.end(), std::string(GetLangText(1065)) + "prog"), labels.end());
            // Building the dialog must leave the caller's folder and name as they were.
            EXPECT_STREQ(folder, "main");
            EXPECT_STREQ(name, "prog");
        }
        // The dialog was made with new and never handed to a window, so the test deletes it before
        // the next mode.
        delete d;
    }
}

} // namespace
