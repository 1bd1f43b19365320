// Picture Plot's movies end to end: a movie opened, played, plotted on and
// saved as a new movie through the menus and the file dialog, and Clear All
// from the menu over pictures and movies.
#include <gtest/gtest.h>

#include "PicturePlotProgram.h"

namespace picture_plot_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// A movie whose frames are each one colour, 160 x 100 pixels; times start
// at 0 in steps of 0.5.
std::vector<unsigned char> MovieOf(std::initializer_list<unsigned short> colours) {
    constexpr int width = 160, height = 100;
    Q2dPlotBlocks b = BlankPictureBlocks(0);
    b.data.clear();
    for (unsigned short colour : colours) {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.push_back(static_cast<unsigned char>(colour >> 8));
            pixels.push_back(static_cast<unsigned char>(colour));
        }
        if (PutGeneralPictureDataEx(b.data, pixels.data(), pixels.size()) != 0) return {};
    }
    const auto length = static_cast<uint32_t>(b.data.size());
    const unsigned char header[] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                    static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    for (int i = 0; i < 4; ++i) b.pictureHeader[4 + i] = header[i];
    b.pictureHeader[10] = 0;
    b.pictureHeader[11] = width;
    b.pictureHeader[12] = 0;
    b.pictureHeader[13] = height;
    b.pictureHeader[25] = 1;  // zlib records, one a frame
    b.pictureHeader[27] = static_cast<unsigned char>(colours.size());  // frames
    b.times[0] = SCReal(QDString("0")).Value();
    b.times[1] = SCReal(QDString("0.5")).Value();
    b.timeCount = 2;
    std::vector<unsigned char> file;
    if (!BuildPicturePlotFile(b, viewwindowdata(), file)) return {};
    return file;
}

// Two frames: red, then blue.
std::vector<unsigned char> TwoFrameMovie() { return MovieOf({0xF800, 0x001F}); }

// What the movie test reads: the application's mode, the frame and rows,
// and where the picture lies on the LCD.
struct Movie {
    bool open = false;
    int mode = -1;
    int isMovie = -1;
    int pictureCount = 0;
    int frame = -2;
    bool graphActive = false;
    KitRect picture;  // the picture's part of the graph area
    KitRect area;     // the graph area
    std::string t;    // t of rows 1 and 2
    std::string xy;   // x1;y1;x2;y2
    std::string box;
};

Movie ReadMovie() {
    Movie m;
    hosttest::WaitWithEvents([&] {
        return Parked([&] {
            m = Movie();
            if (auto* box = FindThing<KitMessageWindow>(); box && box->IsVisible())
                m.box = box->text2 ? box->text2 : box->text1 ? box->text1 : "?";
            auto* sheet = Sheet();
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!sheet || !graph || !graph->geomWindow) return;
            m.open = true;
            m.mode = sheet->mode;
            m.isMovie = sheet->isMovie;
            m.pictureCount = sheet->pictureCount;
            m.frame = graph->frameIndex;
            m.graphActive = graph->IsVisible() && graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
            m.area = graph->geomWindow->clientRect;
            // The picture stands in the middle of the graph area.
            if (const KitBitmap* p = graph->pictureBitmap) {
                const KitRect& r = graph->geomWindow->fullRect;
                m.picture.left = static_cast<short>(r.left + (r.right - r.left - p->width) / 2 + 1);
                m.picture.top = static_cast<short>(r.top + (r.bottom - r.top - p->height) / 2 + 1);
                m.picture.right = static_cast<short>(m.picture.left + p->width - 1);
                m.picture.bottom = static_cast<short>(m.picture.top + p->height - 1);
            }
            QDSpreadSheetDocument* d = sheet->Document();
            m.t = Shown(d, 1, 3) + "," + Shown(d, 2, 3);
            m.xy = Shown(d, 1, 1) + ";" + Shown(d, 1, 2) + ";" + Shown(d, 2, 1) + ";" + Shown(d, 2, 2);
        });
    });
    return m;
}

// Whether most of a 20 x 20 box near the picture's top left (away from
// the axes through the middle) shows the colour on the LCD.
bool PictureShows(const Movie& m, unsigned short colour, const QImage& image) {
    if (m.picture.right - m.picture.left < 40 || m.picture.bottom - m.picture.top < 40) return false;
    int hit = 0, all = 0;
    for (int y = m.picture.top + 10; y < m.picture.top + 30; ++y)
        for (int x = m.picture.left + 10; x < m.picture.left + 30; ++x, ++all)
            if (x < image.width() && y < image.height() && Rgb16(image, x, y) == colour) ++hit;
    return all > 0 && hit * 10 >= all * 8;
}

