// The storage drive's dialogs as a user meets them in the running program:
// folders entered by a tap on their line, the path line read off the LCD,
// names typed into the name field, and what lands on the drive.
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
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace storage_dialogs_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The drive of the running program: the home folder's own folder.
QString Drive() { return QDir::homePath() + "/QuandrelHome/Flash_Folder"; }

bool PutFile(const QString& path, int size = 64) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(size, 'x')) == size;
}

// What the test reads of the files dialog while the calculator is parked.
struct View {
    bool dialog = false;
    std::string pathText, folder;
    KitRect pathLine;
    KitFont* pathFont = nullptr;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    auto* d = FindThing<FlashFileDialog>();
    if (!d || !d->IsVisible()) return v;
    v.dialog = true;
    v.folder = d->storageFolder;
    if (d->nameLine && d->nameLine->IsVisible()) {
        v.pathLine = d->nameLine->fullRect;
        v.pathFont = d->nameLine->GetFont();
        v.pathText = d->nameLine->GetText() ? d->nameLine->GetText() : "";
    }
    return v;
}

// The centre of the dialog's line of that name, when it is shown.
bool LineCentre(const char* name, KitPoint* at) {
    bool found = false;
    Parked([&] {
        auto* d = FindThing<FlashFileDialog>();
        QDLineItem* l = d && d->tree ? d->tree->FindString(name, false, false) : nullptr;
        if (!l || !l->IsVisible()) return;
        *at = Centre(l);
        found = true;
    });
    return found;
}

// The path line shows text and nothing else: no pixels of an earlier,
// longer text stand beside it.
bool PathLineShowsOnly(const QImage& shown, const View& v, const char* text) {
    if (!LcdShowsText(shown, v.pathLine, text, v.pathFont)) return false;
    KitRect rest = v.pathLine;
    rest.left = static_cast<short>(rest.left + KitTextThing::TextWidth(text, v.pathFont) + 6);
    rest.top = static_cast<short>(rest.top + 2);
    rest.right = static_cast<short>(rest.right - 2);
    rest.bottom = static_cast<short>(rest.bottom - 2);
    return rest.left >= rest.right || DarkPixels(shown, rest) == 0;
}

class StorageDialogs : public host_test::OffscreenProgram {
protected:
    // The launcher's MENU, then Open: the whole-state files of the drive.
    void openFromLauncher() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(WaitWithEvents([&] {
            bool shown = false;
            Parked([&] {
                auto* s = FindThing<IconScreen>();
                shown = s && s->IsVisible();
            });
            return settled() && shown;
        }));
        tap(KitPoint(40, 14));
        KitPoint open;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre<KitMenuButton>("Open", &open); }));
        tap(open);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().dialog; }));
    }

    // Taps the line of that folder and waits until the dialog lists it.
    void enter(const char* name, const std::string& folder) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && LineCentre(name, &at); })) << name;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().folder == folder; })) << folder;
    }
};

// Entering a folder must show it in the path line, as the LCD shows it,
// not the root's text or a mix of the two.
TEST_F(StorageDialogs, PathLineFollowsTheFolderEntered) {
    ASSERT_TRUE(PutFile(Drive() + "/alpha/inner/x.vqd"));
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && LcdShowsText(lcd(), v.pathLine, "\\ (Root Directory)", v.pathFont);
    }));
    ASSERT_NO_FATAL_FAILURE(enter("alpha", "alpha"));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && v.pathText == "\\alpha" && PathLineShowsOnly(lcd(), v, "\\alpha");
    })) << "the path line reads \"" << v.pathText << "\"";
    ASSERT_NO_FATAL_FAILURE(enter("inner", "alpha\\inner"));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && PathLineShowsOnly(lcd(), v, "\\alpha\\inner");
    })) << "the path line reads \"" << v.pathText << "\"";
}

} // namespace storage_dialogs_test
