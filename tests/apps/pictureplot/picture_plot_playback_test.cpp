// Going through a movie under the picture plot's graph: automatic play
// shows every frame three times at least 900 ms apart and returns to
// editing; stepping and plotting on the movie stop at its ends; plotting
// on a still movie takes a point per frame; a frame that cannot be read
// ends play with its error and leaves the sheet alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "PicturePlotFixture.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PicturePlotFileBlocks.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/shared/Q2dBlocks.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "core/KitBitmap.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;

// The play clock: 100 ms more at every look.
long long gNow = 0;
constexpr unsigned short kFadeMoved = 33737;
// Menu titles and items by message number.
constexpr int kFileMenu = 53, kEditMenu = 41, kNewItem = 137, kClearAllItem = 48, kPlayMenu = 3188, kAutoItem = 114,
              kEditPlotItem = 2784;
int gLooks = 0;
long long FakeClock() {
    ++gLooks;
    return gNow += 100;
}

class PicturePlotPlayback : public PicturePlotWindow {
protected:
    void SetUp() override {
        PicturePlotWindow::SetUp();
        UseTemporaryFlashFolder();
        gNow = 0;
        gLooks = 0;
        savedClock = PicturePlotGraphModuleWindow::PlayClock();
        PicturePlotGraphModuleWindow::PlayClock() = FakeClock;
    }
    void TearDown() override {
        PicturePlotGraphModuleWindow::PlayClock() = savedClock;
        PicturePlotWindow::TearDown();
    }
    // A blank movie of n frames (one picture for n 0), opened as the
    // picture.
    void OpenMovie(int frames, const char* name = "walk.q2k", const viewwindowdata& view = viewwindowdata(),
                   int width = 0, int height = 0) {
        Q2dPlotBlocks b = BlankPictureBlocks(0);
        b.pictureHeader[27] = static_cast<unsigned char>(frames);
        if (width > 0) {
            // A picture of another size than the device's.
            const unsigned bytes = static_cast<unsigned>(width * height * 2);
            const unsigned char size[] = {static_cast<unsigned char>(bytes >> 24), static_cast<unsigned char>(bytes >> 16),
                                          static_cast<unsigned char>(bytes >> 8), static_cast<unsigned char>(bytes),
                                          0, 0, static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
                                          static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height)};
            for (int i = 0; i < 10; ++i)
                if (i < 4 || i >= 6) b.pictureHeader[4 + i] = size[i];
            b.data.assign(bytes, 0xFF);
        }
        std::vector<unsigned char> file;
        ASSERT_TRUE(BuildPicturePlotFile(b, view, file));
        QFile f(QString::fromStdString(flash + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
        f.close();
        ASSERT_EQ(window->OpenPictureFile(QDString(""), QDString(name)), 0);
        if (frames == 0) return;
        ASSERT_EQ(window->isMovie, 1);
        ASSERT_EQ(window->pictureCount, frames);
        kit->queue->Flush();
    }
    PicturePlotGraphModuleWindow* Graph() { return window->graphWindow; }
    // The opened movie under the graph, as Open shows it, and the graph's
    // menus as its focus enables them.
    void ShowMovie() {
        ASSERT_EQ(Graph()->OpenPictureFile(window->fadeLevel, true), 0);
        ASSERT_NE(Graph()->pictureBitmap, nullptr);
        Graph()->DispEnableMenu();
    }
    // Started, with the graph in front (the sheet has the keys at start),
    // as when its toolbar is used.
    void StartOnGraph() {
        Start();
        ASSERT_NE(Graph(), nullptr);
        if (frame->ActiveWindow() != Graph()) frame->SwapActiveWindows();
        kit->queue->Flush();
        ASSERT_EQ(frame->ActiveWindow(), Graph());
    }
    void Command(unsigned short id) {
        KitMessage m(SignalType(id), Graph(), Graph());
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    KitPoint Middle() {
        const KitRect& c = Graph()->geomWindow->clientRect;
        return KitPoint(static_cast<short>((c.left + c.right) / 2), static_cast<short>((c.top + c.bottom) / 2));
    }
    // Picks the item with message text inside the graph's nested menus,
    // as a tap on it does, and runs what it starts (questions answered by
    // the steps queued).
    void Menu(std::vector<int> path) {
        ASSERT_NE(Graph()->menuBar, nullptr);
        KitMenuButton* item = Graph()->menuBar->FindButton(GetLangText(path[0]));
        for (size_t i = 1; i < path.size() && item; ++i) item = item->FindButton(GetLangText(path[i]));
        ASSERT_NE(item, nullptr) << path.back();
        ASSERT_TRUE(item->IsEnabled()) << path.back();
        item->SendOwnerMessage();
        SetKitIdleHandler(RunStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
    }
    // The fade slider shown and moved to level, not confirmed.
    void MoveFadeSlider(int level) {
        Command(3002);
        ASSERT_NE(Graph()->fadeSlider, nullptr);
        KitMessage moved(kFadeMoved, Graph(), nullptr, 0);
        moved.number = level;
        kit->queue->Push(&moved);
        kit->queue->Flush();
        ASSERT_EQ(window->fadeLevel, level);
    }
    // Rows 1..n of x and y, then the sheet tells its windows.
    void Points(int n) {
        for (int r = 1; r <= n; ++r) {
            Put(r, 1, std::to_string(r).c_str());
            Put(r, 2, std::to_string(2 * r + 1).c_str());
        }
        window->Grid()->EvaluateSheet();
        window->Document()->OnChangedData(window);
        window->Document()->modified = true;
        kit->queue->Flush();
    }
    void Tap(KitPoint p) {
        KitMessage down = kittest::Pen(MsgPointerDown, p.x, p.y), up = kittest::Pen(MsgPointerUp, p.x, p.y);
        kit->queue->Push(&down);
        kit->queue->Push(&up);
        kit->queue->Flush();
    }

    PicturePlotGraphModuleWindow::TickSource savedClock = nullptr;
};

// Three passes over three frames: nine frames each held past 899 ms (ten
// looks at a clock that moves 100 ms a look), then editing again.
TEST_F(PicturePlotPlayback, AutomaticPlayShowsEveryFrameThreeTimes) {
    StartOnGraph();
    OpenMovie(3);
    ASSERT_NE(Graph(), nullptr);
    Command(3003);
    EXPECT_EQ(gLooks, 9 * 10);
    EXPECT_EQ(window->mode, 0) << "play stopped by itself";
    EXPECT_EQ(Graph()->frameIndex, 0);
    EXPECT_TRUE(Errors().empty());
}

// Manual stepping: back at frame 0 stays; next past the last frame stops
// play; in plotting on the movie it first says that plotting is finished.
TEST_F(PicturePlotPlayback, SteppingStopsAtTheEnds) {
    StartOnGraph();
    OpenMovie(2);
    Command(3004);
    EXPECT_EQ(window->mode, 1);
    EXPECT_EQ(gLooks, 0) << "manual play does not wait";
    Command(3020);
    EXPECT_EQ(Graph()->frameIndex, 0);
    Command(3022);
    EXPECT_EQ(Graph()->frameIndex, 1);
    Command(3022);
    EXPECT_EQ(window->mode, 0);
    EXPECT_TRUE(Errors().empty()) << "play ends without a message";

    Command(3008);
    EXPECT_EQ(window->mode, 3);
    Command(3022);
    Command(3022);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Status/Plotting is finished");
    EXPECT_EQ(window->mode, 0);
}

// On a movie each tap takes the next row and moves to the next frame; the
// last frame's tap ends plotting.
TEST_F(PicturePlotPlayback, PlottingOnAMovieTakesAPointPerFrame) {
    StartOnGraph();
    OpenMovie(3);
    Command(2655);
    ASSERT_TRUE(dynamic_cast<PicturePlotGraphPlotMode*>(Graph()->geomWindow->mode.Get()));
    for (int i = 0; i < 3; ++i) Tap(Middle());
    for (int r = 1; r <= 3; ++r) {
        EXPECT_FALSE(Shown(r, 1).empty()) << r;
        EXPECT_FALSE(Shown(r, 2).empty()) << r;
    }
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Status/Plotting is finished");
}

// A movie that went away while playing: play ends with the read's error,
// the points stay and the editing mode returns.
TEST_F(PicturePlotPlayback, UnreadableFrameStopsPlayAndKeepsTheSheet) {
    StartOnGraph();
    OpenMovie(3, "gone.q2k");
    Put(1, 1, "1");
    Put(1, 2, "2");
    window->Grid()->EvaluateSheet();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(flash + "gone.q2k")));
    Command(3003);
    EXPECT_EQ(Shown(1, 1), "1");
    EXPECT_EQ(Shown(1, 2), "2");
    EXPECT_EQ(window->mode, 0);
    EXPECT_EQ(window->isMovie, 1) << "the picture is not forgotten";
    ASSERT_EQ(Errors().size(), 1u);
}

// A new picture brings its own view: x as stored, y centred on the
// stored range.
TEST_F(PicturePlotPlayback, NewPictureBringsItsView) {
    StartOnGraph();
    viewwindowdata stored;
    const char* values[] = {"0", "10", "1", "0.05", "-3", "7", "1", "0.05", "0", "6.28", "0.05"};
    for (int i = 0; i < 11; ++i) stored.values[i] = SCReal(QDString(values[i])).Value();
    OpenMovie(0, "view.q2d", stored);
    ASSERT_EQ(Graph()->OpenPictureFile(0, true), 0);
    ASSERT_NE(Graph()->pictureBitmap, nullptr);
    const _ViewWindow& v = Graph()->viewWindow;
    EXPECT_TRUE(SCReal(v.xmin) == SCReal(QDString("0")));
    EXPECT_TRUE(SCReal(v.xmax) == SCReal(QDString("10")));
    // Centred on 2, the middle of -3 .. 7.
    EXPECT_TRUE(SCReal(v.ymin) + SCReal(v.ymax) == SCReal(QDString("4")));
    const s_region& w = Graph()->geomWindow->worldWindow->world;
    EXPECT_TRUE(w.xmin == SCReal(QDString("0")));
}

// The stored view of the x-y graph, x 0..10 and y -3..7.
viewwindowdata StoredView() {
    viewwindowdata stored;
    const char* values[] = {"0", "10", "1", "0.05", "-3", "7", "1", "0.05", "0", "6.28", "0.05"};
    for (int i = 0; i < 11; ++i) stored.values[i] = SCReal(QDString(values[i])).Value();
    return stored;
}

// In the resizable window a picture smaller than the graph area is
// stretched over it, also when play or the fade slider read it again; its
// x range stays, the y range keeps its middle and is fitted to the
// stretch. The fixed window shows it as it is.
TEST_F(PicturePlotPlayback, InTheResizableWindowAPictureFillsTheGraphArea) {
    StartOnGraph();
    OpenMovie(0, "small.q2d", StoredView(), 200, 150);
    ASSERT_EQ(Graph()->OpenPictureFile(0, true), 0);
    ASSERT_NE(Graph()->pictureBitmap, nullptr);
    EXPECT_EQ(Graph()->pictureBitmap->width, 200);
    EXPECT_EQ(Graph()->pictureBitmap->height, 150);
    const SCReal fixedSpan = SCReal(Graph()->viewWindow.ymax) - SCReal(Graph()->viewWindow.ymin);

    QD_SetResizeableMode(1);
    const int opened = Graph()->OpenPictureFile(0, true);
    const KitBitmap* shown = Graph()->pictureBitmap;
    const int width = shown ? shown->width : 0, height = shown ? shown->height : 0;
    Graph()->OpenPictureFile(0, false);  // read again in the window's size
    const int againWidth = Graph()->pictureBitmap ? Graph()->pictureBitmap->width : 0;
    QD_SetResizeableMode(0);
    ASSERT_EQ(opened, 0);
    EXPECT_EQ(width, 320 - 9);
    EXPECT_EQ(height, 528 - 127);
    EXPECT_EQ(againWidth, 320 - 9);
    const _ViewWindow& v = Graph()->viewWindow;
    EXPECT_TRUE(SCReal(v.xmin) == SCReal(QDString("0")));
    EXPECT_TRUE(SCReal(v.xmax) == SCReal(QDString("10")));
    EXPECT_TRUE(SCReal(v.ymin) + SCReal(v.ymax) == SCReal(QDString("4"))) << "the middle stays";
    EXPECT_FALSE(SCReal(v.ymax) - SCReal(v.ymin) == fixedSpan) << "y fitted to the stretched picture";
    EXPECT_TRUE(Errors().empty());
}

// Edit > Clear All asks first: refused, nothing goes; agreed, x and y of
// the rows in use, the curves and the points' colour go, while the
// picture, the t column and the graph functions stay.
TEST_F(PicturePlotPlayback, ClearAllFromTheMenuEmptiesThePlotsOnly) {
    StartOnGraph();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    OpenMovie(3);
    ShowMovie();
    Points(3);
    const std::string times = TColumn(1, 3);
    Command(2281);  // Linear Reg
    ASSERT_GT(Graph()->objects.count_live(), 0);
    _GRAPHTYPE type{};
    type.type = 3232;
    ASSERT_EQ(PPStoreMCSGraph(1, "x+1", type), 0);
    window->plotColour = 0x001F;

    AnswerBox(1003);
    Menu({kEditMenu, kClearAllItem});
    EXPECT_EQ(Shown(2, 1), "2");
    EXPECT_GT(Graph()->objects.count_live(), 0);
    EXPECT_EQ(window->plotColour, 0x001F);

    AnswerBox(1002);
    Menu({kEditMenu, kClearAllItem});
    EXPECT_TRUE(Steps().empty());
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Shown(r, 1), "") << r;
        EXPECT_EQ(Shown(r, 2), "") << r;
    }
    EXPECT_EQ(TColumn(1, 3), times);
    EXPECT_EQ(Graph()->objects.count_live(), 0);
    EXPECT_EQ(window->plotColour, 0xF99B);
    EXPECT_EQ(window->isMovie, 1);
    EXPECT_NE(Graph()->pictureBitmap, nullptr);
    EXPECT_TRUE(Exists("system", "py1"));
    EXPECT_TRUE(Errors().empty());
    DeleteMCSGraphPy(1);
}