// A movie end to end: a two-frame movie on the storage drive is opened
// through the sheet's File > Open and the file dialog, shows its first
// frame (red on the LCD) and puts its own times in the sheet; the graph's
// File > Play > Auto plays it (red, then blue) to the end; Edit > Edit Plot
// (Animation) with the plot button and Next takes a tap on each frame
// into rows 1 and 2; File > Save
// writes a new movie file through the dialog, which holds both frames, the
// times and the plotted rows: File > New clears them, and File > Open of
// the saved movie brings the rows back, showing the last plotted frame.
TEST_F(PicturePlotApplication, AMovieIsOpenedPlayedPlottedOnSavedAndOpenedAgain) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
    ASSERT_TRUE(QDir().mkpath(drive));
    QFile::remove(drive + "/made.q2k");
    std::vector<unsigned char> file;
    // Written once the calculator runs: its numbers are parsed by it.
    ASSERT_TRUE(Parked([&] { file = TwoFrameMovie(); }));
    ASSERT_FALSE(file.empty());
    {
        QFile f(drive + "/walk.q2k");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
    }
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive;
    }));

    // The movie read, and whether its picture shows the colour.
    const auto shows = [&](Movie& m, unsigned short colour) {
        m = ReadMovie();
        return PictureShows(m, colour, lcd());
    };
    // Picked in the file dialog.
    const auto openThroughTheDialog = [&](const char* name) {
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Open"));
        KitPoint listed, open;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(name, &listed); }))
            << name << " is not listed";
        ASSERT_NO_FATAL_FAILURE(tap(listed));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &open); }));
        ASSERT_NO_FATAL_FAILURE(tap(open));
    };
    // The graph brought in front by a tap on its picture.
    const auto graphInFront = [&] {
        Movie m = ReadMovie();
        if (!m.graphActive) { ASSERT_NO_FATAL_FAILURE(tap(KitPoint(m.area.right - 8, m.area.bottom - 8))); }
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).graphActive; }))
            << "the graph did not come in front";
    };

    Movie m;
    ASSERT_NO_FATAL_FAILURE(openThroughTheDialog("walk.q2k"));
    ASSERT_TRUE(WaitWithEvents([&] { return shows(m, 0xF800) && host_test::OffscreenProgram::settled(); }))
        << "the first frame is not shown";
    EXPECT_EQ(m.mode, 0) << "opening shows the first frame only";
    EXPECT_EQ(m.isMovie, 1);
    EXPECT_EQ(m.pictureCount, 2);
    EXPECT_EQ(m.t, "0,0.5") << "the movie's times";

    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("Play"));
    const Movie before = ReadMovie();
    ASSERT_NO_FATAL_FAILURE(Pick("Auto"));
    // Both frames pass on the LCD, twice over, then play ends by itself.
    // Play holds the calculator between frames: only the LCD is read
    // meanwhile, at the place the picture had before.
    for (const unsigned short colour : {0x001F, 0xF800, 0x001F})
        EXPECT_TRUE(WaitWithEvents([&] { return PictureShows(before, colour, lcd()); })) << "in play: " << colour;
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).mode == 0; }))
        << "play did not end: mode " << m.mode << ", frame " << m.frame;
    EXPECT_TRUE(WaitWithEvents([&] { return shows(m, 0xF800); })) << "the first frame after play";

    // The plot button and a tap on the first frame write row 1; Next
    // shows the second frame, whose tap writes row 2; Next past the last
    // frame says plotting is finished.
    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Edit Plot(Animation)"));
    ASSERT_TRUE(WaitWithEvents([&] { return (m = ReadMovie()).mode == 3 && PictureShows(m, 0xF800, lcd()); }))
        << "not plotting on the first frame: mode " << m.mode;
    KitPoint plotButton, nextButton;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && CentreOf(2655, &plotButton) && CentreOf(3022, &nextButton);
    })) << "no plot or next button";
    ASSERT_NO_FATAL_FAILURE(tap(plotButton));
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(m.picture.left + 40), static_cast<short>(m.picture.top + 40))));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).xy.compare(0, 1, ";") != 0; }))
        << "the tap wrote " << m.xy;
    EXPECT_EQ(m.frame, 0) << "the frame waits for Next";
    ASSERT_NO_FATAL_FAILURE(tap(nextButton));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && shows(m, 0x001F); })) << "Next: frame " << m.frame;
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(m.picture.left + 80), static_cast<short>(m.picture.top + 60))));
    ASSERT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && std::count(m.xy.begin(), m.xy.end(), ';') == 3 && m.xy.find(";;") == std::string::npos &&
               m.xy.back() != ';';
    })) << "the second tap left " << m.xy;
    ASSERT_NO_FATAL_FAILURE(tap(nextButton));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !(m = ReadMovie()).box.empty(); }))
        << "no word that plotting is finished";
    KitPoint finished;
    EXPECT_TRUE(TextCentre("Plotting is finished", &finished));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).box.empty() && m.mode == 0; }))
        << m.box << " mode " << m.mode;
    const std::string plotted = m.xy;

    // File > Save: the dialog proposes the movie; a new name makes a new
    // movie file.
    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("Save"));
    KitPoint nameInput, save;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdNameInput, &nameInput) &&
               CentreOf(StorageManager::IdSave, &save);
    })) << "no save dialog";
    ASSERT_NO_FATAL_FAILURE(tap(nameInput));
    std::string typed;
    const auto nameText = [&] {
        return Parked([&] {
            auto* dialog = FindThing<FlashFileDialog>();
            typed = dialog ? dialog->GetArrowWinString().Text() : "";
        });
    };
    for (int i = 0; i < 12 && nameText() && !typed.empty(); ++i) {
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    }
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && nameText() && typed.empty(); }))
        << "the proposed name stays: " << typed;
    for (const auto& k : std::initializer_list<std::pair<int, const char*>>{
             {Qt::Key_M, "m"}, {Qt::Key_A, "a"}, {Qt::Key_D, "d"}, {Qt::Key_E, "e"}})
        ASSERT_NO_FATAL_FAILURE(type(k.first, k.second));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && nameText() && typed == "made"; }))
        << typed;
    ASSERT_NO_FATAL_FAILURE(tap(save));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && QFile::exists(drive + "/made.q2k"); }))
        << "no made.q2k";
    ASSERT_TRUE(WaitWithEvents([&] {
        bool dialog = true;
        return Parked([&] { dialog = FindThing<FlashFileDialog>() != nullptr; }) && !dialog;
    })) << "the save dialog stays";

    // The file holds both frames and the times.
    QByteArray made;
    {
        QFile f(drive + "/made.q2k");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        made = f.readAll();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(made.constData());
    const auto size = static_cast<size_t>(made.size());
    q2d::CommonHeader common;
    ASSERT_EQ(ReadCommonHeaderQ2K(bytes, size, &common), 0) << "not a movie file";
    Q2dPlotBlocks blocks;
    int count = 0, dataLength = 0, settingsLength = 0;
    ASSERT_TRUE(Parked([&] {
        count = PictureNumFromImage(bytes, size, dataLength, settingsLength);
        RecallPictureFileDataFromImage(bytes, size, count, blocks);
    }));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(blocks.timeCount, 2);
    EXPECT_GT(EmbeddedDocumentLength(blocks), 0) << "no document in the movie";
    std::vector<unsigned char> pixels(160 * 100 * 2);
    q2d::BodyHeader body;
    q2d::PictureHeader picture;
    ASSERT_EQ(GetBodyHeader(bytes, size, &body), 0);
    ASSERT_EQ(GetGeneralPictureHeader(bytes, size, &picture), 0);
    EXPECT_EQ(picture.width, 160);
    EXPECT_EQ(picture.height, 100);
    for (int frame : {0, 1}) {
        ASSERT_EQ(GetGeneralPictureData(bytes, size, body, picture, frame, pixels.data(), pixels.size()), 0) << frame;
        EXPECT_EQ(pixels[0] << 8 | pixels[1], frame == 0 ? 0xF800 : 0x001F) << frame;
    }

    // New asks, then empties the sheet and drops the movie; the saved
    // movie brings the plotted rows back.
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("New"));
    KitPoint yes;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &yes); }))
        << "New does not ask before the rows go";
    ASSERT_NO_FATAL_FAILURE(tap(yes));
    ASSERT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.open && m.isMovie == 0 && m.xy == ";;;";
    })) << "New left " << m.xy;
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown;
    }));
    ASSERT_NO_FATAL_FAILURE(openThroughTheDialog("made.q2k"));
    // The frame of the last row plotted comes back with the rows.
    ASSERT_TRUE(WaitWithEvents([&] { return shows(m, 0x001F) && host_test::OffscreenProgram::settled(); }))
        << "the saved movie is not shown at its last plotted frame: frame " << m.frame;
    EXPECT_EQ(m.pictureCount, 2);
    EXPECT_EQ(m.xy, plotted) << "the rows kept in the movie";
    EXPECT_EQ(m.t, "0,0.5");
    QFile::remove(drive + "/made.q2k");
    QFile::remove(drive + "/walk.q2k");
}

