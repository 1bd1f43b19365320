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
#include "toolkit/kit/KitMessageQueue.h"

namespace {

using namespace pptest;

std::string& MovieFolder() {
    static std::string text;
    return text;
}

// The play clock: 100 ms more at every look.
long long gNow = 0;
int gLooks = 0;
long long FakeClock() {
    ++gLooks;
    return gNow += 100;
}

class PicturePlotPlayback : public PicturePlotWindow {
protected:
    void SetUp() override {
        PicturePlotWindow::SetUp();
        ASSERT_TRUE(documents.isValid());
        std::string folder = QDir(documents.path()).canonicalPath().toStdString();
        for (char& c : folder)
            if (c == '/') c = '\\';
        MovieFolder() = folder;
        storageAPIState().documentFolder = [](char* dst, size_t size) {
            std::snprintf(dst, size, "%s", MovieFolder().c_str());
        };
        StorageAPI api;
        ASSERT_EQ(api.CreateFlashFolder(), 0);
        api.SetFlashFolderPath();
        flash = QDir(documents.path()).canonicalPath().toStdString() + "/Flash_Folder/";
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
    void OpenMovie(int frames, const char* name = "walk.q2k", const viewwindowdata& view = viewwindowdata()) {
        Q2dPlotBlocks b = BlankPictureBlocks(0);
        b.pictureHeader[27] = static_cast<unsigned char>(frames);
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
        KitMessage m(static_cast<unsigned short>(136 + 16 * id), Graph(), Graph());
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    KitPoint Middle() {
        const KitRect& c = Graph()->geomWindow->clientRect;
        return KitPoint(static_cast<short>((c.left + c.right) / 2), static_cast<short>((c.top + c.bottom) / 2));
    }
    void Tap(KitPoint p) {
        KitMessage down = kittest::Pen(MsgPointerDown, p.x, p.y), up = kittest::Pen(MsgPointerUp, p.x, p.y);
        kit->queue->Push(&down);
        kit->queue->Push(&up);
        kit->queue->Flush();
    }

    QTemporaryDir documents;
    std::string flash;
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

} // namespace
