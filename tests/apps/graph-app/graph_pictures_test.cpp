// Background pictures of the graph window: paths checked before they reach
// the drive, the graph area stored and recalled as a picture file, the
// names in main memory kept in step, the clear, fade and remove requests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DialogRunSupport.h"
#include "GraphAppFixture.h"
#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ViewWindowZoom.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/program/GraphComPicture.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

std::vector<std::string> gPictureErrors;
// Takes the place of the error window: it keeps the text for the checks and answers at once, so no
// test waits for a user. A null text is kept as an empty one.
int recordPictureError(const char*, const char* text, bool) {
    gPictureErrors.push_back(text ? text : "");
    return 1002;
}

// The folder that the documentFolder callback hands out. The callback captures nothing, so the
// text has to live where it can be reached without the fixture.
std::string& pictureDocuments() {
    static std::string text;
    return text;
}

int gConfirmations = 0;
// The answer given to the next question: 1002 agrees and 1003 cancels.
unsigned short gConfirmAnswer = 1002;
unsigned short countedConfirm() {
    ++gConfirmations;
    return gConfirmAnswer;
}

const char* gDialogName = nullptr;
// Takes the place of the file dialog. Without a scripted name it cancels with 1003; otherwise it
// answers 1006 for saving and 1002 for opening. The empty folder means the storage folder itself.
unsigned short scriptedDialog(QDString& name, QDString& folder, bool save) {
    if (!gDialogName)
        return 1003;
    name = QDString(gDialogName);
    folder = QDString("");
    return save ? 1006 : 1002;
}

// The raw data of a system variable, zero bytes included, so that terminators can be compared too.
// The marker for a missing variable keeps it apart from an empty one.
std::string Variable(const char* name) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable("system", name, &type, &entry, &data, &size) != 0)
        return "<absent>";
    return std::string(reinterpret_cast<const char*>(data), size);
}

