#include <gtest/gtest.h>

#include <QDir>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/QDString.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "core/storage/cFile.h"
#include "host/CalculatorThreadPort.h"
#include "host/HostTestSupport.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

namespace handover_test {

using hosttest::WaitWithoutEvents;

// ---- pixels and bitmaps ------------------------------------------------------------

TEST(PixelConversion, SixteenToThirtyTwoBitsAndBack) {
    struct Case {
        uint16_t pixel;
        int blue, green, red;
    };
    const Case cases[] = {
        {0x0000, 0, 0, 0},       {0xFFFF, 255, 255, 255}, {0xF800, 0, 0, 255}, {0x07E0, 0, 255, 0},
        {0x001F, 255, 0, 0},     {0x0841, 8, 8, 8},       {0x18E3, 25, 28, 25}, {0x8410, 132, 130, 132},
        {0xC618, 197, 194, 197},
    };
    for (const Case& c : cases) {
        unsigned char b = 0, g = 0, r = 0;
        QDColorToBgr(c.pixel, &b, &g, &r);
        EXPECT_EQ(b, c.blue) << std::hex << c.pixel;
        EXPECT_EQ(g, c.green) << std::hex << c.pixel;
        EXPECT_EQ(r, c.red) << std::hex << c.pixel;
        EXPECT_EQ(BgrToQDColor(b, g, r), c.pixel) << std::hex << c.pixel;
    }
    // White only when all three are full; otherwise the top bits.
    EXPECT_EQ(BgrToQDColor(255, 255, 255), 0xFFFF);
    EXPECT_EQ(BgrToQDColor(255, 255, 200), 0xCFFF);
    EXPECT_EQ(BgrToQDColor(7, 3, 7), 0x0000);
}

TEST(PixelConversion, WholeArrays) {
    const unsigned short pixels[] = {0xFFFF, 0x0000, 0xF800};
    unsigned char* wide = QDtoWindowsColorData(pixels, 3, 1);
    ASSERT_NE(wide, nullptr);
    const unsigned char expected[] = {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0};
    EXPECT_EQ(std::memcmp(wide, expected, sizeof expected), 0);
    unsigned short* narrow = WindowstoQDColorData(wide, 3, 1);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(std::memcmp(narrow, pixels, sizeof pixels), 0);
    delete[] wide;
    delete[] narrow;

    EXPECT_EQ(QDtoWindowsColorData(nullptr, 3, 1), nullptr);
    EXPECT_EQ(QDtoWindowsColorData(pixels, 0, 1), nullptr);
    EXPECT_EQ(WindowstoQDColorData(expected, -1, 5), nullptr);
}

KitBitmap ownedBitmap(int w, int h, const std::vector<uint16_t>& pixels) {
    KitBitmap b;
    b.bitsPerPixel = 16;
    b.width = static_cast<unsigned short>(w);
    b.height = static_cast<unsigned short>(h);
    b.colorWord = 0x0410;
    auto* bytes = new unsigned char[pixels.size() * 2];
    std::memcpy(bytes, pixels.data(), pixels.size() * 2);
    b.data = bytes;
    return b;
}

uint16_t pixelAt(const KitBitmap& b, int x, int y) { return static_cast<const uint16_t*>(b.data)[y * b.width + x]; }

TEST(BitmapStretch, OwnedSourcePixelsGoToTheNewPicture) {
    KitBitmap src = ownedBitmap(2, 2, {0xF800, 0x07E0, 0x001F, 0xFFFF});
    src.flags = KitBitmap::Transparent;
    KitBitmap dst;
    dst.width = 4;
    dst.height = 4;
    KitBitmapStretch(&src, &dst, 0);
    EXPECT_EQ(src.data, nullptr); // released, not left dangling
    ASSERT_NE(dst.data, nullptr);
    EXPECT_EQ(dst.width, 4);
    EXPECT_EQ(dst.height, 4);
    EXPECT_EQ(dst.flags, KitBitmap::Transparent);
    EXPECT_EQ(dst.colorWord, 0x0410u);
    EXPECT_EQ(pixelAt(dst, 0, 0), 0xF800);
    EXPECT_EQ(pixelAt(dst, 1, 1), 0xF800);
    EXPECT_EQ(pixelAt(dst, 3, 0), 0x07E0);
    EXPECT_EQ(pixelAt(dst, 0, 3), 0x001F);
    EXPECT_EQ(pixelAt(dst, 3, 3), 0xFFFF);
    delete[] static_cast<unsigned char*>(dst.data);
}

TEST(BitmapStretch, PixelsTheSourceDoesNotOwnStay) {
    static const uint16_t constant[] = {0x1234, 0x1234, 0x1234, 0x1234};
    KitBitmap src;
    src.flags = KitBitmap::NotOwned;
    src.bitsPerPixel = 16;
    src.width = 2;
    src.height = 2;
    src.data = const_cast<uint16_t*>(constant);
    KitBitmap dst;
    dst.width = 3;
    dst.height = 3;
    KitBitmapStretch(&src, &dst, 0);
    EXPECT_EQ(src.data, constant);
    ASSERT_NE(dst.data, nullptr);
    EXPECT_EQ(dst.flags & KitBitmap::NotOwned, 0); // the new pixels belong to dst
    EXPECT_EQ(pixelAt(dst, 2, 2), 0x1234);
    delete[] static_cast<unsigned char*>(dst.data);
}

TEST(BitmapStretch, KeepingTheAspectScalesTheWholeSize) {
    KitBitmap src = ownedBitmap(100, 50, std::vector<uint16_t>(5000, 0x0000));
    KitBitmap dst;
    KitBitmapStretch(&src, KitRect(0, 0, 99, 49), &dst, KitRect(0, 0, 199, 199), 1);
    EXPECT_EQ(dst.width, 200);
    EXPECT_EQ(dst.height, 100);
    delete[] static_cast<unsigned char*>(dst.data);

    // Bitmaps that are not 16-bit are left alone.
    unsigned char bits[8] = {};
    KitBitmap mono;
    mono.bitsPerPixel = 1;
    mono.width = 8;
    mono.height = 8;
    mono.flags = KitBitmap::NotOwned;
    mono.data = bits;
    KitBitmap out;
    KitBitmapStretch(&mono, &out, 0);
    EXPECT_EQ(out.data, nullptr);
    EXPECT_EQ(mono.data, bits);
}

// ---- restart and power-off -----------------------------------------------------------

// A queue of the calculator side, without its thread.
struct Restarts : ::testing::Test {
    void SetUp() override {
        hosttest::App();
        Singleton<QuandrelFile>::Instance()->SetSaveOnAutoSave(false);
        SetQuandrelRunning(1);
        utilizer().InstallQueue(&queue);
        utilizer().ResetForStart();
        ChooseApplication(1);
    }
    void TearDown() override {
        utilizer().RemoveQueue();
        SetQuandrelRunning(1);
        ChooseApplication(0);
    }
    static CalculatorUtilizer& utilizer() { return TheCalculatorUtilizer(); }
    int QueuedQuits() {
        int n = 0;
        KitMessage m;
        while (queue.PopNoIdle(&m))
            n += m.type == MsgQuit && !m.target && !m.source && m.data == 0 && m.raw == 0;
        return n;
    }
    KitMessageQueue queue;
};

TEST_F(Restarts, NoneBeforeTheFirstRunHasBegun) {
    EXPECT_FALSE(QuandrelRestart());
    Glib_BuiltinExecute(4);
    EXPECT_EQ(GetCurrentApplication(), 1);
    EXPECT_EQ(QueuedQuits(), 0);
}

TEST_F(Restarts, OneQuitUntilTheNextRunBegins) {
    utilizer().CancelRestart();
    EXPECT_TRUE(QuandrelRestart());
    EXPECT_FALSE(QuandrelRestart());
    Glib_BuiltinExecute(4);                     // refused: a restart is pending
    EXPECT_EQ(GetCurrentApplication(), 1);
    EXPECT_EQ(QueuedQuits(), 1);

    utilizer().CancelRestart(); // the next run began
    EXPECT_TRUE(Singleton<QuandrelFile>::Instance()->SaveOnAutoSave());
    Glib_BuiltinExecute(4);
    EXPECT_EQ(GetCurrentApplication(), 5);
    EXPECT_EQ(QueuedQuits(), 1);
    BuiltinExecute(7);
    EXPECT_EQ(GetCurrentApplication(), 5);
}

TEST_F(Restarts, LaunchMenuIsChosenEvenWhileARestartIsPending) {
    utilizer().CancelRestart();
    EXPECT_TRUE(QuandrelRestart());
    Bevt_Request_LaunchMenu();
    EXPECT_EQ(GetCurrentApplication(), 0);
    EXPECT_EQ(QueuedQuits(), 1);
}

TEST_F(Restarts, ApplicationsOutsideTheTableAreRefused) {
    utilizer().CancelRestart();
    Glib_BuiltinExecute(19); // application 20
    Glib_BuiltinExecute(-2);
    EXPECT_EQ(GetCurrentApplication(), 1);
    EXPECT_EQ(QueuedQuits(), 0);
    BuiltinExecute(19);
    EXPECT_EQ(GetCurrentApplication(), 19);
    EXPECT_EQ(QueuedQuits(), 1);
}

TEST_F(Restarts, AQuitTheToolkitRefusedEndsThePendingRestart) {
    utilizer().CancelRestart();
    EXPECT_TRUE(QuandrelRestart());
    QuandrelCancelRestart(); // the running application said no
    EXPECT_FALSE(utilizer().IsRestartPending());
    EXPECT_TRUE(QuandrelRestart());
    EXPECT_EQ(QueuedQuits(), 2);
}

TEST_F(Restarts, PowerOffPostsEvenWhileARestartIsPendingAndReachesTheNextQueue) {
    utilizer().PowerOff();
    EXPECT_EQ(IsQuandrelRunning(), 0);
    EXPECT_EQ(QueuedQuits(), 1);

    // The quit of a power-off that found no queue is queued by the next one.
    utilizer().RemoveQueue();
    KitMessageQueue next;
    utilizer().InstallQueue(&next);
    KitMessage m;
    ASSERT_TRUE(next.PopNoIdle(&m));
    EXPECT_EQ(m.type, MsgQuit);
    utilizer().RemoveQueue();
}

// ---- idle wait -----------------------------------------------------------------------

TEST(IdleWait, AWakeBeforeTheWaitIsNotLost) {
    UnlockQuandrelProcess();
    QuandrelKitIdleWait(); // returns at once
    EXPECT_EQ(IsInKitIdleFunction(), 0);
    UnlockQuandrelProcess();
    EXPECT_EQ(QuandrelProcessSingleMessage(), 1);
}

TEST(IdleWait, ParkedUntilWokenAndHeldWhileTheDesktopUsesIt) {
    // Takes a wake-up that earlier posts may have left pending.
    UnlockQuandrelProcess();
    QuandrelProcessSingleMessage();
    std::atomic<bool> left{false};
    std::thread calculator([&] {
        QuandrelKitIdleWait();
        left = true;
    });
    ASSERT_TRUE(WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
    {
        CalculatorParkScope park;
        EXPECT_TRUE(park.Parked());
        CalculatorParkScope nested; // scopes nest on one thread
        EXPECT_TRUE(nested.Parked());
        UnlockQuandrelProcess();
        // It cannot leave while the scope holds it.
        EXPECT_EQ(IsInKitIdleFunction(), 1);
        EXPECT_FALSE(left);
    }
    calculator.join();
    EXPECT_TRUE(left);
    EXPECT_EQ(IsInKitIdleFunction(), 0);
    CalculatorParkScope park;
    EXPECT_FALSE(park.Parked());
}

// The calculator settings that menus ask for are read only from a parked
// calculator; a working one gives the defaults. A soft-keyboard type outside
// 1-4 reads as 1.
struct SettingQueries {
    static inline int softkey = 0;
    static inline int addIns = 0;
};

TEST(IdleWait, CalculatorSettingsAreReadFromTheParkedCalculator) {
    CalculatorThreadPort port;
    const CalculatorHooks saved = calculatorHooks();
    calculatorHooks().getSoftkeyType = [] { return SettingQueries::softkey; };
    calculatorHooks().checkExistQuarkel = [] { return SettingQueries::addIns; };
    calculatorHooks().checkExistVexo2 = [] { return SettingQueries::addIns; };
    SettingQueries::softkey = 3;
    SettingQueries::addIns = 1;
    EXPECT_EQ(port.GetSoftkeyType(), 1) << "working: the default";
    EXPECT_FALSE(port.CheckExistQuarkel());

    UnlockQuandrelProcess();
    QuandrelProcessSingleMessage();
    std::thread calculator([] { QuandrelKitIdleWait(); });
    ASSERT_TRUE(WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
    struct Case { int stored; int read; };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{4, 4}, Case{0, 1}, Case{5, 1}, Case{-2, 1}}) {
        SettingQueries::softkey = c.stored;
        EXPECT_EQ(port.GetSoftkeyType(), c.read) << c.stored;
    }
    EXPECT_TRUE(port.CheckExistQuarkel());
    EXPECT_TRUE(port.CheckExistVexo2());
    SettingQueries::addIns = 0;
    EXPECT_FALSE(port.CheckExistVexo2());
    SettingQueries::addIns = 1;
    EXPECT_TRUE(port.CheckExistVexo2());
    EXPECT_TRUE(port.CheckExistQuarkel());
    UnlockQuandrelProcess();
    calculator.join();
    // Working again: a menu built now still lists the installed add-ins.
    EXPECT_TRUE(port.CheckExistVexo2());
    EXPECT_TRUE(port.CheckExistQuarkel());
    calculatorHooks() = saved;
}

// ---- break test and pause --------------------------------------------------------------

struct BreakAndPause : ::testing::Test {
    void SetUp() override {
        hosttest::App();
        InstallCalculatorThreadPort();
        view = Singleton<QuandrelView>::Instance();
        ClearRequests();
        SetQuandrelRunning(1);
        std::memset(QDSYSGLOBAL, 0, 8);
    }
    void TearDown() override {
        ClearRequests();
        SetQuandrelRunning(1);
        std::memset(QDSYSGLOBAL, 0, 8);
    }
    void ClearRequests() {
        view->UpdateBreakCheckTimer();
        view->UpdatePauseCheckTimer();
        view->UpdateResumeProgramAppCheckTimer();
    }
    // A calculation on its own thread that polls until it is told to stop.
    void StartCalculation() {
        result = -1;
        polls = 0;
        calculation = std::thread([this] {
            int r;
            while ((r = BreakCheck()) == 0 && !stop)
                ++polls;
            result = r;
        });
    }
    void EndCalculation() {
        stop = true;
        calculation.join();
        stop = false;
    }
    QuandrelView* view = nullptr;
    std::thread calculation;
    std::atomic<int> result{-1};
    std::atomic<long> polls{0};
    std::atomic<bool> stop{false};
};

TEST_F(BreakAndPause, BreakOnlyWhileACalculationRunsAndTheTestIsNotDisabled) {
    view->OnBreak();
    EXPECT_EQ(BreakCheck(), 0); // no calculation
    QDSYSGLOBAL[0] = 1;
    QDSYSGLOBAL[1] = 1;
    EXPECT_EQ(BreakCheck(), 0); // disabled
    QDSYSGLOBAL[1] = 2;
    EXPECT_EQ(BreakCheck(), 1);
    EXPECT_EQ(QDSYSGLOBAL[4], 1);
    ClearRequests();
    QDSYSGLOBAL[4] = 0;
    EXPECT_EQ(BreakCheck(), 0);
    SetQuandrelRunning(0);
    EXPECT_EQ(BreakCheck(), 1); // powered off
    EXPECT_EQ(QDSYSGLOBAL[4], 1);
}

// Polls that found nothing asked come before each request: the next poll
// still sees it, a break at every poll for as long as it is asked, and a
// pause holds the calculation until resumed.
TEST_F(BreakAndPause, ARequestAfterQuietPollsIsSeenByTheNextPoll) {
    QDSYSGLOBAL[0] = 1;
    EXPECT_EQ(BreakCheck(), 0);
    EXPECT_EQ(BreakCheck(), 0);
    view->OnBreak();
    EXPECT_EQ(BreakCheck(), 1);
    EXPECT_EQ(BreakCheck(), 1);
    ClearRequests();
    EXPECT_EQ(BreakCheck(), 0);
    EXPECT_EQ(BreakCheck(), 0);
    view->OnPause();
    StartCalculation();
    ASSERT_TRUE(WaitWithoutEvents([] { return TheCalculatorUtilizer().IsCalculatorPausing(); }));
    view->UpdatePauseCheckTimer();
    view->OnPause(); // while pausing: resume
    EndCalculation();
    EXPECT_EQ(result, 0);
}

TEST_F(BreakAndPause, TheBusyDisplayFlagIsTakenByTheNextTest) {
    handOver().unsafe_global_CalcDispFlag = 1;
    EXPECT_EQ(BreakCheck(), 0);
    EXPECT_EQ(handOver().unsafe_global_CalcDispFlag.load(), 0);
}

TEST_F(BreakAndPause, AReleaseBeforeTheWaitIsNotLost) {
    const unsigned ticket = QD_PauseTicket();
    TheCalculatorUtilizer().ResumeCalculator();
    QD_PauseWait(ticket); // returns at once
    // A release before the ticket was taken does not count.
    std::atomic<bool> released{false};
    std::thread paused([&] {
        QD_PauseWait(QD_PauseTicket());
        released = true;
    });
    // Unlocks until the waiter has seen one after its ticket.
    ASSERT_TRUE(WaitWithoutEvents([&] {
        TheCalculatorUtilizer().UnlockCalculator();
        return released.load();
    }));
    paused.join();
}

TEST_F(BreakAndPause, APausedCalculationGoesOnWhenResumed) {
    QDSYSGLOBAL[0] = 1;
    view->OnPause();
    StartCalculation();
    ASSERT_TRUE(WaitWithoutEvents([] { return TheCalculatorUtilizer().IsCalculatorPausing(); }));
    EXPECT_EQ(QDSYSGLOBAL[5], 1);
    const long before = polls;
    view->UpdatePauseCheckTimer();
    view->OnPause(); // while pausing: resume
    EXPECT_FALSE(TheCalculatorUtilizer().IsCalculatorPausing());
    ASSERT_TRUE(WaitWithoutEvents([&] { return polls > before; }));
    EndCalculation();
    EXPECT_EQ(result, 0);
}

TEST_F(BreakAndPause, ExitReleasesAPauseAndPowerOffBreaksTheCalculation) {
    QDSYSGLOBAL[0] = 1;
    view->OnPause();
    StartCalculation();
    ASSERT_TRUE(WaitWithoutEvents([] { return TheCalculatorUtilizer().IsCalculatorPausing(); }));
    view->UpdatePauseCheckTimer();
    SetQuandrelRunning(0);
    TheCalculatorUtilizer().ExitCalculator();
    EXPECT_TRUE(view->IsResumeRequested());
    calculation.join();
    EXPECT_EQ(result, 1);
}

TEST_F(BreakAndPause, PowerOffAloneReleasesAPause) {
    QDSYSGLOBAL[0] = 1;
    view->OnPause();
    StartCalculation();
    ASSERT_TRUE(WaitWithoutEvents([] { return TheCalculatorUtilizer().IsCalculatorPausing(); }));
    view->UpdatePauseCheckTimer();
    TheCalculatorUtilizer().PowerOff();
    calculation.join();
    EXPECT_EQ(result, 1);
}

TEST_F(BreakAndPause, ProgramWaitEndsAtAPressOrAtPowerOff) {
    std::atomic<bool> done{false};
    std::thread program([&] {
        QD_ProgComWait(600);
        done = true;
    });
    // The wait clears the request when it begins; press until it is seen.
    ASSERT_TRUE(WaitWithoutEvents([&] {
        view->SetResumeRequested(true);
        return done.load();
    }));
    program.join();

    done = false;
    ClearRequests();
    std::thread second([&] {
        QD_ProgComWait(600);
        done = true;
    });
    SetQuandrelRunning(0);
    second.join();
    EXPECT_TRUE(done);
}

// ---- escape key and glue ---------------------------------------------------------------

TEST(Glue, EscapeKeyState) {
    setOnEscape(7);
    EXPECT_EQ(IsBreakEscapeHardkeyPressed(), 1);
    setOnEscape(0);
    EXPECT_EQ(IsBreakEscapeHardkeyPressed(), 0);
}

TEST(Glue, PrintableModulesAndFixedAnswers) {
    for (int type = 0; type < 256; ++type)
        EXPECT_EQ(IsPrintableModule(static_cast<unsigned char>(type)), type == 201 || type == 203 || type == 214)
            << type;
    EXPECT_EQ(ModelTypeUSA_ExOUT(), 0);
    EXPECT_EQ(GetOSVersionLastDigit(), 0);
}

TEST(Glue, ClearingAllDataStartsAFreshFlashImage) {
    FlashFileSystem& image = *GetActiveFlashImage();
    image.DestroyImage();
    image.NewImage();
    ASSERT_EQ(cFile_CreateEntry("main.ZET\\a.EZE", 1), 0);
    ASSERT_EQ(image.GetFileInfo("main.ZET\\a.EZE", nullptr, nullptr, nullptr), 0);
    QDClearAllData();
    EXPECT_NE(image.GetFileInfo("main.ZET\\a.EZE", nullptr, nullptr, nullptr), 0);
    EXPECT_NE(image.FindFolder("main.ZET"), nullptr) << "a new image, not none";
    image.DestroyImage();
}

TEST(Glue, DocumentPathsUseBackslashesAndStayInTheirBuffer) {
    hosttest::App();
    Singleton<QuandrelFile>::Destroy(); // no file left pending by other tests
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    QTemporaryDir base;
    const QString home = base.path() + "/Quandrel Files";
    ASSERT_TRUE(QDir().mkpath(home));
    {
        QuandrelSettingsString stored("Settings2", "App", "HomeFolder", false);
        stored = home;
        QuandrelSettingsString last("Settings2", "App", "LastDocumentPath", false);
        last = home + QStringLiteral("/Caf\u00e9.vqd");
    }
    file->Initialize(false);
    const auto calculatorPath = [](QString p) { return p.replace('/', '\\').toUtf8(); };
    char path[kDefaultDocumentPathBytes];
    std::memset(path, 'x', sizeof path);
    GetDefaultDocumentPath(path);
    EXPECT_EQ(QByteArray(path), calculatorPath(home));
    EXPECT_EQ(QByteArray(GetActiveDocPath().Text()), calculatorPath(home + QStringLiteral("/Caf\u00e9.vqd")));

    char small[10];
    std::memset(small, 'x', sizeof small);
    GetDefaultDocumentPath(small, sizeof small);
    EXPECT_STREQ(small, ""); // does not fit: none rather than another folder

    const QString deep = base.path() + "/" + QString(200, QChar('d')) + "/" + QString(200, QChar('e'));
    ASSERT_TRUE(QDir().mkpath(deep));
    {
        QuandrelSettingsString stored("Settings2", "App", "HomeFolder", false);
        stored = deep;
    }
    Singleton<QuandrelFile>::Destroy();
    Singleton<QuandrelFile>::Instance()->Initialize(false);
    char guarded[kDefaultDocumentPathBytes + 8];
    std::memset(guarded, 'x', sizeof guarded);
    GetDefaultDocumentPath(guarded);
    EXPECT_STREQ(guarded, "");
    for (size_t i = kDefaultDocumentPathBytes; i < sizeof guarded; ++i)
        EXPECT_EQ(guarded[i], 'x');
    {
        QuandrelSettingsString stored("Settings2", "App", "HomeFolder", false);
        stored = QString();
        QuandrelSettingsString last("Settings2", "App", "LastDocumentPath", false);
        last = QString();
    }
    Singleton<QuandrelFile>::Destroy();
}

// Guards against a storage drive that is the home folder itself (formatting
// it would delete the user's documents) or that is never created.
TEST(Glue, StorageDriveIsItsOwnFolderInsideTheHomeFolder) {
    hosttest::App();
    Singleton<QuandrelFile>::Destroy();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString canonical = QDir(home.path()).canonicalPath();
    {
        QuandrelSettingsString setting("Settings2", "App", "HomeFolder", false);
        setting = canonical;
    }
    Singleton<QuandrelFile>::Instance()->Initialize(false);
    StartStorageDrive();
    EXPECT_TRUE(QDir(canonical + "/Flash_Folder").exists());
    std::string expected = (canonical + "/Flash_Folder/").toStdString();
    for (char& c : expected)
        if (c == '/')
            c = '\\';
    char folder[StorageAPI::kPathUnits];
    StorageAPI().GetFlashImageFolder(folder);
    EXPECT_EQ(std::string(folder), expected);
    {
        QuandrelSettingsString setting("Settings2", "App", "HomeFolder", false);
        setting = QString();
    }
    Singleton<QuandrelFile>::Destroy();
    storageAPIState().documentFolder = nullptr;
}

} // namespace handover_test
