#include <cstring>
#include <string>

#include "apps/program/LinkCommands.h"
#include "apps/shared/LinkPort.h"
#include "apps/program/ProgramFixture.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/MCSData.h"
#include "numbers/obcd.h"
#include "system/OsHooks.h"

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

// Guards the send of a declared local that was never assigned: SendVar38k
// sends it as 0 (and only it: an assigned local, a global holding the same
// error and Send leave their values alone).
TEST_F(LinkCommand, SendVarZeroesAnUnassignedLocal) {
    auto errorOf = [](const char* folder, const char* name) {
        obcd v{};
        EXPECT_EQ(BMCSReadData(folder, name, 0, sizeof v, &v), 0) << folder << " " << name;
        return Cal_werror_OBC(&v);
    };
    auto run = [](int (*command)(void*), const char* name) {
        const std::string statement = Code(name) + std::string(1, '\0');
        const char* at = statement.data();
        return command(&at);
    };
    obcd unassigned{};
    Cal_seterr_OBC(31, &unassigned);
    ASSERT_EQ(BMCSCreateVariable("main", "g", MCS_TYPE_REAL, sizeof unassigned, &unassigned), 0);
    unsigned char local[9] = {};
    int previous = 0;
    unsigned char number = 0;
    ASSERT_EQ(ClibCreateLocalFolder(local, &previous, &number), 0);
    for (const char* name : {"a", "b", "c"})
        ASSERT_EQ(ClibCreateLocalVal(name, nullptr, nullptr), 0);
    obcd seven{};
    Cal_setn_OBC(7, &seven);
    ASSERT_EQ(BMCSOverWriteData(local, "c", 0, sizeof seven, &seven), 0);

    EXPECT_EQ(run(Com_Send, "b"), 10);
    EXPECT_EQ(errorOf(reinterpret_cast<char*>(local), "b"), 31);
    EXPECT_EQ(run(Com_SendVar, "a"), 10);
    obcd sent{};
    ASSERT_EQ(BMCSReadData(local, "a", 0, sizeof sent, &sent), 0);
    obcd zero{};
    Cal_setn_OBC(0, &zero);
    EXPECT_EQ(std::memcmp(&sent, &zero, sizeof sent), 0);
    EXPECT_EQ(run(Com_SendVar, "c"), 10);
    obcd kept{};
    ASSERT_EQ(BMCSReadData(local, "c", 0, sizeof kept, &kept), 0);
    EXPECT_EQ(std::memcmp(&kept, &seven, sizeof kept), 0);
    ClibDeleteLocalFolder(0);
    EXPECT_EQ(run(Com_SendVar, "g"), 10);
    EXPECT_EQ(errorOf("main", "g"), 31);
}

} // namespace
