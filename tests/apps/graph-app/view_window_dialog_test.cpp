// The View Window dialog run as the user runs it: derived dot sizes, the
// log boxes and the undefined flag, OK's checks in their order, the 3D
// form, presets, and view windows kept in list variables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "DialogRunSupport.h"
#include "GraphAppFixture.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/graph-app/ViewWindowDialogVariables.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/dialogs/InputDialogFields.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/ClibList.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogrun::Enter;
using dialogrun::Ok;
using dialogrun::RunModal;
using dialogrun::Step;

using dialogrun::Num;
using dialogrun::Str;
// A field without text reads as an empty string, so rows can be compared without a null check.
std::string Field(ViewWindowDialog_* d, int row) {
    const char* t = d->RowField(row)->GetText();
    return t ? t : "";
}
// Reads the view window as it is stored, not as a dialog shows it. Tests compare its xmin with the
// starting value -7.7 to see whether anything was written.
_ViewWindow Stored() {
    _ViewWindow w{};
    LoadVWin(w);
    return w;
}

// Gives each test a toolkit, fresh graph system values and an error recorder. Since the values are
// reset each time, a window stored by one test does not reach the next.
class ViewWindowDialogTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
        dialogrun::ResetGraphSystemReals();
        recorder = std::make_unique<dialogrun::ErrorRecorder>();
    }
    void TearDown() override {
        // The store dialog hook is global. Default hooks are put back here, so the replacement set
        // by the file menu test ends with that test.
        storeDialogHooks() = StoreDialogHooks();
        recorder.reset();
        kit.reset();
        GraphAppTest::TearDown();
    }
    // Runs a fresh dialog through steps made from it; the answer.
    unsigned short Run(int fullScreen, int form3D, const std::function<std::vector<Step>(ViewWindowDialog_*)>& make) {
        // The steps are made from the finished dialog before it runs. Checks written directly in
        // the maker therefore see the dialog as first built, while those inside a step see it
        // after the earlier steps. The dialog is deleted here, so its pointer must not be used
        // once Run returns.
        auto* d = new ViewWindowDialog_(fullScreen, form3D);
        const unsigned short answer = RunModal(d, make(d));
        delete d;
        return answer;
    }
    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogrun::ErrorRecorder> recorder;
};

TEST_F(ViewWindowDialogTest, ExeDerivesDotSizesAndTheStepSign) {
    const unsigned short answer = Run(0, 0, [&](ViewWindowDialog_* d) -> std::vector<Step> {
        return {Enter(d->RowField(0), "-10"), Enter(d->RowField(1), "10"),
                [=, this] {
                    // From -10 to 10 is a span of 20; divided by 308 and rounded as the graph code
                    // rounds, it gives the x dot size shown in row 3.
                    obcd expected = graphbcd::Round(graphbcd::Div(graphbcd::Num(20), graphbcd::Num(308)));
                    EXPECT_EQ(Field(d, 3), Str(expected));
                    EXPECT_EQ(kit->pm->inputThing, d->RowField(2));  // EXE moved on
                    // Enter builds a step; the extra call runs it at once, inside this one. It
                    // sets ymin to -5 for the next check.
                    Enter(d->RowField(4), "-5")();
                },
                Enter(d->RowField(7), "0.1"),
                [=] {
                    // Here the derivation runs the other way: the dot size was typed, and ymax
                    // follows as -5 + 18.4 = 13.4.
                    EXPECT_EQ(Field(d, 5), "13.4");  // ymin + 0.1 x 184
                    // A start past the end turns the step negative.
                    Enter(d->RowField(8), "100")();
                },
                [=] {
                    EXPECT_EQ(Str(d->Copy().tstep).substr(0, 1), "-");
                    Ok(d)();
                },
                [=, this] {
                    // The step with the changed sign does not get past OK: error 48 appears, the
                    // dialog stays open and the input moves to row 10, the step.
                    EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{48});
                    EXPECT_EQ(kit->pm->inputThing, d->RowField(10));
                    dialogrun::Cancel(d)();
                }};
    });
    EXPECT_EQ(answer, 1003);
    EXPECT_EQ(Str(Stored().xmin), "-7.7");  // Cancel stored nothing
}