class GraphPictures : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        ASSERT_TRUE(documents.isValid());
        // The canonical path has links resolved. The storage code gets it with backslashes, while
        // the member flash keeps forward slashes for the file checks through Qt.
        std::string folder = QDir(documents.path()).canonicalPath().toStdString();
        for (char& c : folder)
            if (c == '/')
                c = '\\';
        pictureDocuments() = folder;
        // The callback has to be in place before the flash folder is created, as it decides where
        // that folder goes.
        storageAPIState().documentFolder = [](char* dst, size_t size) {
            std::snprintf(dst, size, "%s", pictureDocuments().c_str());
        };
        StorageAPI api;
        ASSERT_EQ(api.CreateFlashFolder(), 0);
        api.SetFlashFolderPath();
        flash = QDir(documents.path()).canonicalPath().toStdString() + "/Flash_Folder/";

        Qd_SetLangNo(1);
        gPictureErrors.clear();
        previous = SetErrorWindowPresenter(recordPictureError);
        savedAxes = GetGSETUP_FLAG(GSETUP_AXES);
        // The axes are switched off so that the pixel counts are about the curve.
        SetGSETUP_FLAG(GSETUP_AXES, 0);
        graphPictureHooks().clearConfirm = countedConfirm;
        graphPictureHooks().fileDialog = scriptedDialog;
        // These are globals and would otherwise carry over from the test before.
        gConfirmations = 0;
        gConfirmAnswer = 1002;
        gDialogName = nullptr;
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_GRAPHT(kit->pm);
        kit->queue->Flush();
        // The graph window is created after the application has started and its queue has been
        // flushed. The second flush lets the new window's own messages run before a test begins.
        graph = CreateGraphWindow();
        ASSERT_NE(graph, nullptr);
        kit->queue->Flush();
    }
    void TearDown() override {
        // The toolkit goes first, while the test's hooks and error presenter are still in place. A
        // test may already have reset it, and then this does nothing.
        kit.reset();
        graphPictureHooks() = GraphPictureHooks();
        SetGSETUP_FLAG(GSETUP_AXES, savedAxes);
        SetErrorWindowPresenter(previous);
        storageAPIState().documentFolder = nullptr;
        // These variables would otherwise register a picture or a fade level for the next test.
        BMCSDeleteVariable("system", "PICT_FLD");
        BMCSDeleteVariable("system", "PICT_FIL");
        BMCSDeleteVariable("system", "SLDR_VAR");
        GraphAppTest::TearDown();
    }

    // Sends the command straight to the graph window, past the queue, and returns the window's
    // answer.
    unsigned short Command(unsigned short code) {
        KitMessage m(SignalType(code), graph, nullptr, code);
        return graph->Message(m);
    }
    // Graph-layer pixels of the given colour.
    int Count(unsigned short colour) {
        int n = 0;
        for (int y = 0; y < graph->bitmapWindow->LayerHeight(); ++y)
            for (int x = 0; x < graph->bitmapWindow->LayerWidth(); ++x)
                n += graph->bitmapWindow->LayerPixel(GraphLayerGraph, x, y) == colour;
        return n;
    }
    // Returns -1 when there is no background, which keeps that apart from a picture without the
    // colour. The pixels are read as 16-bit values in rows without padding.
    int BackgroundCount(unsigned short colour) {
        const KitBitmap* b = graph->bitmapWindow->background;
        if (!b)
            return -1;
        int n = 0;
        const auto* px = static_cast<const uint16_t*>(b->data);
        for (int i = 0; i < b->width * b->height; ++i)
            n += px[i] == colour;
        return n;
    }
    // The curve is drawn in black, so the tests count 0x0000 as ink.
    void DrawSine() {
        ASSERT_EQ(DrawGraph(0x0000, false, false, "sin(x)", true, false), 0);
        // The drawing reaches the screen, which the picture is taken from.
        graph->bitmapWindow->Draw();
    }

    // Members are destroyed in reverse order, so the folder outlives the toolkit and its windows.
    QTemporaryDir documents;
    std::string flash;
    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    // Not owned by the fixture. A test that resets the toolkit must not use this pointer
    // afterwards.
    GraphWindow* graph = nullptr;
    ErrorWindowPresenter previous = nullptr;
    int savedAxes = 0;
};

TEST(GraphPicturePaths, OnlyNamesInsideTheStorageFolderPass) {
    const std::string longName(300, 'a');
    struct Case {
        std::string folder, name;
        int expected;
    };
    // A folder is empty or a relative path of names joined by single backslashes, without one at
    // either end; a name has no separator, colon or parent step. The last two cases are about
    // length: 250 + 4 = 254 characters pass, 252 + 4 = 256 do not.
    const Case cases[] = {
        {"", "a.q2d", 0},
        {"Pict", "a.q2d", 0},
        {"One\\Two\\Three", "a.q2d", 0},
        {"", "", 146},
        {"..", "a.q2d", 146},
        {"Pict\\..", "a.q2d", 146},
        {"", "..", 146},
        {"", "..\\a.q2d", 146},
        {"", "sub\\a.q2d", 146},
        {"", "sub/a.q2d", 146},
        {"C:", "a.q2d", 146},
        {"\\\\fls0", "a.q2d", 146},
        {"\\Pict", "a.q2d", 146},
        {"Pict\\", "a.q2d", 146},
        {"Pict", "c:a.q2d", 146},
        {longName, "a.q2d", 146},
        {"", std::string(250, 'b') + ".q2d", 0},
        {"", std::string(252, 'b') + ".q2d", 146},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckPicturePath(QDString(c.folder.c_str()), QDString(c.name.c_str())), c.expected)
            << c.folder << " | " << c.name.substr(0, 20);
        StorageChar path[kPicturePathUnits];
        // Both functions have to agree: a device path is built exactly when the check gives 0.
        EXPECT_EQ(PictureDevicePath(QDString(c.folder.c_str()), QDString(c.name.c_str()), path), c.expected == 0);
    }
}

