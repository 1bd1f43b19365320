// The format dialogs with tabs: once a page is shown, every control on it
// lies inside the page, upright and sideways (the page area is only known
// once the notebook has laid out its tabs).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SetupFixture.h"
#include "apps/system/setup/SETupAdv.h"
#include "apps/system/setup/SETupBFMain.h"
#include "apps/system/setup/SETupFNMain.h"
#include "apps/system/setup/SETupGFMain.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitNotebook.h"

namespace {

class TabbedFormatPages : public setuptest::SetupTest {};

KitNotebook* NotebookOf(KitThing* dialog) {
    for (KitThing* t = dialog->first; t; t = t->next)
        if (auto* nb = dynamic_cast<KitNotebook*>(t))
            return nb;
    return nullptr;
}

// Across, and (upright, where the test's screen has the real height) down.
bool Inside(const KitRect& inner, const KitRect& outer, bool across = false) {
    return inner.left >= outer.left && inner.right <= outer.right &&
           (across || (inner.top >= outer.top && inner.bottom <= outer.bottom));
}

std::string Text(const KitRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST_F(TabbedFormatPages, EveryControlStaysInsideItsShownPage) {
    struct Case {
        const char* name;
        bool sideways;
        std::function<SetupDialog*()> make;
    };
    const Case cases[] = {
        {"financial", false, [] { return new SETupFNMain(); }},
        {"graph", false, [] { return new SETupGFMain(); }},
        {"graph sideways", true, [] { return new SETupGFMain(); }},
        {"basic sideways", true, [] { return new SETupBFMain(); }},
        {"advanced sideways", true, [] { return new SETupAdv(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QD_SetDisplayOrientation(c.sideways ? 1 : 0, 0);
        SetupDialog* d = c.make();
        KitNotebook* nb = NotebookOf(d);
        ASSERT_NE(nb, nullptr);
        // What showing the dialog does: the tabs are laid out, then each
        // page is shown in turn, the first one last.
        nb->CalculateTabPositions();
        ASSERT_GT(nb->pageCount, 1);
        for (int n = nb->pageCount - 1; n >= 0; --n) {
            const auto i = static_cast<unsigned char>(n);
            nb->SelectTab(i);
            KitThing* page = d->Page(i);
            ASSERT_EQ(page->parent, nb) << int(i);
            ASSERT_TRUE(Inside(page->fullRect, nb->fullRect)) << int(i) << " " << Text(page->fullRect);
            int controls = 0;
            for (KitThing* t = page->first; t; t = t->next, ++controls)
                EXPECT_TRUE(Inside(t->fullRect, page->fullRect, c.sideways))
                    << "page " << int(i) << ": " << Text(t->fullRect) << " outside " << Text(page->fullRect);
            EXPECT_GT(controls, 0) << int(i);
        }
        delete d;
    }
}

} // namespace
