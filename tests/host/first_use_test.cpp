#include <gtest/gtest.h>

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <initializer_list>
#include <memory>
#include <string>

#include "DialogDriver.h"
#include "DialogProbe.h"
#include "HostTestSupport.h"
#include "LogCapture.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/launcher/IconScreen.h"
#include "apps/shared/PersonalSettings.h"
#include "apps/system/dialogs/StartupPopups.h"
#include "apps/system/dialogs/SystemPopupArt.h"
#include "core/QDString.h"
#include "host/CalculatorPort.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/AppTable.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace first_use_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;
using host_test::findItem;

// The whole program offscreen, as a new user meets it.
class FirstUse : public host_test::OffscreenProgram {
protected:
    void TearDown() override {
        OffscreenProgram::TearDown();
        ChooseApplication(0);
    }

    // The plain text of each line, or the linear text of its math.
    static void collectLines(KitThing* from, QStringList& lines, bool math) {
        for (KitThing* t = from ? from->first : nullptr; t; t = t->next) {
            if (auto* line = dynamic_cast<MathWindowQD*>(t)) {
                const QDString raw = !math ? line->GetRawText_Nonselect()
                                           : line->content.IsValidObject() ? line->content->ConvertToText()
                                                                           : QDString();
                lines << QString::fromLatin1(raw.Text(), raw.ByteLength());
            }
            collectLines(t, lines, math);
        }
    }
    // The texts of Main's lines, read while the calculator waits.
    static QStringList lines(bool math = false) {
        ShellParkScope park;
        if (!park.Parked()) return {"<busy>"};
        QStringList all;
        collectLines(KitThing::Presentation(), all, math);
        return all;
    }