TEST_F(GraphPictures, StoredNamesLargerThanTheirBuffersAreRefused) {
    std::vector<char> big(400, 'x');
    ASSERT_EQ(BMCSCreateVariable("system", "PICT_FLD", 5, static_cast<uint32_t>(big.size()), big.data()), 0);
    char folder[kPictureNameSize + 1], name[kPictureNameSize + 1];
    // The buffer is filled first, so a zero in its first byte shows that GetBackGroundPath emptied
    // it on refusal and did not simply leave it alone.
    std::memset(folder, 'q', sizeof folder);
    EXPECT_EQ(GetBackGroundPath(folder, name), 146);
    EXPECT_EQ(folder[0], 0) << "nothing copied";
    EXPECT_EQ(GetBackGroundPath(nullptr, name), 32);
    // A window shown over such a state loads no picture.
    EXPECT_EQ(graph->SetBackground(), 0);
    EXPECT_EQ(graph->bitmapWindow->background, nullptr);
}

TEST_F(GraphPictures, ProgramCommandErrors) {
    // The codes tell the causes apart: 65 for a picture that does not exist, 146 for a path that
    // is not accepted.
    EXPECT_EQ(RclPict("", "missing", graph), 65);
    EXPECT_EQ(RclPict("..", "a", graph), 146);
    EXPECT_EQ(StoPict("", "a\\b", graph), 146);
    // In the resizable mode pictures cannot be stored. The refusal comes before a file is created,
    // as the check after it shows.
    QD_SetResizeableMode(1);
    EXPECT_EQ(StoPict("", "a", graph), 151);
    QD_SetResizeableMode(0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(flash + "a.q2d")));
    // This closes the graph window. A null window normally makes StoPict look for the open one,
    // and now there is none to find.
    kit.reset();
    EXPECT_EQ(StoPict("", "a", nullptr), 21) << "no graph window";
}

// A half-height graph lies vertically centred in the full-size picture:
// its top row is the picture's row 107.
TEST_F(GraphPictures, StoredHalfScreenGraphSitsInTheMiddle) {
    // The row limit of 107 below holds only for a graph of half height, so this is checked first.
    ASSERT_FALSE(graph->fullHeight);
    DrawSine();
    // The name is given without an extension; the file on the drive has .q2d added.
    ASSERT_EQ(StoPict("Pict", "wave", nullptr), 0);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(flash + "Pict/wave.q2d")));
    StorageChar path[kPicturePathUnits];
    ASSERT_TRUE(PictureDevicePath(QDString("Pict"), QDString("wave.q2d"), path));
    Q2dFileIO io;
    KitBitmap picture;
    viewwindowdata vw;
    // The corners of the rectangle are inclusive, so 319 and 527 ask for the full 320 by 528
    // pixels.
    ASSERT_EQ(io.RecallPictureFile(path, 1, KitRect(0, 0, 319, 527), 0, &picture, &vw), 0);
    // The recall allocates the pixels and leaves them to the caller, who has to free them.
    std::unique_ptr<uint16_t[]> owned(static_cast<uint16_t*>(picture.data));
    EXPECT_EQ(vw.present, 1) << "the view window goes with the picture";
    int inkAbove = 0, inkBelow = 0;
    // Each black pixel is counted on one side of the limit. Row 106 is the last that must be free
    // of ink, and row 107 the first that may have some.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            (y < 107 ? inkAbove : inkBelow) += owned[static_cast<size_t>(y) * picture.width + x] == 0x0000;
    EXPECT_EQ(inkAbove, 0);
    EXPECT_GT(inkBelow, 100);
}