// The message box in front: its title, and its question's text, box and
// font as its widgets hold them.
struct Box {
    bool open = false;
    std::string title, text;
    KitRect textRect;
    KitFont* font = nullptr;
};

Box ReadBox() {
    Box b;
    Parked([&] {
        auto* box = FindThing<KitMessageWindow>();
        if (!box || !box->IsVisible()) return;
        b.open = true;
        b.title = box->title && box->title->GetText() ? box->title->GetText() : "";
        if (KitTextBox* t = box->text2Box) {
            b.text = t->GetText() ? t->GetText() : "";
            b.textRect = t->fullRect;
            b.font = t->font;
        }
    });
    return b;
}

class PicturePlotClearAll : public PicturePlotApplication, public ::testing::WithParamInterface<int> {
protected:
    // Edit > Clear All; waits for its question on the LCD.
    void askClearAll() {
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Clear All"));
        Box box;
        ASSERT_TRUE(WaitWithEvents([&] {
            box = ReadBox();
            return host_test::OffscreenProgram::settled() && box.open && box.font &&
                   LcdShowsText(lcd(), box.textRect, box.text.c_str(), box.font);
        })) << "no question on the screen: " << (box.open ? "\"" + box.text + "\" not drawn" : "no box");
        EXPECT_EQ(box.title, "Clear All");
    }
    void answer(unsigned short button) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(button, &at); }));
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !ReadBox().open; }));
    }
};

