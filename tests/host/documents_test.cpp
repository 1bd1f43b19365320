#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

#include <atomic>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "RunningShell.h"
#include "ShellTestSupport.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "host/CalculatorController.h"
#include "host/CalculatorPort.h"
#include "host/CalculatorThreadPort.h"
#include "host/Quandrel.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHomeFolderDialog.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/StartUpWrites.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"

namespace documents_test {

using host_test::DialogDriver;
using hosttest::WaitWithEvents;

// The launcher's stand-in: a plain frame; every run that starts it counts.
std::atomic<int> gRuns{0};

void plainStart(KitPresentationManager* pm) {
    pm->Add(new host_test::PlainFrame(pm->clientRect), 1);
    ++gRuns;
}

QString entry(const char* mark) { return QString("main.ZET\\%1.EZE").arg(mark); }

// The document service with the real calculator thread: every command
// goes through the restart and the reload, and the tests look at the
// calculator's storage and the files on disk.
class Documents : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        QuandrelSettings::Initialize();
        home = host_test::useHomeFolder();
        calculatorHooks() = hosttest::kLoadedCalculatorHooks;
        savedLauncher = gAppTable[0];
        gAppTable[0] = plainStart;
        ChooseApplication(0);
        driver = std::make_unique<DialogDriver>();
    }
    void TearDown() override {
        Stop();
        EXPECT_EQ(driver->unexpected, 0) << "a dialog appeared that the test did not expect: " << qPrintable(Boxes());
        EXPECT_EQ(driver->StepsLeft(), 0u) << "a dialog the test expected did not appear";
        driver.reset();
        gAppTable[0] = savedLauncher;
        calculatorHooks() = hosttest::kLoadedCalculatorHooks;
        Singleton<QuandrelFile>::Destroy();
        InstallCalculatorPort(nullptr);
        GetActiveFlashImage()->DestroyImage();
        ChooseApplication(0);
    }

    static QuandrelFile* file() { return Singleton<QuandrelFile>::Instance(); }

    void Start() {
        InstallCalculatorThreadPort();
        file()->Initialize(false);
        const int before = gRuns;
        TheCalculatorController().Start();
        ASSERT_TRUE(WaitWithEvents([&] { return gRuns > before && IsInKitIdleFunction() == 1; }));
    }

    void Stop() {
        CalculatorController& controller = TheCalculatorController();
        if (!controller.HasThread())
            return;
        file()->OnAppExit();
        EXPECT_TRUE(WaitWithEvents([&] { return controller.IsFinished(); }));
        controller.FinishCalculator();
    }

    // Runs a command that restarts the calculator and waits for the new run.
    template <class Command>
    void Switch(Command command) {
        const int before = gRuns;
        command();
        ASSERT_TRUE(WaitWithEvents([&] { return gRuns > before && IsInKitIdleFunction() == 1; }));
    }

    template <class Work>
    static void Held(Work work) {
        file()->RunWithCalculatorHeld(work);
    }

    static void Mark(const char* mark) {
        Held([&] { ASSERT_EQ(cFile_CreateEntry(entry(mark).toLatin1().constData(), 1), 0); });
    }
    static bool HasMark(const char* mark) {
        bool has = false;
        Held([&] { has = GetActiveFlashImage()->GetFileInfo(entry(mark).toLatin1().constData(), nullptr, nullptr,
                                                            nullptr) == 0; });
        return has;
    }
    // Whether the whole-state file at path holds the mark.
    static bool FileHasMark(const QString& path, const char* mark) {
        bool has = false;
        Held([&] {
            FlashFileSystem image;
            has = image.OpenImage(path.toUtf8().constData()) &&
                  image.GetFileInfo(entry(mark).toLatin1().constData(), nullptr, nullptr, nullptr) == 0;
        });
        return has;
    }
    static void SetVariable(const char* name) {
        const unsigned char zero[12] = {};
        Held([&] { ASSERT_EQ(BMCSCreateVariable("main", name, 1, sizeof zero, zero), 0); });
    }
    static bool HasVariable(const char* name) {
        bool has = false;
        Held([&] {
            unsigned char type = 0;
            MCSDirEntry* dir = nullptr;
            unsigned char* data = nullptr;
            uint32_t size = 0;
            has = BMCSSearchVariable("main", name, &type, &dir, &data, &size) == 0;
        });
        return has;
    }
    // A whole-state file holding one mark, written beside the others.
    void WriteDocument(const QString& path, const char* mark) {
        Held([&] {
            FlashFileSystem image;
            image.NewImage();
            ASSERT_EQ(image.CreateFile(entry(mark).toLatin1().constData(), false, false), 0);
            ASSERT_TRUE(image.SaveImage(path.toUtf8().constData()));
            GetActiveFlashImage()->ActivateMCS();
        });
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray ReadBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Boxes() const {
        QStringList texts;
        for (const auto& s : driver->seen)
            texts << s.kind + ":" + s.text;
        return texts.join(" | ");
    }

    QString home;
    std::unique_ptr<DialogDriver> driver;
    KitAppStartFunction savedLauncher = nullptr;
};