TEST_F(GraphPictures, RecalledPictureBecomesTheRegisteredBackground) {
    DrawSine();
    ASSERT_EQ(StoPict("Pict", "wave", nullptr), 0);
    // The curve is removed from the graph layer, so the black pixels found after the recall must
    // belong to the background.
    graph->drawEngine->DeleteAllGraph();
    graph->drawEngine->ClearScreen();
    ASSERT_EQ(Count(0x0000), 0);

    ASSERT_EQ(RclPict("Pict", "wave", nullptr), 0);
    EXPECT_TRUE(gPictureErrors.empty()) << gPictureErrors[0];
    EXPECT_EQ(graph->backgroundPresent, 1);
    ASSERT_NE(graph->bitmapWindow->background, nullptr);
    EXPECT_GT(BackgroundCount(0x0000), 100) << "the stored curve";
    // The length is given explicitly so that the terminator is part of the comparison. The
    // variable has a fixed size of 264 bytes, however short the name.
    EXPECT_EQ(Variable("PICT_FLD").substr(0, 5), std::string("Pict\0", 5));
    EXPECT_EQ(Variable("PICT_FLD").size(), 264u);
    EXPECT_EQ(Variable("PICT_FIL").substr(0, 9), std::string("wave.q2d\0", 9));

    // A picture that cannot be read keeps the registered one.
    ASSERT_TRUE(QFile(QString::fromStdString(flash + "junk.q2d")).open(QIODevice::WriteOnly));
    QDString name("junk.q2d"), folder("");
    bool shown = false;
    // The name and folder are passed by reference. When the picture cannot be read, they come back
    // as those of the registered one, and shown reports that the user has been told.
    EXPECT_NE(OpenPictureFile2(name, folder, 0, true, shown, false), 0);
    EXPECT_TRUE(shown);
    EXPECT_STREQ(name.Text(), "wave.q2d");
    EXPECT_STREQ(folder.Text(), "Pict");
    EXPECT_GT(BackgroundCount(0x0000), 100);
    EXPECT_EQ(Variable("PICT_FIL").substr(0, 9), std::string("wave.q2d\0", 9));

    // A new window reads the registered picture at its first show.
    // As a new window has no picture yet (the window's bitmap freed).
    delete[] static_cast<unsigned char*>(graph->bitmapWindow->background->data);
    delete graph->bitmapWindow->background;
    // The window must not keep a pointer to the freed bitmap. With null it has no picture, and
    // SetBackground has to get it again through the names in main memory.
    graph->bitmapWindow->background = nullptr;
    EXPECT_EQ(graph->SetBackground(), 0);
    EXPECT_EQ(graph->backgroundPresent, 1);
    EXPECT_GT(BackgroundCount(0x0000), 100);
}

TEST_F(GraphPictures, ClearPictureAsksOnlyWhenThereIsOne) {
    Command(3219);
    EXPECT_EQ(gConfirmations, 0) << "no background: not even asked";

    DrawSine();
    // 3087 saves and adds the extension to the plain name. 3088 opens, and gets the full name as a
    // list would give it.
    gDialogName = "wave";
    Command(3087);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(flash + "wave.q2d")));
    gDialogName = "wave.q2d";
    Command(3088);
    EXPECT_TRUE(gPictureErrors.empty()) << gPictureErrors[0];
    ASSERT_EQ(graph->backgroundPresent, 1);
    // A level other than zero is set before the clearing, so that the last check can tell a kept
    // level from a reset one.
    SetSliderVariable(30);

    // Cancelling has to leave the picture in place, and the next command has to ask again.
    gConfirmAnswer = 1003;
    Command(3219);
    EXPECT_EQ(gConfirmations, 1);
    EXPECT_NE(graph->bitmapWindow->background, nullptr) << "cancelled";
    gConfirmAnswer = 1002;
    Command(3219);
    EXPECT_EQ(gConfirmations, 2);
    EXPECT_EQ(graph->bitmapWindow->background, nullptr);
    EXPECT_EQ(graph->backgroundPresent, 0);
    EXPECT_EQ(Variable("PICT_FIL"), "<absent>");
    EXPECT_EQ(GetSliderVariable(), 30) << "the fade level stays";
}

