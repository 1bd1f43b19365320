#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJSValue>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "core/QDClipboard.h"
#include "host/CalculatorPort.h"
#include "host/CalculatorScreen.h"
#include "host/Quandrel.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "host/ScreenFreeArea.h"
#include "host/StringResource.h"
#include "mathedit/keyboard/GridKeyboards.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/keyboard/QDSoftKeyboadTabWindow.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/KeyPenState.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"

// Readable failures: lists of texts print as their texts.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "[" << qPrintable(list.join(" | ")) << "]";
}

namespace window_commands_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;
using host_test::findItem;

// What reached the calculator's input window, in order: "key <hex code>",
// "paste <text>" and "pen <x>,<y>".
std::mutex gReceivedMutex;
QStringList gReceived;
std::atomic<bool> gComputing{false};
std::atomic<bool> gStopComputing{false};

void note(const QString& event) {
    std::lock_guard<std::mutex> lock(gReceivedMutex);
    gReceived << event;
}
QStringList received() {
    std::lock_guard<std::mutex> lock(gReceivedMutex);
    return gReceived;
}

// The running application: takes the input and records it; the key "b"
// computes until the test lets it stop.
class RecordingFrame : public KitWindow {
public:
    explicit RecordingFrame(const KitRect& r) : KitWindow(r, BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        switch (m.type) {
        case MsgClose:
            Destroy(this);
            return 0;
        case MsgKeyDown:
            if (m.data == 'b') {
                compute();
                return 0;
            }
            note(QString("key %1").arg(m.data, 0, 16));
            return 0;
        case MsgCopy:
            // A text field's copy of its marked "12+34".
            if (KitPresentationManager* pm = Presentation()) pm->SetScratchPad("12+34");
            return 0;
        case MsgPaste: {
            auto* text = dynamic_cast<QDTextClipboard*>(gKit.clipboard);
            note(QString("paste ") + (text ? QString::fromLatin1(text->Text()) : QString("?")));
            return 0;
        }
        case MsgPointerDown:
            note(QString("pen %1,%2").arg(m.point.x).arg(m.point.y));
            return 0;
        default:
            return KitWindow::Message(m);
        }
    }

private:
    static void compute() {
        CalcBusyDispON();
        gComputing = true;
        while (!gStopComputing) BreakCheck();
        CalcBusyDispOFF();
        gComputing = false;
    }
};

void recordingStart(KitPresentationManager* pm) {
    auto* frame = new RecordingFrame(pm->fullRect);
    pm->Add(frame, 1);
    pm->inputThing = frame;
}

QQuickItem* findItem(QQuickWindow* w, const QString& name) { return w ? findItem(w->contentItem(), name) : nullptr; }

QString message(int n) { return StringResource().getMessage(n); }

