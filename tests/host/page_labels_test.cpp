#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJSValue>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>

#include "FakeCalculatorPort.h"
#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/ProgramEntry.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelData.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/ScreenFreeArea.h"
#include "host/StartUpFonts.h"
#include "runtime/Singleton.h"

namespace page_labels_test {

using hosttest::WaitWithEvents;

QString describe(const QRectF& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The pages from the resources against the real application object and a
// fake calculator, driven with mouse and key events as a user drives them.
class PageLabels : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        // A screen that holds every window at every zoom: the sizes the
        // zooms give are what is looked at here.
        SetScreenFreeAreaStandIn(QSize(3840, 2160));
        // The program's own fonts, as its start adds them.
        QdAddShippedFonts();
        InstallCalculatorPort(&port);
    }
    void TearDown() override { unload(); InstallCalculatorPort(nullptr); }

    // The characters of an item's text that the font it is drawn with,
    // fallbacks included, has no glyph for (a menu entry's own font, or
    // that of the text item a button shows).
    static QString undrawable(QQuickItem* item) {
        const QString text = item->property("text").toString();
        QVariant font = item->property("font");
        if (!font.isValid())
            for (QQuickItem* child : item->findChildren<QQuickItem*>())
                if (child->property("text").toString() == text && child->property("font").isValid()) {
                    font = child->property("font");
                    break;
                }
        const QFontMetricsF metrics(font.value<QFont>());
        QString missing;
        for (uint c : text.toUcs4())
            if (c >= 0x20 && !metrics.inFontUcs4(c)) missing += QString::fromUcs4(&c, 1);
        return missing;
    }

    void unload() {
        Singleton<QmlInvoker>::Instance()->SetRoot(nullptr);
        delete root;
        root = nullptr;
        engine.reset();
    }

    void load(int mode) {
        QuandrelSettings::Initialize();
        {
            // Written when they go.
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = mode;
        }
        host_test::useHomeFolder();
        engine = std::make_unique<QQmlEngine>();
        app = new Quandrel;
        app->Initialize();
        engine->addImageProvider("qObjApp", app);
        QdSetShellContext(engine->rootContext(), app, languageData ? languageData.get() : &data);
        QQmlComponent component(engine.get(), QUrl("qrc:/main.qml"));
        root = component.create();
        ASSERT_NE(root, nullptr) << qPrintable(component.errorString());
        Singleton<QmlInvoker>::Instance()->SetRoot(root);
        QCoreApplication::processEvents();
        // No screen comes from the fake calculator: the page makes its
        // context menu and tool windows as after its first frame.
        if (QQuickWindow* w = page())
            QMetaObject::invokeMethod(w, "makeLateParts");
    }

    QQuickWindow* page() {
        QObject* loader = root ? root->findChild<QObject*>("pageLoader") : nullptr;
        return loader ? qobject_cast<QQuickWindow*>(loader->property("item").value<QObject*>()) : nullptr;
    }

    static void mouse(QQuickWindow* w, QPointF p, Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, p, p, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, p, button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
        QCoreApplication::processEvents();
    }
    static void escape(QQuickWindow* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
        QCoreApplication::processEvents();
    }
    static QRectF sceneRect(QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }
    static QQuickItem* entryAt(QObject* menu, int i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        return item;
    }
    // A page property that holds a window or an item.
    static QObject* objectProperty(QObject* o, const char* name) {
        const QVariant v = o->property(name);
        if (v.canConvert<QJSValue>()) return v.value<QJSValue>().toQObject();
        return v.value<QObject*>();
    }
    static bool isOpen(QObject* menu) { return menu->property("opened").toBool(); }
    // The page's own area, below its toolbar and above its status bar.
    static QQuickItem* area(QQuickWindow* w) { return w->property("contentItem").value<QQuickItem*>(); }

    // An entry's label drawn whole: its text item has the room the text
    // needs in the font it is drawn with.
    static void expectWhole(QQuickItem* control, const QString& where) {
        auto* label = control->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(label, nullptr) << qPrintable(where);
        EXPECT_GE(label->width() + 0.5, label->implicitWidth())
            << qPrintable(where) << " is cut off: " << label->width() << " of " << label->implicitWidth();
    }

