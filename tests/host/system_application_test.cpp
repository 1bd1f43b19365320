// The System application end to end: the whole program offscreen, the
// launcher's System icon tapped through the desktop's pointer, the Main
// Memory tab tapped and "Bytes FREE" read off the LCD, then the Shift Keys
// button: "=" given Cut in the dialog and the dialog cancelled, after which
// the stored list "shiftK" is what it was.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/system/sysapp/MemoryLists.h"
#include "apps/system/sysapp/MemoryPages.h"
#include "apps/system/sysapp/ShiftKeyAssignDialog.h"
#include "apps/system/sysapp/SystemAppFrame.h"
#include "core/storage/MCSVariables.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/KitNotebook.h"

namespace system_application_test {

using hosttest::WaitWithEvents;

using namespace widgetprobe;

// What the test reads of the System application while the calculator is
// parked.
struct View {
    bool open = false;
    int page = -1;
    KitRect mainTab;
    KitRect label;
    KitFont* labelFont = nullptr;
    std::string labelText;
    KitRect shiftButton;
    bool dialog = false;
    KitRect equalsCut, cancel;
    int slot = -1;
    std::string status;
    KitRect statusBar;
    KitFont* statusFont = nullptr;
    std::vector<unsigned char> shiftK;
    bool backupLeft = false;
};

std::vector<unsigned char> Variable(const char* folder, const char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size)) return {};
    return {data, data + size};
}

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    v.shiftK = Variable("system", "shiftK");
    v.backupLeft = !Variable("system", "@_shiftK").empty();
    auto* frame = FindThing<SystemAppFrame>();
    if (!frame || !frame->IsVisible()) return v;
    v.open = true;
    v.page = frame->CurrentPage();
    KitNotebook* nb = frame->notebook;
    if (nb->tabWidth > 0)
        v.mainTab = KitRect(static_cast<short>(nb->fullRect.left + nb->tabWidth), nb->fullRect.top,
                            static_cast<short>(nb->fullRect.left + 2 * nb->tabWidth - 1),
                            static_cast<short>(nb->pageRect.top - 1));
    if (frame->labelPrompt->parent && frame->labelPrompt->IsVisible()) {
        v.label = frame->labelPrompt->fullRect;
        v.labelFont = frame->labelPrompt->GetFont();
        v.labelText = frame->labelPrompt->GetText() ? frame->labelPrompt->GetText() : "";
    }
    for (KitThing* b : frame->toolbarButtons)
        if (b->id == 1110 && b->IsVisible()) v.shiftButton = b->fullRect;
    if (auto* d = FindThing<ShiftKeyAssignDialog>(); d && d->IsVisible()) {
        v.dialog = true;
        v.slot = d->slot;
        v.status = d->StatusText() ? d->StatusText() : "";
        if (d->ownStatusBar && d->ownStatusBar->IsVisible()) {
            v.statusBar = d->ownStatusBar->fullRect;
            v.statusFont = d->ownStatusBar->font;
        }
        if (KitThing* cut = d->Find(ShiftKeyAssignDialog::CutId, 1)) v.equalsCut = cut->fullRect;
        if (KitThing* cancel = d->Find(1003, 1)) v.cancel = cancel->fullRect;
    }
    return v;
}

bool Found(const KitRect& r) { return r.right > r.left && r.bottom > r.top; }

class SystemApplication : public host_test::OffscreenProgram {};

TEST_F(SystemApplication, MainMemoryShowsFreeBytesAndCancelledShiftKeysChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The System icon, on a later page of the launcher.
    ASSERT_TRUE(OpenFromLauncher("SYSTEM", 17, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 17 && v.open && v.page == 0 &&
               Found(v.mainTab);
    })) << appTableState().OpenedApp << " open " << v.open << " page " << v.page << " tab " << v.mainTab.left << ","
        << v.mainTab.right;

    // The Main Memory tab.
    tap(Centre(v.mainTab));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.page == 1 && Found(v.label);
    }));
    EXPECT_EQ(v.labelText, "Bytes FREE");
    ASSERT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.label, "Bytes FREE", v.labelFont); }));

    // Shift Keys: "=" given Cut, then Cancel.
    const std::vector<unsigned char> before = v.shiftK;
    ASSERT_TRUE(Found(v.shiftButton));
    tap(Centre(v.shiftButton));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.dialog && Found(v.equalsCut) && Found(v.cancel);
    }));
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(v.slot, 0);
    tap(Centre(v.equalsCut));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.dialog && v.shiftK != before;
    }));
    tap(Centre(v.cancel));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && !v.dialog && v.open;
    }));
    EXPECT_EQ(v.shiftK, before);
    EXPECT_FALSE(v.backupLeft);
}

// Guards against a tab text that touches its tab's edge ("Main Memory"
// ran into the right border of its tab): in the fixed and the resizable
// window, each tab's text on the LCD keeps at least two clear pixels inside
// the tab's left and right borders.
class SystemTabs : public SystemApplication, public ::testing::WithParamInterface<int> {};

