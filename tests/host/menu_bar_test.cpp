#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <memory>

#include "FakeCalculatorPort.h"
#include "ShellTestSupport.h"
#include "host/Quandrel.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelMenus.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/Singleton.h"

namespace menu_bar_test {

using host_test::FakeCalculatorPort;

// What a menu shows: its visible entries' texts, "-" for a separator and
// ">" and the title for a submenu.
QStringList shown(const QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->menu())
            texts << ">" + a->menu()->title();
        else
            texts << (a->isSeparator() ? QString("-") : a->text());
    }
    return texts;
}

QStringList titles(const QMenuBar* bar) {
    QStringList texts;
    for (QAction* a : bar->actions())
        texts << (a->menu() ? a->menu()->title() : a->text());
    return texts;
}

// The menu bar built over a shell with the fake calculator: the window mode
// and the settings map come from the settings files.
class MenuBar : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        InstallCalculatorPort(&port);
    }
    void TearDown() override {
        app.reset();
        InstallCalculatorPort(nullptr);
    }
    Quandrel* Build(int mode, int zoom = 100) {
        QuandrelSettings::Initialize();
        {
            // Written when it goes out of scope.
            QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false);
            m = mode;
        }
        QFile f(host_test::settingsFile("WindowSettings2"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write(QString("[Zoom]\nCalculatorZoom=%1\nResizableLCDZoom=%1\nLandscape.ResizableLCDZoom=%1\n").arg(zoom).toUtf8());
        f.close();
        Singleton<QuandrelWindow>::Instance()->Initialize();
        app = std::make_unique<Quandrel>();
        app->createMacMenu();
        return app.get();
    }
    const QuandrelMenus& Menus() const { return *app->MacMenus(); }
    QMenu* Menu(QuandrelMenus::Menu m) const { return Menus().menus[m]; }
    QAction* Item(QuandrelMenus::Menu m, int id) const { return Menus().Find(m, id); }

    FakeCalculatorPort port;
    std::unique_ptr<Quandrel> app;
};

// The fixed window offers nothing but about and quit; a bar with more
// would show commands the fixed page cannot serve.
TEST_F(MenuBar, FixedModeHoldsOnlyTheApplicationMenu) {
    Build(0);
    ASSERT_EQ(Menus().bar->actions().size(), 1);
    EXPECT_EQ(Menus().bar->actions()[0]->menu(), Menu(QuandrelMenus::Application));
    const QList<QAction*> items = Menu(QuandrelMenus::Application)->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->data().toInt(), 0);
    EXPECT_EQ(items[0]->menuRole(), QAction::AboutRole);
    EXPECT_EQ(items[1]->data().toInt(), 60);
    EXPECT_EQ(items[1]->menuRole(), QAction::QuitRole);
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(QKeySequence::Quit));
}