// A first start must leave a document the next start reopens, and the
// state must reach it at the end.
TEST_F(Documents, FirstRunCreatesTheDefaultDocumentAndExitSavesIntoIt) {
    Start();
    const QString doc = home + "/default.vqd";
    EXPECT_TRUE(driver->seen.empty()) << qPrintable(Boxes());
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
    EXPECT_EQ(file()->LoadedDocumentPath(), doc);
    EXPECT_TRUE(QFileInfo(doc).isFile());
    EXPECT_EQ(file()->LoadRecentFileList(), QVariantList{doc});
    EXPECT_EQ(QString(QuandrelSettingsString("Settings2", "App", "LastDocumentPath", true)), doc);

    Mark("kept");
    Stop();
    EXPECT_TRUE(FileHasMark(doc, "kept"));
}

// The settings writes of a first start wait for its first frame. Guards
// against a start cut short that leaves the settings naming a document
// that is not on disk (the next start would report it missing): the
// document is written on a thread of its own, the settings that name it
// after; and against held writes, or a document written aside, that leave
// other files than the writes made at once.
TEST_F(Documents, AFirstStartWritesItsDocumentBeforeTheSettingsThatNameIt) {
    const QString doc = home + "/default.vqd";
    const QString settings = QuandrelSettings::FilePath("Settings2");
    const QString recent = QuandrelFile::RecentFileStorePath();
    auto lastOnDisk = [&] { return QSettings(settings, QSettings::IniFormat).value("App/LastDocumentPath").toString(); };
    // What a start writes at once, for the comparison.
    Start();
    const QByteArray settingsAtOnce = ReadBytes(settings), recentAtOnce = ReadBytes(recent);
    const QByteArray docAtOnce = ReadBytes(doc);
    ASSERT_FALSE(recentAtOnce.isEmpty());
    ASSERT_FALSE(docAtOnce.isEmpty());
    TearDown();
    SetUp();

    HoldStartUpWrites();
    Start();
    // The program works with the new document, which reaches the disk and
    // the recent list; no settings file names it yet: cut short here, the
    // next start is a first start again.
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
    EXPECT_EQ(QString(QuandrelSettingsString("Settings2", "App", "LastDocumentPath", true)), doc);
    EXPECT_TRUE(WaitWithEvents([&] { return QFileInfo(doc).isFile() && file()->LoadRecentFileList().size() == 1; }));
    EXPECT_EQ(file()->LoadRecentFileList(), QVariantList{doc});
    EXPECT_FALSE(QFileInfo::exists(recent));
    EXPECT_TRUE(lastOnDisk().isEmpty());

    FlushStartUpWrites();
    EXPECT_FALSE(AreStartUpWritesHeld());
    EXPECT_EQ(lastOnDisk(), doc);
    EXPECT_EQ(ReadBytes(settings), settingsAtOnce);
    EXPECT_EQ(ReadBytes(recent), recentAtOnce);
    EXPECT_EQ(ReadBytes(doc), docAtOnce);
}

