// The picture plot's files: the document kept between runs, and picture
// files of the storage drive that carry the document inside them; what a
// damaged or crafted file, path or item may not do.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "PicturePlotFixture.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotFileBlocks.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/shared/DriveFiles.h"
#include "apps/shared/Q2dBlocks.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/storage/FlashFileDialog.h"
#include "core/storage/MCSData.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;
using Bytes = std::vector<unsigned char>;

Bytes Item(const char* folder, const char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0) return {};
    return Bytes(data, data + size);
}

// Items are kept in multiples of 4 bytes.
void PutItem(const char* folder, const char* name, Bytes bytes) {
    bytes.resize((bytes.size() + 3) & ~size_t{3});
    BMCSDeleteVariable(folder, name);
    unsigned char number = 0;
    BMCSCreateFolder(folder, &number);
    ASSERT_EQ(BMCSCreateVariable(folder, name, 78, static_cast<uint32_t>(bytes.size()), bytes.data()), 0);
}

// Where the fixed part after the sheet begins in a kept document (the
// item is padded to a multiple of 4 bytes); the plot colour is the
// default one.
size_t FixedPartAt(const Bytes& item) {
    for (size_t pad = 0; pad < 4; ++pad) {
        const size_t at = item.size() - pad - 185;
        if (item[at + 3] == 0xF9 && item[at + 4] == 0x9B) return at;
    }
    ADD_FAILURE() << "no fixed part";
    return 0;
}

