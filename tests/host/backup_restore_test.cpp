// Restoring a whole-state backup end to end: a saved desktop document in
// the storage drive, the whole program offscreen, the launcher's MENU and
// Open tapped through the desktop's pointer, the file picked in "Files",
// Merge chosen and OK pressed; the variable the file holds is then in main
// memory and "Complete!" on the LCD. And the launcher's screen around its
// MENU popup.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cstring>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/launcher/IconScreen.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/system/OSVersionDetailPopup.h"
#include "apps/storage/QDFileList.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace host_backup_restore_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr char kValue[] = "restored from the drive";

// A desktop document holding one string variable "fromfile" in "main",
// saved at path through the desktop's own writer.
bool SaveDocument(const QString& path) {
    FlashFileSystem& image = *GetActiveFlashImage();
    image.DestroyImage();
    image.NewImage();
    char value[28] = {};
    std::strcpy(value, kValue);
    const bool ok = BMCSCreateVariable("main", "fromfile", 5, sizeof value, value) == 0 &&
                    image.SaveImage(path.toUtf8().constData());
    image.DestroyImage();
    return ok;
}

// The variable as main memory holds it now; empty when it is missing.
std::string Variable() {
    std::string text;
    Parked([&] {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("main", "fromfile", nullptr, nullptr, &data, &size) == 0)
            text.assign(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    });
    return text;
}

// The file's line in the open dialog.
bool FileLine(KitPoint* centre) {
    bool found = false;
    Parked([&] {
        auto* d = FindThing<FlashFileDialog>();
        QDLineItem* line = d && d->IsVisible() && d->tree ? d->tree->FindString("backup.vqd", false, false) : nullptr;
        if (line && line->IsVisible()) {
            *centre = Centre(line->fullRect);
            found = true;
        }
    });
    return found;
}

bool DialogGone() {
    bool gone = false;
    Parked([&] { gone = !FindThing<FlashFileDialog>(); });
    return gone;
}

bool LauncherShown() {
    bool shown = false;
    Parked([&] {
        auto* screen = FindThing<IconScreen>();
        shown = screen && screen->IsVisible() && !FindThing<FlashFileDialog>() && !FindThing<KitMessageWindow>();
    });
    return shown;
}

class BackupRestoreProgram : public host_test::OffscreenProgram {};

TEST_F(BackupRestoreProgram, OpenAndMergeRestoresTheFilesVariable) {
    const QString drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
    ASSERT_TRUE(QDir().mkpath(drive));
    ASSERT_TRUE(SaveDocument(drive + "/backup.vqd"));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LauncherShown(); }));
    ASSERT_EQ(Variable(), "");

    // MENU, then Open.
    tap(KitPoint(40, 14));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("Open", &at); }));
    tap(at);
    // The backup's line, then the dialog's Open button.
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && FileLine(&at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &at); }));
    tap(at);

    // The import option: "Overwrite where necessary ..." (merge), then OK.
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && DialogGone() && CentreOf(2, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &at); }));
    tap(at);

    // "Complete!" once the restore is done, with the variable in place.
    KitPoint done;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && TextCentre("Complete!", &done) && CentreOf(1002, &at);
    }));
    EXPECT_EQ(Variable(), kValue);
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LauncherShown(); }));
    EXPECT_EQ(Variable(), kValue);
}

// The launcher's MENU popup and the Version box it opens, upright (the
// fixed window) and sideways (landscape): under the title strip the title
// shadow shows, and stays once the box is closed. It never showed (the grid
// that drew it clipped it away), and the box's title bar and shadow were
// left in those rows after OK.
class LauncherMenuProgram : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {};

// The rows under the title strip that differ from the title shadow.
std::string ShadowFaults(const QImage& lcd) {
    static const unsigned short shades[7] = {0xC638, 0xC618, 0xCE59, 0xD69A, 0xDEFB, 0xEF7D, 0xF7DE};
    std::string faults;
    for (int i = 0; i < 7; ++i) {
        int wrong = 0;
        for (int x = 0; x < lcd.width(); ++x) wrong += Rgb16(lcd, x, 27 + i) != shades[i];
        if (wrong) faults += " row " + std::to_string(27 + i) + ": " + std::to_string(wrong) + " pixels";
    }
    return faults;
}

TEST_P(LauncherMenuProgram, TheTitleShadowShowsAndOutlivesTheVersionBox) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LauncherShown(); }));
    EXPECT_EQ(ShadowFaults(lcd()), "") << "on the fresh launcher";

    tap(KitPoint(40, 14));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("Version", &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] {
        bool shown = false;
        Parked([&] { shown = FindThing<OSVersionDetailPopup>() != nullptr; });
        return host_test::OffscreenProgram::settled() && shown;
    }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] {
        bool gone = false;
        Parked([&] { gone = !FindThing<OSVersionDetailPopup>(); });
        return host_test::OffscreenProgram::settled() && gone && LauncherShown();
    }));
    EXPECT_EQ(ShadowFaults(lcd()), "") << "once the Version box is closed";
}

INSTANTIATE_TEST_SUITE_P(Modes, LauncherMenuProgram, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : "Landscape");
                         });

} // namespace host_backup_restore_test
