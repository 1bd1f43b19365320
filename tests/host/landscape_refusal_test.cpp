// An application that cannot turn sideways refuses the landscape window
// with a warning the user answers with OK, while the calculator's window
// stays shown behind it: the landscape window asked for from the context
// menu while Geometry is shown, in the fixed and the resizable window. A
// dialog running over Main refuses every change of orientation of the
// window (into and out of the landscape page, the turned fixed page to the
// resizable one) with a warning that asks to close it first.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/conics3d/DDDGraphEditorWindow.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/storage/VariableManager.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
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
    friend bool ApplicationShown(int number);
    // The context menu opened by a right click on the page, and its entry
    // named entry once laid out.
    QQuickItem* contextEntry(QQuickWindow* w, const char* name, QObject** opened) {
        press(w, QPointF(w->width() / 2, w->height() / 2), Qt::RightButton);
        QObject* menu = nullptr;
        if (!WaitWithEvents([&] {
                menu = w->property("contextMenu").value<QObject*>();
                return menu && menu->property("opened").toBool();
            }))
            return nullptr;
        *opened = menu;
        auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>(name));
        if (!entry || !WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }))
            return nullptr;
        return entry;
    }
    static void closeMenu(QQuickWindow* w, QObject* menu) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &key);
        }
        EXPECT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); })) << "the menu stays open";
    }
};

// An application that cannot turn: its name, its icon's name in the
// launcher and its number there.
struct Upright {
    const char* name;
    const char* icon;
    int number;
};

const Upright kUprights[] = {{"Geometry", "GEOMETRY", 7}, {"3D Graph", "TDPLOT", 6}};

bool ApplicationShown(int number) {
    if (number == 7) return LandscapeRefusal::GeometryShown();
    bool shown = false;
    Parked([&] {
        auto* w = KitThing::Presentation() ? FindThing<DDDGraphEditorWindow>() : nullptr;
        shown = w && w->IsVisible();
    });
    return shown;
}

// Guards against an entry offered and then refused with a box: the context
// menu of an application that cannot turn offers Landscape Mode grey, and
// the other upright page as before; a press on the grey entry changes
// nothing and shows no warning, and the page stays the one shown.
class GreyLandscape : public LandscapeRefusal {
protected:
    void expectGrey(const Upright& app) {
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(OpenFromLauncher(app.icon, app.number, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && ApplicationShown(app.number); }));
        QQuickWindow* w = page();
        ASSERT_TRUE(hosttest::WaitForLateParts(w));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        WarningWatch watch([this] { return page(); });
        QObject* menu = nullptr;
        QQuickItem* entry = contextEntry(w, "ctxLandscapeMode", &menu);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isEnabled()) << "Landscape Mode is offered";
        auto* other = qobject_cast<QQuickItem*>(
            menu->findChild<QObject*>(GetParam() == 0 ? "ctxResizableMode" : "ctxFixedMode"));
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(other->isEnabled());
        press(entry->window(), entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)), Qt::LeftButton);
        WaitWithEvents([] { return false; }, 300);
        EXPECT_TRUE(watch.texts.isEmpty()) << watch.texts.join(" | ").toStdString();
        if (menu->property("visible").toBool()) closeMenu(w, menu);
        EXPECT_EQ(page(), w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), GetParam());
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && ApplicationShown(app.number); }));
    }
};

TEST_P(GreyLandscape, InGeometry) { expectGrey(kUprights[0]); }
TEST_P(GreyLandscape, In3DGraph) { expectGrey(kUprights[1]); }

INSTANTIATE_TEST_SUITE_P(FixedResizable, GreyLandscape, ::testing::Values(0, 1));

// The Variable Manager's folder screen over Main, or nothing.
bool ManagerShown() {
    bool shown = false;
    Parked([&] {
        auto* m = KitThing::Presentation() ? FindThing<VariableManagerMain>() : nullptr;
        shown = m && m->IsVisible();
    });
    return shown;
}

// A change of the window mode asked for from the context menu while the
// Variable Manager runs over Main: from the page of mode from (the fixed
// page turned by its Turn key first when turned) by the menu entry entry.
struct ModePath {
    const char* name;
    int from;
    bool turned;
    const char* entry;
    int to;
    // Whether the change lays Main out anew for the other orientation,
    // which would close the manager: it is refused with the warning then.
    bool refused;
};

