// The picture plot started as the launcher starts it: its sheet of x, y and
// t columns, the t column filled from the time settings, the rows in use,
// and the saved sheet of an older version moved where it belongs.
#include <gtest/gtest.h>

#include "PicturePlotFixture.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/TimeSettingDialog.h"
#include "core/storage/MCSFolders.h"

namespace {

using namespace pptest;

TEST_F(PicturePlotWindow, StartsWithTheSheetAndItsTimes) {
    Start();
    EXPECT_EQ(window->ModuleType(), 244);
    // The sheet opens with the keys; the x-y graph shows beside it.
    EXPECT_EQ(frame->ActiveWindow(), window);
    EXPECT_TRUE(window->IsVisible());
    ASSERT_NE(window->graphWindow, nullptr);
    EXPECT_EQ(frame->OtherWindow(window), window->graphWindow);
    EXPECT_TRUE(window->graphWindow->IsVisible());
    EXPECT_EQ(window->rowLimit, 50);
    EXPECT_EQ(window->plotColour, 0xF99B);
    // The queued graph command has filled t from 0 in steps of 1, row 50
    // the last one.
    EXPECT_EQ(TColumn(1, 4), "0,1,2,3");
    EXPECT_EQ(Shown(50, 3), "49");
    EXPECT_EQ(Shown(51, 3), "");
    // The t cells in use are shaded, the rest of the sheet is not.
    EXPECT_EQ(window->Document()->GetDataCell(50, 3)->GetAreaColor(), 0xEF7D);
    EXPECT_EQ(window->Document()->SafeGetCell(51, 3)->GetAreaColor(), SheetCell::kWhite);
    EXPECT_EQ(window->Document()->SafeGetCell(1, 2)->GetAreaColor(), SheetCell::kWhite);
    // The status line names the selection of x and y in use.
    EXPECT_EQ(std::string(window->StatusText().Text()), "x1:y50");
    // References name the columns x, y and t while the window is open.
    EXPECT_STREQ(static_cast<QDString>(QDCellReference(7, 3)).Text(), "t7");
    int32_t mode = -1;
    char folder[] = "@APLWORK", name[] = "@PPMODE";
    EXPECT_EQ(ClibReadValINT(folder, name, &mode), 0);
    EXPECT_EQ(mode, 0);
}

TEST_F(PicturePlotWindow, TimesFollowStartAndStepOverTheRowsInUse) {
    Start();
    window->rowLimit = 30;
    window->timeStart = SCReal(QDString("0.5"));
    window->timeStep = SCReal(QDString("0.1"));
    window->SetTColumnData();
    EXPECT_EQ(TColumn(1, 3), "0.5,0.6,0.7");
    // Each row from the start, so no rounding adds up over the steps.
    EXPECT_EQ(Shown(21, 3), "2.5");
    EXPECT_EQ(Shown(30, 3), "3.4");
}

TEST_F(PicturePlotWindow, TimeSettingDialogRefillsTheTimes) {
    Start();
    window->rowLimit = 30;
    Answer(nullptr, nullptr, 1002);
    // The dialog shows the times in use.
    Steps().insert(Steps().begin(), [this] {
        TimeSettingDialog* d = OpenDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->startField->GetText(), "0");
        EXPECT_STREQ(d->stepField->GetText(), "1");
        d->startField->DataSet("0.5");
        d->stepField->DataSet("0.1");
    });
    EXPECT_TRUE(RunTimeSetting());
    EXPECT_EQ(TColumn(1, 3), "0.5,0.6,0.7");
    EXPECT_EQ(Shown(30, 3), "3.4");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(PicturePlotWindow, TimeSettingRefusesValuesOutOfDomain) {
    struct Case {
        const char* start;
        const char* step;
    };
    const Case refused[] = {
        {"0", "0"}, {"0", "-1"}, {"0", "10^10"}, {"-10^10", "1"}, {"10^10", "1"},
    };
    Start();
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.step);
        Errors().clear();
        // OK leaves the dialog open with its error; Cancel then closes it.
        Answer(c.start, c.step, 1002);
        Steps().push_back([this] { EXPECT_NE(OpenDialog(), nullptr); });
        Answer(nullptr, nullptr, 1003);
        EXPECT_FALSE(RunTimeSetting());
        EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR!/Domain"});
        EXPECT_EQ(window->timeStart.AsString(), QDString("0"));
        EXPECT_EQ(window->timeStep.AsString(), QDString("1"));
        EXPECT_EQ(TColumn(1, 3), "0,1,2");
    }
    // Just inside the bounds is taken.
    Errors().clear();
    Answer("-9999999999", "9999999999", 1002);
    EXPECT_TRUE(RunTimeSetting());
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(window->timeStart.AsString(), QDString("-9999999999"));
}

TEST_F(PicturePlotWindow, RowsInUseCountBothOrEitherColumn) {
    Start();
    EXPECT_EQ(window->GetMaxCellRowAnd(), 0);
    EXPECT_EQ(window->GetMaxCellRowOr(), 0);
    for (int r = 1; r <= 10; ++r) Put(r, 1, std::to_string(r).c_str());
    for (int r = 1; r <= 7; ++r) Put(r, 2, std::to_string(r * 2).c_str());
    EXPECT_EQ(window->GetMaxCellRowAnd(), 7);
    EXPECT_EQ(window->GetMaxCellRowOr(), 10);
    // Rows past the rows in use do not count.
    window->rowLimit = 5;
    EXPECT_EQ(window->GetMaxCellRowAnd(), 5);
    EXPECT_EQ(window->GetMaxCellRowOr(), 5);
}

TEST_F(PicturePlotWindow, OldSavedSheetMovesToTheSystemFolder) {
    // A document kept by a run, then left where earlier versions kept it.
    Start();
    Put(1, 1, "4");
    Put(1, 2, "8");
    kit.reset();
    unsigned char number = 0;
    ASSERT_EQ(BMCSCreateFolder("PictSys", &number), 0);
    ASSERT_EQ(BMCSMoveVariable("system", "PictSave", "PictSys", "PictSave"), 0);
    kit = std::make_unique<kittest::Toolkit>();
    Start();
    EXPECT_EQ(Shown(1, 2), "8");
    EXPECT_FALSE(Exists("PictSys", "PictSave"));
    EXPECT_FALSE(Exists("system", "PictSave"));
    MCSFolderRecord* record = nullptr;
    EXPECT_NE(BMCSSearchFolder("PictSys", &record, &number), 0);
}

TEST_F(PicturePlotWindow, ClosingForgetsTheRunningMark) {
    Start();
    ASSERT_TRUE(Exists("@APLWORK", "@PPMODE"));
    kit.reset();
    EXPECT_FALSE(Exists("@APLWORK", "@PPMODE"));
    EXPECT_EQ(PicturePlotRowLimit(), -1);
}

} // namespace