TEST_P(SystemTabs, EachTabTextKeepsClearOfItsTabsEdges) {
    {
        ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
        ASSERT_TRUE(OpenFromLauncher("SYSTEM", 17, [&](KitPoint p) { tap(p); }));
        KitRect row;
        int width = 0, tabs = 0;
        ASSERT_TRUE(WaitWithEvents([&] {
            bool shown = false;
            Parked([&] {
                auto* frame = KitThing::Presentation() ? FindThing<SystemAppFrame>() : nullptr;
                if (!frame || !frame->IsVisible() || frame->notebook->tabWidth <= 0) return;
                KitNotebook* nb = frame->notebook;
                row = KitRect(nb->fullRect.left, nb->fullRect.top, nb->fullRect.right,
                              static_cast<short>(nb->pageRect.top - 4));
                width = nb->tabWidth;
                tabs = nb->pageCount;
                shown = true;
            });
            return host_test::OffscreenProgram::settled() && shown;
        }));
        const QImage shown = lcd();
        // Text ink is dark; the tabs' borders are grey.
        auto ink = [&](int x) {
            for (int y = row.top + 5; y <= row.bottom; ++y)
                if (qGray(shown.pixel(x, y)) < 96) return true;
            return false;
        };
        for (int i = 0; i < tabs; ++i) {
            SCOPED_TRACE(i);
            const int left = row.left + i * width, right = left + width - 1;
            if (right >= shown.width()) break;
            int first = -1, last = -1;
            for (int x = left + 1; x < right; ++x)
                if (ink(x)) {
                    if (first < 0) first = x;
                    last = x;
                }
            ASSERT_GE(first, 0) << "the tab shows no text";
            EXPECT_GE(first - left, 3) << "the text starts at " << first << ", the tab at " << left;
            EXPECT_GE(right - last, 3) << "the text ends at " << last << ", the tab at " << right;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, SystemTabs, ::testing::Values(0, 1));

// The Main Memory page in each language, in the fixed window: every row
// shows its box's whole name, so no two rows read alike (the Spanish
// "Ventana de visualizaci\u00f3n 3D" was cut to "Ventana de visualizaci\u00f3n...",
// the row above it).
class SystemMemoryLanguages : public SystemApplication, public ::testing::WithParamInterface<int> {};

TEST_P(SystemMemoryLanguages, MainMemoryRowsShowWholeNames) {
    {
        const int language = GetParam();
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = 0;
            QuandrelSettingsInt chosen("Settings2", "App", "Language", 1, false);
            chosen = language;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SYSTEM", 17, [&](KitPoint p) { tap(p); }));
        View v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 17 && v.open &&
                   Found(v.mainTab);
        }));
        tap(Centre(v.mainTab));
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.page == 1 && Found(v.label);
        }));
        struct Row {
            std::string shown, name;
            KitRect rect;
            KitFont* font;
            bool inView;
        };
        std::vector<Row> rows;
        ASSERT_TRUE(Parked([&] {
            auto* page = FindThing<MainMemoryTabWindow>();
            if (!page) return;
            const KitRect view = page->scroller ? page->scroller->fullRect : KitRect();
            for (KitCheckBoxLine* line : page->lines)
                if (line && line->nameBox && line->item && line->item->value > 0) {
                    const KitRect& r = line->nameBox->fullRect;
                    rows.push_back({line->nameBox->GetText() ? line->nameBox->GetText() : "",
                                    GetLangText(line->item->value), r, line->nameBox->GetFont(),
                                    r.top >= view.top && r.bottom <= view.bottom});
                }
        }));
        ASSERT_GE(rows.size(), 20u);
        std::set<std::string> seen;
        const QImage screen = lcd();
        int drawn = 0;
        for (const Row& row : rows) {
            EXPECT_EQ(row.shown, row.name);
            EXPECT_TRUE(seen.insert(row.shown).second) << row.shown << " stands in two rows";
            if (row.inView) {
                ++drawn;
                EXPECT_TRUE(LcdShowsText(screen, row.rect, row.shown.c_str(), row.font)) << row.shown;
            }
        }
        EXPECT_GE(drawn, 5);
    }
}

// The Shift keys dialog in each language: "=" given Cut, the status bar
// tells what the key does in the user's language, as the dialog's own Cut
// button does ("Affect\u00e9e \u00e0 : Copy", "Asignada a: Cut" were half English).
class SystemShiftKeyLanguages : public SystemApplication, public ::testing::WithParamInterface<int> {};

TEST_P(SystemShiftKeyLanguages, StatusNamesTheAssignedCommandInTheLanguage) {
    {
        QuandrelSettingsInt chosen("Settings2", "App", "Language", 1, false);
        chosen = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("SYSTEM", 17, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 17 && v.open &&
               Found(v.shiftButton);
    }));
    tap(Centre(v.shiftButton));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.dialog && Found(v.equalsCut) && Found(v.cancel);
    }));
    tap(Centre(v.equalsCut));
    const std::string expected = std::string(GetLangText(2122)) + GetLangText(44);
    ASSERT_TRUE(WaitWithEvents(
        [&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.dialog && v.status == expected;
        },
        5000))
        << v.status << " is not " << expected;
    ASSERT_TRUE(Found(v.statusBar));
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.statusBar, expected.c_str(), v.statusFont); }))
        << expected;
    tap(Centre(v.cancel));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && !v.dialog;
    }));
}

// The system's language numbers: 0 German, 1 English, 2 Spanish, 3 French,
// 4 Finnish.
std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"German", "English", "Spanish", "French", "Finnish"};
    return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Languages, SystemMemoryLanguages, ::testing::Values(1, 0, 2, 3, 4), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, SystemShiftKeyLanguages, ::testing::Values(1, 0, 2, 3, 4), LanguageName);

} // namespace system_application_test