    // Opens menu number index of the page's floating menu bar (the menu's
    // object name given) and answers its item of that name, or null; floating
    // receives the menu window.
    QQuickItem* openMenu(QQuickWindow* w, int index, const char* menu, const char* item, QQuickWindow*& floating) {
        const QVariant held = w->property("floating");
        floating = qobject_cast<QQuickWindow*>(held.canConvert<QJSValue>() ? held.value<QJSValue>().toQObject()
                                                                           : held.value<QObject*>());
        auto* bar = floating ? floating->findChild<QObject*>("floatingMenuBar") : nullptr;
        auto* opened = floating ? floating->findChild<QObject*>(menu) : nullptr;
        QQuickItem* title = nullptr;
        if (bar)
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, index));
        if (!title || !opened) {
            ADD_FAILURE() << "no menu " << menu;
            return nullptr;
        }
        click(floating, title->mapToScene(QPointF(title->width() / 2, title->height() / 2)));
        if (!WaitWithEvents([&] { return opened->property("opened").toBool(); }, 5000)) {
            ADD_FAILURE() << menu << " does not open";
            return nullptr;
        }
        return findItem(floating->contentItem(), item);
    }
    void clickItem(QQuickWindow* floating, QQuickItem* item) {
        click(floating, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }

    // A drag from another program carrying text, moved over the window
    // from one point to another and dropped there.
    static void dragText(QQuickWindow* w, const QString& text, QPointF from, QPointF to) {
        ASSERT_TRUE(WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        // The screen's drop target comes with the page's first frame's late parts.
        ASSERT_TRUE(hosttest::WaitForLateParts(w));
        QMimeData data;
        data.setText(text);
        bool entered = false, dropped = false;
        dragAndDrop(w, data, from, to, &entered, &dropped);
        ASSERT_TRUE(entered) << "the page refuses the text";
        EXPECT_TRUE(dropped);
    }
};

// Text dragged from another program onto the LCD lands in Main's entry
// line, where it is dropped; the start writes nothing to the log.
TEST_F(FirstUse, TextDroppedOnTheScreenReachesMain) {
    auto log = std::make_unique<host_test::LogCapture>(std::initializer_list<QtMsgType>{QtInfoMsg, QtDebugMsg});
    ChooseApplication(1);
    ASSERT_TRUE(shell.Start());
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    QQuickItem* screen = findItem(w->contentItem(), "coreImage");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(WaitWithEvents([] {
        return frames() > 0 && host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1;
    }));
    ASSERT_TRUE(WaitWithEvents([] { return lines() == QStringList{""}; })) << qPrintable(lines().join("|"));
    const QStringList written = log->Lines();
    log.reset();
    EXPECT_TRUE(written.isEmpty()) << qPrintable(written.join("\n"));

    const double scale = screen->width() / 320.0;
    auto at = [&](int x, int y) { return screen->mapToScene(QPointF((x + 0.5) * scale, (y + 0.5) * scale)); };
    dragText(w, "3+4", at(150, 300), at(60, 80));
    ASSERT_TRUE(WaitWithEvents([] { return lines() == QStringList{"3+4"}; }, 10000)) << qPrintable(lines().join("|"));

    // A second drop goes where it is dropped: at the end of the line. The
    // last release of the first one is through the queue first.
    ASSERT_TRUE(WaitWithEvents([] {
        ShellParkScope park;
        return park.Parked() && KitThing::MessageQueue() && KitThing::MessageQueue()->QueuedCount() == 0;
    }));
    dragText(w, "*2", at(60, 200), at(300, 80));
    ASSERT_TRUE(WaitWithEvents([] { return lines() == QStringList{"3+4*2"}; }, 10000))
        << qPrintable(lines().join("|"));
}

// MathML copied in another program and pasted with Edit > Paste of the
// floating menu lands in Main's entry line as math: content markup through
// its CAS text, presentation markup as math objects. Markup that gives no
// math (content that would not parse as written, an empty math element)
// arrives as the plain text it is.
TEST_F(FirstUse, MathMLFromAnotherProgramPastesIntoMain) {
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = 1;  // the resizable window, with the floating menu
    }
    ChooseApplication(1);
    ASSERT_TRUE(shell.Start());
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitWithEvents([] {
        return frames() > 0 && host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1;
    }));
    ASSERT_TRUE(WaitWithEvents([] { return lines() == QStringList{""}; })) << qPrintable(lines().join("|"));
    ASSERT_TRUE(hosttest::WaitForLateParts(w));
    const auto paste = [&](const QString& markup) {
        QGuiApplication::clipboard()->setText(markup);
        QQuickWindow* floating = nullptr;
        QQuickItem* item = openMenu(w, 1, "floatingEdit", "fmPaste", floating);
        ASSERT_NE(item, nullptr);
        clickItem(floating, item);
        auto* edit = floating->findChild<QObject*>("floatingEdit");
        ASSERT_TRUE(WaitWithEvents([&] { return !edit->property("opened").toBool(); }, 5000));
    };

    paste("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><apply><times/><cn>2</cn>"
          "<apply><plus/><ci>x</ci><cn>1</cn></apply></apply></math>");
    ASSERT_TRUE(WaitWithEvents([] { return lines(true) == QStringList{QString::fromLatin1("2\xEE\x92(x+1)")}; }, 10000))
        << qPrintable(lines(true).join("|"));
    paste("<math><mfrac><mi>a</mi><mn>3</mn></mfrac></math>");
    ASSERT_TRUE(WaitWithEvents([] { return lines(true) == QStringList{QString::fromLatin1("2\xEE\x92(x+1)((a)/(3))")}; }, 10000))
        << qPrintable(lines(true).join("|"));
    paste("<math><ci>x)+(y</ci></math>");
    paste("<math/>");
    ASSERT_TRUE(WaitWithEvents([] {
        ShellParkScope park;
        return park.Parked() && KitThing::MessageQueue() && KitThing::MessageQueue()->QueuedCount() == 0;
    }));
    EXPECT_EQ(lines(true),
              QStringList{QString::fromLatin1("2\xEE\x92(x+1)((a)/(3))<math><ci>x)+(y</ci></math><math/>")});
}