// The program offscreen with the real application object, the real
// calculator thread and the pages from the resources; the running
// application records its input.
class WindowCommands : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        // A screen that holds every window at every zoom: the sizes the
        // zooms give are what is looked at here.
        SetScreenFreeAreaStandIn(QSize(3840, 2160));
        QuandrelSettings::Initialize();
        host_test::useHomeFolder();
        savedStart = gAppTable[0];
        gAppTable[0] = recordingStart;
        ChooseApplication(0);
        {
            std::lock_guard<std::mutex> lock(gReceivedMutex);
            gReceived.clear();
        }
        gStopComputing = false;
    }
    void TearDown() override {
        gStopComputing = true;
        shell.ShutDown();
        gAppTable[0] = savedStart;
        InstallCalculatorPort(nullptr);
        SetQuandrelRunning(1);
    }

    // Starts in mode 0 (fixed), 1 (resizable) or 2 (landscape) and waits
    // for the calculator's first frame.
    bool start(int mode) {
        { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false); m = mode; }
        if (!shell.Start()) return false;
        return WaitWithEvents([&] {
                   return shell.Application()->calculatorStartedFlag() && IsInKitIdleFunction() == 1;
               }) &&
               page() && page()->isVisible();
    }

    QQuickWindow* page() {
        QObject* loader = shell.Root() ? shell.Root()->findChild<QObject*>("pageLoader") : nullptr;
        return loader ? qobject_cast<QQuickWindow*>(loader->property("item").value<QObject*>()) : nullptr;
    }
    QQuickWindow* windowProperty(QObject* from, const char* name) {
        return qobject_cast<QQuickWindow*>(from->property(name).value<QObject*>());
    }
    // The page with its tool windows and context menu made.
    QQuickWindow* madePage() {
        QQuickWindow* w = page();
        EXPECT_TRUE(hosttest::WaitForLateParts(w));
        return w;
    }
    QQuickWindow* floating() { return windowProperty(madePage(), "floating"); }
    QQuickWindow* keyboard() { return windowProperty(madePage(), "keyboard"); }
    QQuickWindow* lcdWindow() { return windowProperty(page(), "lcdWindow"); }
    QQuickWindow* palette(int id) {
        QQuickItem* tools = findItem(madePage(), "toolWindows");
        QVariant result;
        if (tools) QMetaObject::invokeMethod(tools, "palette", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, id));
        return qobject_cast<QQuickWindow*>(result.value<QObject*>());
    }

    static void mouse(QQuickWindow* w, QEvent::Type type, QPointF p, Qt::MouseButtons held) {
        QMouseEvent e(type, p, p, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static QPointF centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    // Holds until the calculator waits for input, so that what the input
    // before has done is done. Input that comes while it works waits its
    // turn, so nothing here depends on how soon the next input comes.
    // A wake-up already given (its clock's tick) leaves it reading as idle
    // until it takes it, and a command that then finds it working is
    // dropped: settled only while parked, unwoken and with nothing queued.
    static void settle() {
        ASSERT_TRUE(WaitWithEvents([] {
            ShellParkScope park;
            return park.Parked() && !handOver().wakePending && TheCalculatorPort().IsQueueEmpty();
        }));
    }
    static void click(QQuickItem* item) {
        settle();
        mouse(item->window(), QEvent::MouseButtonPress, centre(item), Qt::LeftButton);
        mouse(item->window(), QEvent::MouseButtonRelease, centre(item), Qt::NoButton);
    }

    // Runs a menu entry as a click on it does: a checkable entry toggles first.
    static void trigger(QObject* entry) {
        ASSERT_NE(entry, nullptr);
        settle();
        if (entry->property("checkable").toBool())
            entry->setProperty("checked", !entry->property("checked").toBool());
        QMetaObject::invokeMethod(entry, "triggered");
        QCoreApplication::processEvents();
    }
    QObject* floatingEntry(const char* name) { return floating() ? floating()->findChild<QObject*>(name) : nullptr; }
    // The page's context menu, made as its first popup makes it (the menu
    // is not opened here).
    static QObject* contextMenu(QQuickWindow* w) {
        EXPECT_TRUE(hosttest::WaitForLateParts(w));
        if (!w) return nullptr;
        if (!w->property("contextMenu").value<QObject*>()) QMetaObject::invokeMethod(w, "makeContextMenu");
        return w->property("contextMenu").value<QObject*>();
    }
    QObject* contextEntry(QQuickWindow* w, const char* name) {
        QObject* menu = contextMenu(w);
        return menu ? menu->findChild<QObject*>(name) : nullptr;
    }

    // The texts of a menu's shown entries in order, "-" for a separator;
    // the menu is open meanwhile, as entries show only in an open menu.
    // A submenu cannot open alone: all its entries are taken as shown.
    static QStringList texts(QObject* menu, bool submenu = false) {
        QStringList out;
        if (!menu) return out;
        if (!submenu) QMetaObject::invokeMethod(menu, "open");
        QCoreApplication::processEvents();
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            if (!entry || (!submenu && !entry->isVisible())) continue;
            const QVariant text = entry->property("text");
            out << (text.isValid() ? text.toString() : QString("-"));
        }
        if (!submenu) QMetaObject::invokeMethod(menu, "close");
        QCoreApplication::processEvents();
        return out;
    }

    // Runs the action, then a mark key; returns what reached the calculator
    // in between.
    template <class Action>
    QStringList inputOf(Action action) {
        const int before = received().size();
        action();
        settle();
        shell.Application()->onChar(0x7E, "");
        if (!WaitWithEvents([] { return received().contains("key 7e"); }))
            return QStringList{"no mark"} + received().mid(before);
        QStringList got = received().mid(before);
        got.removeAll("key 7e");
        std::lock_guard<std::mutex> lock(gReceivedMutex);
        gReceived.removeAll("key 7e");
        return got;
    }

    static QVariant windowValue(const QString& key) {
        return QSettings(host_test::settingsFile("WindowSettings2"), QSettings::IniFormat).value(key);
    }

    KitAppStartFunction savedStart = nullptr;
    QuandrelShell shell;
};

// ---- palettes ----------------------------------------------------------------

// The key cell of a palette whose normal id is the id (the first such cell).
QQuickItem* keyCell(QQuickItem* from, long long id, bool pressable = true) {
    if (!from) return nullptr;
    if (from->objectName() == "cell") {
        const QVariantMap key = from->property("cell").value<QJSValue>().toVariant().toMap()["key"].toMap();
        if (key["pressable"].toBool() == pressable && (!pressable || key["ids"].toList()[0].toLongLong() == id))
            return from;
    }
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = keyCell(child, id, pressable)) return found;
    return nullptr;
}