TEST_F(GraphPictures, FadeBarBlendsThePictureAndKeepsItsLevelWhenClosed) {
    DrawSine();
    ASSERT_EQ(StoPict("", "wave", nullptr), 0);
    ASSERT_EQ(RclPict("", "wave", nullptr), 0);
    // The number of black pixels at full strength. The blended picture has to show the same number
    // in the mixed colour.
    const int black = BackgroundCount(0x0000);
    ASSERT_GT(black, 100);

    Command(3222);
    ASSERT_NE(graph->fadeSlider, nullptr);
    // Message 2100 carries the position of the bar in its number; 50 mixes picture and white half
    // and half.
    KitMessage level(SignalType(2100, 9), graph, nullptr, 2100);
    level.number = 50;
    graph->Message(level);
    EXPECT_EQ(BackgroundCount(0x0000), 0) << "black is half-way to white";
    EXPECT_EQ(BackgroundCount(MakeSemiTransColor(0x0000, 0xFFFF, 50)), black);
    // The level is written to main memory only when the bar is closed by message 777 below. Until
    // then only the displayed picture changes.
    EXPECT_EQ(GetSliderVariable(), 0) << "moving the bar only reloads";

    KitMessage ok(SignalType(777, 8), graph, nullptr, 777);
    graph->Message(ok);
    EXPECT_EQ(graph->fadeSlider, nullptr);
    EXPECT_EQ(GetSliderVariable(), 50);
}

TEST_F(GraphPictures, ABackgroundRemovedByAProgramGoesEverywhere) {
    DrawSine();
    ASSERT_EQ(StoPict("", "wave", nullptr), 0);
    ASSERT_EQ(RclPict("", "wave", nullptr), 0);
    // Empties the queue, so that the messages taken from it below are those of
    // GraphClearBackground.
    kit->Drain();
    GraphClearBackground();
    // The program side only posts its request. The messages are handed to the window by hand, as
    // no loop runs here.
    for (const KitMessage& m : kit->Drain())
        graph->Message(m);
    EXPECT_EQ(graph->bitmapWindow->background, nullptr);
    EXPECT_EQ(Variable("PICT_FIL"), "<absent>");
    // A program is not asked to confirm, unlike the menu command.
    EXPECT_EQ(gConfirmations, 0);
}


TEST(GraphPicturePaths, ProgramPathsSplitAtTheLastBackslash) {
    struct Case {
        const char* text;
        int expected;
        const char *folder, *file;
    };
    // Spaces at both ends are dropped and the last backslash separates folder from file. Three
    // folder levels pass, four are refused. The extension is left as given: pic stays pic.
    const Case cases[] = {
        {"  pic", 0, "", "pic"},
        {" Pict\\pic.q2d ", 0, "Pict", "pic.q2d"},
        {"a\\b\\c\\pic", 0, "a\\b\\c", "pic"},
        {"a\\b\\c\\d\\pic", 146, "", ""},
    };
    for (const Case& c : cases) {
        std::string folder, file;
        EXPECT_EQ(str_split_foldername_filename(c.text, folder, file), c.expected) << c.text;
        if (c.expected == 0) {
            EXPECT_EQ(folder, c.folder);
            EXPECT_EQ(file, c.file);
        }
    }
    std::string folder, file;
    // The length is limited as well, even when the text has no folder part.
    EXPECT_EQ(str_split_foldername_filename(std::string(256, 'p'), folder, file), 146);
}

// The commands read their arguments through a pointer to a text cursor. The string is passed by
// value, so the text stays alive during the call and belongs to it alone.
int RunPictureCommand(int (*command)(void*), std::string arguments) {
    arguments.push_back(0);
    const char* cursor = arguments.data();
    return command(&cursor);
}

