#include <string>

#include "apps/launcher/LinkCommands.h"
#include "apps/launcher/LinkPort.h"
#include "apps/program/ProgramFixture.h"
#include "apps/system/OsHooks.h"

using namespace progtest;

namespace {

class LinkCommand : public ProgramTest {
protected:
    // Runs one statement as a program; its error number.
    int RunLine(const std::string& line) {
        EXPECT_EQ(Save("link", line), 0) << line;
        return Run("link").code;
    }
};

// Guards the argument checks before the failure: each name class gives
// its error, and a name that passes ends in "Communication Failure". list7
// is an ordinary name here; a text is no name (38).
TEST_F(LinkCommand, ArgumentsAreCheckedThenTheLinkFails) {
    struct Case {
        const char* line;
        int error;
    };
    const Case cases[] = {
        {"Send a", 10},         {"Send list3", 10},      {"Send list7", 10},      {"Send y1", 43},
        {"Receive y1", 47},     {"SendVar38k y1", 10},   {"GetVar38k y1", 47},    {"Send38k a[2]", 32},
        {"Receive38k a[1,2]", 32}, {"Receive list1", 10}, {"Send \"a\"", 38},      {"Receive \"a\"", 38},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunLine(c.line), c.error) << c.line;
}

// Guards the temporary of a send: it is gone after the command.
TEST_F(LinkCommand, SendDeletesTheTemporary) {
    ASSERT_EQ(BMCSCreateVariable("@APLWORK", "com_temp", MCS_TYPE_STRING, 4, "abc"), 0);
    EXPECT_EQ(RunLine("Send list3"), 10);
    EXPECT_FALSE(Exists("@APLWORK", "com_temp"));
}

// Guards the port flag: opened by the command, only read by the dialogs'
// calls, cleared by a program start (and when a run ends).
TEST_F(LinkCommand, ThePortFlagIsSetAndClearedByAProgramStart) {
    const std::string statement = Code("\"x\"") + std::string(1, '\0');
    const char* at = statement.data();
    EXPECT_EQ(Com_OpenComPort38k(&at), 0);
    EXPECT_EQ(QD_Clib_COMM38KFlagInfo(255), 1);
    LinkOpen38kPort();
    LinkClose38kPort();
    EXPECT_EQ(QD_Clib_COMM38KFlagInfo(255), 1) << "reads only";
    EXPECT_EQ(RunLine("a"), SENTENCE_DONE);
    EXPECT_EQ(QD_Clib_COMM38KFlagInfo(255), 0);
    QD_Clib_COMM38KFlagInfo(1);
    at = statement.data();
    EXPECT_EQ(Com_CloseComPort38k(&at), 0);
    EXPECT_EQ(QD_Clib_COMM38KFlagInfo(255), 0);
    EXPECT_EQ(LinkLocalFolderCheck("@LOCAL12"), 1);
    EXPECT_EQ(LinkLocalFolderCheck("main"), 0);
}

} // namespace