    // Every shown entry of an open menu lies whole in the window and in the
    // menu's visible area, and reads something; each submenu is opened with
    // a click and walked the same way, then closed with Escape.
    void expectReachable(QQuickWindow* w, QObject* menu, const QString& path, int& reached) {
        auto* content = menu->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        const QRectF view = sceneRect(content) & QRectF(0, 0, w->width(), w->height());
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = entryAt(menu, i);
            if (!item || !item->isVisible() || item->height() <= 0) continue;
            const QVariant text = item->property("text");
            if (!text.isValid()) continue;  // a separator
            const QString here = path + " / " + text.toString();
            ++reached;
            EXPECT_FALSE(text.toString().trimmed().isEmpty()) << qPrintable(path) << " entry " << i << " is blank";
            const QRectF r = sceneRect(item);
            EXPECT_TRUE(view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                << qPrintable(here) << " at " << qPrintable(describe(r)) << " lies outside "
                << qPrintable(describe(view));
            expectWhole(item, here);
            auto* sub = item->property("subMenu").value<QObject*>();
            if (!sub || !view.contains(r.center())) continue;
            mouse(w, r.center(), Qt::LeftButton);
            ASSERT_TRUE(WaitWithEvents([&] { return isOpen(sub); }, 5000)) << qPrintable(here) << " does not open";
            expectReachable(w, sub, here, reached);
            escape(w);
            ASSERT_TRUE(WaitWithEvents([&] { return !sub->property("visible").toBool(); }, 5000));
        }
    }

    static QString names(QObject* menu) {
        QStringList out;
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem* e = entryAt(menu, i);
            QString n = e ? e->objectName() + ":" + e->property("text").toString() : "null";
            if (auto* sub = e ? e->property("subMenu").value<QObject*>() : nullptr) n += " [" + names(sub) + "]";
            out << n;
        }
        return out.join(", ");
    }

    // The page makes its menu when it is first asked for, if not before.
    QObject* openContextMenu(QQuickWindow* w, QPointF at) {
        mouse(w, at, Qt::RightButton);
        QObject* menu = nullptr;
        return WaitWithEvents([&] {
                   menu = w->property("contextMenu").value<QObject*>();
                   return menu && isOpen(menu);
               }, 5000)
                   ? menu
                   : nullptr;
    }

    // Chooses the entry of that object name in the open menu or in one of
    // its submenus, as a user does: the submenu first, then the entry.
    bool choose(QQuickWindow* w, QObject* menu, const QString& name) {
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = entryAt(menu, i);
            if (!item) continue;
            if (item->objectName() == name) {
                mouse(w, sceneRect(item).center(), Qt::LeftButton);
                return true;
            }
            auto* sub = item->property("subMenu").value<QObject*>();
            if (!sub) continue;
            bool holds = false;
            for (int k = 0; k < sub->property("count").toInt(); ++k)
                if (QQuickItem* e = entryAt(sub, k); e && e->objectName() == name) holds = true;
            if (!holds) continue;
            mouse(w, sceneRect(item).center(), Qt::LeftButton);
            if (!WaitWithEvents([&] { return isOpen(sub); }, 5000)) return false;
            return choose(w, sub, name);
        }
        return false;
    }

    host_test::FakeCalculatorPort port;
    QuandrelData data;
    // The texts of a language installed after the fixture was made (a
    // table holds the texts of the catalogue installed when it is built).
    std::unique_ptr<QuandrelData> languageData;
    std::unique_ptr<QQmlEngine> engine;
    Quandrel* app = nullptr;
    QObject* root = nullptr;
};