TEST_F(GraphPictures, ProgramCommandsStoreRecallAndClear) {
    DrawSine();
    // The arguments start with a space, as they would after the name of a command.
    EXPECT_EQ(RunPictureCommand(Com_StoPict, " a\\b\\c\\d\\pic"), 146) << "four levels";
    EXPECT_EQ(RunPictureCommand(Com_StoPict, " ..\\pic"), 146);
    ASSERT_EQ(RunPictureCommand(Com_StoPict, " Pict\\wave"), 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(flash + "Pict/wave.q2d")));
    graph->drawEngine->DeleteAllGraph();
    graph->drawEngine->ClearScreen();
    // The failing recall comes first. Nothing is registered yet, so the background counted later
    // can only come from the second one.
    EXPECT_EQ(RunPictureCommand(Com_RclPict, " Pict\\none"), 65);
    ASSERT_EQ(RunPictureCommand(Com_RclPict, " Pict\\wave"), 0);
    EXPECT_GT(BackgroundCount(0x0000), 100);
    // Older messages are dropped, so only those of the clear command reach the window below.
    kit->Drain();
    EXPECT_EQ(RunPictureCommand(Com_ClearPict, ""), 0);
    for (const KitMessage& m : kit->Drain())
        graph->Message(m);
    EXPECT_EQ(graph->bitmapWindow->background, nullptr);
}

// Scripts the dialogs that the next command runs: each step runs when the
// queue runs dry; every step must have run by the end of the scope.
struct ScriptedDialogs {
    // The steps and the index are global and have to be ready before the idle handler that reads
    // them is installed.
    explicit ScriptedDialogs(std::vector<dialogrun::Step> steps) {
        dialogrun::Steps() = std::move(steps);
        dialogrun::StepIndex() = 0;
        SetKitIdleHandler(dialogrun::Idle);
    }
    ~ScriptedDialogs() {
        // The check does not leave the destructor when it fails, so the idle handler is always put
        // back. From then on a dialog that waits without a script fails the test and does not hang
        // it.
        EXPECT_EQ(dialogrun::StepIndex(), dialogrun::Steps().size()) << "steps left over";
        SetKitIdleHandler(kittest::failOnIdle);
        dialogrun::Steps().clear();
    }
};

// The file dialog on top of the calculator's windows.
FlashFileDialog* ShownFileDialog() {
    FlashFileDialog* found = nullptr;
    // The search stops at the first file dialog in the list of shown windows.
    for (KitThing* t = KitThing::Presentation()->first; t && !found; t = t->next)
        found = dynamic_cast<FlashFileDialog*>(t);
    if (!found)
        kittest::failOnIdle();
    return found;
}

std::vector<std::string> ListedNames(QDFileList* list) {
    std::vector<std::string> names;
    // The list can have children that are not lines. The cast below is valid only after IsLine has
    // sorted them out.
    for (KitThing* c = list->first; c; c = c->next)
        if (QDFileList::IsLine(c))
            names.emplace_back(static_cast<QDLineItem*>(c)->GetName());
    return names;
}

// Save Picture with a plain name stores a picture file that Open Picture
// lists and opens again, both through the real file dialog (the name
// went to the drive without its extension, and the list never showed it).
TEST_F(GraphPictures, APictureSavedFromTheMenuIsListedAndOpenedAgain) {
    // With no hook set, the command runs the real file dialog.
    graphPictureHooks().fileDialog = nullptr;
    dialogrun::ErrorRecorder errors;
    DrawSine();
    {
        // The step runs while the command below is still waiting inside the dialog. It types a
        // name without extension and presses Save, which lets the command return.
        ScriptedDialogs user({[] {
            FlashFileDialog* d = ShownFileDialog();
            d->SetNameText("sine");
            dialogrun::Button(d, StorageManager::IdSave)();
        }});
        Command(3087);
    }
    EXPECT_TRUE(dialogrun::ShownTexts().empty()) << dialogrun::ShownTexts()[0];
    EXPECT_TRUE(QFile::exists(QString::fromStdString(flash + "sine.q2d")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(flash + "sine")));

    graph->drawEngine->DeleteAllGraph();
    graph->drawEngine->ClearScreen();
    std::vector<std::string> listed;
    {
        ScriptedDialogs user({[&listed] {
            // The names are collected while the dialog is open, since it no longer belongs to the
            // test once the command has returned.
            FlashFileDialog* d = ShownFileDialog();
            listed = ListedNames(d->tree);
            if (QDLineItem* line = d->tree->FindString("sine.q2d", false, false))
                d->tree->SelectItem(line);
            dialogrun::Button(d, StorageManager::IdOpen)();
        }});
        Command(3088);
    }
    // The list must have exactly this one entry, so a second file without the extension would be
    // noticed as well.
    EXPECT_EQ(listed, std::vector<std::string>{"sine.q2d"});
    EXPECT_TRUE(dialogrun::ShownTexts().empty()) << dialogrun::ShownTexts()[0];
    EXPECT_EQ(graph->backgroundPresent, 1);
    EXPECT_GT(BackgroundCount(0x0000), 100) << "the saved curve";
    EXPECT_EQ(Variable("PICT_FIL").substr(0, 9), std::string("sine.q2d\0", 9));
}

