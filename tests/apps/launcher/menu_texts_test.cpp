#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/launcher/AppStartFunctions.h"
#include "EveryApplicationFixture.h"
#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace menu_texts_test {

// Every menu the applications build, in every language: no title and no
// item may read empty (a message number without its text shows nothing).
class MenuTexts : public EveryApplicationFixture {
protected:

    static bool blank(const char* text) {
        if (!text) return true;
        for (const char* p = text; *p; ++p)
            if (*p != ' ' && *p != '\r') return false;
        return true;
    }

    // A description level and its submenus; where names the path.
    void WalkDescription(const KitMenuDescriptionML* level, const std::string& where) {
        for (const KitMenuDescriptionML* r = level; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
            if (KitMenuRecordStyle(r->idStyle) & KitMenuButton::MenuStyleSeparator) continue;
            const char* text = KitMenuRecordText(r);
            const std::string here = where + " / " + (blank(text) ? "#" + std::to_string(r->textNumber) : text);
            ++entries;
            if (blank(text)) blanks.push_back(here);
            if (r->subMenu) WalkDescription(r->subMenu, here);
        }
    }

    // The entries as built on a bar or in a menu, and the submenus they
    // hold or build when opened.
    void WalkBuilt(KitThing* menu, const std::string& where) {
        for (KitThing* t = menu ? menu->first : nullptr; t; t = t->next) {
            KitMenuButton* b = KitMenuEntryOf(t);
            if (!b || b->IsSeparator() || (t->type == KitMenuButton::TypeThinMenuButton && b->id == kMenuCloseId))
                continue;
            const std::string here = where + " / " + (blank(b->GetText()) ? "#" + std::to_string(b->id) : b->GetText());
            ++entries;
            if (blank(b->GetText())) blanks.push_back(here);
            if (b->subMenu) WalkBuilt(b->subMenu, here);
            if (auto* thin = dynamic_cast<KitThinMenuButton*>(b))
                if (thin->subMenuDescription) WalkDescription(thin->subMenuDescription, here);
        }
    }

    void WalkWindow(QDModuleWindow* w, const std::string& where) {
        if (!w) return;
        WalkDescription(w->GetMenuDescriptionML(), where + " window");
        if (!w->menuBar) w->ConstructMenu();
        WalkBuilt(w->menuBar, where + " bar");
    }

    int entries = 0;
    std::vector<std::string> blanks;
};

TEST_F(MenuTexts, NoMenuEntryOfAnyApplicationReadsEmpty) {
    const char* languages[] = {"German", "English", "Spanish", "French", "Finnish"};
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        // The launcher (application 0) has no frame and no menus.
        for (int app = 1; app < kAppCount; ++app) {
            const std::string where = std::string(languages[language]) + " " + AppTableName(app);
            kittest::Toolkit kit;
            gAppTable[app](kit.pm);
            kit.Drain();
            bool framed = false;
            for (KitThing* c = kit.pm->first; c; c = c->next) {
                auto* frame = dynamic_cast<QDMainFrame*>(c);
                if (!frame) continue;
                framed = true;
                WalkDescription(frame->GetMenuDescriptionML(), where + " frame");
                for (QDModuleWindow* w : {frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
                    WalkWindow(w, where);
            }
            EXPECT_TRUE(framed) << where;
            kit.Drain();
        }
        // The title's own menu.
        kittest::Toolkit kit;
        KitTitle title("Title", KitTitle::StyleSystemMenu);
        WalkBuilt(title.systemMenu, std::string(languages[language]) + " title");
    }
    // The walk reached the menus: Main alone has well over a hundred entries.
    EXPECT_GT(entries, 5 * 200);
    std::string list;
    for (const std::string& b : blanks) list += "\n  " + b;
    EXPECT_TRUE(blanks.empty()) << blanks.size() << " empty entries:" << list;
}

} // namespace menu_texts_test