// Guards the sheet's start in the fixed and the larger resizable window
// (Picture Plot does not turn, so the landscape window refuses it): a
// number typed at once, without a tap, lands in the cursor's cell, and
// Edit > Clear All then asks; Cancel keeps the number, OK clears it.
TEST_P(PicturePlotClearAll, TypedDataIsAskedForBeforeItGoes) {
    const int mode = GetParam();
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", mode, false);
        stored = mode;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    if (mode == 1) {
        window->resize(window->width() + 120, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
    }
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.sheetActive && v.gridKeys;
    })) << "the sheet does not take the keys: sheet active " << v.sheetActive;
    const QDCellReference at = v.cursor;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_7, "7"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(at) == "7"; }))
        << "cell " << at.row << "," << at.col << " holds \"" << CellText(at) << "\"";

    ASSERT_NO_FATAL_FAILURE(askClearAll());
    ASSERT_NO_FATAL_FAILURE(answer(1003));
    EXPECT_EQ(CellText(at), "7") << "Cancel cleared the sheet";
    ASSERT_NO_FATAL_FAILURE(askClearAll());
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(at).empty(); }))
        << "OK kept \"" << CellText(at) << "\"";
}

std::string WindowName(const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Fixed" : "Resizable"; }

INSTANTIATE_TEST_SUITE_P(Windows, PicturePlotClearAll, ::testing::Values(0, 1), WindowName);

// The frames of the movie the tests below open: red, green, blue, yellow.
constexpr unsigned short kFrameColours[] = {0xF800, 0x07E0, 0x001F, 0xFFE0};

// Whether the LCD shows the frame: much of its colour, next to nothing of
// the other frames' (the picture is 160 x 100 pixels, and stretched larger
// in the resizable window).
bool ShowsFrame(int frame, const QImage& image) {
    int pixels[4] = {};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const unsigned short p = Rgb16(image, x, y);
            for (int i = 0; i < 4; ++i) pixels[i] += p == kFrameColours[i];
        }
    for (int i = 0; i < 4; ++i)
        if (i == frame ? pixels[i] < 4000 : pixels[i] > 400) return false;
    return true;
}

