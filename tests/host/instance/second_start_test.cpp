// A test program of its own: its application is the program's
// single-instance application, so that a real second start of the program
// can hand it a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSharedMemory>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/ipc.h>
#include <sys/shm.h>

#include "host/DialogDriver.h"
#include "host/HostTestSupport.h"
#include "host/OffscreenProgram.h"
#include "host/WidgetProbe.h"
#include "core/storage/FlashFileSystem.h"
#include "host/QuandrelFile.h"
#include "host/SingleApplication.h"
#include "runtime/AppTable.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/Singleton.h"

namespace second_start_test {

using hosttest::WaitWithEvents;

const char kMark[] = "main.ZET\\wanted.EZE";

// The program's own start: a folder for temporary files of its own (where
// the instance's meeting points lie), then its application.
class SecondStart : public host_test::OffscreenProgram {
public:
    static void SetUpTestSuite() {
        // On a memory file system where there is one: the instance's segment
        // is keyed by the number of a file in this folder, and on the shared
        // temporary folder that number can meet the key of another program
        // running on the machine (which this start would take for itself).
        static QTemporaryDir temporary(QFileInfo("/dev/shm").isDir() ? "/dev/shm/second_start-XXXXXX"
                                                                       : QDir::tempPath() + "/second_start-XXXXXX");
        static QTemporaryDir config;
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "second_start_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            new SingleApplication(argc, argv, "Quandrel");
            std::atexit(removeSegmentAtExit);
        }
    }

    // The application stays to the end of the process (deleted, it would
    // take the roots of the windows' cached images with it, which then
    // count as leaks), and so does its segment, which a repeated run of the
    // tests uses again: only at the end is the segment, which would outlive
    // the process, marked for removal once nothing is attached to it.
    static void removeSegmentAtExit() {
        QSharedMemory probe(SingleApplication::SegmentKey("Quandrel"));
        const key_t key = ftok(QFile::encodeName(probe.nativeKey()).constData(), 'Q');
        const int id = key == -1 ? -1 : shmget(key, 0, 0);
        if (id != -1) shmctl(id, IPC_RMID, nullptr);
    }

protected:
    // A later start of the program naming path, run to its end.
    static int startAgain(const QString& path) {
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // What is looked at is that it hands over and ends, not what the
        // platform plugin leaves behind at its end.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
        second.start(QString::fromStdString((self.parent_path() / "quandrel").string()), {path});
        if (!second.waitForFinished(hosttest::kGenerousMs) || second.exitStatus() != QProcess::NormalExit)
            return -1;
        return second.exitCode();
    }

    // A whole-state document holding the mark.
    static void writeWanted(const QString& path) {
        {
            FlashFileSystem image;
            image.NewImage();
            ASSERT_EQ(image.CreateFile(kMark, false, false), 0);
            ASSERT_TRUE(image.SaveImage(QFile::encodeName(path).constData()));
        }
        GetActiveFlashImage()->ActivateMCS();
    }

    static bool holdsMark() {
        bool has = false;
        Singleton<QuandrelFile>::Instance()->RunWithCalculatorHeld(
            [&] { has = GetActiveFlashImage()->GetFileInfo(kMark, nullptr, nullptr, nullptr) == 0; });
        return has;
    }
};

