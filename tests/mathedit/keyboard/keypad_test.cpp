#include <gtest/gtest.h>

#include <algorithm>

#include "KeypadTestSupport.h"
#include "mathedit/keyboard/AbcKeyboards.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/keyboard/QDKeyboardOwner.h"
#include "mathedit/keyboard/QDKeypad.h"
#include "mathedit/keyboard/QDSoftKeyboadTabWindow.h"
#include "system/Messages.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDTabSpinButton.h"

namespace {

using keypadtest::KeypadScreen;

// Puts the display back upright however a test ends.
struct Sideways {
    Sideways() { QD_SetDisplayOrientation(1, 1); }
    ~Sideways() { QD_SetDisplayOrientation(0, 0); }
};

std::string tab(KitNotebook* n, int i) { return n->tabTexts[i] ? n->tabTexts[i] : ""; }

// A factory whose owners count their making, over the standard rectangles.
struct CountingFactory : QDKeyboardInstance::Factory {
    explicit CountingFactory(int* made) : made(made) {}
    QDKeyboardOwner* Create() override {
        ++*made;
        return new QDKeyboardOwner(UprightRectangle(), SidewaysRectangle());
    }
    KitRect UprightRectangle() override { return KitRect(2, 285, 317, 495); }
    KitRect TopAppRectangle() override { return KitRect(0, 0, 1, 1); }
    KitRect SidewaysRectangle() override { return KitRect(2, 177, 464, 317); }
    int* made;
};

// Guards the keypad's pages: nine of them in the stated order, with the
// alphabet window on its fifth (upright) or eighth (sideways) page, and a
// new keypad releasing the Line latch.
TEST(Keypad, PagesAndTabs) {
    KeypadScreen s;
    QDKeyboardInstance::m_lineMode = 1;
    QDKeypad upright(KitRect(2, 285, 317, 495), 1);
    EXPECT_EQ(QDKeyboardInstance::m_lineMode, 0);
    EXPECT_EQ(upright.pageCount, 9);
    EXPECT_EQ(upright.compactTabs, 1);
    const char* const uprightTabs[9] = {"Math1", "Math2", "Math3", "Trig", "Var", "abc", "Catalog", "Advance", "Number"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(tab(&upright, i), uprightTabs[i]);
        EXPECT_EQ(dynamic_cast<QDSoftKeyboad_window*>(upright.GetPageClient(static_cast<unsigned char>(i))) != nullptr,
                  i == 5);
    }
    EXPECT_EQ(upright.GetPageClient(5)->fullRect, KitRect(2, 285, 317, 495));

    QDKeypad sideways(KitRect(2, 177, 464, 317), 0);
    EXPECT_EQ(sideways.compactTabs, 0);
    EXPECT_EQ(tab(&sideways, 0), "Number");
    EXPECT_EQ(tab(&sideways, 7), "abc");
    EXPECT_NE(dynamic_cast<QDSoftKeyboad_window*>(sideways.GetPageClient(7)), nullptr);
    EXPECT_EQ(dynamic_cast<QDSoftKeyboad_tabwindow*>(sideways.GetPageClient(0))->keyboard->clientRect.Width(), 393);
}

// Every tab of the shown keypad carries its whole text in each language,
// on both groups of pages (the second reached by the tab scroller's
// forward arrow, as a user gets there). A text wider than the 62-pixel tab
// is cut at both sides: fewer of its pixels reach the screen than the same
// text drawn in the open shows.
TEST(Keypad, TabTextsFitTheirTabsInEveryLanguage) {
    // The language is put back however the test ends; a process that never
    // set one (-1) reads the English table, as after English is set.
    struct LanguageBack {
        int before = Qd_GetLangNo();
        ~LanguageBack() { Qd_SetLangNo(before >= 0 ? before : 1); }
    } languageBack;
    const char* const names[5] = {"German", "English", "Spanish", "French", "Finnish"};
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(names[language]);
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        KeypadScreen s;
        QDKeyboardInstance::ShowKeypad();
        s.Pump();
        QDKeyboardManager* k = QDKeyboardInstance::Keypad();
        ASSERT_TRUE(k && k->IsVisible());
        KitColor colour(k->colors[2], k->colors[2], 0);
        // The pixels of the text's colour in a rectangle of the screen.
        const auto inked = [&](int left, int top, int right, int bottom) {
            int n = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) n += s.At(x, y) == colour.foreground;
            return n;
        };
        for (int group = 0; group < 2; ++group) {
            if (group == 1) {
                ASSERT_NE(k->tabSpin, nullptr);
                const KitRect& r = k->tabSpin->fullRect;
                s.Tap(r.right - (r.right - r.left) / 4, (r.top + r.bottom) / 2);
                ASSERT_EQ(k->firstVisibleTab, 6);
            }
            const int last = k->tabSpin ? k->tabSpin->fullRect.top : k->fullRect.bottom + 1;
            for (int i = k->firstVisibleTab; i < k->pageCount; ++i) {
                const int top = k->fullRect.top + (i - k->firstVisibleTab) * k->tabHeight;
                if (top + k->tabHeight > last) break;
                const char* text = k->tabTexts[i];
                SCOPED_TRACE(text);
                s.Paint();
                const int onTab = inked(k->fullRect.left, top, k->fullRect.left + k->tabWidth - 1, top + k->tabHeight - 1);
                // The same text in the open, on the white above the keypad.
                s.kit.Begin();
                s.kit.screen->DrawText(s.focus, KitPoint(2, 2), text, colour, k->tabFont, -1);
                s.kit.End();
                const int whole = inked(0, 0, 100, 40);
                EXPECT_GT(whole, 0);
                EXPECT_GE(onTab, whole) << "the tab shows the text cut";
            }
        }
    }
}

