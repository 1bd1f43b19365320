#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "DialogDriver.h"
#include "ShellTestSupport.h"
#include "host/CalculatorPort.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHomeFolderDialog.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/Singleton.h"

namespace home_folder_test {

using host_test::DialogDriver;

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The document service without a calculator: its start-up set-up and its
// list of recent documents.
class HomeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        QuandrelSettings::Initialize();
        InstallCalculatorPort(nullptr);
        QDir(QuandrelFile::DefaultHomeFolder()).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }
    void TearDown() override { Singleton<QuandrelFile>::Destroy(); }
    static QuandrelFile* file() { return Singleton<QuandrelFile>::Instance(); }
    static QString storedHome() { return QuandrelSettingsString("Settings2", "App", "HomeFolder", true); }
    static void storeHome(const QString& path) {
        QuandrelSettingsString s("Settings2", "App", "HomeFolder", false);
        s = path;
    }
    // The home-folder dialog: note whether a handed-over file could be
    // taken meanwhile, then accept what it shows.
    static void AcceptHomeDialog(DialogDriver& driver, bool* servicedMeanwhile) {
        driver.Then([servicedMeanwhile](QWidget* w) {
            // A file-open event during the dialog reaches the service; it
            // must not wait for a lock the set-up holds.
            Singleton<QuandrelFile>::Instance()->SetPendingFile(QUrl::fromLocalFile("/tmp/handed.vqd"));
            *servicedMeanwhile = !Singleton<QuandrelFile>::Instance()->IsInitialized();
            static_cast<QDialog*>(w)->accept();
        });
    }
};

// A first start must leave a home folder with the picture folders and the
// add-in, stored for the next start, and show the keyboard once.
TEST_F(HomeFolder, FirstStartSetsUpTheDefaultFolder) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    writeFile(data + "/Picture/sub/a.q2k", "picture");
    writeFile(data + "/Quarkel.q2e", "add-in");
    const QString home = QuandrelFile::DefaultHomeFolder();
    EXPECT_EQ(home, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                        "/KORAX/Quandrel Manager for Quandrel II");
    writeFile(home + "/Picture/sub/a.q2k", "mine"); // a copy never replaces a file

    DialogDriver driver;
    bool serviced = false;
    AcceptHomeDialog(driver, &serviced);
    file()->Initialize(false);
    ASSERT_EQ(driver.seen.size(), 1u) << "no warning, only the dialog";
    EXPECT_EQ(driver.seen[0].kind, "QuandrelHomeFolderDialog");
    EXPECT_TRUE(serviced);
    EXPECT_EQ(file()->HomeFolder(), home);
    EXPECT_EQ(storedHome(), home);
    EXPECT_TRUE(QFileInfo(home + "/Picture/sub").isDir());
    QFile kept(home + "/Picture/sub/a.q2k");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");
    EXPECT_TRUE(QFileInfo(home + "/Picture2").isDir()) << "made empty without a source";
    EXPECT_TRUE(QFileInfo(home + "/Quarkel.q2e").isFile());
    EXPECT_TRUE(file()->KeyboardVisibleRequest());
    // Handed over during the set-up: opened by the first run.
    EXPECT_EQ(file()->ActiveDocumentPath(), "/tmp/handed.vqd");

    // The next start finds it and asks nothing.
    Singleton<QuandrelFile>::Destroy();
    DialogDriver quiet;
    file()->Initialize(false);
    EXPECT_TRUE(quiet.seen.empty());
    EXPECT_FALSE(file()->KeyboardVisibleRequest());
}