// Every entry of the context menu, its submenus included, can be reached
// in every window and at every zoom, opened at either corner of the window.
TEST_F(PageLabels, EveryContextMenuEntryIsReachableInEveryWindowAndZoom) {
    // Two documents of one folder: their entries must still tell them apart.
    const QString folder = "/home/someone/Documents/Quandrel documents of the second term/";
    Singleton<QuandrelFile>::Instance()->SaveRegistryRecentFileList(
        {folder + "Quadratic equations.vqd", folder + "Exponential growth.vqd"});
    struct Case {
        int mode;
        bool lcd;  // the LCD window of the fixed page
        QStringList zooms;
    };
    const Case cases[] = {
        {0, false, {"ctxZoom0", "ctxZoom1", "ctxZoom2", "ctxZoom3"}},
        {1, false, {"ctxZoom1", "ctxZoom2", "ctxZoom3"}},
        {2, false, {"ctxZoom1", "ctxZoom2", "ctxZoom3"}},
        {0, true, {"ctxZoom1", "ctxZoom2", "ctxZoom3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("mode %1%2").arg(c.mode).arg(c.lcd ? " LCD window" : "").toStdString());
        unload();
        load(c.mode);
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        if (c.lcd) {
            QObject* menu = openContextMenu(w, area(w)->mapToScene(QPointF(2, 2)));
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(choose(w, menu, "ctxLcdWindow"));
            w = qobject_cast<QQuickWindow*>(objectProperty(w, "lcdWindow"));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(WaitWithEvents([&] { return w->isVisible(); }, 5000));
        }
        for (const QString& zoom : c.zooms) {
            SCOPED_TRACE(zoom.toStdString());
            QObject* menu = openContextMenu(w, area(w)->mapToScene(QPointF(2, 2)));
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(choose(w, menu, zoom)) << qPrintable(names(menu));
            ASSERT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); }, 5000));
            QCoreApplication::processEvents();
            QQuickItem* inside = area(w);
            for (QPointF at : {QPointF(2, 2), QPointF(inside->width() - 3, inside->height() - 3)}) {
                menu = openContextMenu(w, inside->mapToScene(at));
                ASSERT_NE(menu, nullptr);
                int reached = 0;
                expectReachable(w, menu, "context menu", reached);
                // At least the commands every window has: two window modes,
                // four file commands, paste, capture, always on top,
                // minimise, zoom levels, about, manual, licence, exit.
                EXPECT_GE(reached, 18);
                escape(w);
                ASSERT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); }, 5000));
            }
        }
    }
}

// The recent documents read by their names: two documents of one long
// folder path differ in what the menu shows, and each shows its file name.
TEST_F(PageLabels, RecentDocumentsShowTheirFileNames) {
    const QString folder = "/home/someone/Documents/Quandrel documents of the second term/chapter four/";
    const QStringList names = {"Quadratic equations.vqd", "Exponential growth.vqd"};
    Singleton<QuandrelFile>::Instance()->SaveRegistryRecentFileList({folder + names[0], folder + names[1]});
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        unload();
        load(mode);
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        QObject* menu = openContextMenu(w, area(w)->mapToScene(QPointF(2, 2)));
        ASSERT_NE(menu, nullptr);
        auto* recent = w->findChild<QObject*>("ctxRecent");
        ASSERT_NE(recent, nullptr);
        for (int i = 0; i < menu->property("count").toInt(); ++i)
            if (QQuickItem* e = entryAt(menu, i); e && e->property("subMenu").value<QObject*>() == recent)
                mouse(w, sceneRect(e).center(), Qt::LeftButton);
        ASSERT_TRUE(WaitWithEvents([&] { return isOpen(recent); }, 5000));
        ASSERT_EQ(recent->property("count").toInt(), 2);
        for (int i = 0; i < 2; ++i) {
            QQuickItem* e = entryAt(recent, i);
            ASSERT_NE(e, nullptr);
            const QString text = e->property("text").toString();
            EXPECT_TRUE(text.startsWith(QString::number(i + 1) + " ")) << qPrintable(text);
            EXPECT_TRUE(text.endsWith(names[i])) << qPrintable(text);
            expectWhole(e, text);
            EXPECT_LE(sceneRect(e).right(), w->width() + 0.5) << qPrintable(text);
        }

        // The floating menu's File menu of the resizable page the same way.
        auto* floating = qobject_cast<QQuickWindow*>(objectProperty(w, "floating"));
        if (mode != 1) continue;
        ASSERT_NE(floating, nullptr);
        escape(w);
        escape(w);
        auto* file = floating->findChild<QObject*>("floatingFile");
        ASSERT_NE(file, nullptr);
        auto* bar = floating->findChild<QObject*>("floatingMenuBar");
        ASSERT_NE(bar, nullptr);
        mouse(floating, sceneRect(entryAt(bar, 0)).center(), Qt::LeftButton);
        ASSERT_TRUE(WaitWithEvents([&] { return isOpen(file); }, 5000));
        for (int i = 0; i < 2; ++i) {
            QQuickItem* e = nullptr;
            for (int k = 0; k < file->property("count").toInt(); ++k)
                if (QQuickItem* f = entryAt(file, k); f && f->objectName() == QString("fmRecent%1").arg(i + 1)) e = f;
            ASSERT_NE(e, nullptr);
            const QString text = e->property("text").toString();
            EXPECT_TRUE(text.endsWith(names[i])) << qPrintable(text);
            expectWhole(e, text);
        }
    }
}

