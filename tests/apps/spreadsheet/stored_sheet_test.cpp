// The sheet kept in main memory between runs of the spreadsheet ("SSSave"
// in "system"), and sheets stored under names: the window started as the
// launcher starts it, closed, and started again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "apps/launcher/AppStartFunctions.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetNameValidator.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace stored_sheet_test {

// The presenter is a plain function with no access to the fixture, so the texts go into a static
// list that both it and the tests reach. The list outlives a test, which is why SetUp empties it.
std::vector<std::string>& Boxes() {
    static std::vector<std::string> shown;
    return shown;
}

// Answers at once instead of opening a box, so a reported error never waits for a tap. A null text
// is recorded as an empty string, so the box still counts when a test checks that Boxes() is not
// empty.
int RecordBox(const char*, const char* text, bool) {
    Boxes().push_back(text ? text : "");
    return 1002;
}

using Bytes = std::vector<unsigned char>;

// Main memory lasts for the whole test while the toolkit and window come and go with Start and
// Stop, so a test can run the application several times over the same stored variables.
class StoredSheet : public StartedCasTest {
protected:
    // The window is not started here: each test calls Start itself and may put variables into main
    // memory first.
    void SetUp() override {
        StartedCasTest::SetUp();
        Boxes().clear();
        previous = SetErrorWindowPresenter(RecordBox);
    }
    // The window is closed while RecordBox is still installed, so an error raised on closing is
    // recorded too. The base class goes last because closing the window still writes to main
    // memory.
    void TearDown() override {
        Stop();
        SetErrorWindowPresenter(previous);
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        StartedCasTest::TearDown();
    }
    // Call Stop before starting again. The assertions here only leave Start itself, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to end the test as well.
    void Start() {
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_SHEET(kit->pm);
        kit->queue->Flush();
        QDMainFrame* frame = nullptr;
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<SpreadSheetModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
    }
    // Leaving the application: the window goes with its frame.
    void Stop() {
        // The pointer is only borrowed from the toolkit, so it is cleared before the toolkit is
        // destroyed. A second Stop, as in TearDown after a test that already closed, finds both
        // pointers null and does nothing.
        window = nullptr;
        kit.reset();
    }
    // The row comes first: Put(1, 2, ...) fills B1. The new cell starts as a clone of the default
    // cell for its position, and text that SetFromEdit refuses ends the helper before the document
    // gets the cell.
    void Put(int row, int col, const char* typed) {
        QDSpreadSheetDocument* d = window->Document();
        SheetDataCell* c = d->CloneDefaultDataCell(QDCellReference(row, col));
        ASSERT_EQ(c->SetFromEdit(typed, nullptr, false, false), 0);
        d->SetCell(QDCellReference(row, col), c);
    }
    // Evaluates before reading, so formulas show results for the cells as they are now. A position
    // without a cell gives an empty string.
    std::string Shown(int row, int col) const {
        QDSpreadSheetDocument* d = window->Document();
        d->Evaluate();
        SheetDataCell* c = d->GetDataCell(row, col);
        if (!c) return "";
        QDString s;
        c->GetStdCellString(s);
        return s.Text();
    }
    static bool Exists(const char* folder, const char* name) {
        return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    // Returns a copy, so it can still be compared after the variable is rewritten or deleted. A
    // missing variable gives an empty vector.
    static Bytes Stored(const char* folder, const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0) return {};
        return Bytes(data, data + size);
    }

    std::unique_ptr<kittest::Toolkit> kit;
    SpreadSheetModuleWindow* window = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(StoredSheet, TheSheetComesBackAfterLeavingAndIsHeldOnceWhileOpen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Put(1, 1, "250"));
    ASSERT_NO_FATAL_FAILURE(Put(2, 2, "=A1*2"));
    Stop();
    ASSERT_TRUE(Exists("system", "SSSave"));

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Shown(1, 1), "250");
    // 500 is A1 times 2, so the formula in B2 came back along with the value 250 it refers to.
    EXPECT_EQ(Shown(2, 2), "500");
    // While the window runs the sheet lives in the window alone.
    EXPECT_FALSE(Exists("system", "SSSave"));
    EXPECT_FALSE(Exists("system", "SSLoad"));
    EXPECT_TRUE(Boxes().empty());
    // Unchanged, it is written back all the same.
    Stop();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Shown(2, 2), "500");
}

