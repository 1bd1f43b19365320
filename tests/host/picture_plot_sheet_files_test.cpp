// Picture Plot's own sheet files, as a user meets them in the running
// program: File > Open Spreadsheet and File > Save Spreadsheet from the
// sheet's menu list the stored sheets of main memory, read off the LCD, and
// none of the other records kept there under the same data type.
#include <gtest/gtest.h>

#include <QImage>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "StoredRecords.h"
#include "WidgetProbe.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/storage/StorageManager.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace picture_plot_sheet_files_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

PicturePlotModuleWindow* Sheet() {
    auto* frame = FindThing<QDMainFrame>();
    return frame ? dynamic_cast<PicturePlotModuleWindow*>(frame->GetModuleOfType(244)) : nullptr;
}

class PicturePlotSheetFiles : public host_test::OffscreenProgram {
protected:
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 3000);
    }
};

// Main memory holds a stored sheet beside a probability history and a
// verify record of the same data type: both sheet dialogs list the sheet
// alone (the others would not open, and a save would replace them).
TEST_F(PicturePlotSheetFiles, TheSheetDialogsListOnlyStoredSheets) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] {
        bool active = false;
        Parked([&] {
            PicturePlotModuleWindow* sheet = Sheet();
            active = sheet && sheet->IsVisible() && sheet->mainFrame && sheet->mainFrame->ActiveWindow() == sheet;
        });
        return host_test::OffscreenProgram::settled() && active;
    })) << "the sheet is not in front";
    ASSERT_TRUE(Parked([] {
        storedrecords::Put(PicturePlotModuleWindow::kDocumentType, {{"sheet1", "Spreadsheet", "Sheet"},
                                                                    {"dice", "Probability", "Prob"},
                                                                    {"chk", "Verify", "Verify"}});
    }));
    for (const char* command : {"Open Spreadsheet", "Save Spreadsheet"}) {
        SCOPED_TRACE(command);
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick(command));
        storedrecords::Listing listed;
        ASSERT_TRUE(WaitWithEvents([&] {
            listed = storedrecords::Read("sheet1", {"dice", "chk"});
            return host_test::OffscreenProgram::settled() && listed.line.right > listed.line.left;
        })) << "the stored sheet is not listed";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), listed.line, "sheet1", listed.font); }));
        EXPECT_EQ(listed.others, "") << "records of other kinds listed";
        KitPoint cancel;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdCancel, &cancel); }));
        ASSERT_NO_FATAL_FAILURE(tap(cancel));
        ASSERT_TRUE(WaitWithEvents([] {
            bool open = true;
            Parked([&] { open = FindThing<StorageManager>() != nullptr; });
            return host_test::OffscreenProgram::settled() && !open;
        }));
    }
}

} // namespace picture_plot_sheet_files_test