// Only a stored name that changes is given back when the new one is
// written: with too little memory left for two new names, reopening the
// registered picture is refused, another picture opens.
TEST_F(GraphPictures, TheMemoryCheckCountsOnlyNamesThatChangeAsReclaimable) {
    DrawSine();
    ASSERT_EQ(StoPict("", "wave", nullptr), 0);
    ASSERT_EQ(StoPict("", "other", nullptr), 0);
    ASSERT_EQ(RclPict("", "wave", nullptr), 0);
    unsigned char* top = nullptr;
    const uint32_t freeBytes = MCSGetFreeTopAddress(&top);
    // The filler leaves less than 200 bytes or so, rounded to a multiple of four.
    ASSERT_EQ(BMCSCreateVariable("@APLWORK", "filler", 6, (freeBytes - 200) & ~3u, nullptr), 0);
    const uint32_t left = MCSGetFreeTopAddress(&top);
    ASSERT_LT(left, 285u) << "less than one name needs";
    // With 180 bytes left, for example, a new name does not fit. Giving back an old one, 264 bytes
    // of data and 20 more, makes it 180 + 284 = 464, which is enough.
    ASSERT_GT(left + 264 + 20, 285u) << "enough once the old name is given back";

    // Reopening wave.q2d changes neither name, so nothing may be counted as given back and the
    // answer is 4. For other.q2d the file name changes and its old space counts.
    EXPECT_EQ(IsRegistFilepath(QDString(""), QDString("wave.q2d")), 4);
    EXPECT_EQ(IsRegistFilepath(QDString(""), QDString("other.q2d")), 0);
    gDialogName = "other.q2d";
    Command(3088);
    EXPECT_TRUE(gPictureErrors.empty()) << gPictureErrors[0];
    EXPECT_EQ(Variable("PICT_FIL").substr(0, 10), std::string("other.q2d\0", 10));
    // The filler is in a folder that TearDown does not tidy, so it is removed here.
    BMCSDeleteVariable("@APLWORK", "filler");
}

// Converts through decimal text, which is exact enough for the tolerances used below.
double Value(const obcd& v) {
    char text[64] = {};
    Cal_toascii_OBC_(&v, text);
    return std::atof(text);
}

struct YRange {
    double min, max, dot;
};
// The two structures keep the same values differently, one in named members, the other in an array
// with the y minimum, maximum and step at 4, 5 and 7.
YRange YOf(const _ViewWindow& w) { return {Value(w.ymin), Value(w.ymax), Value(w.ydot)}; }
YRange YOf(const viewwindowdata& vw) { return {Value(vw.values[4]), Value(vw.values[5]), Value(vw.values[7])}; }