// File > Export MathML from the floating menu asks where to write, with the
// four filters; cancelled, it writes nothing and says nothing.
TEST_F(FirstUse, ExportMathMLAsksForItsFile) {
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = 1;  // written when it goes
    }
    ASSERT_TRUE(shell.Start());
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitWithEvents([] { return frames() > 0 && host_test::OffscreenProgram::settled(); }));
    ASSERT_TRUE(hosttest::WaitForLateParts(w));
    QQuickWindow* floating = nullptr;
    QQuickItem* exportItem = openMenu(w, 0, "floatingFile", "fmExport", floating);
    ASSERT_NE(exportItem, nullptr);

    host_test::DialogDriver driver;
    QStringList filters;
    driver.Then([&](QWidget* w) {
        if (auto* dialog = qobject_cast<QFileDialog*>(w))
            filters = dialog->nameFilters();
        static_cast<QDialog*>(w)->reject();
    });
    clickItem(floating, exportItem);
    ASSERT_TRUE(WaitWithEvents([&] { return driver.StepsLeft() == 0; }, 10000)) << "no file dialog";
    ASSERT_TRUE(WaitWithEvents([&] { return !QApplication::activeModalWidget(); }, 10000));
    ASSERT_EQ(driver.seen.size(), 1u);
    EXPECT_EQ(driver.seen[0].kind, "file");
    EXPECT_EQ(filters, QStringList({"MathML (*.mml)", "XHTML (*.xhtml)", "XML (*.xml)", "All Files (*.*)"}));
    EXPECT_EQ(driver.unexpected, 0);
}

// The first start's questions as the launcher shows them.
class FirstStart : public FirstUse {
protected:
    void TearDown() override {
        FirstUse::TearDown();
        Qd_SetLangNo(1);
        Qd_SetBatteryNo(0);
    }

    // Waits for the popup of type P over an idle calculator, checks that
    // each of its parts shows on the LCD, then taps the choice that pick
    // names (none for null) and the button id.
    template <class P>
    void Answer(KitRadioButton* (*pick)(P*), unsigned short button, std::string* title = nullptr) {
        std::vector<dialogprobe::Part> parts;
        KitRect rect;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && widgetprobe::Parked([&] {
                       P* popup = widgetprobe::FindThing<P>();
                       if (!popup || !popup->IsVisible()) return;
                       parts = dialogprobe::Parts(popup);
                       rect = popup->fullRect;
                       if (title && popup->title)
                           if (auto* text = dynamic_cast<KitTextThing*>(popup->title))
                               *title = text->GetText() ? text->GetText() : "";
                   }) && !parts.empty();
        })) << typeid(P).name() << " is not shown";
        const KitRect whole(0, 0, 319, 527);
        std::vector<std::string> faults;
        WaitWithEvents([&] { return (faults = dialogprobe::Faults(parts, rect, whole, lcd())).empty(); }, 5000);
        for (const std::string& f : faults) ADD_FAILURE() << typeid(P).name() << ": " << f;
        // Read while the calculator rests (a tick may keep it busy a moment).
        auto centreOf = [&](auto choose) {
            KitPoint at;
            bool found = false;
            EXPECT_TRUE(WaitWithEvents([&] {
                return widgetprobe::Parked([&] {
                           P* popup = widgetprobe::FindThing<P>();
                           KitThing* t = popup ? choose(popup) : nullptr;
                           found = t != nullptr;
                           if (t) at = widgetprobe::Centre(t);
                       }) && found;
            })) << typeid(P).name() << ": nothing to tap";
            return at;
        };
        if (pick) {
            tap(centreOf([pick](P* p) -> KitThing* { return pick(p); }));
            ASSERT_TRUE(WaitWithEvents([&] {
                bool selected = false;
                widgetprobe::Parked([&] {
                    P* popup = widgetprobe::FindThing<P>();
                    selected = popup && pick(popup)->IsSelected();
                });
                return selected;
            }, 10000)) << typeid(P).name() << ": the tapped choice is not selected";
        }
        tap(centreOf([button](P* p) {
            KitThing* found = nullptr;
            widgetprobe::Walk(p->first, [&](KitThing* t) { return t->id == button && (found = t); });
            return found;
        }));
        ASSERT_TRUE(WaitWithEvents([] {
            bool gone = false;
            widgetprobe::Parked([&] { gone = widgetprobe::FindThing<P>() == nullptr; });
            return gone;
        })) << typeid(P).name() << " stays open";
    }

    // The red warning sign at the popup's client top left plus (12, 5) on
    // the LCD: each set pixel of the one-bit picture red, each clear one not.
    template <class P> bool WarningSignShown() {
        KitPoint at(-1, -1);
        widgetprobe::Parked([&] {
            if (P* popup = widgetprobe::FindThing<P>(); popup && popup->IsVisible())
                at = KitPoint(static_cast<short>(popup->clientRect.left + 12),
                              static_cast<short>(popup->clientRect.top + 5));
        });
        if (at.x < 0) return false;
        const QImage shot = lcd();
        const auto* bits = static_cast<const unsigned char*>(gbwarningBitmap.data);
        const int stride = (gbwarningBitmap.width + 7) / 8;
        for (int y = 0; y < gbwarningBitmap.height; ++y)
            for (int x = 0; x < gbwarningBitmap.width; ++x) {
                const bool set = bits[y * stride + x / 8] & (0x80 >> (x % 8));
                const QColor c(shot.pixel(at.x + x, at.y + y));
                if (set != (c.red() > 150 && c.green() < 100 && c.blue() < 100)) return false;
            }
        return true;
    }

    // The launcher's icons over an idle calculator, no popup in front.
    static bool LauncherShown() {
        bool shown = false;
        widgetprobe::Parked([&] {
            shown = widgetprobe::FindThing<IconScreen>() && !widgetprobe::FindThing<KitDialog>();
        });
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 0 && shown;
    }
};