// File > New on the graph: the fade slider goes and the stored level comes
// back; once agreed, the sheet, the movie (its stored path too), the graph
// functions and the style go, and the sheet shows the x-y graph anew.
TEST_F(PicturePlotPlayback, NewFromTheGraphClearsSheetPictureAndFunctions) {
    StartOnGraph();
    OpenMovie(3);
    ShowMovie();
    Points(2);
    window->SavePictureFilePathForGraphApp(QDString(""), QDString("walk.q2k"));
    _GRAPHTYPE type{};
    type.type = 3232;
    ASSERT_EQ(PPStoreMCSGraph(2, "x^2", type), 0);
    const int stored = PicturePlotGraphModuleWindow::GetSliderVariableFromMCS();
    ASSERT_NO_FATAL_FAILURE(MoveFadeSlider(stored == 85 ? 40 : 85));

    // Refused: only the slider has gone.
    AnswerBox(1003);
    Menu({kFileMenu, kNewItem});
    EXPECT_EQ(Graph()->fadeSlider, nullptr);
    EXPECT_EQ(window->fadeLevel, stored);
    EXPECT_FALSE(window->newFileMark);
    EXPECT_EQ(Shown(1, 1), "1");
    EXPECT_EQ(window->isMovie, 1);

    AnswerBox(1002);
    Menu({kFileMenu, kNewItem});
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(window->newFileMark);
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_EQ(Shown(1, 2), "");
    EXPECT_EQ(window->isMovie, 0);
    EXPECT_EQ(window->picturePath, nullptr);
    EXPECT_EQ(window->rowLimit, 50);
    EXPECT_FALSE(Exists("system", "PICT_FLD"));
    EXPECT_FALSE(Exists("system", "PICT_FIL"));
    EXPECT_FALSE(Exists("system", "py2"));
    ASSERT_NE(Graph(), nullptr) << "the x-y graph of the new sheet";
    EXPECT_EQ(Graph()->pictureBitmap, nullptr);
    EXPECT_TRUE(Errors().empty());
}