// Picture Plot opened from the launcher in the fixed or the larger
// resizable window, with a four-frame movie on the storage drive.
class PicturePlotMovie : public PicturePlotClearAll {
protected:
    void start() {
        const int mode = GetParam();
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", mode, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (mode == 1) {
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
        }
        drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
        ASSERT_TRUE(QDir().mkpath(drive));
        std::vector<unsigned char> file;
        // Written once the calculator runs: its numbers are parsed by it.
        ASSERT_TRUE(Parked([&] { file = MovieOf({kFrameColours[0], kFrameColours[1], kFrameColours[2], kFrameColours[3]}); }));
        ASSERT_FALSE(file.empty());
        QFile f(drive + "/four.q2k");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
        f.close();
        ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([&] {
            const View v = Read();
            return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive;
        }));
    }
    void TearDown() override {
        if (!drive.isEmpty()) QFile::remove(drive + "/four.q2k");
        PicturePlotClearAll::TearDown();
    }
    // File > Open from the sheet's menu, the movie picked in the file
    // dialog and its Open tapped.
    void openMovie() {
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Open"));
        KitPoint listed, open;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre("four.q2k", &listed); }))
            << "the movie is not listed";
        ASSERT_NO_FATAL_FAILURE(tap(listed));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &open); }));
        ASSERT_NO_FATAL_FAILURE(tap(open));
    }
    // Started, and the movie opened on an empty sheet, its first frame shown.
    void startOnTheMovie() {
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_NO_FATAL_FAILURE(openMovie());
        ASSERT_TRUE(WaitWithEvents([&] {
            const Movie m = ReadMovie();
            return host_test::OffscreenProgram::settled() && m.pictureCount == 4 && ShowsFrame(0, lcd());
        })) << "the first frame is not shown";
    }
    // Started on the movie, the graph in front and its plot button tapped.
    void startPlottingOnTheMovie() {
        ASSERT_NO_FATAL_FAILURE(startOnTheMovie());
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(tapPlotButton());
    }
    // A point on each of the four frames, away from the axes through the
    // graph's middle, with the plot button's tool on; the last one ends
    // the plotting with its note.
    void plotEveryFrame() {
        const Movie m = ReadMovie();
        const KitPoint middle(static_cast<short>((m.area.left + m.area.right) / 2),
                              static_cast<short>((m.area.top + m.area.bottom) / 2));
        for (int row = 1; row <= 4; ++row) {
            const KitPoint at(static_cast<short>(middle.x + 12 * row), static_cast<short>(middle.y + 40 - 14 * row));
            ASSERT_NO_FATAL_FAILURE(tap(at));
            if (row < 4) {
                ASSERT_TRUE(WaitWithEvents([&] {
                    return host_test::OffscreenProgram::settled() && ShowsFrame(row, lcd());
                }, 5000)) << "the tap for row " << row << " did not bring the next frame";
            }
        }
    }
    void tapPlotButton() {
        KitPoint plot;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(2655, &plot); }))
            << "no plot button";
        ASSERT_NO_FATAL_FAILURE(tap(plot));
    }
    // The graph brought in front by a tap on its picture's corner.
    void graphInFront() {
        Movie m = ReadMovie();
        if (!m.graphActive) { ASSERT_NO_FATAL_FAILURE(tap(KitPoint(m.area.right - 8, m.area.bottom - 8))); }
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).graphActive; }))
            << "the graph did not come in front";
    }
    QString drive;
};