// Guards against palette clicks that send the wrong text or id, ignore the
// hyp and caps states, or send the key where a drag began.
TEST_F(WindowCommands, PaletteClicksReachTheCalculatorAsTheirKeys) {
    ASSERT_TRUE(start(1));
    struct Step {
        enum Kind { Click, Caps, Drag, Blank } kind;
        long long id = 0;
        long long to = 0;
    };
    struct Case {
        const char* what;
        int paletteId;
        std::vector<Step> steps;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"a variable", 0, {{Step::Click, 0x3}}, {"key edb8"}},
        {"hyp then sin", 0, {{Step::Click, 0x40000024}, {Step::Click, 0x2C}}, {"paste sinh("}},
        {"hyp again returns to sin", 0, {{Step::Click, 0x40000024}, {Step::Click, 0x2C}}, {"paste sin("}},
        {"a press dragged to another key", 0, {{Step::Drag, 0x3, 0x4}}, {"key edb9"}},
        {"a blank cell", 0, {{Step::Blank}}, {}},
        {"a line template", 0, {{Step::Click, 0x22}}, {"paste log("}},
        {"the fraction template", 1, {{Step::Click, 0x1E}}, {"paste /"}},
        {"caps then a", 3, {{Step::Click, 0x40000000}, {Step::Click, 0x5A}}, {"key eca1"}},
        {"a symbol", 5, {{Step::Click, 0xBF}}, {"key 21"}},
        {"Caps then e acute", 6, {{Step::Caps}, {Step::Click, 0xC7}}, {"key ec0a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trigger(floatingEntry(qPrintable(QString("fmPalette%1").arg(c.paletteId))));
        QQuickWindow* w = palette(c.paletteId);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        const QStringList got = inputOf([&] {
            for (const Step& s : c.steps) {
                if (s.kind == Step::Caps) {
                    click(findItem(w, "capsButton"));
                } else if (s.kind == Step::Blank) {
                    click(keyCell(w->contentItem(), 0, false));
                } else if (s.kind == Step::Drag) {
                    QQuickItem* from = keyCell(w->contentItem(), s.id);
                    QQuickItem* to = keyCell(w->contentItem(), s.to);
                    settle();
                    mouse(w, QEvent::MouseButtonPress, centre(from), Qt::LeftButton);
                    mouse(w, QEvent::MouseMove, centre(to), Qt::LeftButton);
                    mouse(w, QEvent::MouseButtonRelease, centre(to), Qt::NoButton);
                } else {
                    QQuickItem* cell = keyCell(w->contentItem(), s.id);
                    ASSERT_NE(cell, nullptr) << std::hex << s.id;
                    click(cell);
                }
            }
        });
        EXPECT_EQ(got, c.expected);
    }
}

// Guards against key data that differs from the calculator's codes: each
// row is a key's normal text, its caps and hyp ids and its line flag.
TEST_F(WindowCommands, PaletteKeyDataHoldsTheCalculatorsCodes) {
    ASSERT_TRUE(start(1));
    struct Row {
        int paletteId;
        int id;
        const char16_t* text;
        int capsId;
        int hypId;
        bool line;
    };
    const Row rows[] = {
        {0, 0x2C, u"sin", 0x2C, 0x54, false},    {0, 0x51, u"sin\uEDFC", 0x51, 0x57, false},
        {0, 0x22, u"\uF108", 0x22, 0x22, true},  {0, 0x28, u"x\uEDF2", 0x28, 0x28, false},
        {0, 0x2DA, u"\uECFA\uECF1", 0x2DA, 0x2DA, false},
        {0, 0x12, u"(-)", 0x12, 0x12, false},    {1, 0x48, u"\uF11D", 0x48, 0x48, false},
        {2, 0x2DE, u"\uF118", 0x2DE, 0x2DE, false},
        {3, 0x42, u"\uEDB4", 0x83, 0x42, false}, {3, 0x35, u"\uF109", 0x35, 0x35, true},
        {4, 0x21A, u"\uEDFC", 0x21A, 0x21A, false}, {4, 0x283, u"\uEDE3", 0x283, 0x283, false},
        {5, 0x2C9, u"\uEEA1", 0x2C9, 0x2C9, false}, {5, 0x2CD, u"\uEEAD", 0x2CD, 0x2CD, false},
        {6, 0x41, u"\uED6E", 0xFA, 0x41, false}, {6, 0xC7, u"\uED0A", 0x113, 0xC7, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString("palette %1 id %2").arg(r.paletteId).arg(r.id, 0, 16).toStdString());
        trigger(floatingEntry(qPrintable(QString("fmPalette%1").arg(r.paletteId))));
        QQuickWindow* w = palette(r.paletteId);
        ASSERT_NE(w, nullptr);
        QQuickItem* cell = keyCell(w->contentItem(), r.id);
        ASSERT_NE(cell, nullptr);
        const QVariantMap key = cell->property("cell").value<QJSValue>().toVariant().toMap()["key"].toMap();
        const QVariantList ids = key["ids"].toList();
        EXPECT_EQ(ids[1].toInt(), r.capsId);
        EXPECT_EQ(ids[2].toInt(), r.hypId);
        EXPECT_EQ(key["isLine"].toBool(), r.line);
        EXPECT_EQ(key["highlight"].toString(), "#6600bcff");
        const QVariantMap code = w->property("code").value<QJSValue>().toVariant().toMap();
        EXPECT_EQ(code[QString::number(r.id)].toString(), QString::fromUtf16(r.text));
    }
}

// Guards against palette windows of the wrong size, or open and close
// states that never reach the settings.
TEST_F(WindowCommands, PaletteWindowsHaveThePictureSizeAndReportTheirState) {
    ASSERT_TRUE(start(1));
    const QSize sizes[] = {{300, 308}, {344, 100}, {148, 100}, {206, 199},
                           {337, 397}, {337, 298}, {337, 463 + 22}};
    const char* names[] = {"TrigPalette", "TwoDPalette", "TwoDAdvPalette", "VarPalette",
                           "MathPalette", "SymbolPalette", "LangPalette"};
    for (int id = 0; id < 7; ++id) {
        SCOPED_TRACE(id);
        trigger(floatingEntry(qPrintable(QString("fmPalette%1").arg(id))));
        QQuickWindow* w = palette(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), sizes[id]);
        EXPECT_EQ(w->title(), message(51 + id));
        EXPECT_EQ(windowValue(QString("Palettes/%1Open").arg(names[id])).toInt(), 1);
        w->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(windowValue(QString("Palettes/%1Open").arg(names[id])).toInt(), 0);
    }
}