// Guards the manager's helpers: the keypad rectangle around an application
// rectangle, forwarding to the focus (nothing without one), the edit keys.
TEST(Keypad, ManagerHelpers) {
    KeypadScreen s;
    EXPECT_EQ(QDKeyboardManager::GetMyRectFromAppRect(KitRect(3, 69, 316, 279)), KitRect(0, 66, 319, 282));
    KitMessage m(MsgKeyDown, nullptr, nullptr, 'q');
    QDKeyboardManager::ForwardMessageToCurrentThing(m);
    std::vector<KitMessage> queued = s.kit.Drain();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].target, s.focus);
    s.kit.pm->inputThing = nullptr;
    QDKeyboardManager::ForwardMessageToCurrentThing(m);
    EXPECT_TRUE(s.kit.Drain().empty());

    QDKeyboardManager manager(KitRect(2, 285, 317, 495));
    manager.AddEditButtons();
    std::vector<KitRect> keys;
    for (KitThing* t = manager.first; t; t = t->next)
        if (t->id >= 1026 && t->id <= 1028)
            keys.push_back(t->fullRect);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_NE(std::find(keys.begin(), keys.end(), KitRect(212, 287, 245, 308)), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), KitRect(284, 287, 317, 308)), keys.end());
}

// Guards lazy creation: the first use installs the standard factory and
// makes a standard owner with both keypads; the rectangles come from the
// factory without making an owner.
TEST(KeypadAccess, LazyStandardOwner) {
    KeypadScreen s;
    EXPECT_EQ(QDKeyboardInstance::KeyboardRectangle(), KitRect(2, 285, 317, 495));
    EXPECT_EQ(QDKeyboardInstance::TopAppKeyboardRectangle(), KitRect(3, 69, 316, 279));
    {
        Sideways turned;
        EXPECT_EQ(QDKeyboardInstance::KeyboardRectangle(), KitRect(2, 177, 464, 317));
    }
    EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, nullptr);
    ASSERT_NE(QDKeyboardInstance::m_instance_factory, nullptr);

    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn());
    auto* owner = dynamic_cast<QDStandardKeyboardOwner*>(QDKeyboardInstance::m_keyboard_instance);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->uprightKeypad->fullRect, KitRect(2, 285, 317, 495));
    EXPECT_EQ(owner->uprightKeypad->id, 2000);
    EXPECT_EQ(owner->sidewaysKeypad->fullRect, KitRect(2, 177, 464, 317));
    EXPECT_EQ(owner->sidewaysKeypad->id, 2001);
    EXPECT_EQ(QDKeyboardInstance::Keypad(), owner->uprightKeypad);
    {
        Sideways turned;
        EXPECT_EQ(QDKeyboardInstance::Keypad(), owner->sidewaysKeypad);
    }
    EXPECT_EQ(QDKeyboardInstance::Keypad(0), owner->sidewaysKeypad);
}

// Guards showing and hiding: show twice adds once; toggling adds with the
// draw flag and the forced toggle without it (the keypad then has not
// drawn itself); hide with no owner makes none.
TEST(KeypadAccess, ShowHideToggle) {
    KeypadScreen s;
    QDKeyboardInstance::HideKeypad();
    EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, nullptr);
    QDKeyboardInstance::ShowKeypad();
    QDKeyboardInstance::ShowKeypad();
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
    EXPECT_EQ(keypad->parent, s.kit.pm);
    int children = 0;
    for (KitThing* t = s.kit.pm->first; t; t = t->next)
        children += t == keypad;
    EXPECT_EQ(children, 1);
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_NE(s.At(100, 400), 0xFFFF) << "shown with drawing";
    QDKeyboardInstance::HideKeypad();
    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_EQ(keypad->parent, nullptr);
    EXPECT_EQ(QDKeyboardInstance::Keypad(), keypad) << "kept for the next show";

    std::fill(s.kit.screen->Pixels(), s.kit.screen->Pixels() + 480 * 528, static_cast<uint16_t>(0xFFFF));
    QDKeyboardInstance::ForceToggleKeypad();
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_EQ(s.At(100, 400), 0xFFFF) << "added without drawing";
    QDKeyboardInstance::ToggleKeypad();
    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn());
    QDKeyboardInstance::ToggleKeypadOverlay(1);
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_TRUE(keypad->status & KitThing::StatusInFront);
    QDKeyboardInstance::HideKeypadOverlay(-1);
    EXPECT_FALSE(keypad->status & KitThing::StatusInFront);
}

