#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QUrl>

#include <sys/stat.h>

#include <atomic>
#include <string>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "mathedit/windows/MathWindowQD.h"
#include "host/CalculatorController.h"
#include "host/CalculatorPort.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "support/FifoWatchdog.h"

namespace program_integration_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;
using host_test::findItem;

QRgb shownColour(uint16_t pixel) {
    QImage one(1, 1, QImage::Format_RGB16);
    *reinterpret_cast<uint16_t*>(one.bits()) = pixel;
    return one.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0);
}

// The worksheet's first row: its text and place, read while the calculator
// is parked; false when it could not be read.
bool FirstRow(std::string* text, KitRect* rect) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* frame = dynamic_cast<QDMainFrame*>(t))
            if (auto* sheet = dynamic_cast<EZettelModuleWindow*>(frame->BaseWindow()))
                if (MathWindowQD* m = EZettelModuleWindow::GetMathWindow(sheet->GetFirst())) {
                    if (text) *text = m->GetRawText(false).Text();
                    if (rect) *rect = m->fullRect;
                    return true;
                }
    return false;
}

bool FirstRowShows(const char* text) {
    std::string shown;
    return host_test::OffscreenProgram::settled() && FirstRow(&shown, nullptr) && shown == text;
}

class Program : public host_test::OffscreenProgram {};

TEST_F(Program, ShowsTheCalculatorTakesInputAndShutsDownInOrder) {
    ASSERT_TRUE(shell.Start());
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    QQuickItem* screen = findItem(w->contentItem(), "coreImage");
    ASSERT_NE(screen, nullptr);

    // The first frame: the launcher, its "MENU" prompt inked in the title
    // strip and the Main icon's tile below it.
    ASSERT_TRUE(WaitWithEvents([] { return frames() > 0 && host_test::OffscreenProgram::settled(); }));
    ASSERT_TRUE(WaitWithEvents([&] { return shell.Application()->calculatorStartedFlag(); }));
    const QImage first = lcd();
    ASSERT_EQ(first.size(), QSize(320, 528));
    int inked = 0;
    for (int y = 7; y <= 21; ++y)
        for (int x = 11; x <= 70; ++x)
            if (first.pixel(x, y) == 0xFF000000u) ++inked;
    EXPECT_GT(inked, 20) << "the MENU prompt is drawn";
    EXPECT_NE(first.pixel(30, 80), shownColour(0xFFFF)) << "the Main icon's tile";
    // The page takes the frame from the provider: by the counter of the
    // last refresh that changed the LCD, or by the provider's own name when
    // none has since the page was made (a refresh that left the LCD as it
    // was is not asked for again).
    const QUrl source = screen->property("source").toUrl();
    ASSERT_TRUE(source.scheme() == QLatin1String("image") &&
                source.host().compare(QLatin1String("qObjApp"), Qt::CaseInsensitive) == 0)
        << source.toString().toStdString();
    const QString id = source.path().mid(1);
    bool counted = false;
    const int counter = id.toInt(&counted);
    EXPECT_TRUE(id == QLatin1String("coreImage") || (counted && counter > 0 && counter <= frames()))
        << id.toStdString() << " after " << frames() << " refreshes";
    EXPECT_EQ(shell.Application()->requestImage(id, nullptr, QSize()), lcd());
    // The application-wide menu bar is made once the first frame is shown,
    // and only where the platform has a native bar: offscreen has none.
    ASSERT_TRUE(WaitWithEvents([&] { return w->property("latePartsMade").toBool(); }));
    EXPECT_FALSE(Quandrel::PlatformHasNativeMenuBar());
    EXPECT_EQ(shell.Application()->MacMenus(), nullptr);

    // A tap on the second application's icon (the documents) starts it in
    // its frame.
    const double scale = screen->width() / 320.0;
    click(w, screen->mapToScene(QPointF((30 + 0.5) * scale, (158 + 0.5) * scale)));
    ASSERT_TRUE(WaitWithEvents([&] { return appTableState().OpenedApp == 2 && FirstRowShows(""); }));

    // A hard key of the skin reaches its row as its key.
    int before = frames();
    QQuickItem* seven = findItem(w->contentItem(), "key_num7");
    ASSERT_NE(seven, nullptr);
    click(w, seven->mapToScene(QPointF(seven->width() / 2, seven->height() / 2)));
    ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && FirstRowShows("7"); }));

    // A click on the screen becomes the calculator's pen: at the row's
    // start it puts the cursor there, where a desktop key then goes.
    KitRect row;
    ASSERT_TRUE(FirstRow(nullptr, &row));
    click(w, screen->mapToScene(QPointF((row.left + 0.5) * scale, ((row.top + row.bottom) / 2 + 0.5) * scale)));
    before = frames();
    ASSERT_TRUE(WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
    shell.Application()->onKeyDown(Qt::Key_4, 0, "4");
    ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && FirstRowShows("47"); }));

    // Shut-down: the calculator powers off and its thread ends before the
    // window goes; the window settings are saved.
    QFile::remove(host_test::settingsFile("WindowSettings2"));
    EXPECT_TRUE(shell.ShutDown());
    EXPECT_TRUE(TheCalculatorController().IsFinished());
    EXPECT_FALSE(TheCalculatorController().HasThread());
    EXPECT_EQ(IsQuandrelRunning(), 0);
    EXPECT_EQ(IsInKitIdleFunction(), 0);
    EXPECT_EQ(shell.Root(), nullptr);
    EXPECT_EQ(invoker()->Root(), nullptr);
    EXPECT_TRUE(QFile::exists(host_test::settingsFile("WindowSettings2")));

    // Drawing after power-off no longer reaches the window.
    const int last = frames();
    QCoreApplication::processEvents();
    EXPECT_EQ(frames(), last);
}

