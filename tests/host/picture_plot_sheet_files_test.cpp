// Picture Plot's own sheet files, as a user meets them in the running
// program: File > Open Spreadsheet and File > Save Spreadsheet from the
// sheet's menu list the stored sheets of main memory, read off the LCD, and
// none of the other records kept there under the same data type.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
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
        const struct {
            const char* name;
            const char* application;
            const char* kind;
        } records[] = {{"sheet1", "Spreadsheet", "Sheet"}, {"dice", "Probability", "Prob"}, {"chk", "Verify", "Verify"}};
        for (const auto& r : records) {
            QDWriteMCSFile file(r.name, "main", PicturePlotModuleWindow::kDocumentType);
            for (int pass = 0; pass < 2; ++pass) {
                QDMEMFileHeader(r.application, r.kind, 1, 0).Write(file);
                file.WriteByte(0);
                if (pass == 0) file.Realize();
            }
        }
    }));
    for (const char* command : {"Open Spreadsheet", "Save Spreadsheet"}) {
        SCOPED_TRACE(command);
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick(command));
        KitRect sheet;
        KitFont* font = nullptr;
        std::string others;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                auto* d = FindThing<StorageManager>();
                QDLineItem* l = d && d->IsVisible() && d->tree ? d->tree->FindString("sheet1", true, false) : nullptr;
                sheet = l && l->IsVisible() ? l->fullRect : KitRect();
                font = l ? l->GetFont() : nullptr;
                others.clear();
                for (const char* name : {"dice", "chk"})
                    if (d && d->tree && d->tree->FindString(name, true, false)) others += std::string(name) + " ";
            });
            return host_test::OffscreenProgram::settled() && sheet.right > sheet.left;
        })) << "the stored sheet is not listed";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), sheet, "sheet1", font); }));
        EXPECT_EQ(others, "") << "records of other kinds listed";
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
