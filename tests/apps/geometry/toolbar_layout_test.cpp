// The geometry window's toolbar strip as the screen shows it: on every
// screen the desktop has, no control lies on another (the mode buttons
// once sat under the measurement box, their edges peeking out below it),
// each is drawn whole, and those that do not fit beside the measurement
// box are reached through the strip's arrow.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GeometryWindowSupport.h"
#include "apps/geometry/GeomTableDocument.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"

using namespace geomwin;

namespace {

struct Screen {
    const char* what;
    short width, height;
    int sideways, resizable;
};

// A main frame of the screen's size with the geometry window open in it,
// as the launcher opens it.
struct GeometryOnScreen : kittest::Toolkit {
    explicit GeometryOnScreen(const Screen& s) : kittest::Toolkit(s.width, s.height) {
        KitSetVirtualSize(s.width, s.height);
        QD_SetDisplayOrientation(s.sideways, 0);
        QD_SetResizeableMode(s.resizable);
        EXPECT_EQ(BMCSInitial(), 0);
        frame = new QDMainFrame(KitRect(0, 0, static_cast<short>(s.width - 1), static_cast<short>(s.height - 1)), 0);
        base = new frametest::TestWindow(frame, 203);
        frame->SetTopWindow(base, true);
        frame->SetBaseWindow(base);
        pm->Add(frame, 0);
        screen->EndDraw();
        Drain();
        w = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), frame, nullptr, false);
        frame->AccompanyWindow(base, w, 0);
        frame->ShowWindow(w, true);
        Settle();
    }
    ~GeometryOnScreen() {
        SetKitIdleHandler(kittest::failOnIdle);
        pm->Remove(frame, 0);
        delete frame;
        QDKeyboardInstance::Destroy();
        BMCSFreeBlock();
        QD_SetResizeableMode(0);
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
    }
    void Settle() {
        for (int round = 0; round < 50; ++round) {
            std::vector<KitMessage> pending = Drain();
            if (pending.empty()) return;
            for (KitMessage& m : pending)
                if (m.target) m.target->Message(m);
        }
    }
    QDTabbedWindow* Strip() const { return dynamic_cast<QDTabbedWindow*>(w->uiWindow); }

    QDMainFrame* frame = nullptr;
    frametest::TestWindow* base = nullptr;
    GeometryModuleWindow* w = nullptr;
};

// The controls the strip shows now: the children of its shown panes, and
// its arrow while that leads somewhere.
std::vector<KitThing*> Shown(QDTabbedWindow* strip) {
    std::vector<KitThing*> out;
    for (QDTabbedPanel* pane : {strip->firstPane, strip->secondPane})
        if (pane && pane->parent == strip)
            for (KitThing* c = pane->first; c; c = c->next) out.push_back(c);
    if (!strip->tabButton->greyed) out.push_back(strip->tabButton);
    return out;
}

