// The picture plot started as the launcher starts it: its sheet of x, y and
// t columns, the t column filled from the time settings, the rows in use,
// and the saved sheet of an older version moved where it belongs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "apps/launcher/AppStartFunctions.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/TimeSettingDialog.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/support/StartedCasFixture.h"
#include "core/QDString.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// The steps that answer modal runs, one each time the queue runs dry.
std::vector<std::function<void()>>& Steps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
void RunStep() {
    if (Steps().empty()) kittest::failOnIdle();
    auto step = Steps().front();
    Steps().erase(Steps().begin());
    step();
}
std::vector<std::string>& Errors() {
    static std::vector<std::string> texts;
    return texts;
}
int RecordError(const char* title, const char* text, bool) {
    Errors().push_back(std::string(title ? title : "") + "/" + (text ? text : ""));
    return 1002;
}

class PicturePlotWindow : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        Steps().clear();
        Errors().clear();
        previousPresenter = SetErrorWindowPresenter(RecordError);
    }
    void TearDown() override {
        SetKitIdleHandler(nullptr);
        SetErrorWindowPresenter(previousPresenter);
        kit.reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        StartedCasTest::TearDown();
    }
    void Start() {
        KitAppInitialize_PICTPLOT(kit->pm);
        kit->queue->Flush();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<PicturePlotModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
    }
    void Put(int row, int col, const char* typed) {
        QDSpreadSheetDocument* d = window->Document();
        SheetDataCell* c = d->CloneDefaultDataCell(QDCellReference(row, col));
        c->SetFromEdit(typed, nullptr, false, false);
        d->SetCell(QDCellReference(row, col), c);
    }
    std::string Shown(int row, int col) {
        SheetDataCell* c = window->Document()->GetDataCell(row, col);
        if (!c) return "";
        QDString s;
        c->GetStdCellString(s);
        return s.Text();
    }
    std::string TColumn(int from, int to) {
        std::string out;
        for (int r = from; r <= to; ++r) out += (r > from ? "," : "") + Shown(r, 3);
        return out;
    }
    TimeSettingDialog* OpenDialog() {
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* d = dynamic_cast<TimeSettingDialog*>(t)) return d;
        return nullptr;
    }
    // Types start and step into the open dialog and presses the button.
    void Answer(const char* start, const char* step, unsigned short button) {
        Steps().push_back([this, start, step, button] {
            TimeSettingDialog* d = OpenDialog();
            ASSERT_NE(d, nullptr);
            if (start) d->startField->DataSet(start);
            if (step) d->stepField->DataSet(step);
            KitMessage press(static_cast<unsigned short>(128 + button * 16 + 8), d, nullptr, button);
            kit->queue->Push(&press);
        });
    }
    bool RunTimeSetting() {
        SetKitIdleHandler(RunStep);
        const bool changed = window->SetTimeSetting();
        SetKitIdleHandler(kittest::failOnIdle);
        return changed;
    }
    static bool Exists(const char* folder, const char* name) {
        unsigned char type = 0;
        return BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) == 0;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    ErrorWindowPresenter previousPresenter = nullptr;
    QDMainFrame* frame = nullptr;
    PicturePlotModuleWindow* window = nullptr;
};

TEST_F(PicturePlotWindow, StartsWithTheSheetAndItsTimes) {
    Start();
    EXPECT_EQ(window->ModuleType(), 244);
    EXPECT_EQ(frame->ActiveWindow(), window);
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
    unsigned char number = 0;
    ASSERT_EQ(BMCSCreateFolder("PictSys", &number), 0);
    const char bytes[] = "saved sheet";
    ASSERT_EQ(BMCSCreateVariable("PictSys", "PictSave", 78, sizeof bytes, bytes), 0);
    Start();
    EXPECT_FALSE(Exists("PictSys", "PictSave"));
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