// Guards the keypad of the turned display: shown in its place with the
// Number page first, its keys type into the focus; turned back, the
// upright keypad is the one asked for.
TEST(KeypadAccess, SidewaysKeypadTypes) {
    KeypadScreen s;
    {
        Sideways turned;
        QDKeyboardInstance::ShowKeypad();
        QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
        ASSERT_EQ(keypad->fullRect, KitRect(2, 177, 464, 317));
        EXPECT_EQ(keypad->parent, s.kit.pm);
        s.Paint();
        auto* page = dynamic_cast<QDSoftKeyboad_tabwindow*>(keypad->GetPageClient(0));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->parent, keypad) << "the Number page shows";
        const KitRect keys = page->keyboard->clientRect;
        s.Tap(keys.left + 20, keys.top + 16);
        EXPECT_EQ(s.focus->Text(), "7");
        QDKeyboardInstance::HideKeypad();
    }
    EXPECT_EQ(QDKeyboardInstance::Keypad()->fullRect, KitRect(2, 285, 317, 495));
}

// Guards factories: the same factory again keeps the owner; another one
// discards it, so that the next use makes an owner of the new kind.
TEST(KeypadAccess, Factories) {
    KeypadScreen s;
    int made = 0;
    auto* first = new CountingFactory(&made);
    QDKeyboardInstance::InstallFactory(first);
    QDKeyboardOwner* owner = QDKeyboardInstance::LazyInstance();
    EXPECT_EQ(made, 1);
    QDKeyboardInstance::InstallFactory(first);
    EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, owner);
    QDKeyboardInstance::InstallFactory(new CountingFactory(&made));
    EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, nullptr);
    QDKeyboardInstance::LazyInstance();
    EXPECT_EQ(made, 2);
    QDKeyboardInstance::DestroyFactory();
    EXPECT_EQ(QDKeyboardInstance::m_instance_factory, nullptr);
}

// Guards the single hold of a keypad: after SetKeypad both orientations
// give the new keypad; replacing it, destroying the owner and destroying a
// keypad from outside each delete it exactly once (the sanitizer watches),
// and a destroyed keypad discards its owner.
TEST(KeypadAccess, KeypadHeldOnce) {
    KeypadScreen s;
    auto* mine = new QDKeyboardManager(KitRect(2, 285, 317, 495));
    QDKeyboardInstance::SetKeypad(mine);
    EXPECT_EQ(QDKeyboardInstance::Keypad(1), mine);
    EXPECT_EQ(QDKeyboardInstance::Keypad(0), mine);
    QDKeyboardInstance::SetKeypad(mine); // the same again: kept
    EXPECT_EQ(QDKeyboardInstance::Keypad(1), mine);
    QDKeyboardInstance::ShowKeypad();
    QDKeyboardInstance::SetKeypad(new QDKeyboardManager(KitRect(2, 285, 317, 495)));
    EXPECT_NE(QDKeyboardInstance::Keypad(1), mine);
    QDKeyboardInstance::Destroy(); // one keypad in both slots
    EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, nullptr);

    QDKeyboardInstance::ShowKeypad();
    QDKeyboardManager* shown = QDKeyboardInstance::Keypad();
    s.kit.pm->Remove(shown, 0);
    delete shown;
    EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, nullptr) << "the owner went with its keypad";
    EXPECT_NE(QDKeyboardInstance::Keypad(), nullptr) << "a fresh owner";

    // While keypads are exchanged the owner stays.
    QDKeyboardInstance::m_modifying_instance = 1;
    QDKeyboardOwner* owner = QDKeyboardInstance::m_keyboard_instance;
    QDKeyboardInstance::Destroy();
    EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, owner);
    QDKeyboardInstance::m_modifying_instance = 0;
}

// Guards the end of a run: the presentation manager deleting the shown
// keypad leaves no owner behind to reach it.
TEST(KeypadAccess, TreeDeletesShownKeypad) {
    {
        KeypadScreen s;
        QDKeyboardInstance::ShowKeypad();
        delete s.kit.pm;
        s.kit.pm = nullptr;
        KitThing::SetPresentationManagerPtr(nullptr);
        EXPECT_EQ(QDKeyboardInstance::m_keyboard_instance, nullptr);
        KitRect whole(0, 0, 479, 527);
        s.kit.pm = new KitPresentationManager(whole);
        KitThing::SetPresentationManagerPtr(s.kit.pm);
    }
}

} // namespace
