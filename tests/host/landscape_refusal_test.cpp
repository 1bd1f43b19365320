// An application that cannot turn sideways refuses the landscape window
// with a warning the user answers with OK, while the calculator's window
// stays shown behind it: the landscape window asked for from the context
// menu while Geometry is shown, in the fixed and the resizable window. So is
// the landscape window while a dialog runs over Main.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <functional>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/storage/VariableManager.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace landscape_refusal_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr char kRefusal[] = "This function is not supported in the Landscape Mode.";

// The warnings shown while it watches, each answered with OK, and whether
// the calculator's window and its screen were shown behind each.
class WarningWatch {
public:
    explicit WarningWatch(std::function<QQuickWindow*()> page) : page(std::move(page)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QQuickWindow* w = this->page();
            QQuickItem* screen = w ? host_test::findItem(w->contentItem(), "coreImage") : nullptr;
            texts << box->text();
            shownBehind.push_back(w && w->isVisible() && screen && screen->isVisible());
            box->accept();
        });
        timer.start(5);
    }

    QStringList texts;
    std::vector<bool> shownBehind;

private:
    std::function<QQuickWindow*()> page;
    QTimer timer;
};

class LandscapeRefusal : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {
protected:
    void start() {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = GetParam();
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }
    static bool GeometryShown() {
        bool shown = false;
        Parked([&] {
            auto* w = KitThing::Presentation() ? FindThing<GeometryModuleWindow>() : nullptr;
            shown = w && w->IsVisible();
        });
        return shown;
    }
    static void press(QQuickWindow* w, QPointF at, Qt::MouseButton button) {
        QMouseEvent down(QEvent::MouseButtonPress, at, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, at, button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
    }
};

// Guards against the page taken down before the refusal was known: the
// calculator's window vanished until the warning's OK, and came back only
// then; the landscape window asked for a second time is refused alike.
TEST_P(LandscapeRefusal, TheContextMenusLandscapeModeKeepsTheWindowShownBehindTheWarning) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(OpenFromLauncher("GEOMETRY", 7, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && GeometryShown(); }));
    QQuickWindow* w = page();
    ASSERT_TRUE(hosttest::WaitForLateParts(w));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    WarningWatch watch([this] { return page(); });
    // Asked for twice: the second refusal finds the page as the first left it.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "first time" : "second time");
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        press(w, QPointF(w->width() / 2, w->height() / 2), Qt::RightButton);
        QObject* menu = nullptr;
        ASSERT_TRUE(WaitWithEvents([&] {
            menu = w->property("contextMenu").value<QObject*>();
            return menu && menu->property("opened").toBool();
        }));
        auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>("ctxLandscapeMode"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
        press(entry->window(), entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)), Qt::LeftButton);
        ASSERT_TRUE(WaitWithEvents([&] { return watch.texts.size() >= round; }, 5000)) << "no warning";
        QStringList refusals;
        for (int i = 0; i < round; ++i) refusals << kRefusal;
        EXPECT_EQ(watch.texts, refusals);
        EXPECT_EQ(watch.shownBehind, std::vector<bool>(static_cast<size_t>(round), true))
            << "the calculator's window is hidden behind the warning";
        // Nothing changed: the same page in the same mode, Geometry shown.
        EXPECT_EQ(page(), w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), GetParam());
        EXPECT_TRUE(WaitWithEvents([] { return settled() && GeometryShown(); }));
    }
}

// The Variable Manager's folder screen over Main, or nothing.
bool ManagerShown() {
    bool shown = false;
    Parked([&] {
        auto* m = KitThing::Presentation() ? FindThing<VariableManagerMain>() : nullptr;
        shown = m && m->IsVisible();
    });
    return shown;
}

// Main with the Variable Manager open: the landscape window would restart
// Main and close the manager without a word. It is refused with the
// warning instead, and the manager stays open and working.
TEST_P(LandscapeRefusal, AnOpenVariableManagerStaysOpenAndTheWarningSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1; }));
    // The frame's first menu, then its Variable Manager entry.
    KitRect first;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                    if (auto* bar = dynamic_cast<KitMenuBar*>(frame->menuBar); bar && bar->first)
                        first = bar->first->fullRect;
        });
        return settled() && first.right > first.left;
    }));
    KitPoint entry;
    const auto entryShown = [&] {
        return VisibleCentre(
            [](KitThing* t) {
                auto* b = dynamic_cast<KitMenuButton*>(t);
                return b && b->InMenu() && t->id == 1904;
            },
            &entry);
    };
    slowTap(Centre(first), entryShown);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && entryShown(); }));
    tap(entry);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ManagerShown(); }));

    WarningWatch watch([this] { return page(); });
    QQuickWindow* w = page();
    ASSERT_TRUE(hosttest::WaitForLateParts(w));
    press(w, QPointF(w->width() / 2, w->height() / 2), Qt::RightButton);
    QObject* menu = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        menu = w->property("contextMenu").value<QObject*>();
        return menu && menu->property("opened").toBool();
    }));
    auto* landscape = qobject_cast<QQuickItem*>(menu->findChild<QObject*>("ctxLandscapeMode"));
    ASSERT_NE(landscape, nullptr);
    ASSERT_TRUE(WaitWithEvents([&] { return landscape->isVisible() && landscape->height() > 0 && landscape->window(); }));
    press(landscape->window(), landscape->mapToScene(QPointF(landscape->width() / 2, landscape->height() / 2)),
          Qt::LeftButton);
    ASSERT_TRUE(WaitWithEvents([&] { return !watch.texts.isEmpty(); }, 5000)) << "no warning";
    EXPECT_EQ(watch.texts, QStringList{kRefusal});
    EXPECT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), GetParam());
    EXPECT_EQ(page(), w);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ManagerShown(); })) << "the manager closed";
    // Still working: its Close closes it.
    KitPoint close;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(VariableManagerMain::IdClose, &close); }));
    tap(close);
    EXPECT_TRUE(WaitWithEvents([] { return settled() && !ManagerShown(); }));
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, LandscapeRefusal, ::testing::Values(0, 1));

} // namespace landscape_refusal_test
