// The "Files" dialog end to end: the whole program offscreen, the
// launcher's MENU prompt and its Open entry tapped through the desktop's
// pointer, the storage drive's root read off the LCD in the path line, the
// detail view chosen from the dialog's menu bar and a backup's size read
// beside its name, then Cancel and the launcher back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/launcher/IconScreen.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace storage_files_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the test reads of the dialog while the calculator is parked.
struct View {
    bool dialog = false;
    bool launcher = false;
    KitRect pathLine;
    KitFont* pathFont = nullptr;
    std::string pathText;
    KitRect line, sizeArea;
    KitFont* lineFont = nullptr;
    std::string size, unit;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    if (auto* screen = FindThing<IconScreen>(); screen && screen->IsVisible()) v.launcher = true;
    auto* d = FindThing<FlashFileDialog>();
    if (!d || !d->IsVisible()) return v;
    v.dialog = true;
    if (d->nameLine && d->nameLine->IsVisible()) {
        v.pathLine = d->nameLine->fullRect;
        v.pathFont = d->nameLine->GetFont();
        v.pathText = d->nameLine->GetText() ? d->nameLine->GetText() : "";
    }
    if (QDLineItem* l = d->tree ? d->tree->FindString("backup.vqd", false, false) : nullptr) {
        v.line = l->fullRect;
        v.lineFont = l->GetFont();
        v.size = l->sizeText;
        v.unit = l->unitText;
    }
    return v;
}

bool Found(const KitRect& r) { return r.right > r.left && r.bottom > r.top; }

class StorageFiles : public host_test::OffscreenProgram {};

TEST_F(StorageFiles, OpenShowsTheDriveAndCancelReturnsToTheLauncher) {
    // The drive of the running program: the home folder's own folder.
    const QString drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
    ASSERT_TRUE(QDir().mkpath(drive));
    {
        QFile f(drive + "/backup.vqd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(10240, 'x')), 10240);
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    View v;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (v = Read()).launcher; }));

    // MENU, then Open.
    tap(KitPoint(40, 14));
    KitPoint open;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("Open", &open); }));
    tap(open);
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.dialog && Found(v.pathLine) && Found(v.line);
    }));
    EXPECT_EQ(v.pathText, "\\ (Root Directory)");
    ASSERT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.pathLine, "\\ (Root Directory)", v.pathFont); }));
    // The list view shows names only.
    EXPECT_EQ(v.size, "");

    // View > Detail View from the dialog's menu bar.
    KitPoint viewMenu, detail;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("View", &viewMenu); }));
    // The pull-down opens while the pen is down on its entry.
    slowTap(viewMenu, [&] { return TextCentre<KitMenuButton>("Detail View", &detail); });
    ASSERT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("Detail View", &detail); }));
    tap(detail);
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.size == "10";
    }));
    EXPECT_EQ(v.unit, "K");
    ASSERT_TRUE(WaitWithEvents([&] {
        return LcdShowsText(lcd(), v.line, "10", v.lineFont) && LcdShowsText(lcd(), v.line, "K", v.lineFont) &&
               LcdShowsText(lcd(), v.line, "backup.vqd", v.lineFont);
    }));

    // Cancel: the launcher again.
    KitPoint cancel;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1003, &cancel); }));
    tap(cancel);
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && !v.dialog && v.launcher;
    }));
}

} // namespace storage_files_test