// The floating menu's File menu opened for the first time shows the recent
// document whole: the window grows with the menu as the menu learns its
// entries' widths (it stayed as wide as before and the entry read
// "…ndrel Manager for Quand…" without the file name).
TEST_F(PageLabels, FloatingFileMenuShowsTheRecentDocumentTheFirstTime) {
    const QString name = "Quandrel document.vqd";
    Singleton<QuandrelFile>::Instance()->SaveRegistryRecentFileList({QuandrelFile::DefaultHomeFolder() + "/" + name});
    load(1);
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    auto* floating = qobject_cast<QQuickWindow*>(objectProperty(w, "floating"));
    ASSERT_NE(floating, nullptr);
    auto* file = floating->findChild<QObject*>("floatingFile");
    auto* bar = floating->findChild<QObject*>("floatingMenuBar");
    ASSERT_NE(file, nullptr);
    ASSERT_NE(bar, nullptr);
    mouse(floating, sceneRect(entryAt(bar, 0)).center(), Qt::LeftButton);
    ASSERT_TRUE(WaitWithEvents([&] { return isOpen(file); }, 5000));
    QCoreApplication::processEvents();
    QQuickItem* recent = nullptr;
    for (int k = 0; k < file->property("count").toInt(); ++k)
        if (QQuickItem* e = entryAt(file, k); e && e->objectName() == "fmRecent1") recent = e;
    ASSERT_NE(recent, nullptr);
    ASSERT_TRUE(recent->isVisible());
    const QString text = recent->property("text").toString();
    EXPECT_TRUE(text.endsWith(name)) << qPrintable(text);
    expectWhole(recent, text);
    EXPECT_LE(sceneRect(recent).right(), floating->width() + 0.5);
}

// The floating menu's entries that lay their labels out only when their
// menu first opens (the applications, whose names hold a sign the menu's
// font may lack) read whole the first time, in the window.
TEST_F(PageLabels, FloatingApplicationsMenuShowsItsEntriesWholeTheFirstTime) {
    load(1);
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    auto* floating = qobject_cast<QQuickWindow*>(objectProperty(w, "floating"));
    ASSERT_NE(floating, nullptr);
    auto* applications = floating->findChild<QObject*>("floatingApplications");
    auto* bar = floating->findChild<QObject*>("floatingMenuBar");
    ASSERT_NE(applications, nullptr);
    ASSERT_NE(bar, nullptr);
    mouse(floating, sceneRect(entryAt(bar, 2)).center(), Qt::LeftButton);
    ASSERT_TRUE(WaitWithEvents([&] { return isOpen(applications); }, 5000));
    QCoreApplication::processEvents();
    int shown = 0;
    for (int k = 0; k < applications->property("count").toInt(); ++k) {
        QQuickItem* e = entryAt(applications, k);
        if (!e || !e->isVisible() || e->property("text").toString().isEmpty()) continue;
        const QString text = e->property("text").toString();
        auto* label = e->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("text").toString(), text);
        expectWhole(e, text);
        EXPECT_LE(sceneRect(e).right(), floating->width() + 0.5) << qPrintable(text);
        ++shown;
    }
    EXPECT_GE(shown, 18);
}