// A start without stored answers asks, one after the other, for the
// language, the keyboard layout and the battery type (each question in the
// language chosen before it); the answers are stored once given, and the
// next start asks nothing and keeps them.
TEST_F(FirstStart, AsksLanguageKeyboardAndBatteryOnce) {
    QSettings(host_test::settingsFile("Settings2"), QSettings::IniFormat).remove("App/Language");
    ASSERT_TRUE(shell.Start());
    window = page();
    ASSERT_NE(window, nullptr);
    screen = findItem(window->contentItem(), "coreImage");
    ASSERT_NE(screen, nullptr);

    // Language number 0 is Deutsch.
    ASSERT_NO_FATAL_FAILURE(Answer<LanguageSelectPopup>([](LanguageSelectPopup* p) { return p->radios[0]; }, 1002));
    std::string title;
    ASSERT_NO_FATAL_FAILURE(Answer<SoftKeyPopup>([](SoftKeyPopup* p) { return p->radios[1]; }, 1002, &title));
    EXPECT_EQ(title, "Tastatur") << "the keyboard question is asked in the language chosen";
    ASSERT_NO_FATAL_FAILURE(Answer<BatterySetPopup>([](BatterySetPopup* p) { return p->radios[1]; }, 1002));
    EXPECT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && WarningSignShown<BatteryWarningPopup>(); }))
        << "the battery warning shows no warning sign";
    ASSERT_NO_FATAL_FAILURE(Answer<BatteryWarningPopup>(nullptr, 1002));
    ASSERT_TRUE(WaitWithEvents(LauncherShown));
    int layout = 0;
    ASSERT_TRUE(WaitWithEvents([&] { return widgetprobe::Parked([&] { layout = GetSoftkeyType(); }); }));
    EXPECT_EQ(Qd_GetLangNo(), 0);
    EXPECT_EQ(layout, 2) << "AZERTY";
    EXPECT_EQ(Qd_GetBatteryNo(), 1) << "Ni-MH";
    // Stored as soon as given: a program killed now asks nothing at its
    // next start.
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "Language", -1, true), 0) << "not stored before the quit";
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "Battery", -1, true), 1) << "not stored before the quit";

    ASSERT_TRUE(shell.ShutDown());
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "Language", -1, true), 0);
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "Battery", -1, true), 1);

    // The second start shows the icons at once and keeps the answers.
    SetQuandrelRunning(1);
    Qd_SetLangNo(1);
    Qd_SetBatteryNo(0);
    ASSERT_TRUE(shell.Start());
    bool asked = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        widgetprobe::Parked([&] { asked = asked || widgetprobe::FindThing<LanguageSelectPopup>(); });
        return LauncherShown();
    }));
    EXPECT_FALSE(asked);
    ASSERT_TRUE(WaitWithEvents([&] { return widgetprobe::Parked([&] { layout = GetSoftkeyType(); }); }));
    EXPECT_EQ(Qd_GetLangNo(), 0);
    EXPECT_EQ(layout, 2);
    EXPECT_EQ(Qd_GetBatteryNo(), 1);
}

} // namespace first_use_test