// A stored folder that vanished is reported and replaced; the choice made
// in the dialog is what is kept.
TEST_F(HomeFolder, AMissingFolderIsReportedAndChosenAgain) {
    QTemporaryDir base;
    storeHome(base.path() + "\\gone");
    const QString chosen = base.path() + "/chosen/here";
    DialogDriver driver;
    driver.Answer(QMessageBox::Ok);
    driver.Then([chosen](QWidget* w) {
        auto* dialog = qobject_cast<QuandrelHomeFolderDialog*>(w);
        dialog->SetPlainTextEditText(chosen);
        dialog->findChild<QDialogButtonBox*>("buttonBox_")->button(QDialogButtonBox::Ok)->click();
    });
    file()->Initialize(false);
    ASSERT_EQ(driver.seen.size(), 2u);
    EXPECT_EQ(driver.seen[0].text, "Your home folder is currently inaccessible.");
    EXPECT_EQ(driver.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(file()->HomeFolder(), chosen);
    EXPECT_EQ(storedHome(), chosen);
    EXPECT_TRUE(QFileInfo(chosen + "/Picture").isDir());
    EXPECT_FALSE(file()->KeyboardVisibleRequest()) << "not a first start";
}

// The last document is taken only as a whole-state file; a backslash path
// from an older version is read with slashes.
TEST_F(HomeFolder, TheLastDocumentMustBeAWholeStateFile) {
    const QString home = host_test::useHomeFolder();
    struct Case {
        QString stored;
        QString active;
    } const cases[] = {
        {home + "/a.vqd", home + "/a.vqd"},
        {"C:\\Users\\me\\b.VQD", "C:/Users/me/b.VQD"},
        {home + "/c.xqd", ""},
        {home + "/d.fls", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        {
            QuandrelSettingsString s("Settings2", "App", "LastDocumentPath", false);
            s = c.stored;
        }
        Singleton<QuandrelFile>::Destroy();
        file()->Initialize(false);
        EXPECT_EQ(file()->ActiveDocumentPath(), c.active) << qPrintable(c.stored);
    }
}

// The recent list keeps four readable documents, newest first, in its own
// store; a fifth pushes the oldest out.
TEST_F(HomeFolder, RecentFilesNewestFirstAtMostFour) {
    const QString home = host_test::useHomeFolder();
    QStringList docs;
    for (const char* name : {"one", "two", "three", "four", "five"}) {
        docs << home + "/" + name + ".vqd";
        writeFile(docs.last(), "x");
    }
    writeFile(home + "/data.xqd", "x");
    int updates = 0;
    QObject::connect(file(), &QuandrelFile::historyUpdated, [&] { ++updates; });
    for (int i = 0; i < 4; ++i)
        file()->SaveRegistryRecentFile(docs[i]);
    EXPECT_EQ(file()->LoadRecentFileList(), (QVariantList{docs[3], docs[2], docs[1], docs[0]}));
    EXPECT_EQ(updates, 4);

    // The top entry again: nothing stored, the menu is still told.
    const QByteArray before = [] {
        QFile f(QuandrelFile::RecentFileStorePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    file()->SaveRegistryRecentFile(docs[3]);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(file()->LoadRecentFileList().first(), docs[3]);

    file()->SaveRegistryRecentFile(docs[1]); // moves up
    EXPECT_EQ(file()->LoadRecentFileList(), (QVariantList{docs[1], docs[3], docs[2], docs[0]}));
    file()->SaveRegistryRecentFile(docs[4]);
    EXPECT_EQ(file()->LoadRecentFileList(), (QVariantList{docs[4], docs[1], docs[3], docs[2]}));

    // Never an exported-data file, never a missing one.
    file()->SaveRegistryRecentFile(home + "/data.xqd");
    file()->SaveRegistryRecentFile(home + "/missing.vqd");
    EXPECT_EQ(file()->LoadRecentFileList().size(), 4);
    EXPECT_EQ(file()->LoadRecentFileList().first(), docs[4]);

    QSettings store(QuandrelFile::RecentFileStorePath(), QSettings::IniFormat);
    EXPECT_TRUE(QuandrelFile::RecentFileStorePath().startsWith(QuandrelSettings::GenericConfigFolder() + "Korax/"));
    EXPECT_EQ(store.value("Recent File List/File4").toString(), docs[2]);
    EXPECT_FALSE(before.isEmpty());
}

// The list ends at the first missing position; a shorter list removes the
// keys it no longer fills.
TEST_F(HomeFolder, RecentListReadsUpToTheFirstGap) {
    {
        QSettings store(QuandrelFile::RecentFileStorePath(), QSettings::IniFormat);
        store.setValue("Recent File List/File1", "/d/one.vqd");
        store.setValue("Recent File List/File3", "/d/three.vqd");
    }
    EXPECT_EQ(file()->LoadRecentFileList(), (QVariantList{"/d/one.vqd"}));
    EXPECT_TRUE(file()->LoadRegistryRecentFile(1).isNull());
    file()->SaveRegistryRecentFileList({"/d/a.vqd", "/d/b.vqd"});
    QSettings store(QuandrelFile::RecentFileStorePath(), QSettings::IniFormat);
    store.beginGroup("Recent File List");
    EXPECT_EQ(store.childKeys(), (QStringList{"File1", "File2"}));
}

// Opening a recent entry whose file is gone removes it and opens nothing.
TEST_F(HomeFolder, AVanishedRecentEntryIsDropped) {
    const QString home = host_test::useHomeFolder();
    writeFile(home + "/kept.vqd", "x");
    file()->SaveRegistryRecentFileList({home + "/gone.vqd", home + "/kept.vqd", home + "/gone.vqd"});
    file()->OnOpenRecentFile(home + "/gone.vqd");
    EXPECT_EQ(file()->LoadRecentFileList(), (QVariantList{home + "/kept.vqd", home + "/gone.vqd"}));
    EXPECT_TRUE(file()->ActiveDocumentPath().isEmpty());
}

// New documents never take the name of an existing file.
TEST_F(HomeFolder, NewNamesAreUnique) {
    QTemporaryDir base;
    const QString dir = base.path();
    EXPECT_EQ(file()->GetNewUniquePath(dir + "/old.fls", "vqd"), dir + "/old.vqd");
    writeFile(dir + "/old.vqd", "x");
    EXPECT_EQ(file()->GetNewUniquePath(dir + "/old.fls", "vqd"), dir + "/old-1.vqd");
    writeFile(dir + "/old-1.vqd", "x");
    EXPECT_EQ(file()->GetNewUniquePath(dir + "/old.fls", "vqd"), dir + "/old-2.vqd");
    EXPECT_EQ(file()->GetNewUniquePath(dir + "/my.data.mcs", "vqd"), dir + "/my.vqd");
    EXPECT_EQ(file()->GetNewUniquePath(dir + "/sub/../x//default.vqd", "vqd"), dir + "/x/default.vqd");
}

// The kinds go by the name's last suffix, in any case.
TEST_F(HomeFolder, FileKinds) {
    EXPECT_TRUE(QuandrelFile::IsVqdFile("/a/b.VQD"));
    EXPECT_TRUE(QuandrelFile::IsXqdFile("b.xqd"));
    EXPECT_FALSE(QuandrelFile::IsVqdFile("/a/vqd"));
    EXPECT_FALSE(QuandrelFile::IsVqdFile("/a/b.vqd.txt"));
    EXPECT_TRUE(QuandrelFile::IsInvalidFile(""));
    EXPECT_TRUE(QuandrelFile::IsInvalidFile("/a/b.fls"));
    EXPECT_FALSE(QuandrelFile::IsInvalidFile("/a/b.xqd"));
    EXPECT_FALSE(QuandrelFile::IsInvalidFile("/a/b.vqd"));
    EXPECT_TRUE(file()->IsDraggableFile(QUrl::fromLocalFile("/a/b.xqd")));
    EXPECT_FALSE(file()->IsDraggableFile(QUrl::fromLocalFile("/a/b.fls")));
    EXPECT_FALSE(file()->IsDraggableFile(QUrl("https://host/b.vqd")));
}

} // namespace home_folder_test