TEST_F(StoredSheet, QuitAndPowerOffWriteTheSheetWhileTheWindowStays) {
    for (const unsigned short message : {static_cast<unsigned short>(MsgQuit), static_cast<unsigned short>(MsgPowerOff)}) {
        SCOPED_TRACE(message);
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(Put(3, 1, "7"));
        // With no stored sheet at this point, the bytes read after the message can only come from
        // the message. This matters in the second round, which starts from the sheet the first one
        // left.
        ASSERT_FALSE(Exists("system", "SSSave"));
        window->Message(KitMessage(message, window, window));
        const Bytes written = Stored("system", "SSSave");
        EXPECT_FALSE(written.empty());
        // Nothing changed since: closing writes nothing new.
        Stop();
        // This also fails if closing removes the variable, since Stored would then be empty.
        EXPECT_EQ(Stored("system", "SSSave"), written);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Shown(3, 1), "7");
        Stop();
    }
}

// A stored sheet that cannot be read is reported and kept: it is not
// dropped at the start nor overwritten by the empty sheet at the end, and
// only a sheet the user changes replaces it.
TEST_F(StoredSheet, AnUnreadableStoredSheetIsKept) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Put(1, 1, "250"));
    ASSERT_NO_FATAL_FAILURE(Put(40, 5, "=A1+1"));
    Stop();
    const Bytes good = Stored("system", "SSSave");
    // Makes sure that the 28 bytes taken for the last case lie inside the good sheet.
    ASSERT_GT(good.size(), 40u);
    // Main memory keeps variables in whole words.
    const auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + static_cast<long>(n / 4 * 4)); };
    // For a good sheet of 100 bytes the cases are 100 bytes of 0x5A, the first 64 bytes (two
    // thirds is 66, rounded down to whole words) and the first 28.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no header", Bytes(good.size() / 4 * 4, 0x5A)},
        {"cut short", cut(good.size() * 2 / 3)},
        {"header only", cut(28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes().clear();
        // The results of unlocking and deleting are not checked, but creating the variable under
        // the same name must succeed.
        BMCSVariableLockOff("system", "SSSave");
        BMCSDeleteVariable("system", "SSSave");
        ASSERT_EQ(BMCSCreateVariable("system", "SSSave", 78, static_cast<uint32_t>(c.bytes.size()), c.bytes.data()), 0);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_FALSE(Boxes().empty()) << "the failed read is reported";
        EXPECT_EQ(Shown(1, 1), "");
        EXPECT_EQ(Stored("system", "SSSave"), c.bytes);
        EXPECT_FALSE(Exists("system", "SSLoad"));
        Stop();
        // Checked again after closing, because the empty sheet in the window could be written at
        // that moment.
        EXPECT_EQ(Stored("system", "SSSave"), c.bytes);
    }
    // A sheet typed after the failed read is kept in its place.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Put(2, 1, "9"));
    Stop();
    // The start before this one met the last damaged sheet again and reported it, so those boxes
    // are dropped and only the next start counts.
    Boxes().clear();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Shown(2, 1), "9");
}

TEST_F(StoredSheet, ANamedSheetIsSavedAndOpenedWithItsHeader) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Put(1, 1, "3"));
    ASSERT_NO_FATAL_FAILURE(Put(1, 2, "=A1^2"));
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    {
        // The inner block ends the writing file's life before the same variable is opened for
        // reading.
        QDWriteMCSFile file("sheet1", "work", SpreadSheetModuleWindow::kStoredSheetType);
        window->Save(file);
        ASSERT_TRUE(file.IsNotError());
    }
    const unsigned char other[4] = {};
    ASSERT_EQ(BMCSCreateVariable("work", "other", 78, sizeof other, other), 0);
    SpreadSheetNameValidator validator;
    EXPECT_TRUE(validator.ValidName("work", "sheet1"));
    EXPECT_FALSE(validator.ValidName("work", "other"));
    EXPECT_TRUE(validator.ValidFolder("work"));
    EXPECT_FALSE(validator.ValidFolder("system"));

    // Changes A1 after saving, so that opening has something to undo: without the read, A1 would
    // show 4 and B1 would show 16 instead of 3 and 9.
    ASSERT_NO_FATAL_FAILURE(Put(1, 1, "4"));
    QDReadMCSFile file("sheet1", "work", SpreadSheetModuleWindow::kStoredSheetType);
    ASSERT_TRUE(window->Open(file));
    EXPECT_EQ(Shown(1, 1), "3");
    EXPECT_EQ(Shown(1, 2), "9");
    // The grid shows the sheet read.
    EXPECT_EQ(window->Grid()->Document(), window->Document());
    // Opening the other variable fails and reports it.
    QDReadMCSFile bad("other", "work", SpreadSheetModuleWindow::kStoredSheetType);
    EXPECT_FALSE(window->Open(bad));
    EXPECT_FALSE(Boxes().empty());
}

} // namespace stored_sheet_test
