// The 3D graph window: the selected surface drawn as a shaded mesh, the
// view turned by keys, presets, zoom and the animated rotation, trace and
// z-Cal writing the graph point, and the errors that clear the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>
#include <string>

#include "../graph-app/DialogRunSupport.h"
#include "../launcher/MessageWindowUser.h"
#include "DDDGraphFixture.h"
#include "DragSource.h"
#include "apps/conics3d/DDDCursor.h"
#include "apps/conics3d/DDDGraphProgramDraw.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ShellHooks.h"
#include "toolkit/widgets/KitProgressWindow.h"

namespace {

using dddtest::Real;
using dddtest::SetReal;
using dddtest::Shown;

const char kTheta[3] = {'\xE4', '\x18', 0}, kPhi[3] = {'\xE4', '\x19', 0};
const char kXGrid[3] = {'\xE4', '\x12', 0};
const char kXc[3] = {'\xE4', '\x30', 0}, kYc[3] = {'\xE4', '\x31', 0}, kZc[3] = {'\xE4', '\x32', 0};

const char* kFailing = "x+y+a";

class DDDGraphWindowTest : public dddtest::DDDGraphTest {
protected:
    // Counts of the picture's pixels: the surface's blends of blue, and
    // white.
    struct Ink {
        int blue = 0, exactBlue = 0, white = 0, other = 0;
    };
    Ink Count(int x0, int y0, int x1, int y1) const {
        Ink ink;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const uint16_t p = graph->PicturePixel(x, y);
                const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
                if (p == 0xFFFF)
                    ++ink.white;
                else if (b == 31 && r < 31 && r >= 12 && g >= 24)
                    ++ink.blue;
                else
                    ++ink.other;
                ink.exactBlue += p == 0x633F;
            }
        return ink;
    }
};

