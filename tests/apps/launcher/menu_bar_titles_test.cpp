// Every application's menu bar in every language: each title stands whole,
// by the toolkit's text widths, left of the close box (a long translated
// title ran under it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EveryApplicationFixture.h"
#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace menu_bar_titles_test {

class MenuBarTitles : public EveryApplicationFixture {
protected:
    // Goes through the bar twice: the first pass finds the close box's rectangle, the second
    // measures the other visible entries against it, so the box may stand anywhere among the
    // children. Faults are collected rather than raised here, and one run reports them for all
    // languages and applications.
    void CheckBar(KitMenuBar* bar, const std::string& where) {
        if (!bar) return;
        ++bars;
        // Keeps its default value when the bar has no close box; the IsEmpty test below is there
        // for that case.
        KitRect close;
        for (KitThing* t = bar->first; t; t = t->next)
            if (KitMenuButton* b = KitMenuEntryOf(t); b && b->id == kMenuCloseId) close = b->fullRect;
        for (KitThing* t = bar->first; t; t = t->next) {
            KitMenuButton* b = KitMenuEntryOf(t);
            if (!b || !b->IsVisible() || b->id == kMenuCloseId) continue;
            const std::string title = where + " \"" + (b->GetText() ? b->GetText() : "") + "\"";
            const KitRect need = b->GetMinSize(KitMenuBar::TypeBar);
            // Both sides are right minus left, so it does not matter whether the right edge is
            // inclusive: 0 to 49 against a needed 0 to 59 gives 49 < 59, a cut title.
            if (b->fullRect.right - b->fullRect.left < need.right - need.left) faults.push_back(title + " is cut");
            if (!close.IsEmpty() && b->fullRect.Overlap(close))
                faults.push_back(title + " runs under the close box at " + std::to_string(close.left));
        }
    }
    int bars = 0;
    std::vector<std::string> faults;
};

TEST_F(MenuBarTitles, StandWholeLeftOfTheCloseBoxInEveryLanguage) {
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        // The launcher (application 0) has no frame and no menus.
        for (int app = 1; app < kAppCount; ++app) {
            const std::string where = std::to_string(language) + " " + AppTableName(app);
            kittest::Toolkit kit;
            gAppTable[app](kit.pm);
            kit.Drain();
            for (KitThing* c = kit.pm->first; c; c = c->next)
                if (auto* frame = dynamic_cast<QDMainFrame*>(c))
                    for (QDModuleWindow* w : {frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
                        if (w) {
                            // Builds the bar only where the window has none yet. If there is still
                            // none afterwards, CheckBar returns without counting it.
                            if (!w->menuBar) w->ConstructMenu();
                            CheckBar(w->menuBar, where);
                        }
            kit.Drain();
        }
    }
    // With no bars visited the fault list would be empty too and the test would pass, hence this
    // floor of more than 50.
    EXPECT_GT(bars, 5 * 10);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

} // namespace menu_bar_titles_test