// ---- menus -------------------------------------------------------------------

// Guards against menus that offer what a page excludes, or in another order.
TEST_F(WindowCommands, FloatingMenusListTheCommandsOfTheirPage) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(start(mode));
        const bool landscape = mode == 2;
        ASSERT_NE(floating(), nullptr);
        EXPECT_TRUE(floating()->isVisible()) << floating()->visibility();

        QStringList file;
        if (!landscape) file << message(11) + "(&N)..." << message(12) + "(&O)...";
        file << message(13) + "(&S)" << message(14) + "(&A)..." << message(16) + "(&R)" << "-"
             << message(17) + "(&E)...";
        if (!landscape) {
            file << "-";
            const QVariantList recent = shell.Application()->onLoadRecentFileList();
            for (int i = 0; i < recent.size() && i < 4; ++i) file << QString("&%1 ").arg(i + 1) + recent[i].toString();
        }
        file << "-" << message(123) + "(&X)";
        EXPECT_EQ(texts(floatingEntry("floatingFile")), file);

        QStringList window = {message(48) + "(&F)"};
        if (landscape) window << message(49) + "(&R)";
        else window << message(161) + "(&L)";
        window << "-" << message(110) + "(&A)" << message(111) + "(&M)" << message(113) + "(&Z)" << "-"
               << message(5) + "(&K)" << message(50) + "(&P)" << "-" << message(3) + "(&I)" << message(4) + "(&S)";
        EXPECT_EQ(texts(floatingEntry("floatingWindow")), window);

        QObject* applications = floatingEntry("floatingApplications");
        QStringList apps = {message(2) + "(&M)", "-"};
        const int shownInLandscape[] = {1, 5, 10};
        const char mnemonics[] = "AESHGTRUVCDNQFPIYBL";
        const bool quarkel = shell.Application()->onCheckExistQuarkel();
        const bool vexo = shell.Application()->onCheckExistVexo2();
        for (int n = 1; n <= 19; ++n) {
            bool shown = !landscape || std::find(std::begin(shownInLandscape), std::end(shownInLandscape), n) !=
                                           std::end(shownInLandscape);
            if (n == 18) shown = !landscape || quarkel;
            if (n == 19) shown = !landscape && vexo;
            const int msg = n == 18 ? 179 : n == 19 ? 171 : 30 + n;
            if (shown) apps << message(msg) + "(&" + mnemonics[n - 1] + ")";
        }
        EXPECT_EQ(texts(applications), apps);

        EXPECT_EQ(texts(floatingEntry("fmPalettes"), true),
                  QStringList({message(51) + "(&G)", message(52) + "(&D)", message(53) + "(&A)",
                               message(54) + "(&V)", message(55) + "(&M)", message(56) + "(&S)",
                               message(57) + "(&I)"}));
        shell.ShutDown();
    }
}