const ModePath kModePaths[] = {
    {"FixedToLandscape", 0, false, "ctxLandscapeMode", 2, true},
    {"ResizableToLandscape", 1, false, "ctxLandscapeMode", 2, true},
    {"LandscapeToFixed", 2, false, "ctxFixedMode", 0, true},
    {"LandscapeToResizable", 2, false, "ctxResizableMode", 1, true},
    {"TurnedFixedToResizable", 0, true, "ctxResizableMode", 1, true},
    {"TurnedFixedToLandscape", 0, true, "ctxLandscapeMode", 2, true},
    // The upright pages share the orientation: the manager goes along.
    {"FixedToResizable", 0, false, "ctxResizableMode", 1, false},
};

class ModeChangeOverDialog : public LandscapeRefusal {
protected:
    static const ModePath& path() { return kModePaths[GetParam()]; }
    static bool turnedDisplay() { return KIT_VIRTUAL_XSIZE == 528 && KIT_VIRTUAL_YSIZE == 320; }

    // Where the page shows the centre of calculator pixel p: the fixed
    // page's turned display lies sideways in its upright screen, a point
    // (x, y) of it at (y, 527 - x).
    QPointF shownAt(KitPoint p) {
        QQuickWindow* w = page();
        QQuickItem* item = w ? host_test::findItem(w->contentItem(), "coreImage") : nullptr;
        if (!item) return QPointF();
        if (Singleton<QuandrelWindow>::Instance()->Mode() == 0 && turnedDisplay()) {
            const double s = item->width() / 320.0;
            return item->mapToScene(QPointF((p.y + 0.5) * s, (527 - p.x + 0.5) * s));
        }
        const double s = item->width() / static_cast<double>(KIT_VIRTUAL_XSIZE);
        return item->mapToScene(QPointF((p.x + 0.5) * s, (p.y + 0.5) * s));
    }
    // A tap there once the calculator waits for input and the page shows
    // its present frame.
    void tapShown(KitPoint p) {
        ASSERT_TRUE(WaitWithEvents([&] {
            QQuickWindow* w = page();
            QQuickItem* item = w ? host_test::findItem(w->contentItem(), "coreImage") : nullptr;
            const int shownWidth = turnedDisplay() && Singleton<QuandrelWindow>::Instance()->Mode() == 0 ? 320 : static_cast<int>(KIT_VIRTUAL_XSIZE);
            return settled() && item && item->isVisible() &&
                   item->property("sourceSize").toSize().width() == shownWidth;
        }));
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        press(page(), shownAt(p), Qt::LeftButton);
    }
    // Main's first menu opened by a press held until it shows, then its
    // Variable Manager entry.
    void openManager() {
        KitRect first;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && FirstMenuTitle(&first); }));
        KitPoint entry;
        const auto entryShown = [&] {
            return VisibleCentre(
                [](KitThing* t) {
                    auto* b = dynamic_cast<KitMenuButton*>(t);
                    return b && b->InMenu() && t->id == 1904;
                },
                &entry);
        };
        QQuickWindow* w = page();
        const QPointF at = shownAt(Centre(first));
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && entryShown(); }));
        QMouseEvent up(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && entryShown(); }));
        ASSERT_NO_FATAL_FAILURE(tapShown(entry));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && ManagerShown(); })) << "no Variable Manager";
    }
};

// A restart for the other orientation would close the manager without a
// word (and with it what the user was doing there): the change is offered
// grey, a press on it does nothing, the page and the display stay as they
// were, and the manager stays open and working. A change that keeps the
// orientation takes the manager along.
TEST_P(ModeChangeOverDialog, TheManagerStaysOpenAndARefusalSaysWhy) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = path().from;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    if (path().turned) {
        QQuickItem* turn = host_test::findItem(window->contentItem(), "key_rotate");
        ASSERT_NE(turn, nullptr);
        press(window, turn->mapToScene(QPointF(turn->width() / 2, turn->height() / 2)), Qt::LeftButton);
        ASSERT_TRUE(WaitWithEvents([] { return settled() && turnedDisplay(); })) << "Main does not turn";
    }
    ASSERT_NO_FATAL_FAILURE(openManager());

    WarningWatch watch([this] { return page(); });
    QQuickWindow* w = page();
    ASSERT_TRUE(hosttest::WaitForLateParts(w));
    press(w, QPointF(w->width() / 2, w->height() / 2), Qt::RightButton);
    QObject* menu = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        menu = w->property("contextMenu").value<QObject*>();
        return menu && menu->property("opened").toBool();
    }));
    auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>(path().entry));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
    EXPECT_EQ(entry->isEnabled(), !path().refused) << "the entry is offered grey, or is not grey";
    press(entry->window(), entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)), Qt::LeftButton);
    if (path().refused) {
        hosttest::WaitWithEvents([] { return false; }, 300);
        EXPECT_TRUE(watch.texts.isEmpty()) << watch.texts.join(" | ").toStdString();
        if (menu->property("visible").toBool()) closeMenu(w, menu);
        EXPECT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), path().from);
        EXPECT_EQ(page(), w);
        EXPECT_EQ(turnedDisplay(), path().turned || path().from == 2);
    } else {
        ASSERT_TRUE(WaitWithEvents([&] { return page() && page() != w && page()->isVisible(); })) << "no new page";
        EXPECT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), path().to);
        EXPECT_TRUE(watch.texts.isEmpty()) << watch.texts.join(" | ").toStdString();
    }
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ManagerShown(); })) << "the manager closed";
    // Still working: its Close closes it.
    KitPoint close;
    ASSERT_TRUE(WaitWithEvents([&] {
        bool found = false;
        Parked([&] {
            auto* m = KitThing::Presentation() ? FindThing<VariableManagerMain>() : nullptr;
            if (KitThing* button = m ? m->Find(VariableManagerMain::IdClose, 1) : nullptr) {
                close = Centre(button);
                found = true;
            }
        });
        return settled() && found;
    }));
    ASSERT_NO_FATAL_FAILURE(tapShown(close));
    EXPECT_TRUE(WaitWithEvents([] { return settled() && !ManagerShown(); }));
}