// The toolbar's buttons, the floating menu's titles and the status bar's
// fields show their texts whole in the fonts they are drawn with.
TEST_F(PageLabels, BarsShowTheirLabelsWhole) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        unload();
        load(mode);
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        for (const char* name : {"toolMenu", "toolResize", "toolSwap", "toolKeyboard"}) {
            QQuickItem* b = host_test::findItem(w->contentItem(), name);
            ASSERT_NE(b, nullptr) << name;
            expectWhole(b, name);
            EXPECT_LE(sceneRect(b).right(), w->width() + 0.5) << name;
        }
        // The short fields show theirs whole; the state takes what is left.
        for (const char* name : {"zoomText", "sizeText"}) {
            QQuickItem* field = host_test::findItem(w->contentItem(), name);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_GE(field->width() + 0.5, field->implicitWidth()) << name << " is cut off";
        }
        auto* floating = qobject_cast<QQuickWindow*>(objectProperty(w, "floating"));
        ASSERT_NE(floating, nullptr);
        auto* bar = floating->findChild<QObject*>("floatingMenuBar");
        ASSERT_NE(bar, nullptr);
        const int titles = bar->property("count").toInt();
        ASSERT_EQ(titles, 5);
        for (int i = 0; i < titles; ++i) {
            QQuickItem* title = entryAt(bar, i);
            ASSERT_NE(title, nullptr);
            const QString text = title->property("text").toString();
            expectWhole(title, text);
            EXPECT_LE(sceneRect(title).right(), floating->width() + 0.5) << qPrintable(text) << " lies past the window";
        }
    }
}

// The shell in each of its languages: every text its bars, its floating
// menu and its context menu show, submenus included, is the language's
// (the same as the English one only where the catalogue keeps it so, as
// for names) and shows whole where it is drawn, in the resizable and the
// landscape window. ("Help" stayed English, and the German state
// "Bereit - Größe veränderbar" was cut in the status bar.)
class ShellLanguages : public PageLabels {
protected:
    using Visit = std::function<void(const QString& key, QQuickItem* item)>;

    // The shown entries of an open menu and of its submenus (each opened
    // with a click, walked, and closed with Escape), keyed by their names
    // or, for those without, by their places.
    void walkMenu(QQuickWindow* w, QObject* menu, const QString& path, const Visit& visit) {
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = entryAt(menu, i);
            if (!item || !item->isVisible() || item->height() <= 0 || !item->property("text").isValid()) continue;
            if (QRegularExpression("Recent[1-4]$").match(item->objectName()).hasMatch()) continue;  // paths
            const QString key = item->objectName().isEmpty() ? path + "/" + QString::number(i) : item->objectName();
            visit(key, item);
            auto* sub = item->property("subMenu").value<QObject*>();
            if (!sub) continue;
            mouse(w, sceneRect(item).center(), Qt::LeftButton);
            ASSERT_TRUE(WaitWithEvents([&] { return isOpen(sub); }, 5000)) << qPrintable(key) << " does not open";
            walkMenu(w, sub, key, visit);
            // Closed before the next entry is clicked, which it may cover.
            // (In the floating menu's window Escape goes to the menu bar.)
            if (w->property("contextMenu").isValid())
                escape(w);
            else
                QMetaObject::invokeMethod(sub, "close");
            ASSERT_TRUE(WaitWithEvents([&] { return !sub->property("visible").toBool(); }, 5000)) << qPrintable(key);
        }
    }

    // Every text of the page and its tool windows.
    void walkPage(QQuickWindow* w, const Visit& visit) {
        for (const char* name : {"toolMenu", "toolResize", "toolSwap", "toolKeyboard", "statusText", "zoomText"}) {
            QQuickItem* item = host_test::findItem(w->contentItem(), name);
            ASSERT_NE(item, nullptr) << name;
            visit(name, item);
        }
        auto* floating = qobject_cast<QQuickWindow*>(objectProperty(w, "floating"));
        ASSERT_NE(floating, nullptr);
        auto* bar = floating->findChild<QObject*>("floatingMenuBar");
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->property("count").toInt(); ++i) {
            QQuickItem* title = entryAt(bar, i);
            ASSERT_NE(title, nullptr);
            const QString key = "floating/" + QString::number(i);
            visit(key, title);
            auto* menu = title->property("menu").value<QObject*>();
            ASSERT_NE(menu, nullptr) << qPrintable(key);
            mouse(floating, sceneRect(title).center(), Qt::LeftButton);
            ASSERT_TRUE(WaitWithEvents([&] { return isOpen(menu); }, 5000)) << qPrintable(key);
            QCoreApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(walkMenu(floating, menu, key, visit));
            // Closed as it opened, by its title.
            mouse(floating, sceneRect(title).center(), Qt::LeftButton);
            ASSERT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); }, 5000)) << qPrintable(key);
        }
        QObject* menu = openContextMenu(w, area(w)->mapToScene(QPointF(2, 2)));
        ASSERT_NE(menu, nullptr);
        ASSERT_NO_FATAL_FAILURE(walkMenu(w, menu, "context", visit));
        escape(w);
        ASSERT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); }, 5000));
    }

    // The English message an entry's text is made of: without its
    // mnemonic ("(&F)") and its trailing dots.
    static QString message(QString text) {
        text.remove(QRegularExpression("\\(&.\\)"));
        if (text.endsWith("...")) text.chop(3);
        return text;
    }
};