// Guards against context menus that offer what a page excludes.
TEST_F(WindowCommands, ContextMenusListTheCommandsOfTheirPage) {
    const QStringList tail = {"-", message(110), message(111), message(113), "-", message(119) + "...",
                              message(121)};
    struct Case {
        int mode;
        bool lcd;
        QStringList head;
        QStringList end;
    };
    const Case cases[] = {
        {0, false, {message(49), message(161), message(109), "-", message(7), message(107)},
         {message(122), "-", message(123)}},
        {0, true, {message(49), message(161), "-", message(7), message(107)}, {"-", message(122), "-", message(123)}},
        {1, false, {message(48), message(161), "-", message(7), message(107)}, {message(122), "-", message(123)}},
        {2, false, {message(48), message(49), "-", message(7)}, {message(122), "-", message(123)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.lcd);
        ASSERT_TRUE(start(c.mode));
        QQuickWindow* w = page();
        if (c.lcd) {
            trigger(contextEntry(page(), "ctxLcdWindow"));
            w = lcdWindow();
            ASSERT_NE(w, nullptr);
        }
        QObject* menu = contextMenu(w);
        const QStringList expected = c.head + QStringList{"-", message(19), message(20), message(21)} + tail + c.end;
        EXPECT_EQ(texts(menu), expected);
        // Copy Special as the floating menu has it (the eZettel pictures
        // only where the platform offers them).
        QStringList special;
#ifdef Q_OS_WIN
        special << message(23);
#endif
        special << message(24) << message(25);
        EXPECT_EQ(texts(contextEntry(w, "ctxCopySpecial"), true), special);
        EXPECT_EQ(texts(contextEntry(w, "ctxMathML"), true), (QStringList{message(28), message(29), message(30)}));
        QStringList file;
        if (c.mode != 2) file << message(11) + "..." << message(12) + "...";
        file << message(13) << message(14) + "..." << "-" << message(16);
        EXPECT_EQ(texts(contextEntry(w, "ctxFile"), true), file);
        QStringList zoom;
        if (c.mode == 0 && !c.lcd) zoom << message(114);
        zoom << message(115) << message(116) << message(117);
        EXPECT_EQ(texts(contextEntry(w, "ctxZoom"), true), zoom);
        shell.ShutDown();
    }
}

// Guards against a context menu that is not there when first asked for: a
// page has none until its first popup, and then the menu its right click,
// Menu key or held touch opens is whole, and its commands act (the fixed
// page's LCD window entry, which the page hears of through the menu it
// made late).
TEST_F(WindowCommands, ContextMenuIsMadeByItsFirstPopupAndWorks) {
    struct Case {
        int mode;
        const char* how;
    };
    const Case cases[] = {{0, "right click"}, {1, "Menu key"}, {2, "right click"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.how);
        ASSERT_TRUE(start(c.mode));
        QQuickWindow* w = madePage();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->property("contextMenu").value<QObject*>(), nullptr);
        settle();
        if (std::string(c.how) == "Menu key") {
            QQuickItem* keys = findItem(w, "keyHandler");
            ASSERT_NE(keys, nullptr);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
            QCoreApplication::sendEvent(keys, &press);
        } else {
            const QPointF at(w->width() / 2, w->height() / 2);
            QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &press);
            QCoreApplication::sendEvent(w, &release);
        }
        QObject* menu = nullptr;
        ASSERT_TRUE(WaitWithEvents([&] {
            menu = w->property("contextMenu").value<QObject*>();
            return menu && menu->property("opened").toBool();
        }));
        EXPECT_EQ(menu->objectName(), "contextMenu");
        EXPECT_EQ(menu->property("mode").toString(), w->property("currentMode").toString());
        EXPECT_NE(menu->findChild<QObject*>("ctxFile"), nullptr);
        if (c.mode == 0) {
            // The LCD window entry, clicked where the open menu shows it.
            ASSERT_EQ(lcdWindow(), nullptr);
            auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>("ctxLcdWindow"));
            ASSERT_NE(entry, nullptr);
            ASSERT_TRUE(WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
            const QPointF at = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
            QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(entry->window(), &press);
            QCoreApplication::sendEvent(entry->window(), &release);
            ASSERT_TRUE(WaitWithEvents([&] { return lcdWindow() && lcdWindow()->isVisible(); }));
        } else {
            QMetaObject::invokeMethod(menu, "close");
            QCoreApplication::processEvents();
        }
        // A second popup opens the same menu.
        QMetaObject::invokeMethod(w, "popupMenu");
        QCoreApplication::processEvents();
        EXPECT_EQ(w->property("contextMenu").value<QObject*>(), menu);
        EXPECT_TRUE(WaitWithEvents([&] { return menu->property("opened").toBool(); }));
        QMetaObject::invokeMethod(menu, "close");
        shell.ShutDown();
    }
}

