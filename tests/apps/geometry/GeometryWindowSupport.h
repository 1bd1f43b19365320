// The geometry window in a running frame, as the launcher opens it: its
// menu bar, toolbar and status bar built, over a fresh main memory and a
// headless toolkit. Commands go in as the menus and buttons send them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GeometryDocumentSupport.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/storage/ClibFolders.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitWindow.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "cas/support/NumericFixture.h"
#include "toolkit/kit/KitSignal.h"

namespace geomwin {

using namespace geomdoc;

class GeometryWindowTest : public FlagsKept {
public:
    void SetUp() override {
        FlagsKept::SetUp();
        w = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), kit.frame, nullptr, false);
        kit.frame->AccompanyWindow(kit.base, w, 0);
        ASSERT_NE(w->menuBar, nullptr);
        // The window is the one in use, as after the launcher opened it.
        kit.frame->ShowWindow(w, true);
        Settle();
        ClibReDrawCheck(GeometryModuleWindow::kModuleType);
    }
    void TearDown() override {
        SetKitIdleHandler(kittest::failOnIdle);
        // The selections' display types are process-wide; the next test
        // starts from the defaults.
        ResetGeometryStaticGlobals();
        FlagsKept::TearDown();
    }

    GeometryDocument* Doc() { return w->Document(); }
    GeomWindow* View() { return w->View(); }
    SCWorldWindow* World() { return w->View()->worldWindow; }

    // Delivers what is queued: redraws, posted commands.
    void Settle() {
        for (int round = 0; round < 50; ++round) {
            std::vector<KitMessage> pending = kit.Drain();
            if (pending.empty()) return;
            for (KitMessage& m : pending)
                if (m.target) m.target->Message(m);
        }
    }
    void Click(unsigned short id, unsigned char signal = GeometryModuleWindow::SignalChosen) {
        KitMessage m(SignalType(id, signal), w, w, id);
        w->Message(m);
        Settle();
    }
    KitMenuButton* Item(unsigned short id) { return KitMenuEntryOf(w->menuBar->Find(id, 1)); }
    bool Enabled(unsigned short id) {
        KitMenuButton* b = Item(id);
        EXPECT_NE(b, nullptr) << id;
        return b && b->IsEnabled();
    }
    std::string Status() {
        KitPrompt* p = w->statusBar ? w->statusBar->GetPrompt(1) : nullptr;
        return p && p->GetText() ? p->GetText() : "";
    }
    std::string Box() { return w->measurementBox && w->measurementBox->GetText() ? w->measurementBox->GetText() : ""; }
    // The view's pen position (relative to the view) of a world point.
    QDPoint Pen(const s_point& p) {
        View()->graph->AdjustMapping(*World());
        const QDPoint s = World()->WorldToScreen(p);
        return QDPoint(static_cast<short>(s.x - View()->clientRect.left),
                       static_cast<short>(s.y - View()->clientRect.top));
    }
    gpoint* Point(const char* x, const char* y) { return Doc()->CreatePoint(P(x, y), true); }
    gsegment* Segment(gpoint* a, gpoint* b) {
        gsegment* s = Doc()->CreateSegment(a, b);
        Doc()->engine.add(s);
        Doc()->engine.resolve_constraints();
        return s;
    }
    void Select(std::initializer_list<gobject*> objects) {
        Doc()->SelectAll(false);
        for (gobject* o : objects) o->set_selected(true);
        Doc()->FindCurrentSelection();
    }
    std::vector<gobject*> Order() { return Doc()->engine.display_list.live(); }

    frametest::FrameKit kit;
    GeometryModuleWindow* w = nullptr;
};

// The window over a started CAS, for typed values that are evaluated (the
// frame keeps its own main memory).
class CasWindow : public GeometryWindowTest {
public:
    void SetUp() override {
        GeometryWindowTest::SetUp();
        cas.Start();
    }
    void TearDown() override {
        cas.Stop();
        GeometryWindowTest::TearDown();
    }

private:
    struct Cas : CasTest {
        void TestBody() override {}
        void Start() {
            CasTest::SetUp();
            QD_init_system();
            init_algebra_system();
            init_eval_modes();
        }
        void Stop() {
            cleanup_algebra_system();
            QD_destroy_system();
            CasTest::TearDown();
        }
    } cas;
};

// Runs the modal dialog the action opens, through the steps, as the
// dialogs' own tests do: each step runs when the queue is empty.
inline void WithDialog(std::vector<std::function<void()>> steps, const std::function<void()>& action) {
    static std::vector<std::function<void()>>* script = nullptr;
    static size_t next = 0;
    script = &steps;
    next = 0;
    SetKitIdleHandler([] {
        if (!script || next >= script->size()) kittest::failOnIdle();
        (*script)[next++]();
    });
    action();
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(next, steps.size()) << "steps left over";
    script = nullptr;
}

// The window that runs modally now: the last one the presentation holds
// that is running.
inline KitThing* ModalWindow() {
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* found = nullptr;
    for (KitThing* t = pm ? pm->first : nullptr; t; t = t->next)
        if (auto* k = dynamic_cast<KitWindow*>(t); k && k->executing) found = k;
    return found;
}

// The first thing of type T in the tree below root, depth first.
template <class T>
T* FindIn(KitThing* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    for (KitThing* c = root->first; c; c = c->next)
        if (T* t = FindIn<T>(c)) return t;
    return nullptr;
}

// The thing with the id below root, depth first.
inline KitThing* FindId(KitThing* root, unsigned short id) {
    if (!root) return nullptr;
    if (root->id == id) return root;
    for (KitThing* c = root->first; c; c = c->next)
        if (KitThing* t = FindId(c, id)) return t;
    return nullptr;
}

// A press of the modal dialog's button: its signal to its parent, as a
// release on it sends it (OK checks the fields first).
inline std::function<void()> Press(unsigned short button) {
    return [button] {
        KitThing* b = FindId(ModalWindow(), button);
        ASSERT_NE(b, nullptr) << button;
        KitMessage m(SignalType(button, 8), b->parent, b, button);
        KitThing::MessageQueue()->Push(&m);
    };
}

// Types text into the dialog's edit field and presses its OK.
inline std::vector<std::function<void()>> TypeAndOk(const char* text) {
    return {[text] {
                auto* field = FindIn<KitString>(ModalWindow());
                ASSERT_NE(field, nullptr);
                field->DataSet(text);
            },
            Press(1002)};
}

inline std::vector<std::function<void()>> Ok() { return {Press(1002)}; }

inline std::vector<std::function<void()>> Cancel() { return {Press(1003)}; }

} // namespace geomwin