// Toolbar buttons in a row share their edge column; more is overlap.
bool Meet(const KitRect& a, const KitRect& b) {
    return a.left < b.right && b.left < a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Inside(const KitRect& in, const KitRect& out) {
    return in.left >= out.left && in.right <= out.right && in.top >= out.top && in.bottom <= out.bottom;
}

// The strip's background band is the same colour all along each row; a
// control drawn over it breaks some row it covers.
bool DrawnOver(kittest::Toolkit& kit, const KitRect& r) {
    for (int y = r.top + 2; y <= r.bottom - 2; ++y)
        for (int x = r.left + 1; x <= r.right; ++x)
            if (kit.At(x, y) != kit.At(r.left, y)) return true;
    return false;
}

// Checks what the strip shows now; names what it saw into seen.
void CheckShown(GeometryOnScreen& kit, const std::map<KitThing*, std::string>& names, std::set<std::string>& seen) {
    QDTabbedWindow* strip = kit.Strip();
    const KitRect screen(0, 0, static_cast<short>(kit.screen->screenRect.right),
                         static_cast<short>(kit.screen->screenRect.bottom));
    const std::vector<KitThing*> shown = Shown(strip);
    for (size_t i = 0; i < shown.size(); ++i) {
        KitThing* c = shown[i];
        const auto name = names.count(c) ? names.at(c) : std::string("arrow");
        seen.insert(name);
        const KitRect& r = c->fullRect;
        // The strip itself reaches one column past the screen, and its
        // arrow with it.
        EXPECT_TRUE(Inside(r, c->parent->fullRect) && (c == strip->tabButton || Inside(r, screen)))
            << name << " is cut off: " << r.left << ".." << r.right << " in " << c->parent->fullRect.left << ".."
            << c->parent->fullRect.right;
        EXPECT_TRUE(DrawnOver(kit, r)) << name << " is not drawn";
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const auto other = names.count(shown[j]) ? names.at(shown[j]) : std::string("arrow");
            EXPECT_FALSE(Meet(r, shown[j]->fullRect)) << name << " lies on " << other;
        }
    }
    // Nothing peeks out under the measurement box.
    if (kit.w->measurementBox && kit.w->measurementBox->parent && kit.w->measurementBox->parent->parent == strip) {
        const KitRect& box = kit.w->measurementBox->fullRect;
        for (int y = box.bottom + 1; y <= kit.w->measurementBox->parent->fullRect.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                ASSERT_EQ(kit.At(x, y), kit.At(box.left, y)) << "under the box at " << x << "," << y;
    }
}


// Checks the strip in each of its states: both panes side by side on a
// wide strip, else the first pane and then, after the arrow, the second.
void CheckEveryPane(GeometryOnScreen& kit, const std::map<KitThing*, std::string>& names) {
    QDTabbedWindow* strip = kit.Strip();
    std::set<std::string> seen;
    CheckShown(kit, names, seen);
    if (strip->secondPane->parent == strip) {
        EXPECT_TRUE(strip->tabButton->greyed) << "side by side, the arrow leads nowhere";
    } else {
        EXPECT_EQ(seen.count("arrow"), 1u);
        strip->tabButton->SendSignal(8);
        kit.Settle();
        EXPECT_EQ(strip->activePane, 1);
        CheckShown(kit, names, seen);
        strip->tabButton->SendSignal(8);
        kit.Settle();
        EXPECT_EQ(strip->activePane, 0);
    }
    for (const auto& [control, name] : names) EXPECT_EQ(seen.count(name), 1u) << name << " never shown";
}

} // namespace

TEST(GeometryToolbar, ControlsLieApartAndAreDrawnOnEveryScreen) {
    const Screen screens[] = {{"fixed", 320, 528, 0, 0},
                              {"resizable", 400, 600, 0, 1},
                              {"landscape", 528, 320, 1, 0},
                              {"resizable, wide", 720, 600, 0, 1}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.what);
        GeometryOnScreen kit(s);
        GeometryModuleWindow* w = kit.w;
        QDTabbedWindow* strip = kit.Strip();
        ASSERT_NE(strip, nullptr);
        std::map<KitThing*, std::string> names = {
            {w->geometryModeButton, "geometry mode"},  {w->measurementBox, "measurement box"},
            {w->lockButton, "lock"},                   {w->drawModeButton, "draw mode"},
            {w->specialFiguresModeButton, "special figures"}, {w->constructionModeButton, "construction mode"},
            {w->styleButton, "style"}};
        CheckEveryPane(kit, names);
        EXPECT_EQ(strip->secondPane->parent == strip, s.width >= 700) << "side by side only where both fit";

        // A selection brings the measure select button after the lock.
        w->Document()->CreatePoint(P("1", "1"), true);
        kit.w->DoClick(GeometryModuleWindow::CmdSelectAll);
        kit.Settle();
        ASSERT_NE(w->measureSelectButton, nullptr);
        names[w->measureSelectButton] = "measure select";
        CheckEveryPane(kit, names);
        EXPECT_EQ(w->measureSelectButton->fullRect.left, w->lockButton->fullRect.right + 1);

        // Without it the box has its room back.
        const KitRect box = w->measurementBox->fullRect;
        std::erase_if(names, [](const auto& entry) { return entry.second == "measure select"; });
        w->Document()->SelectAll(false);
        w->UpdateMeasureButton();
        kit.Settle();
        ASSERT_EQ(w->measureSelectButton, nullptr);
        CheckEveryPane(kit, names);
        EXPECT_GE(w->measurementBox->fullRect.right, box.right);
    }
}

