#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "RunningProgram.h"
#include "core/storage/FlashFileSystem.h"
#include "support/DeviceNode.h"
#include "support/InterruptedSave.h"

namespace start_files_test {

using host_test::RunningProgram;

const char kMark[] = "main.ZET\\kept.EZE";

// A whole-state document holding one mark.
bool WriteDocument(const QString& path) {
    bool saved = false;
    {
        FlashFileSystem image;
        image.NewImage();
        saved = image.CreateFile(kMark, false, false) == 0 && image.SaveImage(QFile::encodeName(path).constData());
    }
    GetActiveFlashImage()->ActivateMCS();
    return saved;
}

bool HasMark(const QString& path) {
    bool has = false;
    {
        FlashFileSystem image;
        has = image.OpenImage(QFile::encodeName(path).constData()) &&
              image.GetFileInfo(kMark, nullptr, nullptr, nullptr) == 0;
    }
    GetActiveFlashImage()->ActivateMCS();
    return has;
}

// The mode bits and device numbers of what is at path (not following a link).
QString Kind(const QString& path) {
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "none";
    return QString("%1:%2").arg(info.st_mode & S_IFMT).arg(info.st_rdev);
}

// A file named on the command line that cannot be opened (damaged, or a
// FIFO, whose open would wait for a writer) is refused with the damaged-file
// message, and the last document opens as if none had been named: it stays
// the last document and keeps its state. The refused file stays as it was.
// (It used to make a new empty document and store that as the last one.)
TEST(StartFiles, ARefusedFileOnTheCommandLineLeavesTheLastDocument) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"damaged", [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a document");
         }},
        {"FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningProgram program;
        const QString last = program.documents() + "/default.vqd";
        program.SetUp(last);
        ASSERT_TRUE(WriteDocument(last));
        const QString named = program.home + "/named.vqd";
        c.make(named);
        const QString before = Kind(named);

        program.Start({named});
        ASSERT_TRUE(program.WaitFor("dialog shown: QMessageBox")) << program.log.constData();
        // The box is the damaged-file message; the signal closes it, and
        // the start goes on to its orderly end with the document it chose.
        program.Signal(SIGTERM);
        EXPECT_TRUE(program.EndsCleanly()) << program.log.constData();
        EXPECT_EQ(program.settings().value("App/LastDocumentPath").toString().toStdString(), last.toStdString());
        EXPECT_TRUE(HasMark(last)) << "the last document was opened and saved with its own state";
        EXPECT_EQ(QDir(program.documents()).entryList(QDir::Files).join(" ").toStdString(), "default.vqd")
            << "no new document";
        EXPECT_EQ(Kind(named).toStdString(), before.toStdString());
    }
}

// Settings files whose place holds a FIFO or a device: the start neither
// waits in their open (it used to, for ever, deaf to SIGTERM) nor replaces
// them at the end (a device node became a file); it runs on its defaults.
TEST(StartFiles, SettingsThatAreNoRegularFilesAreLeftAlone) {
    RunningProgram program;
    program.SetUp();
    const QString window = program.settingsFolder() + "/WindowSettings2.ini";
    ASSERT_EQ(mkfifo(QFile::encodeName(window).constData(), 0644), 0);
    const QString recent = program.home + "/config/Korax/Quandrel Manager Subscription for Quandrel II.ini";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(recent).path()));
    testsupport::MakeDeviceNode(QFile::encodeName(recent).toStdString());
    const QString windowBefore = Kind(window), recentBefore = Kind(recent);

    program.Start();
    ASSERT_TRUE(program.WaitFor("first screen frame shown")) << program.log.constData();
    program.Signal(SIGTERM);
    EXPECT_TRUE(program.EndsCleanly()) << program.log.constData();
    EXPECT_EQ(Kind(window).toStdString(), windowBefore.toStdString());
    EXPECT_EQ(Kind(recent).toStdString(), recentBefore.toStdString());
    EXPECT_EQ(program.settings().value("App/LastDocumentPath").toString().toStdString(),
              (program.documents() + "/default.vqd").toStdString())
        << "the regular settings file is still saved";
}

// A start ended while it writes its new document (a signal as soon as the
// document's file is begun, before the first frame) ends in order, with
// the document whole and the settings naming it: the write going on aside
// is waited for, never cut off or overlapped by the final save.
TEST(StartFiles, AStartEndedWhileItWritesItsDocumentLeavesItWhole) {
    RunningProgram program;
    program.SetUp();
    program.Start();
    const QDir documents(program.documents());
    auto begun = [&] { return !documents.entryList(QDir::Files | QDir::Hidden).isEmpty(); };
    QElapsedTimer clock;
    clock.start();
    while (!begun() && clock.elapsed() < host_test::kGenerousMs && program.process.state() == QProcess::Running)
        QThread::usleep(200);
    ASSERT_TRUE(begun()) << program.log.constData();
    program.Signal(SIGTERM);
    EXPECT_TRUE(program.EndsCleanly()) << program.log.constData();
    const QString doc = program.documents() + "/default.vqd";
    EXPECT_EQ(program.settings().value("App/LastDocumentPath").toString().toStdString(), doc.toStdString());
    FlashFileSystem image;
    EXPECT_TRUE(image.OpenImage(QFile::encodeName(doc).constData()));
    GetActiveFlashImage()->ActivateMCS();
    EXPECT_EQ(documents.entryList(QDir::Files | QDir::Hidden).join(" ").toStdString(), "default.vqd");
}

// Saves of the document that a killed program left unfinished litter its
// folder with their new files, one per save: the next start that opens the
// document removes them, and leaves the user's own files of like names.
// So it does with what interrupted auto-backups (of either backup name)
// left in the home folder, although neither backup is the document.
TEST(StartFiles, TheStartRemovesWhatInterruptedSavesOfItsDocumentLeft) {
    RunningProgram program;
    const QString last = program.documents() + "/default.vqd";
    program.SetUp(last);
    ASSERT_TRUE(WriteDocument(last));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(testsupport::InterruptedSave(QFile::encodeName(last).toStdString()));
    for (const char* backup : {"/AutoSave.vqd", "/AutoSave.vqd", "/AutoSave_1.vqd"})
        ASSERT_TRUE(testsupport::InterruptedSave(QFile::encodeName(program.documents() + backup).toStdString()));
    const QDir documents(program.documents());
    const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
    ASSERT_EQ(documents.entryList(all).size(), 7) << documents.entryList(all).join(" ").toStdString();
    for (const char* own : {"default.vqd.backup", "default.vqd.old", "AutoSave.vqd.old"}) {
        QFile file(program.documents() + "/" + own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's");
    }

    program.Start();
    ASSERT_TRUE(program.WaitFor("first screen frame shown")) << program.log.constData();
    program.Signal(SIGTERM);
    EXPECT_TRUE(program.EndsCleanly()) << program.log.constData();
    EXPECT_EQ(documents.entryList(all, QDir::Name).join(" ").toStdString(),
              "AutoSave.vqd.old default.vqd default.vqd.backup default.vqd.old");
    EXPECT_TRUE(HasMark(last));
}

} // namespace start_files_test