// The sheet's New after a picture it could not read clears through the
// graph without asking.
TEST_F(PicturePlotPlayback, NewHandedOverWithoutAQuestionClearsAtOnce) {
    StartOnGraph();
    Points(2);
    window->OnFileNew(8);
    kit->queue->Flush();  // a question would find no answer and fail
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_FALSE(window->newFileMark);
    EXPECT_FALSE(window->Document()->modified);
}

// Play takes the fade slider away with its unconfirmed level; plotting on
// the movie also closes the variable slider.
TEST_F(PicturePlotPlayback, PlayAndEditPlotCloseTheSliders) {
    StartOnGraph();
    OpenMovie(2);
    ShowMovie();
    const int stored = PicturePlotGraphModuleWindow::GetSliderVariableFromMCS();
    ASSERT_NO_FATAL_FAILURE(MoveFadeSlider(stored == 85 ? 40 : 85));
    Menu({kFileMenu, kPlayMenu, kAutoItem});
    EXPECT_EQ(Graph()->fadeSlider, nullptr);
    EXPECT_EQ(window->fadeLevel, stored);
    EXPECT_EQ(window->mode, 0) << "played to the end";

    _GRAPHTYPE type{};
    type.type = 3232;
    type.checked = 1;
    ASSERT_EQ(PPStoreMCSGraph(1, "a\xEE\x92x", type), 0);
    ASSERT_EQ(Graph()->OpenVariableSlider(), 0);
    ASSERT_NE(Graph()->modifySlider, nullptr);
    ASSERT_NO_FATAL_FAILURE(MoveFadeSlider(stored == 85 ? 40 : 85));
    Menu({kEditMenu, kEditPlotItem});
    EXPECT_EQ(window->mode, 3);
    EXPECT_EQ(Graph()->modifySlider, nullptr);
    EXPECT_EQ(Graph()->fadeSlider, nullptr);
    EXPECT_EQ(window->fadeLevel, stored);
    EXPECT_TRUE(Errors().empty());
    DeleteMCSGraphPy(1);
}

} // namespace