namespace {

class ListButton : public GeometryWindowTest {
public:
    void SetUp() override {
        GeometryWindowTest::SetUp();
        Qd_SetLangNo(1);
        // Q on AB, animated along it.
        ab = Segment(Point("1", "0"), Point("4", "0"));
        q = Point("2", "0");
    }
    KitRect Box() const { return w->measurementBox->fullRect; }

    gsegment* ab = nullptr;
    gpoint* q = nullptr;
};

} // namespace

// The list button joins the strip between the measurement box and the
// lock while the drawing has an animation, and lists the selection's
// values into the table beside the drawing.
TEST_F(ListButton, ComesWithAnAnimationAndListsTheSelection) {
    EXPECT_EQ(w->animationButton, nullptr);
    const KitRect fullBox = Box();
    Select({q, ab});
    Click(2009);
    ASSERT_EQ(Status(), "Animation added");
    KitThing* list = w->animationButton;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->id, 2052);
    EXPECT_EQ(list->parent, w->measurementBox->parent) << "in the box's pane";
    EXPECT_LT(Box().right, list->fullRect.left);
    EXPECT_LT(list->fullRect.right, w->lockButton->fullRect.left);
    EXPECT_EQ(Box().left, fullBox.left);
    EXPECT_EQ(Box().top, fullBox.top);
    // Drawn over the band where the box used to reach.
    bool drawn = false;
    for (int x = list->fullRect.left + 1; x <= list->fullRect.right && !drawn; ++x)
        drawn = kit.At(x, list->fullRect.top + 18) != kit.At(list->fullRect.left, list->fullRect.top + 18);
    EXPECT_TRUE(drawn);

    Doc()->anim.set_steps(2);
    Select({q});
    list->SendSignal(8);
    Settle();
    QDModuleWindow* other = kit.frame->OtherWindow(w);
    ASSERT_NE(other, nullptr);
    auto* table = dynamic_cast<GeomTableDocument*>(other->GetDocument());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tables.Count(), 2) << "x and y of the point";

    // Without the animation the button goes and the box has its width back.
    WithDialog(Ok(), [&] { Click(GeometryModuleWindow::CmdClearAll); });
    EXPECT_EQ(w->animationButton, nullptr);
    EXPECT_EQ(Box().right, fullBox.right);
}

// A window narrowed with a selection shown: the lock and the measure select
// button move left with the strip's new end instead of falling behind the
// arrow, and widened again they go back.
TEST(GeometryToolbar, ANarrowedWindowKeepsTheMeasureSelectButtonInSight) {
    GeometryOnScreen kit({"resizable, wide", 720, 600, 0, 1});
    GeometryModuleWindow* w = kit.w;
    w->Document()->CreatePoint(P("1", "1"), true);
    w->DoClick(GeometryModuleWindow::CmdSelectAll);
    kit.Settle();
    ASSERT_NE(w->measureSelectButton, nullptr);
    const KitRect wideLock = w->lockButton->fullRect;
    for (const short width : {320, 720}) {
        SCOPED_TRACE(width);
        KitSetVirtualSize(width, 600);
        kit.pm->Resize(KitRect(0, 0, static_cast<short>(width - 1), 599));
        kit.Settle();
        ASSERT_NE(w->measureSelectButton, nullptr);
        const std::map<KitThing*, std::string> names = {
            {w->geometryModeButton, "geometry mode"},  {w->measurementBox, "measurement box"},
            {w->lockButton, "lock"},                   {w->measureSelectButton, "measure select"},
            {w->drawModeButton, "draw mode"},          {w->specialFiguresModeButton, "special figures"},
            {w->constructionModeButton, "construction mode"}, {w->styleButton, "style"}};
        CheckEveryPane(kit, names);
    }
    EXPECT_EQ(w->lockButton->fullRect.left, wideLock.left) << "widened, the lock is back in its place";
}