// Guards against a copy the fixed page cannot reach: it shows no floating
// menu, so its context menu's Copy Special must put the selection on the
// desktop clipboard, as MathML or as text.
TEST_F(WindowCommands, ContextMenuCopySpecialReachesTheDesktopClipboard) {
    ASSERT_TRUE(start(0));
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const char* entry : {"ctxUnicode", "ctxContent", "ctxPresentation", "ctxCombined"}) {
        SCOPED_TRACE(entry);
        clipboard->setText("old");
        // The text holds no math: every kind falls back to the text.
        trigger(contextEntry(page(), entry));
        EXPECT_TRUE(WaitWithEvents([&] { return clipboard->text() == "12+34"; }, 5000)) << clipboard->text().toStdString();
    }
}

// Guards against commands that run while the calculator computes.
TEST_F(WindowCommands, MenusAreClosedToCommandsWhileTheCalculatorIsBusy) {
    ASSERT_TRUE(start(1));
    shell.Application()->onKeyDown(Qt::Key_B, 0, "b");
    ASSERT_TRUE(WaitWithoutEvents([&] { return gComputing.load() && shell.Application()->isCalcBusy(); }));

    const char* menus[] = {"floatingFile", "floatingEdit", "floatingApplications", "floatingWindow", "floatingHelp"};
    for (const char* name : menus) {
        QObject* menu = floatingEntry(name);
        QMetaObject::invokeMethod(menu, "open");
        QCoreApplication::processEvents();
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            if (entry && entry->property("text").isValid()) {
                EXPECT_FALSE(entry->isEnabled()) << name << " " << qPrintable(entry->property("text").toString());
            }
        }
        QMetaObject::invokeMethod(menu, "close");
    }
    QObject* context = contextMenu(page());
    QMetaObject::invokeMethod(page(), "popupMenu");
    QCoreApplication::processEvents();
    EXPECT_FALSE(context->property("visible").toBool());

    gStopComputing = true;
    ASSERT_TRUE(WaitWithEvents([] { return !gComputing.load() && IsInKitIdleFunction() == 1; }));
    QObject* file = floatingEntry("floatingFile");
    QMetaObject::invokeMethod(file, "open");
    QCoreApplication::processEvents();
    QQuickItem* first = nullptr;
    QMetaObject::invokeMethod(file, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isEnabled());
    QMetaObject::invokeMethod(file, "close");
}

// Guards against input lost or reordered while the calculator works: desktop
// keys, hard keys, a pen tap and soft-key texts that come during a
// calculation all reach the application after it, in the order they came.
TEST_F(WindowCommands, InputThatComesWhileTheCalculatorWorksArrivesInOrder) {
    ASSERT_TRUE(start(1));
    Quandrel* app = shell.Application();
    app->onKeyDown(Qt::Key_B, 0, "b");
    ASSERT_TRUE(WaitWithoutEvents([] { return gComputing.load(); }));
    for (const char* letter : {"s", "o", "l", "v", "e"})
        app->onKeyDown(Qt::Key_A + (letter[0] - 'a'), 0, letter);
    app->onChar('(', "(");
    app->onPress(QPoint(20, 30));
    app->onRelease(QPoint(20, 30));
    app->onSoftKeyPress(1, "sin", false);
    app->onKeyDown(Qt::Key_2, 0, "2");
    app->onSoftKeyPress(1, "x" + QString(QChar(0xEDF2)), false);
    const QStringList expected = {"key 73", "key 6f", "key 6c", "key 76", "key 65", "key 28",
                                  "pen 20,30", "paste sin(", "key 32", "paste ^2"};
    EXPECT_TRUE(received().isEmpty()) << "nothing reaches a working calculator";

    gStopComputing = true;
    ASSERT_TRUE(WaitWithEvents([&] { return received().size() >= expected.size(); })) << qPrintable(received().join(" | "));
    EXPECT_EQ(received(), expected);
}

// Guards against a window that offers no way between its modes: the menus
// switch the page and the stored mode.
TEST_F(WindowCommands, MenusSwitchBetweenThePages) {
    ASSERT_TRUE(start(1));
    trigger(floatingEntry("fmFixedMode"));
    ASSERT_TRUE(WaitWithEvents([&] { return page() && page()->property("currentMode") == "Fixed"; }));
    EXPECT_EQ(int(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true)), 0);

    trigger(contextEntry(page(), "ctxLandscapeMode"));
    ASSERT_TRUE(WaitWithEvents([&] { return page() && page()->property("currentMode") == "Landscape"; }));
    EXPECT_EQ(int(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true)), 2);

    trigger(contextEntry(page(), "ctxResizableMode"));
    ASSERT_TRUE(WaitWithEvents([&] { return page() && page()->property("currentMode") == "Resizable"; }));
    EXPECT_EQ(int(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 0, true)), 1);
    EXPECT_TRUE(floating()->isVisible());
}