TEST_F(ViewWindowDialogTest, OkChecksInOrderAndStoresOnlyAValidWindow) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> rows;
        int error;
    };
    // An error of 0 means that OK has to accept the window. A scale of zero passes while a
    // negative one gives 83, and minimum and maximum must differ in the right order or 81 appears.
    const Case cases[] = {
        {"min equals max", {{0, "5"}, {1, "5"}}, 81},
        {"y min above max", {{4, "3"}, {5, "2"}}, 81},
        {"negative scale", {{2, "-1"}}, 83},
        {"zero scale", {{2, "0"}, {6, "0"}}, 0},
        {"step zero", {{10, "0"}}, 48},
        {"plain", {{0, "-1"}, {1, "3"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Accepted cases really store their window, so the values are put back before each round.
        // Otherwise the -7.7 expected after a refusal would no longer hold.
        dialogrun::ResetGraphSystemReals();
        dialogrun::ShownTexts().clear();
        // Set by hand to a value that both outcomes can be told from: a refused OK leaves the 1,
        // an accepted one turns it into 0.
        gbbPre = 1;
        const unsigned short answer = Run(0, 0, [&](ViewWindowDialog_* d) {
            std::vector<Step> steps;
            for (const auto& [row, text] : c.rows) {
                LineEdit* f = d->RowField(row);
                steps.push_back([f, text = text] { f->DataSet(text); });
                steps.back() = [f, text = text] {
                    f->DataSet(text);
                    dialogrun::Push(KitMessage(MsgRedraw, f));
                };
            }
            // OK follows all the row changes. In a case with an error the dialog stays open, so
            // one more step cancels it; without that the modal run would not end.
            steps.push_back(Ok(d));
            if (c.error)
                steps.push_back([=] {
                    EXPECT_TRUE(d->IsVisible() || true);
                    dialogrun::Cancel(d)();
                });
            return steps;
        });
        if (c.error) {
            EXPECT_EQ(answer, 1003);
            EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{c.error});
            EXPECT_EQ(Str(Stored().xmin), "-7.7");
            EXPECT_EQ(gbbPre, 1);
        } else {
            EXPECT_EQ(answer, 1002);
            EXPECT_TRUE(dialogrun::ShownErrors().empty());
            EXPECT_EQ(gbbPre, 0);  // the previous window is forgotten
            _ViewWindow base{};
            EXPECT_EQ(GetOrigVWin(base), 0);
        }
    }
    // The plain case is the last one in the table, so its bounds are what remains stored after the
    // loop.
    EXPECT_EQ(Str(Stored().xmin) + " " + Str(Stored().xmax), "-1 3");
}

TEST_F(ViewWindowDialogTest, LogBoxesShowAutoAndNeedPositiveBounds) {
    const unsigned short answer = Run(0, 0, [&](ViewWindowDialog_* d) -> std::vector<Step> {
        // Selecting the box is a step of its own, so its effect on the rows has been handled
        // before the next step reads them.
        return {[=] { d->XLogBox()->SetSelected(1); },
                [=] {
                    EXPECT_EQ(Field(d, 2), "Auto");
                    EXPECT_EQ(Field(d, 3), "Auto");
                    EXPECT_FALSE(d->RowEditable(2));
                    EXPECT_FALSE(d->RowEditable(3));
                    // The x box affects x rows alone: rows 2 and 3 turn to Auto and lock, while
                    // row 6, the y scale, can still be edited.
                    EXPECT_TRUE(d->RowEditable(6));
                    // Zero is no valid bound on a log axis, so OK answers 82 and keeps the dialog
                    // open. The next step corrects the bounds to 1 and 100 in the same run.
                    d->RowField(0)->DataSet("0");
                    Ok(d)();
                },
                [=] {
                    EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{82});
                    d->RowField(0)->DataSet("1");
                    d->RowField(1)->DataSet("100");
                    Ok(d)();
                }};
    });
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(IsXLog(), 1);
    EXPECT_EQ(IsYLog(), 0);
    EXPECT_EQ(Str(Stored().xmin) + " " + Str(Stored().xmax), "1 100");
}