// A first start's document that cannot be written is told, as when it was
// written at once, though the start went on meanwhile; nothing of the
// state is lost.
TEST_F(Documents, AFirstStartTellsOfADocumentItCouldNotWrite) {
    const QString doc = home + "/default.vqd";
    // A link out of the folder, to nothing: the name is free, the save
    // refused.
    const QString outside = QDir::homePath() + "/nowhere/gone.vqd";
    ASSERT_TRUE(QFile::link(outside, doc));
    HoldStartUpWrites();
    driver->Answer(QMessageBox::Ok);
    Start();
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
    ASSERT_TRUE(WaitWithEvents([&] { return !driver->seen.empty(); }));
    EXPECT_EQ(driver->seen[0].text, "The file cannot be saved.\n\"" + doc + "\"");
    EXPECT_EQ(driver->seen[0].icon, QMessageBox::Warning);
    FlushStartUpWrites();
    EXPECT_FALSE(QFileInfo::exists(outside));

    // With the way clear, the exit saves the state into the document.
    Mark("work");
    ASSERT_TRUE(QFile::remove(doc));
    Stop();
    EXPECT_TRUE(FileHasMark(doc, "work"));
    EXPECT_EQ(driver->seen.size(), 1u) << qPrintable(Boxes());
}

// A run with no document to load does not wait for the desktop thread
// (which makes the window meanwhile at the start); a load still runs there.
TEST_F(Documents, ARunWaitsForTheDesktopOnlyToLoadADocument) {
    Start();
    Mark("kept");
    int before = gRuns;
    TheCalculatorUtilizer().Restart();
    EXPECT_TRUE(hosttest::WaitWithoutEvents([&] { return gRuns > before && IsInKitIdleFunction() == 1; }))
        << "the run waited for the desktop thread";
    EXPECT_TRUE(HasMark("kept"));

    const QString other = home + "/other.vqd";
    WriteDocument(other, "other");
    Switch([&] { file()->OnOpenRecentFile(other); });
    EXPECT_EQ(file()->LoadedDocumentPath(), other);
    EXPECT_TRUE(HasMark("other"));
}

// New, Save, Open and a damaged file: every switch keeps the state it
// leaves, and a file that cannot be read brings the previous one back.
TEST_F(Documents, NewSaveOpenAndADamagedFile) {
    Start();
    const QString first = home + "/default.vqd";
    const QString second = home + "/second.vqd";
    Mark("one");
    driver->Choose(home + "/second");
    Switch([] { file()->OnFileNew(); });
    EXPECT_EQ(file()->ActiveDocumentPath(), second) << "the suffix is added";
    EXPECT_TRUE(QFileInfo(second).isFile()) << "the new file holds the fresh state";
    EXPECT_FALSE(HasMark("one"));
    EXPECT_TRUE(FileHasMark(first, "one")) << "the state left behind was saved";
    EXPECT_EQ(file()->LoadRecentFileList().first(), second);

    Mark("two");
    file()->OnFileSave();
    EXPECT_TRUE(FileHasMark(second, "two"));

    driver->Choose(first);
    Switch([] { file()->OnFileOpen(); });
    EXPECT_EQ(file()->ActiveDocumentPath(), first);
    EXPECT_TRUE(HasMark("one"));
    EXPECT_FALSE(HasMark("two"));

    const QString bad = home + "/bad.vqd";
    WriteBytes(bad, "not a document");
    driver->Choose(bad);
    driver->Answer(QMessageBox::Ok);
    Switch([] { file()->OnFileOpen(); });
    ASSERT_EQ(driver->seen.size(), 4u) << qPrintable(Boxes());
    EXPECT_EQ(driver->seen[3].icon, QMessageBox::Critical);
    EXPECT_EQ(driver->seen[3].text, "Unable to open file \n\"" + bad + "\" \nbecause it seems to be damaged.");
    EXPECT_EQ(file()->ActiveDocumentPath(), first);
    EXPECT_TRUE(HasMark("one"));
    EXPECT_EQ(ReadBytes(bad), "not a document");

    Switch([&] { file()->OnOpenRecentFile(second); });
    EXPECT_EQ(file()->ActiveDocumentPath(), second);
    EXPECT_TRUE(HasMark("two"));
}


