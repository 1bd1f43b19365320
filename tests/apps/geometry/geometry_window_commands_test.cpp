// The geometry window's command entry, menus and toolbar: commands as the
// menus and buttons send them, the mode buttons that follow them, the items
// the selection enables, the grid and the style button.
#include "GeometryWindowSupport.h"

#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/geometry/GeometryCommands.h"
#include "core/storage/MCSFolders.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"

using namespace geomwin;

namespace {

using W = GeometryModuleWindow;

class GeometryCommands : public GeometryWindowTest {
protected:
    bool Locked(QDDropDownButton* b) { return b && b->iconButton && b->iconButton->IsRolloverLocked(); }
    int Mode() { return View()->mode ? View()->mode->Id() : 0; }
};

} // namespace

TEST(GeometryCommandIds, SignalsAndCommandIdsAreEachOthersInverse) {
    EXPECT_EQ(SignalType(900), 14536);
    EXPECT_EQ(SignalType(W::CmdSlider), 36920);
    EXPECT_EQ(W::CommandOf(14536), 900);
    EXPECT_EQ(W::CommandOf(36920), 2299);
    // Types below the first command wrap to ids no control has.
    EXPECT_GT(W::CommandOf(30), 4000);
    // The Grid items speak with signal 11 only, the lock toggle with 9 and
    // 10, the measurement box with 13.
    EXPECT_NE(FindGeometryCommand(SignalType(W::CmdGridOn, 11)), nullptr);
    EXPECT_EQ(FindGeometryCommand(SignalType(W::CmdGridOn, 8)), nullptr);
    EXPECT_NE(FindGeometryCommand(SignalType(W::CmdLock, 9)), nullptr);
    EXPECT_NE(FindGeometryCommand(SignalType(W::CmdLock, 10)), nullptr);
    EXPECT_NE(FindGeometryCommand(SignalType(W::CmdMeasurementBox, 13)), nullptr);
    EXPECT_EQ(FindGeometryCommand(SignalType(W::CmdMeasurementBox, 8)), nullptr);
}

TEST_F(GeometryCommands, AMenuCommandShowsAndLocksTheModeButtonThatHoldsIt) {
    ASSERT_NE(w->drawModeButton, nullptr);
    w->DoClick(W::CmdPoint);
    EXPECT_EQ(Mode(), W::CmdPoint);
    EXPECT_EQ(w->drawModeButton->ButtonId(), W::CmdPoint);
    EXPECT_TRUE(Locked(w->drawModeButton));
    EXPECT_FALSE(Locked(w->geometryModeButton));

    w->DoClick(W::CmdCircle);
    EXPECT_EQ(Mode(), W::CmdCircle);
    EXPECT_EQ(w->drawModeButton->ButtonId(), W::CmdCircle);

    // Zoom Box moves the lock to the geometry mode button.
    w->DoClick(W::CmdZoomBox);
    EXPECT_TRUE(Locked(w->geometryModeButton));
    EXPECT_FALSE(Locked(w->drawModeButton));
    EXPECT_EQ(w->geometryModeButton->ButtonId(), W::CmdZoomBox);
    // Zoom to Fit is done at once and goes back to Select.
    w->DoClick(W::CmdZoomFit);
    EXPECT_EQ(w->geometryModeButton->ButtonId(), W::CmdSelect);
    EXPECT_EQ(Mode(), W::CmdSelect);

    // A command that is no toolbar item leaves the buttons as they are.
    w->DoClick(W::CmdSelectAll);
    EXPECT_TRUE(Locked(w->geometryModeButton));
    EXPECT_EQ(w->drawModeButton->ButtonId(), W::CmdCircle);
}