// x1 = 1 and y1 = 5 typed, then File > Open of a movie: the sheet asks
// before its rows go, whether Open is picked from the sheet's menu or the
// graph's. Cancel keeps the rows and opens nothing; OK opens the movie on
// an empty sheet.
TEST_P(PicturePlotMovie, OpenAsksBeforeTypedRowsGo) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("5"));
    ASSERT_EQ(Read().xy, "1;;5;;");

    const auto asked = [&] {
        Box box;
        EXPECT_TRUE(WaitWithEvents([&] {
            box = ReadBox();
            return host_test::OffscreenProgram::settled() && box.open && box.font &&
                   LcdShowsText(lcd(), box.textRect, box.text.c_str(), box.font);
        })) << "Open does not ask before the typed rows go";
        return box.open && box.title == "Clear All" && box.text == "Are you sure?";
    };
    Movie m;
    // Cancel, from the sheet's File menu and then from the graph's.
    for (const bool fromGraph : {false, true}) {
        SCOPED_TRACE(fromGraph ? "the graph's File > Open" : "the sheet's File > Open");
        if (fromGraph) {
            ASSERT_NO_FATAL_FAILURE(graphInFront());
        }
        ASSERT_NO_FATAL_FAILURE(openMovie());
        ASSERT_TRUE(asked());
        ASSERT_NO_FATAL_FAILURE(answer(1003));
        m = ReadMovie();
        EXPECT_EQ(m.xy, "1;5;;") << "Cancel lost the rows";
        EXPECT_EQ(m.isMovie, 0) << "Cancel opened the movie";
        EXPECT_FALSE(ShowsFrame(0, lcd()));
    }

    ASSERT_NO_FATAL_FAILURE(openMovie());
    ASSERT_TRUE(asked());
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    EXPECT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.isMovie == 1 && ShowsFrame(0, lcd());
    })) << "OK did not open the movie";
    EXPECT_EQ(m.xy, ";;;");
    EXPECT_EQ(m.pictureCount, 4);
}

// File > Play > Manual steps through every frame with Next, and Auto plays
// them all in turn, in either window, and again when played a second time:
// the resizable window used to read the first frame again at every step.
TEST_P(PicturePlotMovie, PlayShowsEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(startOnTheMovie());
    Movie m = ReadMovie();

    const auto manual = [&](int round) {
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Play"));
        ASSERT_NO_FATAL_FAILURE(Pick("Manual"));
        KitPoint next, stop;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && ReadMovie().mode == 1 && CentreOf(3022, &next) &&
                   CentreOf(3021, &stop);
        })) << "manual play " << round << " has no Next or Stop";
        // Each manual play starts from the first frame.
        ASSERT_TRUE(WaitWithEvents([&] { return ShowsFrame(0, lcd()); }, 5000))
            << "manual play " << round << " does not start at the first frame";
        for (int frame = 1; frame < 4; ++frame) {
            ASSERT_NO_FATAL_FAILURE(tap(next));
            ASSERT_TRUE(WaitWithEvents([&] {
                m = ReadMovie();
                return host_test::OffscreenProgram::settled() && m.frame == frame && ShowsFrame(frame, lcd());
            }, 5000)) << "manual play " << round << ", Next: frame " << frame << " is not shown (frame " << m.frame << ")";
        }
        ASSERT_NO_FATAL_FAILURE(tap(stop));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadMovie().mode == 0; }));
    };
    const auto automatic = [&](int round) {
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Play"));
        ASSERT_NO_FATAL_FAILURE(Pick("Auto"));
        // Play holds the calculator between frames: only the LCD is read
        // meanwhile. Each frame follows the one before, then the first again.
        for (const int frame : {1, 2, 3, 0})
            ASSERT_TRUE(WaitWithEvents([&] { return ShowsFrame(frame, lcd()); }, 5000))
                << "auto play " << round << ": frame " << frame << " is not shown";
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadMovie().mode == 0; }))
            << "auto play " << round << " did not end";
    };
    // Manual then Auto, then each a second time, Auto first.
    ASSERT_NO_FATAL_FAILURE(manual(1));
    ASSERT_NO_FATAL_FAILURE(automatic(1));
    ASSERT_NO_FATAL_FAILURE(automatic(2));
    ASSERT_NO_FATAL_FAILURE(manual(2));
}