// A name typed without its suffix was confirmed by the dialog under that
// name only: the completed name must not replace a document unasked.
TEST_F(Documents, ATypedNameIsCheckedAfterItsSuffix) {
    Start();
    const QString doc = home + "/doc.vqd";
    WriteDocument(doc, "kept");
    driver->Choose(home + "/doc");
    driver->Answer(QMessageBox::No);
    file()->OnFileNew();
    ASSERT_EQ(driver->seen.size(), 2u) << qPrintable(Boxes());
    EXPECT_EQ(driver->seen[1].text, "\"" + doc + "\"\nOverwrite?");
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");
    EXPECT_TRUE(FileHasMark(doc, "kept"));

    driver->Choose(home + "/doc");
    driver->Answer(QMessageBox::Yes);
    Switch([] { file()->OnFileNew(); });
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
    EXPECT_FALSE(FileHasMark(doc, "kept")) << "a new document starts empty";
    EXPECT_FALSE(HasMark("kept"));
}

// Save As: a whole-state name becomes the document; any other name only
// gets a copy of the state, and the document stays what it was.
TEST_F(Documents, SaveAsMakesOnlyWholeStateFilesTheDocument) {
    Start();
    const QString first = home + "/default.vqd";
    Mark("m");
    driver->Choose(home + "/copy.txt");
    EXPECT_FALSE(file()->OnFileSaveAs());
    EXPECT_TRUE(FileHasMark(home + "/copy.txt", "m"));
    EXPECT_TRUE(FileHasMark(first, "m")) << "written to the document as well";
    EXPECT_EQ(file()->ActiveDocumentPath(), first);
    EXPECT_EQ(file()->LoadRecentFileList(), QVariantList{first});

    driver->Choose(home + "/data.xqd");
    EXPECT_FALSE(file()->OnFileSaveAs());
    EXPECT_EQ(file()->ActiveDocumentPath(), first) << "an exported-data name cannot be reopened";

    driver->Choose(home + "/named");
    EXPECT_TRUE(file()->OnFileSaveAs());
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/named.vqd");
    EXPECT_EQ(file()->LoadedDocumentPath(), home + "/named.vqd");
    EXPECT_EQ(file()->LoadRecentFileList().first(), home + "/named.vqd");
    Mark("after");
    file()->OnFileSave();
    EXPECT_TRUE(FileHasMark(home + "/named.vqd", "after"));
    EXPECT_FALSE(FileHasMark(first, "after"));

    driver->Cancel();
    EXPECT_FALSE(file()->OnFileSaveAs());
}

// Reset clears main memory at the restart and keeps the storage drive and
// the document; answered No it changes nothing.
TEST_F(Documents, ResetClearsMainMemoryOnly) {
    Start();
    SetVariable("X");
    Mark("f");
    driver->Answer(QMessageBox::No);
    file()->OnFileReset();
    ASSERT_EQ(driver->seen.size(), 1u);
    EXPECT_EQ(driver->seen[0].text, "Reset Memory?  Are you sure?");
    EXPECT_EQ(driver->seen[0].icon, QMessageBox::Question);
    EXPECT_TRUE(HasVariable("X"));

    driver->Answer(QMessageBox::Yes);
    Switch([] { file()->OnFileReset(); });
    EXPECT_FALSE(HasVariable("X"));
    EXPECT_TRUE(HasMark("f"));
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");
}

// The auto-backup never overwrites the backup that is open.
TEST_F(Documents, AutoBackupAvoidsTheOpenBackup) {
    Start();
    Mark("b");
    file()->AutoBackup();
    const QString backup = home + "/AutoSave.vqd";
    EXPECT_TRUE(FileHasMark(backup, "b"));
    EXPECT_FALSE(QFileInfo::exists(home + "/AutoSave_1.vqd"));

    driver->Choose(backup);
    Switch([] { file()->OnFileOpen(); });
    EXPECT_EQ(file()->ActiveDocumentPath(), backup);
    const QByteArray opened = ReadBytes(backup);
    Mark("c");
    file()->AutoBackup();
    EXPECT_TRUE(FileHasMark(home + "/AutoSave_1.vqd", "c"));
    EXPECT_EQ(ReadBytes(backup), opened);
}