TEST_F(ShellLanguages, EveryTextOfTheBarsAndMenusIsTranslatedAndWhole) {
    // The default font of a plain X desktop (9 points) at its 100 dots per
    // inch, not the offscreen platform's.
    const QFont offscreenFont = QGuiApplication::font();
    QFont desktopFont("Sans Serif");
    desktopFont.setPixelSize(13);
    QGuiApplication::setFont(desktopFont);
    std::map<QString, QString> english;
    for (const char* code : {"en", "fr", "de", "fi", "es"}) {
        SCOPED_TRACE(code);
        QTranslator catalogue;
        const bool translated = std::string(code) != "en";
        if (translated) {
            ASSERT_TRUE(catalogue.load(QString(":/language/language_") + code));
            QCoreApplication::installTranslator(&catalogue);
        }
        languageData = std::make_unique<QuandrelData>();
        for (int mode : {1, 2}) {
            SCOPED_TRACE(mode == 1 ? "resizable" : "landscape");
            unload();
            // Each page at the size a first start gives it.
            host_test::resetShellState();
            // The reset forgets the screen the fixture gives: a menu is
            // walked whole here, not cut by a small screen's bottom.
            SetScreenFreeAreaStandIn(QSize(3840, 2160));
            load(mode);
            QQuickWindow* w = page();
            ASSERT_NE(w, nullptr);
            int seen = 0;
            ASSERT_NO_FATAL_FAILURE(walkPage(w, [&](const QString& key, QQuickItem* item) {
                ++seen;
                const QString text = item->property("text").toString();
                const QString where = key + " \"" + text + "\"";
                EXPECT_FALSE(text.trimmed().isEmpty()) << qPrintable(where) << " is blank";
                EXPECT_EQ(undrawable(item).toStdString(), "") << qPrintable(where) << " has characters its font cannot draw";
                if (item->property("contentItem").value<QQuickItem*>()) {
                    expectWhole(item, where);
                } else {
                    EXPECT_GE(item->width() + 0.5, item->implicitWidth())
                        << qPrintable(where) << " is cut off: " << item->width() << " of " << item->implicitWidth();
                }
                const QString mine = QString::number(mode) + key;
                if (!translated) {
                    english[mine] = text;
                    return;
                }
                ASSERT_EQ(english.count(mine), 1u) << qPrintable(where) << " shows in no English page";
                const QString source = message(english[mine]);
                if (text == english[mine]) {
                    EXPECT_FALSE(catalogue.translate("QObject", source.toUtf8().constData()).isEmpty())
                        << qPrintable(where) << " stays English";
                }
            }));
            EXPECT_GE(seen, 60);
        }
        if (translated)
            QCoreApplication::removeTranslator(&catalogue);
        unload();
        languageData.reset();
    }
    QGuiApplication::setFont(offscreenFont);
}