// Guards against zoom choices that leave the page, the status bar or the
// stored zoom behind.
TEST_F(WindowCommands, ZoomFromTheFloatingMenuScalesThePageAndTheStatusBar) {
    ASSERT_TRUE(start(1));
    QQuickItem* zoomText = findItem(page(), "zoomText");
    ASSERT_NE(zoomText, nullptr);
    EXPECT_EQ(zoomText->property("text").toString(), message(115));
    QQuickItem* status = findItem(page(), "statusBar");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(int(status->height()), shell.Application()->getDefaultFontHeight() + 6);

    trigger(floatingEntry("fmZoom3"));
    EXPECT_EQ(zoomText->property("text").toString(), message(117));
    EXPECT_EQ(page()->property("zoomType").toInt(), 3);
    EXPECT_EQ(page()->minimumWidth(), 640);
    EXPECT_EQ(page()->width(), 640);
    EXPECT_EQ(windowValue("Zoom/ResizableLCDZoom").toInt(), 200);
}

// ---- toolbar and soft keyboard --------------------------------------------------

// Guards against a Keyboard button that does not follow its window, and a
// keypad picture whose pointer actions never reach the calculator.
TEST_F(WindowCommands, ToolbarKeyboardButtonFollowsTheSoftKeyboardWindow) {
    ASSERT_TRUE(start(1));
    QQuickItem* button = findItem(page(), "toolKeyboard");
    ASSERT_NE(button, nullptr);
    QQuickWindow* keys = keyboard();
    ASSERT_NE(keys, nullptr);
    const bool wasShown = keys->isVisible();
    EXPECT_EQ(button->property("checked").toBool(), wasShown);

    click(button);
    ASSERT_TRUE(WaitWithEvents([&] { return keys->isVisible() != wasShown; }));
    EXPECT_EQ(button->property("checked").toBool(), keys->isVisible());
    if (!keys->isVisible()) {
        click(button);
        ASSERT_TRUE(WaitWithEvents([&] { return keys->isVisible(); }));
    }
    EXPECT_TRUE(button->property("checked").toBool());
    EXPECT_TRUE(shell.Application()->isKeypadShowing());
    EXPECT_EQ(keys->title(), message(5));

    // A press on the keypad picture puts the calculator's pen at its place
    // in the frame buffer; the release lifts it.
    QQuickItem* picture = findItem(keys, "keypadImage");
    ASSERT_NE(picture, nullptr);
    const KitRect area = TheCalculatorPort().KeyboardRectangle();
    settle();
    mouse(keys, QEvent::MouseButtonPress, picture->mapToScene(QPointF(20, 30)), Qt::LeftButton);
    int x = 0, y = 0;
    QDPen::GetLocation(&x, &y);
    EXPECT_EQ(QPoint(x, y), QPoint(area.left + 20, area.top + 30));
    EXPECT_TRUE(QDPen::IsPenDown());
    mouse(keys, QEvent::MouseButtonRelease, picture->mapToScene(QPointF(20, 30)), Qt::NoButton);
    EXPECT_FALSE(QDPen::IsPenDown());

    keys->close();
    ASSERT_TRUE(WaitWithEvents([&] { return !keys->isVisible(); }));
    EXPECT_FALSE(button->property("checked").toBool());
    EXPECT_FALSE(shell.Application()->isKeypadShowing());
}

// Guards against an empty soft-keyboard window: the resizable window's
// keypad is drawn into the keypad image, and a tap on one of its keys
// types into the running application.
TEST_F(WindowCommands, SoftKeyboardWindowShowsAndUsesTheKeypad) {
    ASSERT_TRUE(start(1));
    QQuickWindow* keys = keyboard();
    ASSERT_NE(keys, nullptr);
    if (!keys->isVisible()) {
        click(findItem(page(), "toolKeyboard"));
        ASSERT_TRUE(WaitWithEvents([&] { return keys->isVisible(); }));
    }
    QQuickItem* picture = findItem(keys, "keypadImage");
    ASSERT_NE(picture, nullptr);
    settle();
    KitRect area, key;
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        auto* keypad = QDKeyboardInstance::Keypad();
        ASSERT_NE(keypad, nullptr);
        EXPECT_EQ(keypad->parent, gKit.presentation) << "the keypad stays in the tree";
        auto* page = dynamic_cast<QDSoftKeyboad_tabwindow*>(keypad->GetPageClient(0));
        ASSERT_NE(page, nullptr);
        auto* math1 = dynamic_cast<UprightMathKeyboard*>(page->keyboard);
        ASSERT_NE(math1, nullptr);
        key = math1->grids[1]->GetKeyRect(KitPoint(2, 0)); // "ln"
        area = TheCalculatorPort().KeyboardRectangle();
    }
    EXPECT_EQ(area, KitRect(0, 1932, 315, 2142));
    const QImage image = QD_RequestScreenImage("Keypad");
    int inked = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 500) << "the keypad's keys are in the image";

    const QPointF at = picture->mapToScene(QPointF((key.left + key.right) / 2 - area.left, (key.top + key.bottom) / 2 - area.top));
    mouse(keys, QEvent::MouseButtonPress, at, Qt::LeftButton);
    settle();
    mouse(keys, QEvent::MouseButtonRelease, at, Qt::NoButton);
    ASSERT_TRUE(WaitWithEvents([] { return received().contains("paste ln("); })) << qPrintable(received().join(" | "));
}