// Older images: a flash image is converted into a new document beside it,
// which it never overwrites; a main-memory image is refused and the
// previous document comes back.
TEST_F(Documents, OlderImagesAreConvertedOrRefused) {
    Start();
    const QString first = home + "/default.vqd";
    Mark("cur");

    WriteBytes(home + "/old.vqd", "taken");
    driver->Choose(home + "/old.fls");
    driver->Answer(QMessageBox::Ok);
    Switch([] { file()->OnFileNew(); });
    ASSERT_EQ(driver->seen.size(), 2u) << qPrintable(Boxes());
    EXPECT_TRUE(driver->seen[1].text.startsWith("Quandrel Manager has detected a Flash (.fls) file from a\n"));
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/old-1.vqd");
    EXPECT_TRUE(QFileInfo(home + "/old.fls").isFile()) << "the older file stays";
    EXPECT_EQ(ReadBytes(home + "/old.vqd"), "taken");

    // An existing older image is converted, not emptied.
    const QString legacy = home + "/legacy.fls";
    WriteDocument(legacy, "legacy");
    const QByteArray before = ReadBytes(legacy);
    driver->Choose(legacy);
    driver->Answer(QMessageBox::Yes); // the dialog's own "replace?"
    driver->Answer(QMessageBox::Ok);
    Switch([] { file()->OnFileNew(); });
    EXPECT_EQ(ReadBytes(legacy), before);
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/legacy.vqd");
    EXPECT_TRUE(HasMark("legacy"));
    EXPECT_TRUE(FileHasMark(home + "/legacy.vqd", "legacy"));

    const size_t seen = driver->seen.size();
    driver->Choose(home + "/memory.mcs");
    driver->Answer(QMessageBox::Ok);
    driver->Answer(QMessageBox::Ok);
    Switch([] { file()->OnFileNew(); });
    ASSERT_EQ(driver->seen.size(), seen + 3) << qPrintable(Boxes());
    EXPECT_TRUE(driver->seen[seen + 1].text.startsWith("Quandrel Manager has detected an MCS (.mcs) file from a\n"));
    EXPECT_EQ(driver->seen[seen + 2].icon, QMessageBox::Critical);
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/legacy.vqd") << "the previous document is back";
    EXPECT_TRUE(HasMark("legacy"));
}

// The first start after an older version takes over its flash image with
// a welcome; a document that vanished is reported and replaced by a new
// default one.
TEST_F(Documents, StartAfterAnOlderVersionAndWithAMissingDocument) {
    const QString legacy = home + "/Older Flash.fls";
    WriteDocument(legacy, "older");
    {
        QuandrelSettingsString flash("Settings2", "App", "FlashImagePath", false);
        flash = QString(legacy).replace('/', '\\');
    }
    driver->Answer(QMessageBox::Ok);
    Start();
    ASSERT_EQ(driver->seen.size(), 1u) << qPrintable(Boxes());
    EXPECT_TRUE(driver->seen[0].text.startsWith("Welcome!\n\nThank you for switching to Quandrel Manager version 1.00\n"));
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");
    EXPECT_TRUE(HasMark("older"));
    Stop();

    // The next start opens the document; nothing repeats.
    Singleton<QuandrelFile>::Destroy();
    Start();
    EXPECT_EQ(driver->seen.size(), 1u);
    Stop();

    QFile::remove(home + "/default.vqd");
    Singleton<QuandrelFile>::Destroy();
    driver->Answer(QMessageBox::Ok);
    Start();
    ASSERT_EQ(driver->seen.size(), 2u);
    EXPECT_EQ(driver->seen[1].text, "File \"" + home + "/default.vqd\"\nis inaccessible at the path specified.  "
                                    "Quandrel Manager will default to an empty document.");
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");
    EXPECT_FALSE(HasMark("older"));
}

