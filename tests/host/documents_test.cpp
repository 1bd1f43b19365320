#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "host/AppTable.h"
#include "host/CalculatorController.h"
#include "host/CalculatorHooks.h"
#include "host/CalculatorPort.h"
#include "host/CalculatorThreadPort.h"
#include "host/CalculatorUtilizer.h"
#include "host/HandOver.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/Singleton.h"
#include "host/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"

namespace documents_test {

using host_test::DialogDriver;
using hosttest::WaitWithEvents;

// The launcher's stand-in: a plain frame; every run that starts it counts.
std::atomic<int> gRuns{0};

class PlainFrame : public KitWindow {
public:
    explicit PlainFrame(const KitRect& r) : KitWindow(r, BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgClose) {
            Destroy(this);
            return 0;
        }
        return KitWindow::Message(m);
    }
};

void plainStart(KitPresentationManager* pm) {
    pm->Add(new PlainFrame(pm->clientRect), 1);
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
        calculatorHooks() = CalculatorHooks();
        savedLauncher = gAppTable[0];
        gAppTable[0] = plainStart;
        ChooseApplication(0);
        driver = std::make_unique<DialogDriver>();
    }
    void TearDown() override {
        Stop();
        EXPECT_EQ(driver->unexpected, 0) << "a dialog appeared that the test did not expect";
        EXPECT_EQ(driver->StepsLeft(), 0u) << "a dialog the test expected did not appear";
        driver.reset();
        gAppTable[0] = savedLauncher;
        calculatorHooks() = CalculatorHooks();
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

} // namespace documents_test