TEST_F(GeometryCommands, TheToolbarHoldsTheModeButtonsTheBoxAndTheLock) {
    for (QDDropDownButton* b : {w->geometryModeButton, w->drawModeButton, w->constructionModeButton,
                                w->specialFiguresModeButton})
        ASSERT_NE(b, nullptr);
    EXPECT_EQ(w->geometryModeButton->ButtonId(), 2114);
    EXPECT_EQ(w->drawModeButton->GetIndex(2038), 12);
    EXPECT_EQ(w->constructionModeButton->GetIndex(2126), 11);
    EXPECT_EQ(w->specialFiguresModeButton->GetIndex(2119), 9);
    ASSERT_NE(w->measurementBox, nullptr);
    ASSERT_NE(w->lockButton, nullptr);
    ASSERT_NE(w->styleButton, nullptr);
    EXPECT_EQ(w->measurementBox->id, W::CmdMeasurementBox);
    // The box runs from the geometry mode button to the lock.
    EXPECT_EQ(w->measurementBox->fullRect.left, w->geometryModeButton->fullRect.right + 1);
    EXPECT_EQ(w->measurementBox->fullRect.right, w->lockButton->fullRect.left - 1);
    EXPECT_EQ(w->uiWindow->id, W::CmdToolbar);
}