// Drops: the state is saved once before the first document, the last one
// becomes the document; dropping the open document reloads it with the
// state just saved.
TEST_F(Documents, DroppedDocumentsBecomeTheDocument) {
    Start();
    const QString a = home + "/a.vqd";
    const QString b = home + "/b.vqd";
    WriteDocument(a, "A");
    WriteDocument(b, "B");
    Mark("cur");
    Switch([&] {
        file()->OnDropFiles({QUrl::fromLocalFile(home + "/notes.txt"), QUrl::fromLocalFile(a), QUrl(),
                             QUrl::fromLocalFile(b)});
    });
    EXPECT_EQ(file()->ActiveDocumentPath(), b);
    EXPECT_TRUE(HasMark("B"));
    EXPECT_FALSE(HasMark("A"));
    EXPECT_TRUE(FileHasMark(home + "/default.vqd", "cur"));
    EXPECT_FALSE(FileHasMark(a, "cur")) << "saved once, into the document that was open";

    Mark("more");
    Switch([&] { file()->OnDropFiles({QUrl::fromLocalFile(b)}); });
    EXPECT_EQ(file()->ActiveDocumentPath(), b);
    EXPECT_TRUE(HasMark("more"));
    EXPECT_TRUE(file()->SaveOnAutoSave());

    Switch([&] { file()->OnDropFile(QUrl::fromLocalFile(a)); });
    EXPECT_EQ(file()->ActiveDocumentPath(), a);
    EXPECT_TRUE(FileHasMark(b, "more"));
}

// A dropped document's names that the calculator's character set writes
// otherwise are renamed as it opens; so are those of the open document
// dropped again, whose state the quit saves into it first.
TEST_F(Documents, ADroppedDocumentOpensWithItsNamesRenamed) {
    Start();
    const QString a = home + "/a.vqd";
    WriteDocument(a, "z:1");
    Switch([&] { file()->OnDropFiles({QUrl::fromLocalFile(a)}); });
    EXPECT_EQ(file()->LoadedDocumentPath(), a);
    EXPECT_TRUE(HasMark("z_1"));
    EXPECT_FALSE(HasMark("z:1"));

    Mark("y:2");
    Switch([&] { file()->OnDropFiles({QUrl::fromLocalFile(a)}); });
    EXPECT_TRUE(HasMark("z_1"));
    EXPECT_TRUE(HasMark("y_2")) << "the name saved at the quit is not renamed";
    EXPECT_FALSE(HasMark("y:2"));
    EXPECT_TRUE(FileHasMark(a, "y_2"));
}

// A damaged exported-data file is refused without a word, and nothing
// changes: no box, no restart, the state as it was.
TEST_F(Documents, ADamagedExportedDataFileChangesNothing) {
    Start();
    const QString data = home + "/items.xqd";
    WriteBytes(data, "VQD.XDATA");
    Mark("cur");
    const int runs = gRuns;
    file()->OnDropFiles({QUrl::fromLocalFile(data)});
    EXPECT_TRUE(driver->seen.empty()) << qPrintable(Boxes());
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");
    EXPECT_TRUE(HasMark("cur"));
    EXPECT_EQ(gRuns, runs);
}

// A file the platform hands over before start-up is opened by the first
// run.
TEST_F(Documents, AFileHandedOverBeforeStartIsOpenedFirst) {
    const QString doc = home + "/handed.vqd";
    WriteDocument(doc, "handed");
    file()->SetPendingFile(QUrl::fromLocalFile(doc));
    Start();
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
    EXPECT_TRUE(HasMark("handed"));
    EXPECT_TRUE(file()->PendingFile().isEmpty());
}