TEST_F(DDDGraphWindowTest, SelectedSurfaceIsDrawnAsShadedFacesInsideTheBox) {
    ASSERT_EQ(Store("z1", "(x^2+y^2)/6", 3123, 1, 0x633F), 0);
    Command(3101);
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    // 25 by 25 grid points make 24 x 24 faces.
    EXPECT_EQ(graph->faceCount, 576);
    EXPECT_EQ(graph->xgrid, 25);
    EXPECT_EQ(graph->functions.size(), 1u);
    EXPECT_EQ(graph->functions[0].label, "z1=(x^2+y^2)/6");
    if (const char* dump = std::getenv("DDD_DUMP")) {
        FILE* f = std::fopen(dump, "wb");
        std::fprintf(f, "P6 %d %d 255\n", graph->PictureWidth(), graph->PictureHeight());
        for (int y = 0; y < graph->PictureHeight(); ++y)
            for (int x = 0; x < graph->PictureWidth(); ++x) {
                const uint16_t p = graph->PicturePixel(x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>((p >> 11) << 3),
                                              static_cast<unsigned char>(((p >> 5) & 63) << 2),
                                              static_cast<unsigned char>((p & 31) << 3)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
    }
    const int cx = graph->centreX, cy = graph->centreY;
    // Above the bottom of the bowl the faces are blue blends with their
    // black outlines; the first face drawn keeps the colour itself.
    const Ink middle = Count(cx - 20, cy - 45, cx + 20, cy - 15);
    EXPECT_EQ(middle.white, 0);
    EXPECT_GT(middle.blue, 150);
    EXPECT_GT(Count(0, 0, graph->PictureWidth() - 1, graph->PictureHeight() - 1).exactBlue, 0);
    // Far outside the box the picture stays white.
    const Ink corner = Count(2, 0, 40, 40);
    EXPECT_EQ(corner.white, 39 * 41);
    const Ink lower = Count(2, graph->PictureHeight() - 40, 40, graph->PictureHeight() - 1);
    EXPECT_EQ(lower.blue, 0);
}

TEST_F(DDDGraphWindowTest, PointsOutsideTheZRangeAreUndefined) {
    // On the default window (x, y and z in [-3, 3], 25 by 25 points) a cell
    // is drawn when at most one of its corners lies outside the z range:
    // most of the bowl x^2+y^2 rises above z=3, a sixth of it does not.
    struct Case {
        const char* text;
        int faces;
    };
    const Case cases[] = {
        {"x^2+y^2", 132},
        {"(x^2+y^2)/6", 576},
        {"x^2-y^2", 320},
        {"x*y", 396},
        {"x^2+y^2+10", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Store("z1", c.text, 3123, 1), 0) << c.text;
        Shown().clear();
        Command(3101);
        EXPECT_TRUE(Shown().empty()) << c.text;
        EXPECT_EQ(graph->points.size(), 625u) << c.text;
        EXPECT_EQ(graph->faceCount, c.faces) << c.text;
    }
}

TEST_F(DDDGraphWindowTest, TablesThatCannotBeHadGiveInsufficientMemory) {
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    Command(3101);
    ASSERT_EQ(graph->faceCount, 576);
    // Refuses every table, or only one of the size refused.
    static size_t refused = 0;
    dddGraphHooks().tableMemory = [](size_t bytes) { return refused != 0 && bytes != refused; };
    struct Restore {
        ~Restore() { dddGraphHooks().tableMemory = nullptr; }
    } restore;

    // No point table: "Insufficient Memory", nothing kept, the progress
    // window closed, the picture white.
    refused = 0;
    Shown().clear();
    Command(3101);
    EXPECT_EQ(Errors(), std::vector<int>{4});
    EXPECT_TRUE(graph->points.empty());
    EXPECT_EQ(graph->faceCount, 0);
    EXPECT_EQ(graph->PicturePixel(graph->centreX, graph->centreY), 0xFFFF);
    for (KitThing* t = kit->pm->first; t; t = t->next)
        EXPECT_EQ(dynamic_cast<KitProgressWindow*>(t), nullptr);

    // No face table: the points stay, nothing is drawn, no error.
    refused = 24u * 24u * sizeof(_DISPCOORD3D);
    Shown().clear();
    Command(3101);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(graph->points.size(), 625u);
    EXPECT_EQ(graph->faceCount, 0);
    EXPECT_EQ(graph->PicturePixel(graph->centreX, graph->centreY), 0xFFFF);

    refused = 1;
    Command(3101);
    EXPECT_EQ(graph->faceCount, 576);
}

TEST_F(DDDGraphWindowTest, ProgramDrawsTheSelectedSurfacesOfTheCurrentSheet) {
    const int sheetBefore = Sheet3();
    struct RestoreSheet {
        int sheet;
        ~RestoreSheet() { Sheet3(sheet); }
    } restoreSheet{sheetBefore};
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    ASSERT_EQ(Store("z22", "(x^2+y^2)/6", 3123, 1, 0xF986), 0);
    ASSERT_EQ(Store("z23", "x+y", 3123, 0), 0);

    Sheet3(0);
    EXPECT_EQ(DDDGraphProgramDraw(), 0);
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(graph->functions.size(), 1u);
    EXPECT_EQ(graph->functions[0].label, "z1=x\xEE\x92y/3");
    EXPECT_EQ(graph->faceCount, 576);

    // The number counts over all sheets.
    Sheet3(1);
    EXPECT_EQ(DDDGraphProgramDraw(), 0);
    ASSERT_EQ(graph->functions.size(), 1u);
    EXPECT_EQ(graph->functions[0].label, "z22=(x^2+y^2)/6");
    EXPECT_EQ(graph->functions[0].fill, 0xF986);

    // Nothing selected: 49 for the program to show, the picture cleared.
    Sheet3(2);
    EXPECT_EQ(DDDGraphProgramDraw(), 49);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(graph->points.empty());
    EXPECT_EQ(graph->PicturePixel(graph->centreX, graph->centreY), 0xFFFF);
}

TEST_F(DDDGraphWindowTest, KeysPresetsAndZoomTurnTheView) {
    ASSERT_EQ(Store("z1", "(x^2+y^2)/6", 3123, 1), 0);
    Command(3101);
    ASSERT_EQ(graph->faceCount, 576);

    Key('z');
    EXPECT_EQ(graph->phi, 0);
    EXPECT_EQ(graph->theta, -90);
    EXPECT_EQ(Real(kPhi), "0");
    EXPECT_EQ(Real(kTheta), "-90");

    struct Case {
        int phi, theta;
        unsigned short key;
        int wantPhi, wantTheta;
    };
    const Case cases[] = {
        {70, 175, 608, 70, -175},  // left past 180 wraps
        {70, 20, 609, 70, 10},     // right
        {70, -175, 609, 70, 175},  // right past -180 wraps
        {355, 20, 606, 5, 20},     // up past 359 wraps
        {5, 20, 607, 355, 20},     // down below 0 wraps
        {90, 90, 606, 100, 90},
    };
    for (const Case& c : cases) {
        graph->phi = c.phi;
        graph->theta = c.theta;
        Key(c.key);
        EXPECT_EQ(graph->phi, c.wantPhi) << c.key << " from " << c.phi;
        EXPECT_EQ(graph->theta, c.wantTheta) << c.key << " from " << c.theta;
        EXPECT_EQ(Real(kTheta), std::to_string(c.wantTheta));
    }

    Key('x');
    EXPECT_EQ(graph->phi, 90);
    EXPECT_EQ(graph->theta, 0);
    Key('y');
    EXPECT_EQ(graph->theta, 90);

    // Zoom in stops at 4 after 14 steps, zoom out at 62.
    for (int i = 0; i < 20; ++i)
        Key('+');
    EXPECT_EQ(graph->zoom, 4);
    for (int i = 0; i < 40; ++i)
        Command(3038);
    EXPECT_EQ(graph->zoom, 62);
    Command(3045);
    EXPECT_EQ(graph->zoom, 32);
    EXPECT_EQ(graph->phi, 70);
    EXPECT_EQ(graph->theta, 20);
}

int64_t fakeNow = 0;
int sleeps = 0;

TEST_F(DDDGraphWindowTest, RotationStepsUntilThirtySecondsHavePassed) {
    ASSERT_EQ(Store("z1", "x*y", 3123, 1), 0);
    Command(3101);
    DDDGraphHooks saved = dddGraphHooks();
    fakeNow = 0;
    sleeps = 0;
    dddGraphHooks().tick = [] { return fakeNow; };
    dddGraphHooks().sleep = [](unsigned ms) {
        ++sleeps;
        fakeNow += ms * 20;  // every turn costs a second
    };
    graph->theta = 20;
    Command(3055);
    dddGraphHooks() = saved;
    // 29 steps of -10 from 20 (wrapping once below -180), then time is up.
    EXPECT_EQ(sleeps, 30);
    int theta = 20;
    for (int i = 0; i < 29; ++i) {
        const int old = theta;
        theta -= 10;
        if (theta <= -180)
            theta = old + 350;
    }
    EXPECT_EQ(graph->theta, theta);
    EXPECT_EQ(Real(kTheta), std::to_string(theta));
}

TEST_F(DDDGraphWindowTest, ZCalWritesThePointAndTraceStartsMidGrid) {
    ASSERT_EQ(Store("z1", "x*y", 3123, 1), 0);
    Command(3101);
    gDDDValueDialog = [](short, bool parametric, obcd& p, obcd& q) {
        EXPECT_FALSE(parametric);
        p = graphbcd::Num(2);
        q = graphbcd::Num(3);
        return 1002;
    };
    Command(3068);
    EXPECT_EQ(graph->mode, DDDGraphWindow::ModeZCal);
    EXPECT_EQ(Real(kXc), "2");
    EXPECT_EQ(Real(kYc), "3");
    EXPECT_EQ(Real(kZc), "6");
    ASSERT_NE(graph->prompts[2], nullptr);
    EXPECT_EQ(std::string(graph->prompts[2]->DataGet15()).rfind("zc=", 0), 0u);
    // 6 lies above zmax: the values are shown, the cursor is not.
    ASSERT_NE(graph->cursor, nullptr);
    EXPECT_TRUE(graph->cursor->Hidden());
    gDDDValueDialog = [](short, bool, obcd& p, obcd& q) {
        p = graphbcd::Num(1);
        q = graphbcd::Num(2);
        return 1002;
    };
    Key('1');
    EXPECT_EQ(Real(kZc), "2");
    EXPECT_FALSE(graph->cursor->Hidden());
    EXPECT_EQ(graph->coord->row, 16);
    EXPECT_EQ(graph->coord->column, 20);

    // Beyond xmax: values shown, cursor hidden, row at the last index.
    gDDDValueDialog = [](short, bool, obcd& p, obcd& q) {
        p = graphbcd::Num(5);
        q = graphbcd::Num(0);
        return 1002;
    };
    Key('5');
    EXPECT_EQ(Real(kZc), "0");
    EXPECT_TRUE(graph->cursor->Hidden());
    EXPECT_EQ(graph->coord->row, 24);
    Key(27);
    EXPECT_EQ(graph->mode, DDDGraphWindow::ModeNormal);
    EXPECT_EQ(graph->cursor, nullptr);

    Command(3008);
    ASSERT_EQ(graph->mode, DDDGraphWindow::ModeTrace);
    EXPECT_EQ(graph->coord->row, 12);
    EXPECT_EQ(graph->coord->column, 12);
    EXPECT_EQ(Real(kXc), "0");
    Key(609);
    Key(606);
    EXPECT_EQ(Real(kXc), "0.25");
    EXPECT_EQ(Real(kYc), "0.25");
    EXPECT_EQ(Real(kZc), "0.0625");
    for (int i = 0; i < 20; ++i)
        Key(606);
    EXPECT_EQ(graph->coord->column, 24);
    EXPECT_EQ(Real(kYc), "3");

    // Polar display keeps the rectangular variables as they were.
    SetGSETUP_FLAG(27, 1);
    Key(608);
    EXPECT_EQ(Real(kXc), "0.25");
    EXPECT_EQ(Real(kZc), "0");
    Key(27);
    EXPECT_EQ(graph->mode, DDDGraphWindow::ModeNormal);
}

TEST_F(DDDGraphWindowTest, BadViewWindowsAndMissingSelectionsClearThePicture) {
    ASSERT_EQ(Store("z1", "(x^2+y^2)/6", 3123, 1), 0);
    Command(3101);
    ASSERT_EQ(graph->faceCount, 576);

    struct Case {
        const char* name;
        const char* value;
        int error;
    };
    const Case cases[] = {
        {kXGrid, "101", 84},
        {kXGrid, "1.2", 84},
        {kTheta, "-180", 48},
        {kPhi, "361", 48},
    };
    for (const Case& c : cases) {
        const std::string before = Real(c.name);
        SetReal(c.name, c.value);
        Shown().clear();
        Command(3014);
        EXPECT_EQ(Errors(), std::vector<int>{c.error}) << c.value;
        EXPECT_EQ(graph->faceCount, 0);
        EXPECT_TRUE(graph->points.empty());
        EXPECT_EQ(graph->PicturePixel(graph->centreX, graph->centreY), 0xFFFF);
        SetReal(c.name, before.c_str());
    }

    // Nothing selected: "No Item(s) Checked" for the draw command only.
    ASSERT_EQ(Store("z1", "x^2+y^2", 3123, 0), 0);
    Shown().clear();
    Command(3014);
    EXPECT_TRUE(Shown().empty());
    Command(3101);
    EXPECT_EQ(Errors(), std::vector<int>{49});

    // A surface that cannot be evaluated shows its error and draws nothing.
    ASSERT_EQ(Store("z1", kFailing, 3123, 1), 0);
    Shown().clear();
    Command(3101);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(graph->faceCount, 0);
}

TEST_F(DDDGraphWindowTest, SurfacesOfDifferentGridsShareTheDrawing) {
    // A parametric surface raises an even grid to the next odd one; the
    // point table holds each function's own grid.
    SetReal(kXGrid, "24");
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    ASSERT_EQ(Store("Xst2", "s/2", 3124, 1), 0);
    ASSERT_EQ(Store("Yst2", "t/2", 3124, 1), 0);
    ASSERT_EQ(Store("Zst2", "s*t/4", 3124, 1, 0xF986), 0);
    Command(3101);
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(graph->functions.size(), 2u);
    EXPECT_EQ(graph->functions[0].xgrid, 24);
    EXPECT_EQ(graph->functions[1].xgrid, 25);
    EXPECT_EQ(graph->points.size(), 24u * 25 + 25u * 25);
    EXPECT_EQ(graph->faceCount, 23 * 24 + 24 * 24);
    // EXE steps to the next function's label.
    EXPECT_EQ(graph->functions[0].label, "z1=x\xEE\x92y/3");
    Key(13);
    EXPECT_EQ(graph->current, 1);
}

TEST_F(DDDGraphWindowTest, ClearAllResetsTheViewWindowButKeepsTheFunctions) {
    ASSERT_EQ(Store("z1", "x^2+y^2", 3123, 1), 0);
    SetReal(kXGrid, "30");
    Command(3101);
    ASSERT_EQ(graph->xgrid, 30);
    launchertest::MessageWindowUser::button = 1002;
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    Command(1914);
    SetKitIdleHandler(nullptr);
    EXPECT_EQ(Real(kXGrid), "25");
    EXPECT_TRUE(graph->points.empty());
    EXPECT_TRUE(Exists("z1"));
}

TEST_F(DDDGraphWindowTest, EveryFailedDrawingClosesItsProgressWindow) {
    const auto progressShown = [this] {
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (dynamic_cast<KitProgressWindow*>(t))
                return true;
        return false;
    };
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    Command(3101);
    ASSERT_EQ(graph->faceCount, 576);
    EXPECT_FALSE(progressShown());

    // A break while evaluating.
    shellHooks().breakRequested = [] { return true; };
    Shown().clear();
    Command(3101);
    shellHooks().breakRequested = [] { return false; };
    EXPECT_EQ(Errors(), std::vector<int>{1});
    EXPECT_FALSE(progressShown());
    EXPECT_TRUE(graph->points.empty());

    // A surface whose first point fails, then a view-window error.
    ASSERT_EQ(Store("z1", kFailing, 3123, 1), 0);
    Command(3101);
    EXPECT_FALSE(progressShown());
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    SetReal(kXGrid, "0");
    Command(3101);
    EXPECT_FALSE(progressShown());
}

// Runs a picture command of the window while its store dialog, run as the
// menu runs it, is answered by the step.
void PictureCommand(DDDGraphWindow* graph, unsigned short code, std::function<void(StoreDialog*)> answer) {
    dialogrun::Steps() = {[answer] {
        StoreDialog* d = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t && !d; t = t->next)
            d = dynamic_cast<StoreDialog*>(t);
        ASSERT_NE(d, nullptr);
        answer(d);
        dialogrun::Ok(d)();
    }};
    dialogrun::StepIndex() = 0;
    SetKitIdleHandler(dialogrun::Idle);
    graph->Message(KitMessage(SignalType(code), graph, nullptr, code));
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(dialogrun::StepIndex(), 1u);
    dialogrun::Steps().clear();
}

// Store Picture and Recall Picture bring the drawn picture back in its
// colours, pixel for pixel (it came back as a black silhouette of one bit
// a pixel).
TEST_F(DDDGraphWindowTest, StoredPictureReadsBackInItsColours) {
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    Command(3101);
    const int w = graph->PictureWidth(), h = graph->PictureHeight();
    std::vector<uint16_t> before;
    int coloured = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            before.push_back(graph->PicturePixel(x, y));
            coloured += before.back() != 0x0000 && before.back() != 0xFFFF;
        }
    ASSERT_GT(coloured, 1000) << "a shaded surface has colours";
    PictureCommand(graph, 3087, [](StoreDialog* d) { d->NameField()->DataSet("P3D"); });
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable("main", "P3D", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, 77);

    graph->ClearDrawing();
    ASSERT_EQ(graph->PicturePixel(graph->centreX, graph->centreY - 30), 0xFFFF);
    // The only picture is the one offered.
    PictureCommand(graph, 3088, [](StoreDialog*) {});
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differ += graph->PicturePixel(x, y) != before[static_cast<size_t>(y) * w + x];
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(graph->RecallPicture("main", "NONE"), 1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DDDGraphWindowTest, DroppedSurfaceStaysUntilTheDrawCommand) {
    ASSERT_EQ(graph->DropText(QDString("z=x*y/3")), 0);
    EXPECT_EQ(graph->functions[0].label, "z=x*y/3");
    EXPECT_EQ(graph->faceCount, 576);
    EXPECT_EQ(graph->functions[0].fill, 0x633F);
    Command(3014);
    EXPECT_EQ(graph->functions[0].label, "z=x*y/3");
    EXPECT_EQ(graph->faceCount, 576);
    // Cls reloads the selected functions: none, so the picture clears.
    Command(3101);
    EXPECT_EQ(graph->faceCount, 0);
    EXPECT_EQ(Errors(), std::vector<int>{49});
    // The next drop takes the next colour.
    ASSERT_EQ(graph->DropText(QDString("x-y")), 0);
    EXPECT_EQ(graph->functions[0].fill, 0xF986);
}

// What is dragged onto the window from another one is drawn: an equation
// z=f(x,y) as its right-hand side, and an expression without "z=" as the
// surface itself, labelled as one.
TEST_F(DDDGraphWindowTest, APenLiftedOverTheWindowDrawsWhatIsDragged) {
    for (const char* text : {"z=x*y/3", "x^2-y^2"}) {
        SCOPED_TRACE(text);
        auto* source = new dragtest::DragSource(text);
        kit->pm->Add(source, 0);
        kit->pm->SetDragObject(source);
        KitMessage up(MsgPointerUp, graph, nullptr);
        up.point = KitPoint(static_cast<short>(graph->centreX), static_cast<short>(graph->centreY));
        // The window takes drops while another one has the focus.
        graph->dropMode = 1;
        graph->Message(up);
        Deliver();
        EXPECT_EQ(source->asked, 1);
        ASSERT_FALSE(graph->functions.empty());
        EXPECT_EQ(graph->functions[0].label, text[0] == 'z' ? std::string(text) : "z=" + std::string(text));
        EXPECT_GT(graph->faceCount, 0);
        kit->pm->SetDragObject(nullptr);
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DDDGraphWindowTest, SketchTextIsPlacedWhereThePenIsLifted) {
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    Command(3101);
    gDDDSketchTextDialog = [](char* buffer, int) {
        std::strcpy(buffer, "Top");
        return 1002;
    };
    Command(3021);
    gDDDSketchTextDialog = nullptr;
    ASSERT_EQ(graph->mode, DDDGraphWindow::ModeSketchWait);
    GraphBitmapWindow* b = graph->bitmapWindow;
    const KitPoint at(static_cast<short>(b->fullRect.left + 20), static_cast<short>(b->OriginRow() + 150));
    int inkBefore = 0;
    for (int y = 130; y <= 150; ++y)
        for (int x = 20; x <= 50; ++x)
            inkBefore += graph->PicturePixel(x, y) == 0x0000;
    ASSERT_EQ(inkBefore, 0);
    for (unsigned short type : {static_cast<unsigned short>(MsgPointerDown), static_cast<unsigned short>(MsgPointerUp)}) {
        KitMessage m(type, graph, nullptr);
        m.point = at;
        graph->Message(m);
        Deliver();
    }
    EXPECT_EQ(graph->mode, DDDGraphWindow::ModeNormal);
    int ink = 0;
    for (int y = 130; y <= 150; ++y)
        for (int x = 20; x <= 50; ++x)
            ink += graph->PicturePixel(x, y) != 0xFFFF;
    EXPECT_GT(ink, 5);
}

TEST_F(DDDGraphWindowTest, PenDragsTurnTheViewOnlyBeyondOnePixel) {
    ASSERT_EQ(Store("z1", "x*y/3", 3123, 1), 0);
    Command(3101);
    KitMessage grab(16, graph, nullptr);
    graph->Message(grab);
    ASSERT_EQ(graph->dropMode, 0);
    const auto pen = [this](unsigned short type, int x, int y) {
        KitMessage m(type, graph, nullptr);
        m.point = KitPoint(static_cast<short>(x), static_cast<short>(y));
        graph->Message(m);
        Deliver();
    };
    const int x = (graph->clientRect.left + graph->clientRect.right) / 2;
    const int y = (graph->clientRect.top + graph->clientRect.bottom) / 2;
    struct Case {
        int dx, dy;
        int theta, phi;
    };
    const Case cases[] = {{1, 1, 20, 70}, {2, 0, 18, 70}, {0, -5, 20, 75}, {-3, 80, 23, -10 + 360}};
    for (const Case& c : cases) {
        graph->theta = 20;
        graph->phi = 70;
        pen(MsgPointerDown, x, y);
        pen(MsgPointerMove, x + c.dx, y + c.dy);
        pen(MsgPointerUp, x + c.dx, y + c.dy);
        EXPECT_EQ(graph->theta, c.theta) << c.dx << "," << c.dy;
        EXPECT_EQ(graph->phi, c.phi) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(Real(kTheta), "23");
}

TEST_F(DDDGraphWindowTest, AxesAndLabelsCycle) {
    ASSERT_EQ(Store("z1", "x/10", 3123, 1), 0);
    Command(3101);
    struct Case {
        int axes, labels, wantAxes, wantLabels;
    };
    const Case cases[] = {{0, 0, 1, 0}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 2, 0}, {2, 1, 0, 0}, {7, 0, 0, 0}};
    for (const Case& c : cases) {
        SetGSETUP_FLAG(28, c.axes);
        SetGSETUP_FLAG(29, c.labels);
        Key('=');
        EXPECT_EQ(GetGSETUP_FLAG(28), c.wantAxes) << c.axes << "," << c.labels;
        EXPECT_EQ(GetGSETUP_FLAG(29), c.wantLabels) << c.axes << "," << c.labels;
    }
    // The box is drawn in black; without axes nothing black is left below
    // the nearly flat surface.
    SetGSETUP_FLAG(28, 2);
    Command(3014);
    int black = 0;
    for (int x = 0; x < graph->PictureWidth(); ++x)
        for (int y = graph->centreY + 40; y < graph->PictureHeight(); ++y)
            black += graph->PicturePixel(x, y) == 0x0000;
    EXPECT_GT(black, 50);
    SetGSETUP_FLAG(28, 0);
    Command(3014);
    black = 0;
    for (int x = 0; x < graph->PictureWidth(); ++x)
        for (int y = graph->centreY + 40; y < graph->PictureHeight(); ++y)
            black += graph->PicturePixel(x, y) == 0x0000;
    EXPECT_EQ(black, 0);
}

TEST_F(DDDGraphWindowTest, ParametricTraceWalksTheDrawnGrid) {
    // smin above smax: the trace runs over the same points as the drawing.
    const char kSmin[3] = {'\xE4', '\xD7', 0}, kSmax[3] = {'\xE4', '\xD8', 0};
    SetReal(kSmin, "2");
    SetReal(kSmax, "-2");
    ASSERT_EQ(Store("Xst1", "s", 3124, 1), 0);
    ASSERT_EQ(Store("Yst1", "t/2", 3124, 1), 0);
    ASSERT_EQ(Store("Zst1", "s/2", 3124, 1), 0);
    Command(3101);
    ASSERT_EQ(graph->functions.size(), 1u);
    EXPECT_GT(graph->faceCount, 0);
    Command(3008);
    ASSERT_EQ(graph->mode, DDDGraphWindow::ModeTrace);
    EXPECT_EQ(Real(kXc), "0");
    Key(608);
    // Row 11 of s in [-2, 2] on 25 points: s = -1/6.
    EXPECT_EQ(graph->coord->row, 11);
    EXPECT_NEAR(std::atof(Real(kXc).c_str()), -1.0 / 6, 1e-9);
    EXPECT_NEAR(std::atof(Real(kZc).c_str()), -1.0 / 12, 1e-9);
    ASSERT_NE(graph->prompts[0], nullptr);
    EXPECT_EQ(std::string(graph->prompts[0]->DataGet15()).rfind("sc=", 0), 0u);
    ASSERT_NE(graph->prompts[4], nullptr);
    EXPECT_EQ(std::string(graph->prompts[4]->DataGet15()).rfind("zc=", 0), 0u);
    // No coordinate box: the variables are still written.
    SetGSETUP_FLAG(27, 2);
    Key(27);
    Command(3008);
    EXPECT_EQ(graph->prompts[0], nullptr);
    EXPECT_EQ(Real(kZc), "0");
}

TEST_F(DDDGraphWindowTest, ParameterRangesFollowAChangeOfAngleUnit) {
    const char kSmin[3] = {'\xE4', '\xD7', 0}, kUnit[3] = {'\xE4', '\xDB', 0};
    const int saved = GetGSETUP_FLAG(GSETUP_ANGLE);
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    _ViewWindow3D w{};
    InitialViewWin3D(w);
    StoreVWin3D(w);
    EXPECT_EQ(Real(kUnit), "1");
    EXPECT_NEAR(std::atof(Real(kSmin).c_str()), -3.14159265358979, 1e-12);
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    LoadVWin3D(w);
    EXPECT_NEAR(std::atof(Real(kSmin).c_str()), -180, 1e-9);
    EXPECT_EQ(Real(kUnit), "0");
    SetGSETUP_FLAG(GSETUP_ANGLE, saved);
}

} // namespace