// The boxes and file dialogs of the File menu speak the shell's language:
// New's title, filters, labels and buttons, Save As's title, and the
// buttons of Reset's question; the menu writes Save and Save As whole,
// as it has room for them. ("Create New Document" and the dialogs' own
// labels and buttons stayed English; French and Spanish read "Enr.",
// "Gu. co." in the menu and on the Save As window.)
TEST_F(ShellLanguages, TheFileCommandsDialogsAreTranslated) {
    struct Language {
        const char* code;
        const char* title;
        const char* filter;
        const char* yes;
        const char* no;
        const char* save;
        const char* saveAs;
    } const languages[] = {
        // English first: the others' dialog labels are told from its.
        {"en", "Create New Document", "Virtual File (*.vqd)", "&Yes", "&No", "Save", "Save As"},
        {"fr", "Cr\xC3\xA9" "er un nouveau document", "Fichier virtuel (*.vqd)", "&Oui", "&Non", "Enregistrer",
         "Enregistrer sous"},
        {"de", "Neues Dokument erstellen", "Virtuelle Datei (*.vqd)", "&Ja", "&Nein", "Speichern", "Speichern unter"},
        {"fi", "Luo uusi asiakirja", "Virtuaalitiedosto (*.vqd)", "&Kyll\xC3\xA4", "&Ei", "Tallenna",
         "Tallenna nimell\xC3\xA4"},
        {"es", "Crear un documento nuevo", "Archivo virtual (*.vqd)", "&S\xC3\xAD", "&No", "Guardar", "Guardar como"},
    };
    QStringList englishLabels;
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        QTranslator catalogue;
        const bool translated = std::string(l.code) != "en";
        if (translated) {
            ASSERT_TRUE(catalogue.load(QString(":/language/language_") + l.code));
            QCoreApplication::installTranslator(&catalogue);
        }
        languageData = std::make_unique<QuandrelData>();
        unload();
        host_test::resetShellState();
        load(1);
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        auto* floating = qobject_cast<QQuickWindow*>(objectProperty(w, "floating"));
        ASSERT_NE(floating, nullptr);
        auto* bar = floating->findChild<QObject*>("floatingMenuBar");
        auto* file = floating->findChild<QObject*>("floatingFile");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(file, nullptr);

        host_test::DialogDriver driver;
        QStringList filters, labels;
        driver.Then([&](QWidget* d) {
            if (auto* dialog = qobject_cast<QFileDialog*>(d)) {
                filters = dialog->nameFilters();
                for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                    if (auto* label = dialog->findChild<QLabel*>(name))
                        labels << label->text();
                if (auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox"))
                    for (QAbstractButton* b : buttons->buttons())
                        labels << b->text();
            }
            static_cast<QDialog*>(d)->reject();
        });
        driver.Then([&](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
        QStringList buttons;
        driver.Then([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No})
                buttons << (box->button(b) ? box->button(b)->text() : QString());
            box->button(QMessageBox::No)->click();
        });
        QStringList entries;
        for (const char* entry : {"fmNew", "fmSaveAs", "fmReset"}) {
            mouse(floating, sceneRect(entryAt(bar, 0)).center(), Qt::LeftButton);
            ASSERT_TRUE(WaitWithEvents([&] { return isOpen(file); }, 5000));
            if (entries.isEmpty())
                for (const char* shown : {"fmSave", "fmSaveAs"})
                    if (QQuickItem* item = host_test::findItem(floating->contentItem(), shown))
                        entries << message(item->property("text").toString());
            QQuickItem* item = host_test::findItem(floating->contentItem(), entry);
            ASSERT_NE(item, nullptr) << entry;
            mouse(floating, sceneRect(item).center(), Qt::LeftButton);
            ASSERT_TRUE(WaitWithEvents([&] { return !file->property("visible").toBool(); }, 5000)) << entry;
        }
        ASSERT_TRUE(WaitWithEvents([&] { return driver.StepsLeft() == 0 && !QApplication::activeModalWidget(); }, 5000));
        ASSERT_EQ(driver.seen.size(), 3u);
        EXPECT_EQ(driver.seen[0].title.toStdString(), l.title);
        EXPECT_EQ(driver.seen[1].title.toStdString(), l.saveAs);
        EXPECT_EQ(entries.join(" | ").toStdString(), std::string(l.save) + " | " + l.saveAs);
        EXPECT_TRUE(filters.contains(QString::fromUtf8(l.filter))) << qPrintable(filters.join(" | "));
        // The dialog's own labels and buttons.
        ASSERT_EQ(labels.size(), 5) << qPrintable(labels.join(" | "));
        if (!translated)
            englishLabels = labels;
        for (int i = 0; i < labels.size() && translated; ++i)
            EXPECT_NE(labels[i], englishLabels[i]) << qPrintable(labels[i]) << " stays English";
        EXPECT_EQ(buttons.join(" ").toStdString(), std::string(l.yes) + " " + l.no);
        EXPECT_EQ(driver.unexpected, 0);
        if (translated)
            QCoreApplication::removeTranslator(&catalogue);
        unload();
        languageData.reset();
    }
}

} // namespace page_labels_test