TEST_F(GeometryCommands, PropertiesFollowTheSelection) {
    struct Case {
        const char* what;
        std::function<void(GeometryCommands&)> build;
        // Pin, Number Format, Show Name, Hide, To the front, Style.
        bool pin, format, name, hide, front, style;
    };
    const Case cases[] = {
        {"empty drawing", [](GeometryCommands&) {}, true, true, true, false, false, false},
        {"nothing selected", [](GeometryCommands& t) { t.Point("1", "1"); }, true, true, true, false, true, true},
        {"a point selected",
         [](GeometryCommands& t) { t.Select({t.Point("1", "1")}); }, false, false, true, true, true, true},
        {"a segment and a measurement",
         [](GeometryCommands& t) {
             gsegment* s = t.Segment(t.Point("0", "0"), t.Point("3", "4"));
             t.Select({s});
             gmeasurement* m = t.Doc()->CreateMeasurement(P("1", "1"), 0, 2070, QDString("Length: "), true);
             t.Select({s, m});
         },
         false, false, false, true, true, true},
        {"only polygons shown",
         [](GeometryCommands& t) {
             gpoint* a = t.Point("0", "0");
             gpoint* b = t.Point("1", "0");
             gpoint* c = t.Point("0", "1");
             t.Doc()->engine.add(new gpolygon);
             for (gpoint* v : {a, b, c}) v->set_visible(false);
         },
         true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        Doc()->Clear();
        c.build(*this);
        w->UpdatePropertiesMenu();
        EXPECT_EQ(Enabled(W::CmdPin), c.pin) << c.what;
        EXPECT_EQ(Enabled(W::CmdUnpin), c.pin) << c.what;
        EXPECT_EQ(Enabled(W::CmdNumberFormat), c.format) << c.what;
        EXPECT_EQ(Enabled(W::CmdShowName), c.name) << c.what;
        EXPECT_EQ(Enabled(W::CmdHideName), c.name) << c.what;
        EXPECT_EQ(Enabled(W::CmdHide), c.hide) << c.what;
        EXPECT_EQ(Enabled(W::CmdToFront), c.front) << c.what;
        EXPECT_EQ(Enabled(W::CmdToBack), c.front) << c.what;
        EXPECT_EQ(Enabled(W::CmdAllText), c.front) << c.what;
        EXPECT_EQ(Enabled(W::CmdStyle), c.style) << c.what;
    }
    w->animationRunning = true;
    w->UpdatePropertiesMenu();
    EXPECT_FALSE(Enabled(W::CmdUndo));
    w->animationRunning = false;
    w->UpdatePropertiesMenu();
    EXPECT_TRUE(Enabled(W::CmdUndo));
}

TEST_F(GeometryCommands, GridItemsSetTheGridItsDotAndTheSetUpFlag) {
    struct Case {
        unsigned short item;
        int setting;
        bool shown;
    };
    for (const Case& c : {Case{W::CmdGridLine, 3, true}, Case{W::CmdGridOff, 2, false}, Case{W::CmdGridOn, 1, true}}) {
        Click(c.item, W::SignalRadio);
        EXPECT_EQ(Doc()->grid_setting, c.setting) << c.item;
        EXPECT_EQ(Doc()->grid_shown, c.shown) << c.item;
        EXPECT_EQ(GetGeometrySETUP_FLAG(5), c.setting) << c.item;
        EXPECT_EQ(w->ViewGraph()->grid_index, c.setting - 1) << c.item;
        // The grid is drawn from the set-up flag, as when a drawing opens,
        // never as the plotting grid at the tick spacing.
        EXPECT_FALSE(w->ViewGraph()->Flag(Graph::gridShown)) << c.item;
        for (unsigned short item : {W::CmdGridOn, W::CmdGridOff, W::CmdGridLine})
            EXPECT_EQ(Item(item)->IsDotted() != 0, item == c.item) << c.item << " dot on " << item;
    }
    // Only settings 1 to 3 are grids.
    w->Menu_Grid_OnOff(4);
    EXPECT_TRUE(Item(W::CmdGridOn)->IsDotted());
    EXPECT_EQ(w->ViewGraph()->grid_index, 0);
    w->Menu_Grid_OnOff(3);
    EXPECT_TRUE(Item(W::CmdGridLine)->IsDotted());
    EXPECT_EQ(Doc()->grid_setting, 1);  // the document stays
}

TEST_F(GeometryCommands, TheStyleButtonStepsTheViewStyleAndTheGridFollows) {
    Doc()->view_style = 2;
    Doc()->grid_setting = 2;
    struct Step {
        int style, grid;
        unsigned short dot;
    };
    const Step steps[] = {{3, 1, W::CmdGridOn}, {4, 3, W::CmdGridLine}, {0, 2, W::CmdGridOff}, {1, 2, W::CmdGridOff}};
    for (const Step& s : steps) {
        Click(W::CmdToggleAxes);
        EXPECT_EQ(Doc()->view_style, s.style);
        EXPECT_EQ(View()->graphStyle, s.style);
        EXPECT_EQ(Doc()->grid_setting, s.grid) << s.style;
        EXPECT_EQ(GetGeometrySETUP_FLAG(5), s.grid) << s.style;
        EXPECT_TRUE(Item(s.dot)->IsDotted()) << s.style;
    }
}

TEST_F(GeometryCommands, NewAndClearAllAskOnlyForADrawingAndAlwaysReturnToSelection) {
    // An empty drawing is cleared without a question.
    w->DoClick(W::CmdPoint);
    Click(W::CmdNew);
    EXPECT_EQ(Mode(), W::CmdSelect);

    Point("1", "1");
    w->DoClick(W::CmdPoint);
    WithDialog(Cancel(), [&] { Click(W::CmdClearAll); });
    EXPECT_EQ(Doc()->engine.count(), 1);
    EXPECT_EQ(Mode(), W::CmdSelect);
}

TEST_F(GeometryCommands, SavingTheLastDrawingLeavesUndoTheStateBeforeTheChange) {
    unsigned char folder = 0;
    BMCSCreateFolder("system", &folder);
    GeometryModuleWindow last(KitRect(0, 30, 319, 400), nullptr, nullptr, true);
    GeometryDocument* d = last.Document();
    gpoint* a = d->CreatePoint(P("1", "1"), true);
    d->SaveStateForUndo();
    a->move(s_point(P("1", "0")));
    // A writer may tell the document it is about to be written.
    d->AboutToWrite();
    KitMessage quit(MsgQuit, &last, nullptr);
    last.Message(quit);
    EXPECT_TRUE(last.lastStateSaved);
    last.Undo();
    EXPECT_EQ(XY(d->engine.display_list.at(0)), "1,1");
}

TEST_F(GeometryCommands, AtStartTheDocumentsGridGoesToTheMenuTheViewAndTheSetUpFlag) {
    struct Case {
        int setting;
        bool shown;
        unsigned short dot;  // 0: the menu is left as it was
    };
    for (const Case& c : {Case{3, true, W::CmdGridLine}, Case{2, false, W::CmdGridOff}, Case{4, false, 0}}) {
        Doc()->grid_setting = c.setting;
        KitMessage start(MsgStart, w, nullptr);
        w->Message(start);
        EXPECT_EQ(Doc()->grid_shown, c.shown) << c.setting;
        if (c.dot) {
            EXPECT_EQ(GetGeometrySETUP_FLAG(5), c.setting) << c.setting;
            EXPECT_TRUE(Item(c.dot)->IsDotted()) << c.setting;
            EXPECT_EQ(w->ViewGraph()->grid_index, c.setting - 1);
        }
    }
    // Setting 4 (which the set-up flags refuse) left the dot on Off, where
    // setting 2 put it.
    EXPECT_TRUE(Item(W::CmdGridOff)->IsDotted());
}

TEST_F(GeometryCommands, AFocusGainAfterTheWindowsOwnPopupChangesNothingButTheFlag) {
    w->DoClick(W::CmdPoint);
    ASSERT_TRUE(w->keepStateOnFocus);  // set by the drawing tool
    KitMessage gain(MsgGainFocus, w, nullptr);
    w->Message(gain);
    EXPECT_FALSE(w->keepStateOnFocus);
    EXPECT_EQ(Mode(), W::CmdPoint);
    // Any later focus gain goes back to selecting.
    w->Message(gain);
    EXPECT_EQ(Mode(), W::CmdSelect);
    // With the colour popup open only the selection mode comes back.
    w->DoClick(W::CmdCircle);
    w->colourPopupOpen = true;
    w->Message(gain);
    EXPECT_EQ(Mode(), W::CmdSelect);
    EXPECT_TRUE(w->keepStateOnFocus);
    w->colourPopupOpen = false;
}

TEST_F(GeometryCommands, AWindowOutOfTheFrameForgetsItsToolbarAndBuildsItAgain) {
    w->OnRemoveFromFrame();
    EXPECT_EQ(w->drawModeButton, nullptr);
    EXPECT_EQ(w->measurementBox, nullptr);
    // Commands still work, without buttons to lock.
    w->DoClick(W::CmdPoint);
    Select({Point("1", "1")});
    w->UpdateMeasureButton();
    w->UpdateEditDisplay(false);
    EXPECT_EQ(Mode(), W::CmdPoint);
    w->OnAddToFrame();
    ASSERT_NE(w->drawModeButton, nullptr);
    w->DoClick(W::CmdCircle);
    EXPECT_EQ(w->drawModeButton->ButtonId(), W::CmdCircle);
}

TEST_F(GeometryCommands, ToolbarButtonsReachTheWindowThroughTheStrip) {
    // On the narrow strip the other mode buttons wait behind its arrow.
    auto* strip = dynamic_cast<QDTabbedWindow*>(w->uiWindow);
    ASSERT_NE(strip, nullptr);
    strip->tabButton->SendSignal(8);
    Settle();
    ASSERT_EQ(strip->activePane, 1);
    // The draw mode button, set to Circle, pressed.
    w->drawModeButton->SetIndex(w->drawModeButton->GetIndex(W::CmdCircle));
    w->drawModeButton->SendSignal(8);
    Settle();
    EXPECT_EQ(Mode(), W::CmdCircle);
    EXPECT_TRUE(Locked(w->drawModeButton));
    // The style button steps the view style.
    const int style = View()->graphStyle;
    w->styleButton->SendSignal(8);
    Settle();
    EXPECT_NE(View()->graphStyle, style);
}