// An application that computes on the key "c" until its break test says
// stop, and notes how it ended.
std::atomic<int> gCalculationResult{-1};
std::atomic<bool> gCalculating{false};

class CalculationFrame : public KitWindow {
public:
    explicit CalculationFrame(const KitRect& r) : KitWindow(r, BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgClose) {
            Destroy(this);
            return 0;
        }
        if (m.type != MsgKeyDown || m.data != 'c') return KitWindow::Message(m);
        gCalculating = true;
        CalcBusyDispON();
        int r;
        while ((r = BreakCheck()) == 0) {
        }
        CalcBusyDispOFF();
        gCalculationResult = r;
        gCalculating = false;
        return 0;
    }
};

void calculationStart(KitPresentationManager* pm) { pm->Add(new CalculationFrame(pm->clientRect), 1); }

TEST_F(Program, ShutDownEndsAPausedCalculationAndStillSaves) {
    const KitAppStartFunction saved = gAppTable[0];
    gAppTable[0] = calculationStart;
    gCalculationResult = -1;
    ASSERT_TRUE(shell.Start());
    ASSERT_TRUE(WaitWithEvents([] { return frames() > 0 && host_test::OffscreenProgram::settled(); }));
    shell.Application()->onKeyDown(Qt::Key_C, 0, "c");
    // From here on no desktop event runs: the pause request stays set until
    // the calculation has seen it.
    ASSERT_TRUE(WaitWithoutEvents([] { return gCalculating.load(); }));
    Singleton<QuandrelView>::Instance()->OnPause();
    ASSERT_TRUE(WaitWithoutEvents([] { return TheCalculatorPort().IsCalculatorPausing(); }));
    EXPECT_TRUE(shell.Application()->isCalcBusy());
    Singleton<QuandrelView>::Instance()->UpdatePauseCheckTimer();  // the request's 300 ms are over

    QFile::remove(host_test::settingsFile("WindowSettings2"));
    EXPECT_TRUE(shell.ShutDown());
    gAppTable[0] = saved;
    EXPECT_EQ(gCalculationResult, 1) << "the calculation ends at its break test";
    EXPECT_FALSE(TheCalculatorPort().IsCalculatorPausing());
    EXPECT_TRUE(TheCalculatorController().IsFinished());
    EXPECT_FALSE(TheCalculatorController().HasThread());
    EXPECT_TRUE(QFile::exists(host_test::settingsFile("WindowSettings2")));
}

// A FIFO named as the last document or on the command line would hold the
// start in the open for ever (a black window, no signal served, and the
// same at every later start): it is refused as a damaged file, the start
// goes on with a new document, and the FIFO is no longer the document.
class FifoDocument : public Program {
protected:
    void StartWith(bool commandLine) {
        const QString home = QDir::homePath() + "/QuandrelHome";
        const QString fifo = home + "/pipe.vqd";
        ASSERT_EQ(mkfifo(fifo.toUtf8().constData(), 0644), 0);
        testsupport::FifoWatchdog watchdog(fifo.toStdString());
        if (commandLine) {
            Singleton<QuandrelFile>::Instance()->SetPendingFile(QUrl::fromLocalFile(fifo));
        } else {
            QuandrelSettingsString last("Settings2", "App", "LastDocumentPath", false);
            last = fifo;
        }
        host_test::DialogDriver driver;
        driver.Answer(QMessageBox::Ok);
        ASSERT_TRUE(shell.Start());
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > 0 && shell.Application()->calculatorStartedFlag(); }));
        ASSERT_TRUE(WaitWithEvents([&] { return driver.StepsLeft() == 0u; }));
        EXPECT_FALSE(watchdog.Rescued()) << "the start waited in the open of the FIFO";
        ASSERT_EQ(driver.seen.size(), 1u);
        EXPECT_EQ(driver.seen[0].icon, QMessageBox::Critical);
        EXPECT_EQ(driver.seen[0].text, "Unable to open file \n\"" + fifo + "\" \nbecause it seems to be damaged.");
        EXPECT_EQ(driver.unexpected, 0);
        const QString document = home + "/default.vqd";
        EXPECT_EQ(Singleton<QuandrelFile>::Instance()->ActiveDocumentPath(), document);
        EXPECT_EQ(QString(QuandrelSettingsString("Settings2", "App", "LastDocumentPath", true)), document);
        struct stat info;
        ASSERT_EQ(::stat(fifo.toUtf8().constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is left as it is";
    }
};

TEST_F(FifoDocument, AsTheLastDocument) { StartWith(false); }
TEST_F(FifoDocument, OnTheCommandLine) { StartWith(true); }

}  // namespace program_integration_test