class PicturePlotFiles : public PicturePlotWindow {
protected:
    void SetUp() override {
        PicturePlotWindow::SetUp();
        UseTemporaryFlashFolder();
    }
    void TearDown() override {
        QD_SetResizeableMode(0);
        PicturePlotWindow::TearDown();
    }
    // Closes the application (which keeps its document) and starts it again.
    void Restart() {
        kit.reset();
        frame = nullptr;
        window = nullptr;
        kit = std::make_unique<kittest::Toolkit>();
        Start();
    }
    void Points(int rows) {
        for (int r = 1; r <= rows; ++r) {
            Put(r, 1, std::to_string(r).c_str());
            Put(r, 2, std::to_string(10 * r).c_str());
        }
    }
    std::string Column(int col, int from, int to) {
        std::string out;
        for (int r = from; r <= to; ++r) out += (r > from ? "," : "") + Shown(r, col);
        return out;
    }
    static FlashFileDialog* ShownFileDialog() {
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* d = dynamic_cast<FlashFileDialog*>(t)) return d;
        return nullptr;
    }
    // Answers the next file dialog with a name and the button.
    void AnswerFileDialog(const char* name, unsigned short button) {
        Steps().push_back([name, button] {
            FlashFileDialog* d = ShownFileDialog();
            ASSERT_NE(d, nullptr);
            d->SetNameText(name);
            KitMessage press(SignalType(button), d, nullptr, button);
            KitThing::MessageQueue()->Push(&press);
        });
    }
    bool SaveThroughDialog(const char* name) {
        AnswerFileDialog(name, StorageManager::IdSave);
        SetKitIdleHandler(RunStep);
        const bool failed = window->OnFileSave();
        SetKitIdleHandler(kittest::failOnIdle);
        return failed;
    }
    // Opens the picture; asks: the question before the sheet's work goes
    // comes first and is answered OK (a question not expected fails).
    int OpenThroughDialog(const char* name, bool asks = false) {
        AnswerFileDialog(name, StorageManager::IdOpen);
        if (asks) AnswerBox(1002);
        SetKitIdleHandler(RunStep);
        const int r = window->OnFileOpen();
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_TRUE(Steps().empty()) << "no question before the sheet's work went";
        Steps().clear();
        return r;
    }
    Bytes DriveFile(const std::string& name) {
        QFile f(QString::fromStdString(flash + name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray a = f.readAll();
        return Bytes(a.begin(), a.end());
    }
    void WriteDriveFile(const std::string& name, const Bytes& bytes) {
        QFile f(QString::fromStdString(flash + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    Q2dPlotBlocks Blocks(const std::string& name, int index) {
        Q2dPlotBlocks b;
        const Bytes file = DriveFile(name);
        EXPECT_EQ(RecallPictureFileDataFromImage(file.data(), file.size(), index, b), 0);
        return b;
    }
    std::string PathText() {
        if (!window->picturePath) return "<none>";
        std::string out;
        for (const StorageChar* p = window->picturePath; *p; ++p) out += static_cast<char>(*p);
        return out;
    }

};

// The stream's fixed part: its header, and after the sheet a zero path
// length (no picture), graph style, rows in use, plot colour, the times,
// a reserved word, the view window and five empty function records.
TEST_F(PicturePlotFiles, DocumentKeptAtQuitHasTheStreamLayout) {
    Start();
    Points(3);
    window->graphStyle = 3;
    window->timeStart = SCReal(QDString("0.5"));
    kit.reset();
    const Bytes item = Item("system", "PictSave");
    ASSERT_GT(item.size(), 26u + 185u);
    const Bytes header = {12, 8, 1, 0, 'P', 'i', 'c', 't', 'u', 'r', 'e', 'P', 'l', 'o', 't', 0,
                          'S', 'h', 'e', 'e', 't', 0, 0, 0, 1, 0};
    EXPECT_EQ(Bytes(item.begin(), item.begin() + 26), header);
    const size_t tail = FixedPartAt(item);
    EXPECT_EQ(item[tail], 0) << "no picture path";
    EXPECT_EQ(item[tail + 1], 3) << "graph style";
    EXPECT_EQ(item[tail + 2], 3) << "rows with x and y";
    EXPECT_EQ(item[tail + 3], 0xF9);
    EXPECT_EQ(item[tail + 4], 0x9B);
    obcd half = SCReal(QDString("0.5")).Value();
    unsigned char stored[12];
    q2d::ObcdToFile(half, stored);
    EXPECT_EQ(0, std::memcmp(&item[tail + 5], stored, 12));
    EXPECT_EQ(Bytes(item.begin() + static_cast<long>(tail) + 165, item.begin() + static_cast<long>(tail) + 185),
              Bytes(20, 0))
        << "five empty function records";
}

// The five function records that end the stream, as written (read back
// through the main-memory file, which takes its compression off): a missing
// function is a zero length; a stored one is its length, its text and its
// flag block, type and colour big-endian.
TEST_F(PicturePlotFiles, FunctionRecordsHaveTheStreamLayout) {
    Start();
    Points(2);
    _GRAPHTYPE type{};
    type.type = 3232;
    type.lineType = 5;
    type.checked = 1;
    type.color = 0xF986;
    ASSERT_EQ(PPStoreMCSGraph(2, "x+1", type), 0);
    kit.reset();

    QDReadMCSFile file("PictSave", "system", 78);
    file.m_factory.AddFactory(new SpreadSheetFactory);
    QDMEMFileHeader header("PicturePlot", "Sheet", 1, 0);
    header.Read(file);
    ASSERT_TRUE(file.IsNotError());
    file.ReInitialize();
    QDSequenceableObject* object = file.ReadObject();
    PQDDocument sheet(dynamic_cast<QDSpreadSheetDocument*>(static_cast<QDDocument*>(object)));
    ASSERT_NE(sheet.Get(), nullptr);
    // No path, style, frame, colour, two times, the reserved word and the
    // view window: 165 bytes; then the records.
    const Bytes records = {0, 0, 0, 0,                                                   // py1
                           0, 0, 0, 3, 'x', '+', '1', 0x0C, 0xA0, 5, 1, 0xF9, 0x86, 0, 0,  // py2
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};                          // py3..py5
    Bytes rest(165 + records.size());
    ASSERT_EQ(file.ReadBytes(rest.data(), static_cast<int>(rest.size())), static_cast<int>(rest.size()));
    EXPECT_EQ(Bytes(rest.begin() + 165, rest.end()), records);
}

// Quit and start again: the sheet, the settings and a graph function come
// back, and the kept document is taken out of main memory once read.
TEST_F(PicturePlotFiles, RestartRestoresTheDocumentAndRemovesIt) {
    Start();
    Points(4);
    window->plotColour = 0x001F;
    window->graphStyle = 4;
    window->timeStart = SCReal(QDString("2"));
    window->timeStep = SCReal(QDString("0.25"));
    const unsigned char flags[8] = {0xA0, 0x0C, 0, 1, 0x1F, 0, 0, 0};
    int position = 0;
    ASSERT_EQ(InterMediate_ConvertMacro2("system", "py1", "2x+1", InterMediate_GraphArg("py1"), flags, &position), 0);
    Restart();
    EXPECT_FALSE(Exists("system", "PictSave"));
    EXPECT_FALSE(Exists("system", "PPLoad"));
    EXPECT_EQ(Column(1, 1, 5), "1,2,3,4,");
    EXPECT_EQ(Column(2, 1, 4), "10,20,30,40");
    EXPECT_EQ(window->plotColour, 0x001F);
    EXPECT_EQ(window->graphStyle, 4);
    EXPECT_EQ(window->timeStep.AsString(), QDString("0.25"));
    EXPECT_EQ(TColumn(1, 3), "2,2.25,2.5");
    EXPECT_TRUE(Exists("system", "py1"));
    EXPECT_TRUE(Errors().empty());
    // Quitting again keeps it again.
    kit.reset();
    EXPECT_TRUE(Exists("system", "PictSave"));
}

// A window on an eZettel strip's item reads it and leaves it where it is.
TEST_F(PicturePlotFiles, StripItemStaysWhenRead) {
    Start();
    Points(2);
    kit.reset();
    ASSERT_EQ(BMCSMoveVariable("system", "PictSave", "main", "strip"), 0);
    const Bytes item = Item("main", "strip");
    kit = std::make_unique<kittest::Toolkit>();
    auto* w = new PicturePlotModuleWindow(KitRect(0, 0, 319, 400), nullptr, "main", "strip", false);
    EXPECT_EQ(w->GetMaxCellRowAnd(), 2);
    EXPECT_EQ(Item("main", "strip"), item);
    delete w;
}

// A kept document that does not read stays for the next start, and an item
// already named "PPLoad" is neither overwritten nor deleted.
TEST_F(PicturePlotFiles, StartKeepsWhatItCouldNotReadAndLeavesOtherItems) {
    const Bytes damaged = {12, 8, 1, 0, 'P', 'i', 'c', 't', 'u', 'r', 'e', 'P', 'l', 'o', 't', 0,
                           'S', 'h', 'e', 'e', 't', 0, 0, 0, 1, 0, 0xFF, 0xFF};
    PutItem("system", "PictSave", damaged);
    Start();
    EXPECT_EQ(Item("system", "PictSave"), damaged);
    EXPECT_FALSE(Exists("system", "PPLoad"));
    EXPECT_EQ(Shown(1, 1), "");

    // A good document, with an earlier "PPLoad" beside it.
    Points(2);
    window->Document()->SetAllModified(true);
    BMCSDeleteVariable("system", "PictSave");
    kit.reset();
    ASSERT_TRUE(Exists("system", "PictSave"));
    const Bytes earlier = {1, 2, 3, 4};
    PutItem("system", "PPLoad", earlier);
    kit = std::make_unique<kittest::Toolkit>();
    Start();
    EXPECT_EQ(Column(2, 1, 2), "10,20");
    EXPECT_FALSE(Exists("system", "PictSave"));
    EXPECT_EQ(Item("system", "PPLoad"), earlier);
}

// Lengths read from a document are checked before anything is taken: a
// function text longer than any function, or a path that leads out of the
// storage folder, is refused.
TEST_F(PicturePlotFiles, CraftedDocumentsAreRefused) {
    Start();
    Points(2);
    kit.reset();
    const Bytes good = Item("system", "PictSave");
    ASSERT_FALSE(good.empty());
    const size_t pathAt = FixedPartAt(good);
    ASSERT_EQ(good[pathAt], 0);

    // The first function record claims 2^31 - 16 bytes.
    Bytes huge = good;
    const size_t firstFunction = pathAt + 165;
    huge[firstFunction] = 0x7F;
    huge[firstFunction + 1] = 0xFF;
    huge[firstFunction + 2] = 0xFF;
    huge[firstFunction + 3] = 0xF0;
    PutItem("system", "PictSave", huge);
    kit = std::make_unique<kittest::Toolkit>();
    Start();
    EXPECT_EQ(Shown(1, 1), "") << "nothing of the document is taken";
    EXPECT_FALSE(Errors().empty());
    EXPECT_TRUE(Exists("system", "PictSave"));
    kit.reset();

    // A path taken is rebuilt from its folder and name.
    struct Case {
        const char* path;
        const char* taken;
    };
    const Case cases[] = {
        {"\\\\fls0\\pics\\a.q2d", "\\\\fls0\\pics\\a.q2d"},
        {"\\\\fls0\\a.q2d", "\\\\fls0\\a.q2d"},
        {"\\\\fls0\\\\a.q2d", "\\\\fls0\\a.q2d"},
        {"\\\\fls0\\..\\a.q2d", nullptr},
        {"\\\\fls0\\pics\\..\\..\\a.q2d", nullptr},
        {"\\\\fls0\\\\\\x\\a.q2d", nullptr},
        {"C:\\pics\\a.q2d", nullptr},
        {"\\\\fls1\\a.q2d", nullptr},
        {"a.q2d", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Errors().clear();
        Bytes crafted(good.begin(), good.begin() + static_cast<long>(pathAt));
        crafted.push_back(static_cast<unsigned char>(std::strlen(c.path)));
        crafted.insert(crafted.end(), c.path, c.path + std::strlen(c.path));
        crafted.insert(crafted.end(), good.begin() + static_cast<long>(pathAt) + 1, good.end());
        PutItem("system", "PictSave", crafted);
        kit = std::make_unique<kittest::Toolkit>();
        Start();
        // The rest of the document is read either way.
        EXPECT_EQ(Column(2, 1, 2), "10,20");
        EXPECT_EQ(window->pictureOpened, c.taken != nullptr);
        EXPECT_EQ(PathText(), c.taken ? c.taken : "<none>");
        kit.reset();
    }
}

// Save with no picture writes a white picture with the document inside;
// opening that file brings the document back. The item of "main" named
// after the file is the user's: it is neither read nor removed.
TEST_F(PicturePlotFiles, SaveEmbedsTheDocumentInAWhitePictureThatOpensAgain) {
    Start();
    Points(3);
    window->timeStep = SCReal(QDString("0.5"));
    EXPECT_FALSE(SaveThroughDialog("track"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(PathText(), "\\\\fls0\\track.q2d");
    EXPECT_FALSE(window->buffersAllocated);
    EXPECT_FALSE(Exists("main", "PPLoad"));

    const Q2dPlotBlocks saved = Blocks("track.q2d", -1);
    EXPECT_EQ(PictureKindOf(saved), 9);
    EXPECT_EQ(saved.pictureHeader[10] << 8 | saved.pictureHeader[11], 310);
    EXPECT_EQ(saved.pictureHeader[12] << 8 | saved.pictureHeader[13], 401);
    EXPECT_EQ(saved.data, Bytes(310 * 401 * 2, 0xFF));
    EXPECT_EQ(0, std::memcmp(saved.settingsHead, "0100", 4));
    EXPECT_GT(EmbeddedDocumentLength(saved), 0);

    const Bytes users = {7, 7, 7, 7};
    PutItem("main", "track", users);
    window->Document()->Destroy();
    window->timeStep = SCReal(QDString("3"));
    EXPECT_EQ(OpenThroughDialog("track.q2d"), 0);
    EXPECT_EQ(Column(2, 1, 3), "10,20,30");
    EXPECT_EQ(window->timeStep.AsString(), QDString("0.5"));
    EXPECT_TRUE(window->buffersAllocated);
    EXPECT_EQ(window->rowLimit, 50);
    EXPECT_EQ(PathText(), "\\\\fls0\\track.q2d");
    EXPECT_EQ(Item("main", "track"), users);
    // A single picture becomes the graph application's background too; a
    // file at the top of the drive has no folder.
    EXPECT_FALSE(Exists("system", "PICT_FLD"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Item("system", "PICT_FIL").data())), "track.q2d");
}

// Only extra data in the form the picture plot writes is taken for a
// document: tagged "0100" with its own length after it, and more than the
// 8 bytes of that head.
TEST_F(PicturePlotFiles, ExtraDataCarriesADocumentOnlyInItsOwnForm) {
    Start();
    Points(2);
    ASSERT_FALSE(SaveThroughDialog("good"));
    const Bytes good = DriveFile("good.q2d");
    ASSERT_FALSE(good.empty());
    const Q2dPlotBlocks blocks = Blocks("good.q2d", -1);
    const size_t head = good.size() - blocks.settings.size() - 8;
    ASSERT_EQ(0, std::memcmp(&good[head], "0100", 4));

    struct Case {
        const char* name;
        int at;
        unsigned char value;
    };
    const Case cases[] = {{"tag", 0, '2'}, {"length", 4, 0x01}, {"long", 7, 0x10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = good;
        bad[head + static_cast<size_t>(c.at)] = static_cast<unsigned char>(bad[head + static_cast<size_t>(c.at)] + c.value);
        WriteDriveFile("bad.q2d", bad);
        Put(1, 2, "99");
        EXPECT_EQ(OpenThroughDialog("bad.q2d", true), 0);
        EXPECT_EQ(Shown(1, 2), "") << "the sheet is emptied, nothing read into it";
        EXPECT_EQ(window->compressedLength, 0);
    }

    // A picture with nothing but the 8-byte head.
    Q2dPlotBlocks empty = blocks;
    empty.settings.clear();
    Bytes file;
    ASSERT_TRUE(BuildPicturePlotFile(empty, viewwindowdata(), file));
    WriteDriveFile("empty.q2d", file);
    EXPECT_EQ(OpenThroughDialog("empty.q2d", true), 0);
    EXPECT_EQ(window->compressedLength, 0);
    EXPECT_EQ(Shown(1, 2), "");
}

// A movie gives its picture count as the rows in use and its times; a
// step stored as 0 is 1. A count outside 2..30 is one picture.
TEST_F(PicturePlotFiles, MoviesSetTheRowsAndTimes) {
    Start();
    struct Case {
        int count;
        const char* step;
        int rows;
        int movie;
        const char* times;
        bool asks;  // a picture is open already
    };
    const Case cases[] = {
        {3, "0.5", 3, 1, "4,4.5,5", false},
        {30, "0", 30, 1, "4,5,6", true},
        {45, "0.5", 50, 0, "0,1,2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Q2dPlotBlocks b = BlankPictureBlocks(0);
        b.pictureHeader[27] = static_cast<unsigned char>(c.count);
        b.times[0] = SCReal(QDString("4")).Value();
        b.times[1] = SCReal(QDString(c.step)).Value();
        b.timeCount = 2;
        Bytes file;
        ASSERT_TRUE(BuildPicturePlotFile(b, viewwindowdata(), file));
        const std::string name = c.movie ? "walk.q2k" : "walk.q2d";
        WriteDriveFile(name, file);
        EXPECT_EQ(OpenThroughDialog(name.c_str(), c.asks), 0);
        EXPECT_EQ(window->rowLimit, c.rows);
        EXPECT_EQ(window->isMovie, c.movie);
        EXPECT_EQ(TColumn(1, 3), c.times);
    }
    // A movie is not the graph application's background.
    BMCSDeleteVariable("system", "PICT_FIL");
    Q2dPlotBlocks b = BlankPictureBlocks(0);
    b.pictureHeader[27] = 2;
    Bytes file;
    ASSERT_TRUE(BuildPicturePlotFile(b, viewwindowdata(), file));
    WriteDriveFile("two.q2k", file);
    EXPECT_EQ(OpenThroughDialog("two.q2k", true), 0);
    EXPECT_FALSE(Exists("system", "PICT_FIL"));

    // Saving the movie keeps its pictures and stores the times.
    window->timeStart = SCReal(QDString("7"));
    ASSERT_FALSE(SaveThroughDialog("again"));
    const Q2dPlotBlocks saved = Blocks("again.q2k", 0);
    EXPECT_EQ(saved.pictureHeader[27], 2);
    EXPECT_EQ(saved.timeCount, 2);
    EXPECT_EQ(SCReal(saved.times[0]).AsString(), QDString("7"));
    EXPECT_EQ(saved.data, b.data);
}

// What cannot be opened or saved says so and changes nothing on the drive.
TEST_F(PicturePlotFiles, RefusedOpensAndSaves) {
    Start();
    WriteDriveFile("junk.q2d", Bytes{'n', 'o', 't'});
    EXPECT_EQ(OpenThroughDialog("junk.q2d"), 32);
    EXPECT_FALSE(window->buffersAllocated);

    QD_SetResizeableMode(1);
    Errors().clear();
    EXPECT_FALSE(window->OnFileSave());
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "ERROR!/This operation is not supported in the Resizable Mode. Enter the Fixed-size "
                            "Mode to perform it."});
    QD_SetResizeableMode(0);

    // A path too long for its length byte is refused, never stored cut.
    const QDString folder(std::string(250, 'f').c_str());
    EXPECT_FALSE(window->SetPicturePath(folder, QDString("a.q2d")));
    EXPECT_TRUE(window->SetPicturePath(QDString(std::string(200, 'f').c_str()), QDString("a.q2d")));
    EXPECT_EQ(PathText().size(), 7u + 200 + 1 + 5);
}

// "Open" from the menu while the t-x view is shown: the view goes, the x-y
// graph comes back over the picture, and the sheet counts as unchanged; a
// file that is no picture says "Invalid Data Type".
TEST_F(PicturePlotFiles, OpenCommandBringsTheXYGraphBackOverThePicture) {
    Start();
    Points(3);
    EXPECT_FALSE(SaveThroughDialog("walk"));
    KitMessage tx(SignalType(3017), window, window);
    kit->queue->Push(&tx);
    kit->queue->Flush();
    ASSERT_NE(window->txtyWindow, nullptr);

    // The typed rows are asked for before the picture replaces them.
    AnswerFileDialog("walk.q2d", StorageManager::IdOpen);
    AnswerBox(1002);
    SetKitIdleHandler(RunStep);
    KitMessage open(SignalType(3000), window, window);
    kit->queue->Push(&open);
    kit->queue->Flush();
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_TRUE(window->pictureOpened);
    EXPECT_EQ(window->txtyWindow, nullptr);
    ASSERT_NE(window->graphWindow, nullptr);
    EXPECT_EQ(window->secondWindow, 0);
    EXPECT_EQ(window->mode, 0);
    EXPECT_FALSE(window->Document()->modified);
    EXPECT_EQ(Column(1, 1, 3), "1,2,3");
    EXPECT_NE(window->graphWindow->pictureBitmap, nullptr) << "the picture is under the graph";
    EXPECT_TRUE(Errors().empty());

    WriteDriveFile("junk.q2d", Bytes{'n', 'o', 't'});
    AnswerFileDialog("junk.q2d", StorageManager::IdOpen);
    AnswerBox(1002);
    SetKitIdleHandler(RunStep);
    kit->queue->Push(&open);
    kit->queue->Flush();
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR!/Invalid Data Type"});
}

} // namespace

// The picture dialogs open on the current picture's folder as a storage
// folder name: the drive's part taken off, a trailing backslash dropped, and
// nothing at all when the folder is gone, so the dialog never starts in a
// folder that does not exist.
TEST_F(PicturePlotFiles, DialogFoldersAreStorageNamesOfFoldersThatExist) {
    ASSERT_TRUE(QDir(QString::fromStdString(flash)).mkpath("pics"));
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"\\\\fls0\\pics", "pics"},
        {"\\\\fls0\\pics\\", "pics"},
        {"\\\\fls0\\gone", ""},
        {"\\\\fls0\\gone\\", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        unsigned char path[PicturePlotModuleWindow::kPathUnits + 1] = {};
        std::strcpy(reinterpret_cast<char*>(path), c.path);
        ChangePathName(path);
        EXPECT_STREQ(reinterpret_cast<const char*>(path), c.folder);
    }
}
