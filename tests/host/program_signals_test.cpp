#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <csignal>

#include "RunningProgram.h"

namespace program_signals_test {

using host_test::RunningProgram;

// SIGTERM and SIGINT end the program in order however far its start has
// come: during the first start's home-folder dialog (which runs before the
// main loop), with a message box open, and in the main loop, where the
// document gets the state as the auto-save would save it.
TEST(ProgramSignals, EndTheProgramInOrderAtAnyMoment) {
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number == SIGTERM ? "SIGTERM" : "SIGINT");
        {
            RunningProgram program;
            program.Start();
            ASSERT_TRUE(program.WaitFor("dialog shown: QuandrelHomeFolderDialog")) << program.log.constData();
            program.Signal(number);
            EXPECT_TRUE(program.EndsCleanly()) << "the program went on starting: " << program.log.constData();
            EXPECT_FALSE(program.log.contains("first screen frame shown"));
            EXPECT_EQ(program.settings().value("App/HomeFolder").toString(), QString())
                << "nothing was chosen: the next start asks again";
        }
        {
            RunningProgram program;
            program.SetUp();
            program.Start();
            ASSERT_TRUE(program.WaitFor("first screen frame shown")) << program.log.constData();
            program.Signal(number);
            EXPECT_TRUE(program.EndsCleanly()) << program.log.constData();
            const QString document = program.documents() + "/default.vqd";
            EXPECT_EQ(program.settings().value("App/LastDocumentPath").toString(), document);
            EXPECT_TRUE(QFileInfo(document).isFile()) << "the state was saved";
        }
        {
            // A document that cannot be read: the damaged-file box is open
            // when the signal comes.
            RunningProgram program;
            const QString bad = program.home + "/bad.vqd";
            QFile file(bad);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a document");
            file.close();
            program.SetUp(bad);
            program.Start();
            ASSERT_TRUE(program.WaitFor("dialog shown: QMessageBox")) << program.log.constData();
            program.Signal(number);
            EXPECT_TRUE(program.EndsCleanly()) << program.log.constData();
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "not a document");
        }
    }
}

} // namespace program_signals_test
