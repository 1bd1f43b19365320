#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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

// The display the program shows on goes away (the session ends, the X
// server stops): the windowing library ends the process through exit()
// while the calculator waits for input. The program must then end, not
// hang: a hung one keeps the single-instance key, and no later start of
// the user's comes up. Needs an X server of its own, the virtual one.
TEST(ProgramSignals, EndsWhenItsDisplayGoesAway) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) GTEST_SKIP() << "no virtual X server here";
    QProcess server;
    // -displayfd picks a free display and writes its number on stdout.
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
    ASSERT_TRUE(server.waitForStarted(host_test::kGenerousMs));
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(host_test::kGenerousMs))
        number += server.readAllStandardOutput();
    ASSERT_TRUE(number.trimmed().toInt() > 0 || number.trimmed() == "0") << number.constData();

    RunningProgram program;
    program.SetUp();
    program.platform = "xcb";
    program.display = ":" + QString::fromLatin1(number.trimmed());
    program.Start();
    const bool shown = program.WaitFor("first screen frame shown");
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(host_test::kGenerousMs));
    ASSERT_TRUE(shown) << program.log.constData();
    EXPECT_TRUE(program.process.waitForFinished(host_test::kGenerousMs))
        << "the program hangs after its display went away";
    // What it held as the running instance is given back: a segment left
    // behind is taken for a running instance by a later start whose key
    // happens to come out the same.
    EXPECT_EQ(QDir(program.home).entryList({"qipc_sharedmemory_*"}, QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "");
}

} // namespace program_signals_test