// A second start hands a file over while the load of another shows its
// message box (a damaged file): the file waits for the answer and then
// opens, and the document open before keeps its state (nothing is saved
// over it in the middle of the load).
TEST_F(Documents, AFileHandedOverWhileALoadShowsItsBoxOpensOnceTheBoxIsAnswered) {
    Start();
    const QString first = file()->ActiveDocumentPath();
    Mark("first");
    const QString damaged = home + "/damaged.vqd";
    WriteBytes(damaged, "not a document");
    const QString wanted = home + "/wanted.vqd";
    WriteDocument(wanted, "wanted");
    Quandrel program;
    bool handedOver = false;
    driver->Then([&](QWidget* box) {
        program.onOtherInstance({wanted});
        handedOver = true;
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    Switch([&] { program.onOtherInstance({damaged}); });
    ASSERT_TRUE(handedOver);
    EXPECT_TRUE(WaitWithEvents([&] {
        return file()->ActiveDocumentPath() == wanted && file()->LoadedDocumentPath() == wanted &&
               IsInKitIdleFunction() == 1;
    })) << qPrintable(file()->ActiveDocumentPath());
    EXPECT_TRUE(HasMark("wanted"));
    EXPECT_FALSE(HasMark("first"));
    ASSERT_EQ(driver->seen.size(), 1u) << qPrintable(Boxes());
    EXPECT_EQ(driver->seen[0].text, "Unable to open file \n\"" + damaged + "\" \nbecause it seems to be damaged.");
    EXPECT_TRUE(FileHasMark(first, "first")) << "the document open before lost its state";
    EXPECT_EQ(ReadBytes(damaged), "not a document");
}

// A damaged file handed over at the start brings back the last document in
// its place. When the last one cannot be opened either (damaged, or gone),
// the user hears only of the file asked for, not of a document not asked
// for, and a new default document takes the state; neither file changes.
TEST_F(Documents, ADamagedFileHandedOverAtTheStartIsTheOnlyOneToldOf) {
    const struct {
        const char* name;
        bool lastOnDisk;
    } cases[] = {{"the last document damaged", true}, {"the last document gone", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString last = home + "/last.vqd";
        const QString handed = home + "/handed.vqd";
        if (c.lastOnDisk) WriteBytes(last, "not a document");
        WriteBytes(handed, "not a document either");
        {
            QuandrelSettingsString stored("Settings2", "App", "LastDocumentPath", false);
            stored = last;
        }
        file()->SetPendingFile(QUrl::fromLocalFile(handed));
        driver->Answer(QMessageBox::Ok);
        Start();
        ASSERT_EQ(driver->seen.size(), 1u) << qPrintable(Boxes());
        EXPECT_EQ(driver->seen[0].text, "Unable to open file \n\"" + handed + "\" \nbecause it seems to be damaged.");
        EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");
        EXPECT_TRUE(QFileInfo(home + "/default.vqd").isFile());
        EXPECT_EQ(ReadBytes(handed), "not a document either");
        EXPECT_EQ(QFileInfo::exists(last), c.lastOnDisk);
        if (c.lastOnDisk) {
            EXPECT_EQ(ReadBytes(last), "not a document");
        }
        // The next case starts afresh, in a home of its own.
        TearDown();
        SetUp();
    }
}

// Change Home Folder stores the chosen folder and moves nothing.
TEST_F(Documents, ChangeHomeFolderStoresTheChoice) {
    Start();
    const QString other = home + "/other";
    driver->Then([other](QWidget* w) {
        auto* dialog = qobject_cast<QuandrelHomeFolderDialog*>(w);
        dialog->SetPlainTextEditText(other);
        dialog->findChild<QDialogButtonBox*>("buttonBox_")->button(QDialogButtonBox::Ok)->click();
    });
    file()->OnFileChangeHomeFolder();
    EXPECT_EQ(file()->HomeFolder(), other);
    EXPECT_EQ(QString(QuandrelSettingsString("Settings2", "App", "HomeFolder", true)), other);
    EXPECT_TRUE(QFileInfo(other).isDir());
    EXPECT_TRUE(QFileInfo(home + "/default.vqd").isFile());
    EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");

    driver->Cancel();
    file()->OnFileChangeHomeFolder();
    EXPECT_EQ(file()->HomeFolder(), other);
}

// A save that fails must be told, and at the end the state must still be
// offered a place: nothing is lost without a word.
TEST_F(Documents, FailedSavesAreReportedAndTheExitOffersSaveAs) {
    Start();
    Mark("work");
    // A folder where the files should be makes every write fail.
    ASSERT_TRUE(QDir().mkpath(home + "/AutoSave.vqd"));
    driver->Answer(QMessageBox::Ok);
    file()->AutoBackup();
    ASSERT_EQ(driver->seen.size(), 1u) << qPrintable(Boxes());
    EXPECT_EQ(driver->seen[0].text, "The file cannot be saved.\n\"" + home + "/AutoSave.vqd\"");
    EXPECT_EQ(driver->seen[0].icon, QMessageBox::Warning);

    const QString doc = home + "/default.vqd";
    ASSERT_TRUE(QFile::remove(doc));
    ASSERT_TRUE(QDir().mkpath(doc));
    driver->Answer(QMessageBox::Ok);
    driver->Choose(home + "/rescue.vqd");
    Stop();
    ASSERT_EQ(driver->seen.size(), 3u) << qPrintable(Boxes());
    EXPECT_EQ(driver->seen[1].text, "The file cannot be saved.\n\"" + doc + "\"");
    EXPECT_EQ(driver->seen[2].kind, "file");
    EXPECT_TRUE(FileHasMark(home + "/rescue.vqd", "work"));
}

// Save As never replaces what is no regular file, nor follows a link out
// of its folder (the file it led to used to be replaced): the user is told,
// what stood there stays, and the document stays the open one.
TEST_F(Documents, SaveAsReplacesOnlyRegularFilesInTheFolder) {
    Start();
    Mark("work");
    const QString outside = QDir::homePath() + "/outside.vqd";
    WriteBytes(outside, "kept");
    ASSERT_TRUE(QFile::link(outside, home + "/away.vqd"));
    ASSERT_EQ(mkfifo(QFile::encodeName(home + "/pipe.vqd").constData(), 0644), 0);
    for (const char* name : {"away", "pipe"}) {
        SCOPED_TRACE(name);
        const QString path = home + "/" + name + ".vqd";
        // The typed name gets its suffix, so the service asks about
        // replacing it; then it refuses.
        driver->Choose(home + "/" + name);
        driver->Answer(QMessageBox::Yes);
        driver->Answer(QMessageBox::Ok);
        EXPECT_FALSE(file()->OnFileSaveAs());
        ASSERT_FALSE(driver->seen.empty());
        EXPECT_EQ(driver->seen.back().text, "The file cannot be saved.\n\"" + path + "\"");
        EXPECT_EQ(file()->ActiveDocumentPath(), home + "/default.vqd");
    }
    EXPECT_EQ(ReadBytes(outside), "kept");
    EXPECT_TRUE(QFileInfo(home + "/away.vqd").isSymLink());
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(home + "/pipe.vqd").constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(HasMark("work"));
    QFile::remove(outside);
}

// Save As of a name that nearly fills what a folder takes, into a
// subfolder: 244 letters and the suffix are saved (the save's own new file
// beside it must fit too), and the document opens again. A name that the
// suffix makes one byte too long for the disk is refused with its box, and
// nothing stays behind.
TEST_F(Documents, SaveAsTakesANameThatNearlyFillsTheFolderLimit) {
    Start();
    Mark("long");
    const QString folder = home + "/sub";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString doc = folder + "/" + QString(244, 'n') + ".vqd";
    driver->Choose(folder + "/" + QString(244, 'n'));
    EXPECT_TRUE(file()->OnFileSaveAs());
    EXPECT_EQ(driver->seen.size(), 1u) << qPrintable(Boxes());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QFileInfo(doc).fileName()});
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
    EXPECT_TRUE(FileHasMark(doc, "long"));

    driver->Choose(home + "/default.vqd");
    Switch([] { file()->OnFileOpen(); });
    EXPECT_FALSE(HasMark("long"));
    driver->Choose(doc);
    Switch([] { file()->OnFileOpen(); });
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
    EXPECT_TRUE(HasMark("long"));

    // Typed without the suffix the dialog takes the name; with it the name
    // is one byte past what the disk takes.
    const QString tooLong = folder + "/" + QString(252, 'n') + ".vqd";
    driver->Choose(folder + "/" + QString(252, 'n'));
    driver->Answer(QMessageBox::Ok);
    EXPECT_FALSE(file()->OnFileSaveAs());
    ASSERT_FALSE(driver->seen.empty());
    EXPECT_EQ(driver->seen.back().text, "The file cannot be saved.\n\"" + tooLong + "\"");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QFileInfo(doc).fileName()});
    EXPECT_EQ(file()->ActiveDocumentPath(), doc);
}

} // namespace documents_test