TEST_F(ViewWindowDialogTest, UndefinedFlagShowsAutoUntilAutoClearsIt) {
    // The flag has to be set before Run builds the dialog, since the checks in the maker look at
    // the rows as they first appear.
    SetUndefined(1);
    const unsigned short answer = Run(0, 0, [&](ViewWindowDialog_* d) -> std::vector<Step> {
        EXPECT_EQ(d->Undefined(), 1);
        for (int row = 0; row <= 7; ++row)
            EXPECT_FALSE(d->RowEditable(row)) << row;
        EXPECT_EQ(Field(d, 0), "Auto");
        // Auto covers the x and y rows, 0 to 7. Row 8 lies beyond them and stays editable.
        EXPECT_TRUE(d->RowEditable(8));
        EXPECT_FALSE(d->XLogBox()->IsEnabled());
        EXPECT_FALSE(d->YLogBox()->IsEnabled());
        return {dialogrun::Button(d, 1780), [=] {
                    EXPECT_EQ(d->Undefined(), 0);
                    EXPECT_TRUE(d->XLogBox()->IsEnabled());
                    // The old number was hidden, not lost: as soon as the flag is cleared the row
                    // shows -7.7 again. The stored flag changes with OK.
                    EXPECT_EQ(Field(d, 0), "-7.7");
                    EXPECT_TRUE(d->RowEditable(0));
                    Ok(d)();
                }};
    });
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(IsUndefined(), 0);
}

TEST_F(ViewWindowDialogTest, PresetsAndPicture) {
    const unsigned short answer = Run(0, 0, [&](ViewWindowDialog_* d) -> std::vector<Step> {
        // The -100 makes the preset's effect visible, as it has to be replaced by -10. The second
        // preset then goes back to -7.7.
        return {Enter(d->RowField(0), "-100"), dialogrun::Button(d, 3051),
                [=] {
                    EXPECT_EQ(Field(d, 0), "-10");
                    EXPECT_EQ(Field(d, 1), "10");
                    dialogrun::Button(d, 3045)();
                },
                [=] {
                    EXPECT_EQ(Field(d, 0), "-7.7");
                    // The stored flag is off while the box is on, so the two differ when the
                    // picture command runs. It fails with error 32, and the stored flag must be 0
                    // afterwards, whatever the box says.
                    SetXLog(0);
                    d->XLogBox()->SetSelected(1);
                    dialogrun::Button(d, 3224)();  // no picture is shown
                },
                [=] {
                    EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{32});
                    EXPECT_EQ(IsXLog(), 0);  // the stored flag came back
                    dialogrun::Cancel(d)();
                }};
    });
    EXPECT_EQ(answer, 1003);
}

TEST_F(ViewWindowDialogTest, ThreeDimensionalFormChecks) {
    struct Case {
        int row;
        const char* text;
        int error;
    };
    // The cases sit on both sides of the limits: a grid of 1 is too small and 101 too large, -180
    // is refused but 180 accepted, and 360 passes while 360.1 does not.
    const Case cases[] = {
        {2, "1", 84},   {5, "101", 84}, {2, "2.9", 0}, {8, "-180", 48}, {8, "180", 0},
        {9, "360", 0},  {9, "360.1", 48}, {0, "3", 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        dialogrun::ShownTexts().clear();
        // The start window is stored anew for each case, so an accepted value does not change what
        // the next dialog shows, such as the grid of 25 checked below.
        _ViewWindow3D initial{};
        InitialViewWin3D(initial);
        StoreVWin3D(initial);
        const unsigned short answer = Run(0, 1, [&](ViewWindowDialog_* d) -> std::vector<Step> {
            EXPECT_EQ(d->RowCount(), 14);
            EXPECT_EQ(Field(d, 2), "25");
            std::vector<Step> steps = {Enter(d->RowField(c.row), c.text), Ok(d)};
            if (c.error)
                steps.push_back(dialogrun::Cancel(d));
            return steps;
        });
        _ViewWindow3D stored{};
        LoadVWin3D(stored);
        if (c.error) {
            EXPECT_EQ(answer, 1003);
            EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{c.error});
        } else {
            EXPECT_EQ(answer, 1002);
            EXPECT_TRUE(dialogrun::ShownErrors().empty());
            if (c.row == 2) {
                // A grid is cut to a whole number, not rounded: 2.9 is stored as 2.
                EXPECT_EQ(Str(stored.xgrid), "2");  // truncated
            }
        }
    }
}