// Guards against toolbar buttons in the wrong order or without their texts.
TEST_F(WindowCommands, ToolbarOffersMenuResizeSwapAndKeyboard) {
    ASSERT_TRUE(start(2));
    QQuickItem* bar = findItem(page(), "toolBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(int(bar->height()), 24);
    const char* names[] = {"toolMenu", "toolResize", "toolSwap", "toolKeyboard"};
    double x = -1;
    for (int i = 0; i < 4; ++i) {
        QQuickItem* b = findItem(page(), names[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->property("text").toString(), message(2 + i));
        // As wide as its text in the font it is drawn with, and its margins.
        auto* label = b->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->width() + 0.5, label->implicitWidth()) << names[i];
        EXPECT_NEAR(b->width(), b->property("implicitWidth").toDouble(), 0.01) << names[i];
        EXPECT_GT(b->mapToScene(QPointF(0, 0)).x(), x);
        x = b->mapToScene(QPointF(0, 0)).x();
    }
}

// ---- LCD window and about box -----------------------------------------------------

// Guards against an LCD window out of scale with its zoom, and tab keys that
// call the fixed skin's commands instead of its own.
TEST_F(WindowCommands, LcdWindowScalesWithItsZoomAndSendsItsTabKeys) {
    ASSERT_TRUE(start(0));
    trigger(contextEntry(page(), "ctxLcdWindow"));
    QQuickWindow* lcd = lcdWindow();
    ASSERT_NE(lcd, nullptr);
    ASSERT_TRUE(WaitWithEvents([&] { return lcd->isVisible(); }));
    EXPECT_EQ(windowValue("Calculator/LCDOpen").toInt(), 1);
    EXPECT_FALSE(contextEntry(page(), "ctxLcdWindow")->property("enabled").toBool());

    struct Zoom {
        const char* entry;
        QSize window;
        QRectF view;
    };
    const Zoom zooms[] = {
        {"ctxZoom1", {364, 607}, {22, 17, 320, 528}},
        {"ctxZoom3", {728, 1214}, {44, 34, 640, 1056}},
        {"ctxZoom2", {546, 910}, {33, 25.5, 480, 792}},
    };
    QQuickItem* view = findItem(lcd, "coreView");
    ASSERT_NE(view, nullptr);
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(z.entry);
        trigger(contextEntry(lcd, z.entry));
        EXPECT_EQ(lcd->size(), z.window);
        EXPECT_EQ(QRectF(view->x(), view->y(), view->width(), view->height()), z.view);
    }

    // The tab keys, in order: settings, menu, main, resize, swap, rotate, esc.
    QQuickItem* esc = findItem(lcd, "lcdTab6");
    ASSERT_NE(esc, nullptr);
    click(esc);
    EXPECT_TRUE(WaitWithEvents([] { return received().contains("key 1b"); }));

    lcd->close();
    ASSERT_TRUE(WaitWithEvents([&] { return !lcd->isVisible(); }));
    EXPECT_EQ(windowValue("Calculator/LCDOpen").toInt(), 0);
    EXPECT_TRUE(contextEntry(page(), "ctxLcdWindow")->property("enabled").toBool());
}

// Guards against an about box that cuts its texts or cannot be closed.
TEST_F(WindowCommands, AboutBoxFitsItsTextsAndClosesWithOk) {
    ASSERT_TRUE(start(1));
    trigger(floatingEntry("fmAbout"));
    QQuickWindow* about = qobject_cast<QQuickWindow*>(page()->property("aboutDialog").value<QObject*>());
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(WaitWithEvents([&] { return about->isVisible(); }));
    EXPECT_EQ(about->title(), message(119));
    QQuickItem* name = findItem(about, "aboutName");
    QQuickItem* label = findItem(about, "aboutLabel");
    QQuickItem* link = findItem(about, "aboutLink");
    QQuickItem* ok = findItem(about, "aboutOk");
    ASSERT_TRUE(name && label && link && ok);
    EXPECT_EQ(about->width(), int(std::max(link->width() + label->width() + 70, name->width() + 146)));
    EXPECT_EQ(findItem(about, "aboutVersion")->property("text").toString(), message(198) + message(9000));
    EXPECT_DOUBLE_EQ(ok->height(), name->height() * 1.75);
    EXPECT_DOUBLE_EQ(ok->width(), ok->height() * 3);
    EXPECT_LE(ok->y() + ok->height(), about->height());
    click(ok);
    EXPECT_TRUE(WaitWithEvents([&] { return !about->isVisible(); }));
}

}  // namespace window_commands_test