// Plotting on the movie, in either window: with the plot button each tap
// on the graph writes the next row and brings the next frame; Edit > Edit
// Plot(Animation) starts again at the first frame, and Next goes on.
TEST_P(PicturePlotMovie, PlottingShowsTheNextFrame) {
    ASSERT_NO_FATAL_FAILURE(startPlottingOnTheMovie());
    Movie m = ReadMovie();
    // Taps away from the axes through the graph's middle.
    const KitPoint first(static_cast<short>((m.area.left + m.area.right) / 2 + 30),
                         static_cast<short>((m.area.top + m.area.bottom) / 2 + 30));
    const KitPoint second(static_cast<short>(first.x + 20), static_cast<short>(first.y - 60));
    // Rows 1 and 2 holding both x and y, read off "x1;y1;x2;y2".
    const auto rowsPlotted = [](const std::string& xy) {
        std::vector<std::string> cells(1);
        for (char c : xy) {
            if (c == ';') cells.emplace_back();
            else cells.back().push_back(c);
        }
        int rows = 0;
        while (rows < 2 && cells.size() >= 4 && !cells[2 * rows].empty() && !cells[2 * rows + 1].empty()) ++rows;
        return rows;
    };
    int row = 1;
    for (const KitPoint& at : {first, second}) {
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] {
            m = ReadMovie();
            return host_test::OffscreenProgram::settled() && rowsPlotted(m.xy) == row && ShowsFrame(row, lcd());
        }, 5000)) << "after the tap on row " << row << ": rows " << m.xy << ", frame " << row << " not shown";
        ++row;
    }

    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Edit Plot(Animation)"));
    ASSERT_TRUE(WaitWithEvents([&] { return (m = ReadMovie()).mode == 3 && ShowsFrame(0, lcd()); }))
        << "not plotting on the first frame: mode " << m.mode;
    KitPoint next;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3022, &next); }));
    ASSERT_NO_FATAL_FAILURE(tap(next));
    EXPECT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.frame == 1 && ShowsFrame(1, lcd());
    }, 5000)) << "Next: frame " << m.frame << " is not shown";
}

// The movie's rows filled to its last frame, the plot button says that no
// more plots are possible, in either window and again at a second tap: the
// whole long message stands on the LCD inside the box, wrapped into lines
// (it was one line cut at both edges).
TEST_P(PicturePlotMovie, NoMorePlotsIsReadInsideItsBox) {
    ASSERT_NO_FATAL_FAILURE(startPlottingOnTheMovie());
    ASSERT_NO_FATAL_FAILURE(plotEveryFrame());
    messageboxprobe::Box box;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (box = messageboxprobe::Read()).open; }))
        << "no note at the last frame";
    EXPECT_EQ(ReadMovie().xy.find(";;"), std::string::npos) << "rows 1 and 2: " << ReadMovie().xy;
    ASSERT_NO_FATAL_FAILURE(answer(1002));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("plot button, tap " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(tapPlotButton());
        ASSERT_TRUE(WaitWithEvents([&] {
            box = messageboxprobe::Read();
            return host_test::OffscreenProgram::settled() && box.open && !box.lines.empty() &&
                   messageboxprobe::ShowsText(lcd(), box);
        })) << "the message is not read whole on the LCD: " << box.lines.size() << " lines";
        EXPECT_EQ(box.text, "No more plots are possible because the maximum number of plots has been reached.");
        EXPECT_GE(box.lines.size(), 2u);
        std::string joined;
        for (const std::string& line : box.lines) joined += line;
        EXPECT_EQ(joined, box.text) << "the lines leave words out";
        EXPECT_TRUE(messageboxprobe::Faults(box).empty()) << messageboxprobe::Faults(box).front();
        ASSERT_NO_FATAL_FAILURE(answer(1002));
    }
    EXPECT_EQ(ReadMovie().mode, 0);
}

// Guards against a movie that goes from the graph when the window mode
// changes after the last plot: with the four frames plotted, the plot
// button's "No more plots" box stands over the last frame; the other
// window mode chosen from the context menu meanwhile read the frame after
// the last, failed and dropped the movie. After OK the last frame shows.
TEST_P(PicturePlotMovie, TheMovieStaysThroughAWindowModeChangeAfterTheLastPlot) {
    ASSERT_NO_FATAL_FAILURE(startPlottingOnTheMovie());
    ASSERT_NO_FATAL_FAILURE(plotEveryFrame());
    Movie m;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadBox().open; }));
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(tapPlotButton());
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadBox().open; }))
        << "no \"No more plots\" box";
    const bool fixed = GetParam() == 0;
    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(fixed ? "ctxResizableMode" : "ctxFixedMode",
                                                    fixed ? "Resizable" : "Fixed"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadBox().open; }))
        << "the box went with the mode change";
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    EXPECT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.pictureCount == 4 && ShowsFrame(3, lcd());
    }, 5000)) << "the last frame is not shown; the movie has " << m.pictureCount << " pictures";
}

INSTANTIATE_TEST_SUITE_P(Windows, PicturePlotMovie, ::testing::Values(0, 1), WindowName);

} // namespace picture_plot_application_test