// Open Picture puts the picture's view window under the graph: in the
// fixed window as stored; in the resizable window fitted so that the
// graph over the stretched picture spans the picture's y range (it came
// out at twice the vertical scale); in the landscape window with the
// picture's y step kept.
TEST_F(GraphPictures, OpenPictureFitsThePicturesViewWindowToTheWindowMode) {
    dialogrun::ResetGraphSystemReals();
    DrawSine();
    ASSERT_EQ(StoPict("", "wave", nullptr), 0);
    _ViewWindow saved{};
    ASSERT_EQ(LoadVWin(saved), 0);
    const YRange stored = YOf(saved);
    ASSERT_GT(stored.max - stored.min, 0);
    // The tolerance grows with the values. The added 1 keeps it above zero for numbers near 0,
    // such as the sum of a symmetric range.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * (std::abs(a) + std::abs(b) + 1); };

    // Fixed and resizable at the calculator's own size: what was stored.
    for (const int resizable : {0, 1}) {
        SCOPED_TRACE(resizable ? "resizable" : "fixed");
        QD_SetResizeableMode(resizable);
        // The range is set to -50 to 50 before the picture is opened, so finding the stored range
        // afterwards shows that it came from the picture.
        _ViewWindow other = saved;
        other.ymin = graphbcd::Num(-50);
        other.ymax = graphbcd::Num(50);
        StoreVWin(other);
        gDialogName = "wave.q2d";
        Command(3088);
        EXPECT_TRUE(gPictureErrors.empty()) << gPictureErrors[0];
        _ViewWindow opened{};
        LoadVWin(opened);
        const YRange y = YOf(opened);
        EXPECT_TRUE(near(y.min, stored.min)) << y.min << " " << stored.min;
        EXPECT_TRUE(near(y.max, stored.max)) << y.max << " " << stored.max;
    }
    QD_SetResizeableMode(1);

    // Other screens: the picture read for the screen as the host shows it.
    StorageChar path[kPicturePathUnits];
    ASSERT_TRUE(PictureDevicePath(QDString(""), QDString("wave.q2d"), path));
    struct Screen {
        const char* what;
        int width, height, sideways;
    };
    // The sizes differ from 320 by 528 in both directions, and only the second screen is turned
    // sideways.
    const Screen screens[] = {{"resizable, taller", 400, 600, 0}, {"landscape", 528, 320, 1}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.what);
        KitSetVirtualSize(s.width, s.height);
        QD_SetDisplayOrientation(s.sideways, 0);
        KitBitmap picture;
        viewwindowdata vw;
        // The corners are inclusive: a width of 400 gives a right edge of 390 and thus 391 pixels,
        // and a height of 600 gives 473.
        const int r = RecallPictureFileEx(path, KitRect(0, 0, static_cast<short>(s.width - 10),
                                                        static_cast<short>(s.height - 128)),
                                          0, &picture, vw);
        // Size and orientation are put back before the result is checked, since a failed assertion
        // leaves the test at once.
        KitSetVirtualSize(320, 528);
        QD_SetDisplayOrientation(0, 0);
        ASSERT_EQ(r, 0);
        std::unique_ptr<unsigned char[]> owned(static_cast<unsigned char*>(picture.data));
        EXPECT_EQ(picture.width, s.width - 9);
        EXPECT_EQ(picture.height, s.height - 127);
        const YRange y = YOf(vw);
        // The sum of minimum and maximum is twice the centre, so equal sums mean that the range
        // was stretched or shrunk about its middle.
        EXPECT_TRUE(near(y.min + y.max, stored.min + stored.max)) << "the centre stays";
        if (s.sideways) {
            // In landscape the range may change with the number of rows, but the distance between
            // two rows stays that of the picture.
            EXPECT_TRUE(near(y.dot, stored.dot)) << y.dot << " " << stored.dot;
        } else {
            // The half-height graph shows the part of the picture's full
            // height that the half height is of the full one here.
            const double full = (y.max - y.min) * FittingFullHeight(s.height) / FittingHalfHeight(s.height);
            // The same scaling for the picture's own height of 528. A ratio of 1 means that the
            // graph at full height covers the y range of the whole picture.
            const double pictureFull = (stored.max - stored.min) * FittingFullHeight(528) / FittingHalfHeight(528);
            EXPECT_NEAR(full / pictureFull, 1, 1e-3) << y.min << " " << y.max;
        }
    }
    QD_SetResizeableMode(0);
}

} // namespace