// The last document is damaged: its box is up when a second start hands
// over a file. Once the box is answered the start goes on with a new
// document, then opens the file handed over; the window names it. (The
// file used to be dropped without a word.)
TEST_F(SecondStart, AFileHandedOverWhileTheStartShowsItsBoxOpensAfterIt) {
    ASSERT_TRUE(qobject_cast<SingleApplication*>(QCoreApplication::instance()));
    ASSERT_FALSE(static_cast<SingleApplication*>(QCoreApplication::instance())->isRunning());
    const QString home = QuandrelSettingsString("Settings2", "App", "HomeFolder", true);
    const QString damaged = home + "/damaged.vqd";
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a document");
    }
    {
        QuandrelSettingsString last("Settings2", "App", "LastDocumentPath", false);
        last = damaged;
    }
    const QString wanted = home + "/wanted.vqd";
    ASSERT_NO_FATAL_FAILURE(writeWanted(wanted));

    host_test::DialogDriver driver;
    int handedOver = -1;
    driver.Then([&](QWidget* w) {
        handedOver = startAgain(wanted);
        // The second start's word is there before it ends: one turn of the
        // box's loop takes it.
        QCoreApplication::processEvents();
        static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_EQ(handedOver, 0) << "the second start did not hand its file over";
    ASSERT_EQ(driver.seen.size(), 1u);
    EXPECT_EQ(driver.seen[0].text, "Unable to open file \n\"" + damaged + "\" \nbecause it seems to be damaged.");

    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    EXPECT_TRUE(WaitWithEvents([&] {
        return file->ActiveDocumentPath() == wanted && file->LoadedDocumentPath() == wanted && settled();
    })) << qPrintable(file->ActiveDocumentPath());
    EXPECT_TRUE(holdsMark());
    EXPECT_TRUE(WaitWithEvents([&] { return window->title().endsWith("wanted.vqd"); })) << qPrintable(window->title());
    EXPECT_EQ(driver.unexpected, 0);
    QFile file2(damaged);
    ASSERT_TRUE(file2.open(QIODevice::ReadOnly));
    EXPECT_EQ(file2.readAll(), "not a document");
}

// A first start asks for the home folder; a file a second start hands
// over meanwhile is the document the first run opens.
TEST_F(SecondStart, AFileHandedOverWhileTheFirstStartAsksForTheHomeFolderIsItsDocument) {
    const QString home = QuandrelSettingsString("Settings2", "App", "HomeFolder", true);
    const QString wanted = home + "/wanted.vqd";
    ASSERT_NO_FATAL_FAILURE(writeWanted(wanted));
    {
        QuandrelSettingsString stored("Settings2", "App", "HomeFolder", false);
        stored = QString();
    }

    host_test::DialogDriver driver;
    int handedOver = -1;
    driver.Then([&](QWidget* w) {
        handedOver = startAgain(wanted);
        QCoreApplication::processEvents();
        static_cast<QDialog*>(w)->accept();
    });
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_EQ(handedOver, 0) << "the second start did not hand its file over";
    ASSERT_EQ(driver.seen.size(), 1u);
    EXPECT_EQ(driver.seen[0].kind, "QuandrelHomeFolderDialog");

    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    EXPECT_TRUE(WaitWithEvents([&] {
        return file->ActiveDocumentPath() == wanted && file->LoadedDocumentPath() == wanted && settled();
    })) << qPrintable(file->ActiveDocumentPath());
    EXPECT_TRUE(holdsMark());
    EXPECT_EQ(driver.unexpected, 0);
}

// A line typed in Main and not worked out goes into the state as Main
// quits. A second start that names another document makes Main quit: the
// line is kept in the document left, and Main shows it again once a
// second start names that document again. (The document left was saved
// before Main quit, without the line.)
TEST_F(SecondStart, ALineTypedInMainStaysInTheDocumentLeftForAFileHandedOver) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    const QString first = file->ActiveDocumentPath();
    ASSERT_FALSE(first.isEmpty());
    const QString other = QFileInfo(first).absolutePath() + "/other.vqd";
    ASSERT_NO_FATAL_FAILURE(writeWanted(other));

    auto openMain = [&] {
        tap(KitPoint(30, 80));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1 && widgetprobe::MainEntryLine() != "<no Main>"; }));
    };
    ASSERT_NO_FATAL_FAILURE(openMain());
    ASSERT_EQ(widgetprobe::MainEntryLine(), "");
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_7, "7"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Plus, "+"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_8, "8"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::MainEntryLine() == "7+8"; })) << widgetprobe::MainEntryLine();

    for (const QString& path : {other, first}) {
        ASSERT_EQ(startAgain(path), 0) << "the second start did not hand " << qPrintable(path) << " over";
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && file->LoadedDocumentPath() == path && appTableState().OpenedApp == 0;
        })) << qPrintable(file->LoadedDocumentPath());
    }
    EXPECT_FALSE(holdsMark());
    ASSERT_NO_FATAL_FAILURE(openMain());
    EXPECT_EQ(widgetprobe::MainEntryLine(), "7+8") << "the line typed is lost";
}

// A file handed over by a second start while the window is in landscape
// cannot open there: the window says so, naming the file, and the document
// stays the one open. (The file was ignored without a word.)
TEST_F(SecondStart, AFileHandedOverToTheLandscapeWindowIsRefusedWithAWord) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 2;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(page()->property("currentMode").toString(), "Landscape");
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    const QString first = file->ActiveDocumentPath();
    ASSERT_FALSE(first.isEmpty());
    const QString other = QFileInfo(first).absolutePath() + "/other.vqd";
    ASSERT_NO_FATAL_FAILURE(writeWanted(other));

    host_test::DialogDriver driver;
    driver.Answer(QMessageBox::Ok);
    ASSERT_EQ(startAgain(other), 0) << "the second start did not hand the file over";
    ASSERT_TRUE(WaitWithEvents([&] { return !driver.seen.empty() && driver.StepsLeft() == 0; }, 10000))
        << "the landscape window says nothing of the file";
    EXPECT_EQ(driver.seen[0].kind.toStdString(), "box");
    EXPECT_EQ(driver.seen[0].text.toStdString(),
              "This function is not supported in the Landscape Mode.\n\"" + other.toStdString() + "\"");
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    EXPECT_EQ(file->ActiveDocumentPath(), first);
    EXPECT_EQ(file->LoadedDocumentPath(), first);
    EXPECT_FALSE(holdsMark());
    EXPECT_EQ(driver.seen.size(), 1u);
}

} // namespace second_start_test
