// The variable-path field of the sheet dialogs: splitting "folder\name",
// and the check of what the path names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/shared/dialogs/QDMCSVarEdit.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// Record is installed as a plain function and cannot carry state, so the messages go to this
// shared list. It has to be cleared before each check.
std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

// Takes the place of the error window: it notes the text, a null one as empty, and answers at once
// with a fixed result.
int Record(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

class MCSVarEdit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        // The expected messages are compared as English texts, so the language is set before
        // anything can report.
        Qd_SetLangNo(1);
        Shown().clear();
        previous = SetErrorWindowPresenter(Record);
        const unsigned char real[12] = {0x01};
        ASSERT_EQ(BMCSCreateVariable("main", "v", 1, 12, real), 0);
        // Type 7 is not viewable, which makes this the variable that exists but must be refused
        // for its type.
        const unsigned char other[4] = {};
        ASSERT_EQ(BMCSCreateVariable("main", "odd", 7, 4, other), 0);
    }
    void TearDown() override {
        // The presenter is shared by the whole process; left in place, it would send the errors of
        // later tests into this list.
        SetErrorWindowPresenter(previous);
        BMCSFreeBlock();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the toolkit outlives
    // every edit a test creates.
    kittest::Toolkit kit;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(MCSVarEdit, SplitsAPathIntoFolderAndName) {
    // The first backslash splits the path, so f\g\h gives folder f and name g\h. A leading
    // backslash means no folder, and the full path then has no separator either.
    const struct {
        const char* text;
        const char* folder;
        const char* name;
        const char* full;
    } cases[] = {
        {"main\\abc", "main", "abc", "main\\abc"},
        {"abc", "main", "abc", "main\\abc"}, // the current folder
        {"\\abc", "", "abc", "abc"},
        {"f\\g\\h", "f", "g\\h", "f\\g\\h"},
        // The second byte of a two-byte character is no separator.
        {"a\xEC\x5C" "b", "main", "a\xEC\x5C" "b", "main\\a\xEC\x5C" "b"},
    };
    for (const auto& c : cases) {
        QDMCSVarEdit edit(120, c.text, 1, 0x8108, 100);
        EXPECT_STREQ(edit.folderName.Text(), c.folder) << c.text;
        EXPECT_STREQ(edit.varName.Text(), c.name) << c.text;
        EXPECT_STREQ(edit.GetFullPath().Text(), c.full) << c.text;
    }
    // A system list gets no folder, not even the current one. The digit matters: list7 is an
    // ordinary name.
    QDMCSVarEdit list(120, "list3", 1, 0x8108, 100);
    EXPECT_TRUE(list.IsSystemList());
    EXPECT_STREQ(list.folderName.Text(), "");
    QDMCSVarEdit notList(120, "list7", 1, 0x8108, 100);
    EXPECT_FALSE(notList.IsSystemList());
    for (unsigned char t : {1, 2, 6, 10, 12, 18})
        EXPECT_TRUE(QDMCSVarEdit::IsViewableType(t)) << int(t);
    for (unsigned char t : {0, 7, 9, 11, 19})
        EXPECT_FALSE(QDMCSVarEdit::IsViewableType(t)) << int(t);
}

TEST_F(MCSVarEdit, ValidatesWhatThePathNames) {
    // 0 accepts the path and 134 refuses it. An empty path is refused without a message. With
    // folderOnly a missing variable is accepted, as for main\w, but a missing folder is still
    // refused.
    const struct {
        const char* text;
        bool folderOnly;
        unsigned short result;
        const char* message; // null: none
    } cases[] = {
        {"", false, 134, nullptr},
        {"main\\v", false, 0, nullptr},
        {"v", false, 0, nullptr},
        {"list2", false, 0, nullptr},
        {"main\\w", false, 134, "MCS Variable not found."},
        {"main\\w", true, 0, nullptr},
        {"nofolder\\v", true, 134, "MCS Folder not found."},
        {"main\\odd", false, 134, "Cannot import variable of this type."},
    };
    for (const auto& c : cases) {
        Shown().clear();
        QDMCSVarEdit edit(120, "", 1, 0x8108, 100);
        edit.DataSet(c.text);
        // Must be set before Validate, which decides by it whether the variable has to exist.
        edit.folderOnly = c.folderOnly;
        EXPECT_EQ(edit.Validate(), c.result) << c.text;
        // Compares the whole list, so a second or an unexpected message fails as well.
        EXPECT_EQ(Shown(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.text;
    }
}

// The import field takes reserved names (the system lists and other system
// variables) without a folder; any other path is checked as for export.
TEST_F(MCSVarEdit, TheImportFieldTakesReservedNamesWithoutAFolder) {
    const unsigned char real[12] = {0x01};
    // An ordinary name that has to exist: typed without a folder it is looked up in main, unlike
    // list3, whose folder stays empty.
    ASSERT_EQ(BMCSCreateVariable("main", "val", 1, 12, real), 0);
    const struct {
        const char* text;
        unsigned short result;
        const char* folder;
        const char* message; // null: none
    } cases[] = {
        {"", 134, "", nullptr},
        {"list3", 0, "", nullptr},
        {"main\\val", 0, "main", nullptr},
        {"val", 0, "main", nullptr},
        {"main\\none", 134, "main", "MCS Variable not found."},
        {"nofolder\\val", 134, "nofolder", "MCS Folder not found."},
        {"main\\odd", 134, "main", "Cannot import variable of this type."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Shown().clear();
        QDMCSImportEdit edit(120, "", 1, 0x8108, 100);
        edit.DataSet(c.text);
        EXPECT_EQ(edit.Validate(), c.result);
        // The folder is checked after a refusal too: it stays as typed, so nofolder is not
        // replaced by the current folder.
        EXPECT_STREQ(edit.folderName.Text(), c.folder);
        EXPECT_EQ(Shown(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

} // namespace