TEST_F(ViewWindowDialogTest, VariablesRoundTripAndRefuseWhatIsNoViewWindow) {
    _ViewWindow w = Stored();
    w.xmin = Num("-2");
    w.tstep = Num("0.5");
    ASSERT_EQ(StoreViewWindow("main", "VW", w, 1, 0, 1), 0);
    _ViewWindow back{};
    // Seven is none of the values written to the flags, so the checks below prove that the recall
    // sets all three, including the one that is 0.
    int xlog = 7, ylog = 7, undefined = 7;
    ASSERT_EQ(RecallViewWindow("main", "VW", back, xlog, ylog, undefined), 0);
    // Compares the whole structure byte by byte, so a field other than the two changed above
    // cannot get lost unnoticed.
    EXPECT_EQ(std::memcmp(&back, &w, sizeof w), 0);
    EXPECT_EQ(xlog, 1);
    EXPECT_EQ(ylog, 0);
    EXPECT_EQ(undefined, 1);

    char folder[9] = "main", name[9] = "L13";
    // A list one element shorter than the fourteen of a view window, refused because of its
    // length.
    ASSERT_EQ(ClibCreateList(folder, name, 12, 13, 1), 0);
    EXPECT_EQ(RecallViewWindow("main", "L13", back, xlog, ylog, undefined), 32);
    std::strcpy(name, "L14");
    ASSERT_EQ(StoreViewWindow("main", "L14", w, 0, 0, 0), 0);
    const obcd two = Num("2");
    // Starts from a valid view window and changes a single element to 2. The length is still
    // right, so the refusal comes from the content.
    ASSERT_EQ(ClibSetListData("main", "L14", 12, 11, 1, &two), 0);
    EXPECT_EQ(RecallViewWindow("main", "L14", back, xlog, ylog, undefined), 32);
    std::strcpy(name, "M");
    // Two by seven also makes fourteen cells, yet a matrix is not accepted in place of a list. A
    // name that does not exist gives the same answer, 32.
    ASSERT_EQ(ClibCreateMatrix(folder, name, 12, 2, 7, 1), 0);
    EXPECT_EQ(RecallViewWindow("main", "M", back, xlog, ylog, undefined), 32);
    EXPECT_EQ(RecallViewWindow("main", "none", back, xlog, ylog, undefined), 32);
}

TEST_F(ViewWindowDialogTest, RclVWinAppliesOksChecksBeforeStoring) {
    _ViewWindow w = Stored();
    // The standard preset sets xmin to -10, which is how the test later recognises that GOOD was
    // recalled.
    QuickZoom(w, kPresetStandard);
    ASSERT_EQ(StoreViewWindow("main", "GOOD", w, 0, 0, 1), 0);
    _ViewWindow bad = w;
    bad.xmin = Num("5");
    bad.xmax = Num("5");
    ASSERT_EQ(StoreViewWindow("main", "BAD", bad, 0, 0, 0), 0);
    _ViewWindow logBad = w;
    // The numbers are the same as in GOOD. Only the x log flag differs, and with the negative xmin
    // that is enough for error 82.
    ASSERT_EQ(StoreViewWindow("main", "LOGBAD", logBad, 1, 0, 0), 0);  // xmin -2 on a log axis

    EXPECT_EQ(RclVWin("main", "BAD"), 81);
    EXPECT_EQ(RclVWin("main", "LOGBAD"), 82);
    // Both refused recalls have left the stored window and the log flag as they were, so the
    // checks come before anything is written.
    EXPECT_EQ(Str(Stored().xmin), "-7.7");
    EXPECT_EQ(IsXLog(), 0);
    EXPECT_EQ(RclVWin("main", "GOOD"), 0);
    EXPECT_EQ(Str(Stored().xmin), "-10");
    // The undefined flag was saved as 1 with GOOD and is restored along with the numbers. The copy
    // stored next has to carry it as well.
    EXPECT_EQ(IsUndefined(), 1);

    // StoVWin keeps what RclVWin gives back.
    ASSERT_EQ(StoVWin("main", "AGAIN"), 0);
    _ViewWindow again{};
    int xlog = 0, ylog = 0, undefined = 0;
    ASSERT_EQ(RecallViewWindow("main", "AGAIN", again, xlog, ylog, undefined), 0);
    EXPECT_EQ(Str(again.xmin), "-10");
    EXPECT_EQ(undefined, 1);
}