// Each mode hides exactly the entries its page cannot serve.
TEST_F(MenuBar, ModeLayoutsShowTheStatedEntries) {
    const QStringList recentHidden;  // no recent files: the four items stay hidden
    struct Case {
        int mode;
        QStringList file;
        QStringList applications;
        QStringList window;
    };
    const QStringList allApplications = {"Menu", "-", "Main", "eZettel", "Statistics", "Spreadsheet",
                                         QString::fromUtf8("Graph\xef\xbc\x86Table"), "3D Graph", "Geometry",
                                         "Picture Plot", "Interactive DiffCalc", "Conics", "DiffEqGraph",
                                         "NumSolve", "Sequence", "Financial", "Program", "Communication",
                                         "System"};
    const Case cases[] = {
        {1,
         {"New...", "Open...", "Save", "Save As...", "Reset", "-", "Change Home Folder...", "-", "Export MathML...",
          "-"},
         allApplications,
         {"Fixed-size Mode", "Landscape Mode", "-", "Always on top", "Minimize", ">Zoom", "-", "Keyboard",
          ">Palettes", "-", "Resize", "Swap"}},
        {2,
         {"Save", "Save As...", "Reset", "-", "Change Home Folder...", "-", "Export MathML..."},
         {"Menu", "-", "Main", QString::fromUtf8("Graph\xef\xbc\x86Table"), "Conics"},
         {"Fixed-size Mode", "Resizable Mode", "-", "Always on top", "Minimize", ">Zoom", "-", "Keyboard",
          ">Palettes", "-", "Resize", "Swap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Build(c.mode);
        EXPECT_EQ(titles(Menus().bar), (QStringList{"File", "Edit", "Applications", "Window", "Help", ""}));
        EXPECT_EQ(shown(Menu(QuandrelMenus::File)), c.file);
        EXPECT_EQ(shown(Menu(QuandrelMenus::Applications)), c.applications);
        EXPECT_EQ(shown(Menu(QuandrelMenus::Window)), c.window);
        EXPECT_EQ(shown(Menu(QuandrelMenus::Edit)),
                  (QStringList{">Copy Special", "Paste Special", "Capture Screen", "Capture Current Panel"}));
        EXPECT_EQ(shown(Menu(QuandrelMenus::CopySpecial)), (QStringList{">MathML", "Unicode"}));
        EXPECT_EQ(shown(Menu(QuandrelMenus::MathML)), (QStringList{"Content", "Presentation", "Combined"}));
        EXPECT_EQ(shown(Menu(QuandrelMenus::Help)),
                  (QStringList{"Search Quandrel Manual", "Search Quandrel Manager Manual", "-",
                               "Auto Notification of Update", "-", "License Agreement"}));
        EXPECT_EQ(shown(Menu(QuandrelMenus::Palettes)).size(), 7);
        app.reset();
    }
}

// A mode switch the window refuses must leave the bar as it was.
TEST_F(MenuBar, ModeSwitchesRebuildTheBarOnlyWhenTheWindowAccepts) {
    Build(1);
    ASSERT_TRUE(app->onLandscapeView());
    EXPECT_EQ(shown(Menu(QuandrelMenus::File)).first(), "Save");
    ASSERT_TRUE(app->onFixedSizeView());
    EXPECT_EQ(Menus().bar->actions().size(), 1);
    port.busy = true;
    EXPECT_FALSE(app->onResizableView());
    EXPECT_EQ(Menus().bar->actions().size(), 1);
}

// Zoom check marks follow the stored zoom only for the three offered
// values; an odd zoom checks nothing.
TEST_F(MenuBar, ZoomItemsFollowTheStoredZoom) {
    const struct {
        int zoom;
        int checked;  // menu id, 0 none
    } cases[] = {{100, 41}, {150, 42}, {200, 43}, {125, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        Build(1, c.zoom);
        for (int id : {41, 42, 43})
            EXPECT_EQ(Item(QuandrelMenus::Zoom, id)->isChecked(), id == c.checked) << id;
        app.reset();
    }
    Build(1, 100);
    app->onViewZoom(2.0);
    EXPECT_TRUE(Item(QuandrelMenus::Zoom, 43)->isChecked());
    app->onViewZoom(1.25);
    EXPECT_TRUE(Item(QuandrelMenus::Zoom, 43)->isChecked());
}

// A missing add-in never shows, whatever the mode.
TEST_F(MenuBar, AddInItemsFollowTheirPresence) {
    for (bool present : {false, true})
        for (int mode : {1, 2}) {
            SCOPED_TRACE(mode);
            port.quarkel = port.vexo = present;
            Build(mode);
            EXPECT_EQ(Item(QuandrelMenus::Applications, 61)->isVisible(), present);
            EXPECT_EQ(Item(QuandrelMenus::Applications, 62)->isVisible(), present);
            EXPECT_EQ(shown(Menu(QuandrelMenus::Applications)).contains("Quarkel"), present);
            // Vexo 2 cannot run sideways: never in the landscape menu.
            EXPECT_EQ(shown(Menu(QuandrelMenus::Applications)).contains("Vexo 2"), present && mode == 1);
            app.reset();
        }
}

// While the calculator computes every menu but the application menu is
// greyed out, submenu entries included.
TEST_F(MenuBar, OpeningAMenuWhileBusyDisablesItsItems) {
    Build(1);
    for (bool busy : {true, false}) {
        port.busy = busy;
        for (auto m : {QuandrelMenus::File, QuandrelMenus::Edit, QuandrelMenus::Window, QuandrelMenus::Zoom,
                       QuandrelMenus::Help}) {
            emit Menu(m)->aboutToShow();
            // Hidden items (the unused recent-file entries) never count as
            // enabled.
            for (QAction* a : Menu(m)->actions())
                if (!a->isSeparator() && a->isVisible()) {
                    EXPECT_EQ(a->isEnabled(), !busy) << qPrintable(a->text());
                }
        }
    }
    port.busy = true;
    emit Menu(QuandrelMenus::Application)->aboutToShow();
    for (QAction* a : Menu(QuandrelMenus::Application)->actions())
        EXPECT_TRUE(a->isEnabled());
}

// Window items go to the page; calculator commands go through the slots
// and are dropped while the calculator computes.
TEST_F(MenuBar, TheDispatcherRoutesEachId) {
    Build(1);
    QList<int> pressed;
    QObject::connect(app.get(), &Quandrel::macMenuPressed, [&](int id) { pressed << id; });
    for (int id : {0, 36, 44, 51, 57, 60}) {
        for (QAction* a : app->findChildren<QAction*>())
            if (!a->isSeparator() && a->data().toInt() == id) {
                a->trigger();
                break;
            }
    }
    ASSERT_EQ(pressed.size(), 6);
    EXPECT_EQ(pressed, (QList<int>{0, 36, 44, 51, 57, 60}));

    port.idle = true;
    Item(QuandrelMenus::Applications, 19)->trigger();  // Main
    Item(QuandrelMenus::Applications, 30)->trigger();  // NumSolve
    EXPECT_EQ(port.executed, (std::vector<int>{1, 12}));
    port.busy = true;
    Item(QuandrelMenus::Applications, 21)->trigger();
    Item(QuandrelMenus::Edit, 16)->trigger();
    EXPECT_EQ(port.executed, (std::vector<int>{1, 12}));
    EXPECT_EQ(pressed.size(), 6);
}

// The four recent items show the newest documents and hide the rest.
TEST_F(MenuBar, RecentItemsFollowTheRecentList) {
    Build(1);
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    const QString home = host_test::useHomeFolder();
    QStringList paths;
    for (const char* name : {"a.vqd", "b.vqd", "c.vqd"}) {
        const QString path = home + "/" + name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        paths.prepend(path);
        file->SaveRegistryRecentFile(path);
    }
    QStringList texts;
    for (int k = 0; k < QuandrelMenus::kRecentEntries; ++k) {
        QAction* item = Menus().actions[QuandrelMenus::File][QuandrelMenus::kFirstRecentEntry + k];
        EXPECT_EQ(item->data().toInt(), 8);
        EXPECT_EQ(item->isVisible(), k < 3) << k;
        if (item->isVisible())
            texts << item->text();
    }
    EXPECT_EQ(texts, paths);
    EXPECT_EQ(shown(Menu(QuandrelMenus::File)).mid(10), paths);
}

} // namespace menu_bar_test