INSTANTIATE_TEST_SUITE_P(Paths, ModeChangeOverDialog, ::testing::Range(0, static_cast<int>(std::size(kModePaths))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kModePaths[info.param].name); });

class LandscapeDrop : public host_test::OffscreenProgram {};

// A document dropped on the landscape window cannot open there: the window
// says so, naming the file, and the document stays the one open. (The
// window took the drop in and did nothing.)
TEST_F(LandscapeDrop, ADroppedDocumentIsRefusedWithAWord) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 2;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(window->property("currentMode").toString(), "Landscape");
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    const QString first = file->ActiveDocumentPath();
    const QString other = QFileInfo(first).absolutePath() + "/other.vqd";
    ASSERT_TRUE(QFile::copy(first, other));
    WarningWatch watch([this] { return page(); });
    ASSERT_NO_FATAL_FAILURE(dropFiles({QUrl::fromLocalFile(other)}));
    ASSERT_TRUE(WaitWithEvents([&] { return !watch.texts.isEmpty(); }, 10000)) << "the drop is ignored without a word";
    EXPECT_EQ(watch.texts.first().toStdString(), std::string(kRefusal) + "\n\"" + other.toStdString() + "\"");
    EXPECT_TRUE(watch.shownBehind.front());
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    EXPECT_EQ(file->ActiveDocumentPath(), first);
    EXPECT_EQ(watch.texts.size(), 1);
}

// The landscape window offered grey under Statistics, which cannot turn,
// and pressed there all the same: the keyboard stays with the calculator's
// window once the menu closes (with no window manager the keys typed next
// went nowhere), in whichever language System > Language set.
struct RefusalLanguage {
    const char* name;
    int language;  // the calculator's language number
};

void PrintTo(const RefusalLanguage& l, std::ostream* os) { *os << l.name; }

const RefusalLanguage kRefusalLanguages[] = {{"English", 1}, {"Finnish", 4}};

class RefusalInTheCalculatorsLanguage : public host_test::OffscreenProgram,
                                        public ::testing::WithParamInterface<RefusalLanguage> {
protected:
    // The list editor's current line, and the LCD showing text in its
    // first cell of list 1.
    static short CurrentLine() {
        short line = -1;
        Parked([&] {
            auto* w = FindThing<ListEditorWindow>();
            if (w && w->IsVisible()) line = w->Line();
        });
        return line;
    }
    static bool FirstCellShows(const char* text) {
        KitRect cell;
        KitFont* font = nullptr;
        Parked([&] {
            auto* w = FindThing<ListEditorWindow>();
            if (!w || !w->IsVisible() || w->FirstLine() != 1) return;
            KitPrompt* p = w->DataCell(0, 0);
            cell = p->fullRect;
            font = p->font;
        });
        return font && LcdShowsText(lcd(), cell, text, font);
    }
};