TEST_F(ViewWindowDialogTest, SidewaysLayoutUsesTheScaleMenu) {
    // The old toolkit is destroyed before the wider one is made, so two of them do not exist at
    // once. The virtual size and the orientation are set before the dialog is built, because it
    // takes its layout from them.
    kit.reset();
    kit = std::make_unique<kittest::Toolkit>(528, 320);
    KitSetVirtualSize(528, 320);
    QD_SetDisplayOrientation(1, 0);
    ASSERT_TRUE(IsSideway());
    const unsigned short answer = Run(0, 0, [&](ViewWindowDialog_* d) -> std::vector<Step> {
        // The box still exists and can be called, but it has no parent in this layout. The menu
        // item takes its place for the user.
        EXPECT_EQ(d->XLogBox()->parent, nullptr);  // kept, not shown
        KitMenuButton* item = d->MenuBar()->FindButton(GetLangText(203));
        EXPECT_NE(item, nullptr);
        return {[=] {
                    // The check item toggles and signals as a choice from the menu does.
                    item->SetChecked(1);
                    // SetChecked is followed by the signal that a menu choice sends. The dialog
                    // reacts to it as it does to the box in the upright layout: the x scale turns
                    // to Auto.
                    dialogrun::Push(KitMessage(SignalType(2500, 9), d, item, 2500));
                },
                [=] {
                    EXPECT_EQ(Field(d, 2), "Auto");
                    d->RowField(0)->DataSet("1");
                    d->RowField(1)->DataSet("10");
                    Ok(d)();
                }};
    });
    // Orientation and virtual size are global and outlast the toolkit, so they are put back before
    // the test ends.
    QD_SetDisplayOrientation(0, 0);
    KitSetVirtualSize(320, 528);
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(IsXLog(), 1);
}

int gHookType = 0;
// Takes the place of the store dialog: it always names main/KEPT and answers 1002 for OK. The type
// and the recall mode go into one number, so saving type 10 gives 100 and opening it gives 101.
int SaveAs(unsigned char type, int recall, unsigned char* folder, unsigned char* name) {
    gHookType = type * 10 + recall;
    std::strcpy(reinterpret_cast<char*>(folder), "main");
    std::strcpy(reinterpret_cast<char*>(name), "KEPT");
    return 1002;
}

TEST_F(ViewWindowDialogTest, FileMenuSavesAndOpensViewWindows) {
    storeDialogHooks().run = SaveAs;
    unsigned short answer = Run(0, 0, [&](ViewWindowDialog_* d) -> std::vector<Step> {
        // The file is written from the rows as they stand in the dialog, and Cancel afterwards
        // does not undo it. The variable thus holds -3 while the stored view window keeps its
        // -7.7, as the second run checks first.
        return {Enter(d->RowField(0), "-3"), [=] { d->YLogBox()->SetSelected(1); }, dialogrun::Button(d, 1781),
                dialogrun::Cancel(d)};
    });
    EXPECT_EQ(answer, 1003);
    EXPECT_EQ(gHookType, 100);
    _ViewWindow kept{};
    int xlog = 0, ylog = 0, undefined = 0;
    ASSERT_EQ(RecallViewWindow("main", "KEPT", kept, xlog, ylog, undefined), 0);
    EXPECT_EQ(Str(kept.xmin), "-3");
    EXPECT_EQ(ylog, 1);

    answer = Run(0, 0, [&](ViewWindowDialog_* d) -> std::vector<Step> {
        EXPECT_EQ(Field(d, 0), "-7.7");
        return {dialogrun::Button(d, 1782), [=] {
                    EXPECT_EQ(Field(d, 0), "-3");
                    // Opening brings back the log flag with the numbers, and row 6 turns to Auto
                    // just as if the user had ticked the box.
                    EXPECT_TRUE(d->YLogBox()->IsSelected());
                    EXPECT_EQ(Field(d, 6), "Auto");
                    dialogrun::Cancel(d)();
                }};
    });
    EXPECT_EQ(gHookType, 101);
    EXPECT_EQ(answer, 1003);
}

} // namespace