TEST_P(RefusalInTheCalculatorsLanguage, ItSpeaksTheSetLanguageAndGivesTheKeysBack) {
    {
        QuandrelSettingsInt language("Settings2", "App", "Language", 1, false);
        language = GetParam().language;
    }
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(0));
    ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && CurrentLine() == 1; })) << "no list editor";
    // The user works in the window: it has the keyboard.
    window->requestActivate();
    ASSERT_TRUE(WaitWithEvents([&] { return QGuiApplication::focusWindow() == window; }));

    WarningWatch watch([this] { return page(); });
    QObject* menu = nullptr;
    ASSERT_NO_FATAL_FAILURE(openContextMenu(screen->mapToScene(QPointF(screen->width() / 2, screen->height() / 2)), &menu));
    auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>("ctxLandscapeMode"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
    EXPECT_FALSE(entry->isEnabled()) << "Landscape Mode is offered";
    QMouseEvent down(QEvent::MouseButtonPress, entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)),
                     entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(entry->window(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, down.localPos(), down.windowPos(), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(entry->window(), &up);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &key);
    }
    ASSERT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); })) << "the menu stays open";
    EXPECT_TRUE(watch.texts.isEmpty()) << watch.texts.join(" | ").toStdString();
    EXPECT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), 0);

    EXPECT_TRUE(WaitWithEvents([&] { return QGuiApplication::focusWindow() == window; }, 5000))
        << "the keyboard does not come back to the calculator's window";
    // A value typed where the keys go now reaches the list.
    for (const auto& [key, typed] : {std::pair<int, const char*>{Qt::Key_4, "4"}, {Qt::Key_Return, "\r"}}) {
        QWindow* target = QGuiApplication::focusWindow();
        ASSERT_NE(target, nullptr) << "no window has the keyboard";
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(typed));
        QCoreApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(typed));
        QCoreApplication::sendEvent(target, &up);
    }
    EXPECT_TRUE(WaitWithEvents([] { return settled() && CurrentLine() == 2 && FirstCellShows("4"); }))
        << "the keys after the menu do not reach the list";
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusalInTheCalculatorsLanguage, ::testing::ValuesIn(kRefusalLanguages),
                         [](const ::testing::TestParamInfo<RefusalLanguage>& info) { return std::string(info.param.name); });

// An application that cannot turn, picked in the landscape window's
// launcher, is refused with the warning and the launcher comes back. The
// keyboard window stays as it was meanwhile: it went white while the
// warning waited for its OK, the keys coming back only after it.
class LauncherRefusal : public host_test::OffscreenProgram {
protected:
    QQuickWindow* keypadWindow() {
        return qobject_cast<QQuickWindow*>(page()->property("keyboard").value<QObject*>());
    }
    // Dark pixels (the keys' frames and labels) of the picture the keyboard
    // window shows.
    static int keyInk() {
        const QImage keys = invoker()->KeypadImage();
        return DarkPixels(keys, KitRect(0, 0, static_cast<short>(keys.width() - 1), static_cast<short>(keys.height() - 1)));
    }
};

TEST_F(LauncherRefusal, TheKeyboardWindowKeepsItsKeysWhileTheWarningWaits) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(2));
    QQuickWindow* keys = keypadWindow();
    ASSERT_NE(keys, nullptr);
    if (!keys->isVisible()) {
        auto* button = host_test::findItem(page()->contentItem(), "toolKeyboard");
        ASSERT_NE(button, nullptr);
        click(page(), button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
        ASSERT_TRUE(WaitWithEvents([&] { return keys->isVisible(); })) << "no keyboard window";
    }
    ASSERT_TRUE(WaitWithEvents([] { return settled() && keyInk() > 200; })) << "the keyboard window shows no keys";
    const int shown = keyInk();

    std::vector<int> inkBehind;
    QTimer watch;
    QStringList texts;
    bool looking = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || looking) return;
        looking = true;
        // What a user looks at while deciding: the box stays a moment, as
        // it would for one who reads it.
        WaitWithEvents([] { return false; }, 200);
        texts << box->text();
        inkBehind.push_back(keyInk());
        box->accept();
        looking = false;
    });
    watch.start(5);
    LauncherIcon icon;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && FindLauncherIcon("STAT", &icon) && icon.shown; }));
    ASSERT_NO_FATAL_FAILURE(tap(icon.centre));
    ASSERT_TRUE(WaitWithEvents([&] { return !texts.isEmpty(); }, 10000)) << "no warning";
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 0; })) << "no launcher";
    watch.stop();
    EXPECT_EQ(texts, QStringList{kRefusal});
    ASSERT_EQ(inkBehind.size(), 1u);
    EXPECT_GT(inkBehind.front(), shown / 2) << "the keyboard window went blank behind the warning";
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && keyInk() > shown / 2; })) << "the keys do not come back";
}

} // namespace landscape_refusal_test
