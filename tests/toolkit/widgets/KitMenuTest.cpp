#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "system/Messages.h"
#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitControlArt.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuKeys.h"
#include "toolkit/kit/KitSignal.h"

namespace kitmenu_tests {

using widgettest::WidgetKit;

constexpr uint32_t kNoText = 0xFFFFFFFFu;

KitMenuDescriptionML EndRecord() { return {nullptr, 0, 0, nullptr}; }
KitMenuDescriptionML Item(const char* text, unsigned short id, unsigned short style = 0x8000,
                          KitMenuDescriptionML* sub = nullptr) {
    return {text, kNoText, KitMenuIdStyle(id, style), sub};
}
KitMenuDescriptionML Separator() { return {nullptr, kNoText, KitMenuIdStyle(0, 0x0100), nullptr}; }

std::vector<std::string> Texts(KitThing* holder) {
    std::vector<std::string> out;
    for (KitThing* c = holder->first; c; c = c->next) {
        auto* b = static_cast<KitMenuButton*>(c);
        out.push_back(b->text ? b->text : "-");
    }
    return out;
}

KitMenuButton* Entry(KitThing* holder, int index) {
    KitThing* c = holder->first;
    while (c && index-- > 0) c = c->next;
    return static_cast<KitMenuButton*>(c);
}

// The edit menu of the Main application, in table order.
KitMenuDescriptionML gEdit[] = {
    Item("Clear All", 1914), Separator(),      Item("Select All", 1030), Item("Paste", 1028),
    Item("Copy", 1027),      Item("Cut", 1026), EndRecord(),
};

// Guards the reading of description tables: the reverse display order, the
// end record (a separator is none), the text fallbacks and the refusal of
// ids whose signals would not fit 16 bits.
TEST(KitMenu, TablesBuildInReverseOrder) {
    WidgetKit kit;
    KitMenu edit(gEdit, 0, 0);
    EXPECT_EQ(Texts(&edit), (std::vector<std::string>{"Cut", "Copy", "Paste", "Select All", "-", "Clear All"}));

    KitMenuDescriptionML only[] = {EndRecord()};
    KitMenu empty(only, 0, 0);
    EXPECT_EQ(empty.first, nullptr);
    const KitRect natural = empty.GetMinSize();
    EXPECT_EQ(natural, KitRect(0, 0, 3, 5));

    ASSERT_EQ(GetLang(16), nullptr);
    KitMenuDescriptionML texts[] = {
        {"Own", kNoText, KitMenuIdStyle(5, 0x8000), nullptr},
        {"Fallback", 16, KitMenuIdStyle(6, 0x8000), nullptr},
        {"Ignored", 45, KitMenuIdStyle(7, 0x8000), nullptr},
        EndRecord(),
    };
    KitMenu resolved(texts, 0, 0);
    EXPECT_EQ(Texts(&resolved), (std::vector<std::string>{GetLang(45), "Fallback", "Own"}));

    KitMenuDescriptionML sub[] = {Item("Inner", 9), EndRecord()};
    KitMenuDescriptionML ids[] = {Item("Last", 4087), Item("Wraps", 4088), Item("Huge", 65535),
                                  Item("Holder", 5000, 0x8000, sub), EndRecord()};
    KitMenu checked(ids, 0, 0);
    EXPECT_EQ(Texts(&checked), (std::vector<std::string>{"Holder", "Last"}));
    KitMenuDescription single[] = {{"Wraps", KitMenuIdStyle(4090, 0x8000), nullptr},
                                   {"Kept", KitMenuIdStyle(4000, 0x8000), nullptr},
                                   {nullptr, 0, nullptr}};
    KitMenu plain(single, 0);
    EXPECT_EQ(Texts(&plain), (std::vector<std::string>{"Kept"}));
    KitMenuBar bar(single, KitMenuBar::TypeBar);
    EXPECT_EQ(Texts(&bar), (std::vector<std::string>{"Kept"}));

    // Entries whose heights would pass 528 pixels are left out.
    std::vector<KitMenuDescriptionML> tall;
    for (int i = 0; i < 30; ++i) tall.push_back(Item("x", (unsigned short)(100 + i)));
    tall.push_back(EndRecord());
    KitMenu cut(tall.data(), 0, 0);
    int n = 0;
    for (KitThing* c = cut.first; c; c = c->next) ++n;
    EXPECT_EQ(n, (528 - 5) / 24);
}

// Guards the bar's layout: entries from the left in display order, each as
// wide as its text plus 8, the close button square at the right end, the
// bar under a title and its heights by type.
TEST(KitMenuBar, LaysOutItsEntries) {
    WidgetKit kit;
    KitMenuDescriptionML table[] = {Item("x", 55), Item("A", 11), Item("Bb", 12), Item("Ccc", 13), EndRecord()};
    auto* bar = new KitMenuBar(table, KitMenuBar::TypeBar);
    kit.frame->Add(bar, 0);
    EXPECT_EQ(bar->fullRect, KitRect(0, 0, 319, 27));
    EXPECT_EQ(Texts(bar), (std::vector<std::string>{"Ccc", "Bb", "A", "x"}));
    short x = 2;
    for (int i = 0; i < 3; ++i) {
        KitMenuButton* b = Entry(bar, i);
        const short w = (short)(kit.screen->TextWidth(b->text, b->font, -1) + 8);
        EXPECT_EQ(b->fullRect, KitRect((short)(x + 1), 2, (short)(x + w + 2), 25)) << b->text;
        EXPECT_EQ(b->owner, kit.frame);
        x = (short)(x + w + 2);
    }
    KitMenuButton* close = Entry(bar, 3);
    EXPECT_EQ(close->type, KitMenuButton::TypeThinMenuButton);
    EXPECT_EQ(close->fullRect, KitRect(294, 2, 317, 25));

    struct Case {
        unsigned char type;
        short height;
        short firstLeft, firstTop;
    };
    for (const Case& c : {Case{KitMenuBar::TypeDialogBar, 31, 5, 5 + 31}, Case{KitMenuBar::TypeLowBar, 17, 3, 2 + 31},
                          Case{KitMenuBar::TypeBar, 27, 3, 2 + 31}}) {
        auto* dialog = new KitWindow(KitRect(0, 0, 319, 300), KitThing::BorderNone);
        dialog->Add(new KitTitle("T", 0), 0);
        auto* b = new KitMenuBar(table, c.type);
        dialog->Add(b, 0);
        kit.pm->Add(dialog, 0);
        EXPECT_EQ(b->fullRect, KitRect(0, 31, 319, (short)(31 + c.height))) << (int)c.type;
        EXPECT_EQ(Entry(b, 0)->fullRect.left, c.firstLeft);
        EXPECT_EQ(Entry(b, 0)->fullRect.top, c.firstTop);
        kit.pm->Remove(dialog, 0);
        delete dialog;
    }
}

struct MenuKit : WidgetKit {
    MenuKit() {
        bar = new KitMenuBar(table, KitMenuBar::TypeBar);
        frame->Add(bar, 0);
        Paint(frame);
        Drain();
    }
    KitMenuButton* Top(int i) { return Entry(bar, i); }
    KitMenu* Pull(int i) { return Top(i)->subMenu; }
    bool Open(KitMenuButton* b) { return b->subMenuOpen && b->subMenu && b->subMenu->parent == pm; }

    // Display order: File (New, Open, sep, More > (Deep1, Deep2)), Edit (the
    // edit menu), Mode (Exact, Approx dotable, sep, Grey disabled, Check).
    KitMenuDescriptionML deep[3] = {Item("Deep2", 302), Item("Deep1", 301), EndRecord()};
    KitMenuDescriptionML file[5] = {Item("More", 0, 0x8000, deep), Separator(), Item("Open", 202), Item("New", 201),
                                    EndRecord()};
    KitMenuDescriptionML mode[6] = {Item("Check", 404, 0x8200), Item("Grey", 403, 0), Separator(),
                                    Item("Approx", 402, 0x8800), Item("Exact", 401, 0x9800), EndRecord()};
    KitMenuDescriptionML table[4] = {Item("Mode", 0, 0x8000, mode), Item("Edit", 0, 0x8000, gEdit),
                                     Item("File", 0, 0x8000, file), EndRecord()};
    KitMenuBar* bar = nullptr;
};

// Guards the pen path through a bar: a press opens the pull-down below its
// entry and makes the bar active, moving over another entry switches
// pull-downs, and a release on a command posts exactly its signal to the
// bar's owner and closes everything.
TEST(KitMenuBar, PenOpensAndChooses) {
    MenuKit kit;
    KitMenuButton* file = kit.Top(0);
    KitMenuButton* edit = kit.Top(1);
    kit.ClickAt(file);
    EXPECT_TRUE(kit.bar->IsActive());
    ASSERT_TRUE(kit.Open(file));
    EXPECT_EQ(kit.pm->inputThing, kit.bar);
    EXPECT_EQ(kit.Pull(0)->fullRect.left, file->fullRect.left);
    EXPECT_EQ(kit.Pull(0)->fullRect.top, file->fullRect.bottom + 2);

    // Pointer moves are pen drags: the pull-downs follow the pen.
    kit.Move(edit->fullRect.Center().x, edit->fullRect.Center().y);
    EXPECT_FALSE(kit.Open(file));
    ASSERT_TRUE(kit.Open(edit));
    KitMenuButton* copy = Entry(kit.Pull(1), 1);
    ASSERT_STREQ(copy->text, "Copy");
    kit.Move(copy->fullRect.Center().x, copy->fullRect.Center().y);
    EXPECT_TRUE(copy->highlighted);
    kit.Release(copy->fullRect.Center().x, copy->fullRect.Center().y);
    ASSERT_EQ(kit.frame->seen.size(), 1u);
    EXPECT_EQ(kit.frame->seen[0].type, SignalType(1027));
    EXPECT_EQ(kit.frame->seen[0].data, 1027);
    EXPECT_EQ(kit.frame->seen[0].source, copy);
    EXPECT_FALSE(kit.Open(edit));
    EXPECT_FALSE(kit.bar->IsActive());
    EXPECT_EQ(kit.pm->inputThing, kit.frame);

    // A press elsewhere closes an open pull-down without a signal.
    kit.ClickAt(edit);
    ASSERT_TRUE(kit.Open(edit));
    kit.Click(160, 400);
    EXPECT_FALSE(kit.Open(edit));
    EXPECT_EQ(kit.frame->seen.size(), 1u);
}

// Guards what a choice posts: commands signal 8, checkable entries toggle
// with 9 and 10, dotting one entry clears only its own group, a disabled
// entry or id 0 posts nothing, and marks set from code post nothing.
TEST(KitMenuBar, ChoicesPostTheirSignals) {
    MenuKit kit;
    KitMenuButton* modeTop = kit.Top(2);
    // The pen cannot reach a disabled entry: it is chosen directly.
    auto choose = [&](const char* text) {
        kit.ClickAt(modeTop);
        KitMenuButton* b = kit.bar->FindButton(text);
        ASSERT_NE(b, nullptr) << text;
        if (b->IsEnabled()) kit.ClickAt(b);
        else b->SendOwnerMessage();
    };
    KitMenuButton* exact = kit.bar->FindButton("Exact");
    KitMenuButton* approx = kit.bar->FindButton("Approx");
    KitMenuButton* check = kit.bar->FindButton("Check");
    ASSERT_TRUE(exact && approx && check);
    EXPECT_EQ(exact->signalMask, 0x0800);
    EXPECT_EQ(check->signalMask, 0x0600);
    EXPECT_TRUE(exact->IsDotted());

    struct Case {
        const char* text;
        std::vector<unsigned short> types;
        bool exactDotted, approxDotted, checked;
    };
    const Case cases[] = {
        {"Approx", {SignalType(402, 11)}, false, true, false},
        {"Check", {SignalType(404, 9)}, false, true, true},
        {"Check", {SignalType(404, 10)}, false, true, false},
        {"Grey", {}, false, true, false},
        {"Exact", {SignalType(401, 11)}, true, false, false},
    };
    for (const Case& c : cases) {
        kit.frame->seen.clear();
        choose(c.text);
        EXPECT_EQ(kit.frame->Types(), c.types) << c.text;
        EXPECT_EQ(exact->IsDotted() != 0, c.exactDotted) << c.text;
        EXPECT_EQ(approx->IsDotted() != 0, c.approxDotted) << c.text;
        EXPECT_EQ(check->IsChecked() != 0, c.checked) << c.text;
        EXPECT_FALSE(kit.Open(modeTop)) << c.text;
    }

    kit.frame->seen.clear();
    kit.bar->SetCheck(404, true);
    kit.bar->SetDot(402, true);
    kit.bar->SetEnabled(403, true);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_TRUE(approx->IsDotted());
    EXPECT_FALSE(exact->IsDotted());
    EXPECT_TRUE(kit.bar->FindButton("Grey")->IsEnabled());
    kit.bar->SetText(301, (char*)"Renamed");
    EXPECT_NE(kit.bar->FindButton("Renamed"), nullptr);
    kit.bar->SetCheck(999, true);
    kit.Drain();
    EXPECT_TRUE(kit.frame->seen.empty());

    // Dotting in one group leaves the other group alone.
    KitMenuDescriptionML groups[] = {Item("C", 3, 0x8800), Separator(), Item("B", 2, 0x8800), Item("A", 1, 0x9800),
                                     EndRecord()};
    KitMenu menu(groups, 0, 0);
    KitMenuButton* c = Entry(&menu, 3);
    c->SetDot(true);
    EXPECT_TRUE(Entry(&menu, 0)->IsDotted());
    Entry(&menu, 1)->SetDot(true);
    EXPECT_FALSE(Entry(&menu, 0)->IsDotted());
    EXPECT_TRUE(c->IsDotted());
    kit.Drain();
}

// Guards the pop-up: it opens at its point as the input thing, a choice of
// an entry with id 0 or a disabled one posts nothing but still closes it
// and gives the input back.
TEST(KitMenu, PopupClosesAfterEveryChoice) {
    WidgetKit kit;
    auto* input = new kittest::Recorder(KitRect(10, 300, 100, 330));
    kit.frame->Add(input, 0);
    kit.Drain();
    kit.pm->inputThing = input;
    KitMenuDescriptionML table[] = {Item("Off", 7, 0), Item("Zero", 0), Item("Go", 8), EndRecord()};
    KitMenu menu(table, 1, 0);
    menu.SetOwner(kit.frame);
    for (int i : {1, 2, 0}) {
        menu.Popup(40, 50);
        ASSERT_EQ(menu.parent, kit.pm);
        EXPECT_EQ(menu.fullRect.left, 40);
        EXPECT_EQ(menu.fullRect.top, 50);
        EXPECT_EQ(kit.pm->inputThing, &menu);
        KitMenuButton* b = Entry(&menu, i);
        if (b->IsEnabled()) kit.ClickAt(b);
        else b->SendOwnerMessage();
        EXPECT_EQ(menu.parent, nullptr) << i;
        EXPECT_EQ(kit.pm->inputThing, input) << i;
    }
    EXPECT_EQ(kit.frame->Types(), (std::vector<unsigned short>{SignalType(8)}));
    // A second Popup while shown does nothing.
    menu.Popup(0, 0);
    menu.Popup(100, 100);
    EXPECT_EQ(menu.fullRect.left, 0);
    kit.pm->Remove(&menu, 0);
}

// Guards where submenus open: below a bar entry or above it near the
// bottom, right of a menu entry or left of it at the right edge, spanning
// the screen with 2-pixel margins when wider than it.
TEST(KitMenu, SubmenusStayOnTheScreen) {
    WidgetKit kit;
    KitMenuDescriptionML inner[] = {Item("Inner entry", 20), EndRecord()};
    std::string wide(60, 'W');
    KitMenuDescriptionML huge[] = {Item(wide.c_str(), 21), EndRecord()};
    KitMenuDescriptionML outer[] = {Item("Wide", 0, 0x8000, huge), Item("Sub", 0, 0x8000, inner), EndRecord()};
    KitMenu menu(outer, 1, 0);
    auto openAt = [&](int x, int y) {
        if (menu.parent) kit.pm->Remove(&menu, 0);
        menu.Popup((short)x, (short)y);
        KitMenuButton* sub = Entry(&menu, 0);
        sub->OpenSubmenu();
        return sub;
    };
    KitMenuButton* sub = openAt(10, 20);
    ASSERT_TRUE(sub->subMenuOpen);
    const KitRect natural = sub->subMenu->GetMinSize();
    EXPECT_EQ(sub->subMenu->fullRect.left, sub->fullRect.right);
    EXPECT_EQ(sub->subMenu->fullRect.top, sub->fullRect.top - 1);

    sub = openAt(250, 20);
    EXPECT_EQ(sub->subMenu->fullRect.right, sub->fullRect.left - 3);
    EXPECT_EQ(sub->subMenu->fullRect.Width(), natural.Width());

    sub = openAt(10, 500);
    EXPECT_EQ(sub->subMenu->fullRect.bottom, 527 - 23);

    const KitMenuButton* wideEntry = Entry(&menu, 1);
    menu.CloseSiblings(nullptr);
    Entry(&menu, 1)->OpenSubmenu();
    ASSERT_TRUE(wideEntry->subMenuOpen);
    EXPECT_EQ(wideEntry->subMenu->fullRect.left, 2);
    EXPECT_EQ(wideEntry->subMenu->fullRect.right, 317);
    menu.CloseSiblings(nullptr);
    kit.pm->Remove(&menu, 0);

    // A pull-down that would run past the bottom opens above its bar entry.
    auto* low = new KitWindow(KitRect(0, 440, 319, 527), KitThing::BorderNone);
    KitMenuDescriptionML barTable[] = {Item("Edit", 0, 0x8000, gEdit), EndRecord()};
    auto* bar = new KitMenuBar(barTable, KitMenuBar::TypeBar);
    low->Add(bar, 0);
    kit.pm->Add(low, 0);
    KitMenuButton* editTop = Entry(bar, 0);
    kit.ClickAt(editTop);
    ASSERT_TRUE(editTop->subMenuOpen);
    EXPECT_EQ(editTop->subMenu->fullRect.bottom, editTop->fullRect.top - 2);
}

// Guards the keys on a bar: the menu key, Enter and the arrows move through
// bar entries, pull-downs and submenus, skipping separators, disabled
// entries and the close button; Esc steps back out one level at a time.
TEST(KitMenuBar, KeysMoveThroughBarsAndMenus) {
    MenuKit kit;
    KitMenuButton* file = kit.Top(0);
    KitMenuButton* edit = kit.Top(1);
    KitMenuButton* mode = kit.Top(2);
    auto active = [&] { return MenuFindActiveButton(kit.bar->FirstEntry()); };
    auto key = [&](unsigned short k) { kit.bar->Message(widgettest::KeyMessage(k)); };

    // Inactive: the highlight moves without opening pull-downs.
    key(650);
    EXPECT_EQ(active(), file);
    key(609);
    EXPECT_EQ(active(), edit);
    EXPECT_FALSE(kit.Open(edit));
    key(650);
    EXPECT_EQ(active(), file);

    kit.ClickAt(file);
    ASSERT_TRUE(kit.Open(file));
    struct Step {
        unsigned short key;
        const char* active;
        const char* open;  // the deepest open pull-down's entry
    };
    const Step steps[] = {
        {607, "New", "File"},     {607, "Open", "File"},  {607, "More", "File"},  {607, "New", "File"},
        {606, "More", "File"},    {606, "Open", "File"},  {606, "New", "File"},   {609, "Edit", "Edit"},
        {607, "Cut", "Edit"},     {609, "Mode", "Mode"},  {607, "Exact", "Mode"}, {607, "Approx", "Mode"},
        {607, "Check", "Mode"},   {607, "Exact", "Mode"}, {608, "Edit", "Edit"},  {608, "File", "File"},
        {607, "New", "File"},     {606, "More", "File"},  {609, "Deep1", "More"}, {607, "Deep2", "More"},
        {608, "More", "File"},    {609, "Deep1", "More"}, {27, "More", "File"},   {27, "File", "File"},
        {607, "New", "File"},     {13, nullptr, nullptr},
    };
    for (const Step& s : steps) {
        key(s.key);
        KitMenuButton* a = active();
        if (!s.active) {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr) << s.key << " " << s.active;
        EXPECT_STREQ(a->text, s.active) << s.key;
        KitMenuButton* open = MenuFindOpenMenuButton(kit.bar);
        if (s.open) {
            ASSERT_NE(open, nullptr) << s.key << " " << s.active;
            EXPECT_STREQ(open->text, s.open) << s.key << " " << s.active;
        } else {
            EXPECT_EQ(open, nullptr) << s.key;
        }
    }
    // Enter on "New" chose it.
    kit.queue->Flush();
    EXPECT_EQ(kit.frame->Types(), (std::vector<unsigned short>{SignalType(201)}));
    EXPECT_FALSE(mode->subMenuOpen);
}

// Guards the neighbour rules: forward wraps to the start of the list, back
// wraps only from the first entry, and a list without a selectable entry
// gives none.
TEST(KitMenu, NextAndPreviousFollowTheirWrapRules) {
    WidgetKit kit;
    KitMenuDescriptionML table[] = {Item("E", 5), Item("Off", 4, 0), Separator(), Item("B", 2), Item("A", 1), EndRecord()};
    KitMenu menu(table, 0, 0);
    KitMenuButton* a = Entry(&menu, 0);
    KitMenuButton* b = Entry(&menu, 1);
    KitMenuButton* sep = Entry(&menu, 2);
    KitMenuButton* off = Entry(&menu, 3);
    KitMenuButton* e = Entry(&menu, 4);
    struct Case {
        KitMenuButton* from;
        KitMenuButton* next;
        KitMenuButton* previous;
    };
    for (const Case& c : {Case{a, b, e}, Case{b, e, a}, Case{sep, e, b}, Case{off, e, b}, Case{e, a, b}}) {
        EXPECT_EQ(MenuNextButton(c.from), c.next) << c.from->id;
        EXPECT_EQ(MenuPreviousButton(c.from), c.previous) << c.from->id;
    }
    KitMenuDescriptionML none[] = {Item("Off", 4, 0), Separator(), Item("Close", 55), EndRecord()};
    KitMenu dead(none, 0, 0);
    for (KitThing* c = dead.first; c; c = c->next) {
        EXPECT_EQ(MenuNextButton(static_cast<KitMenuButton*>(c)), nullptr);
        EXPECT_EQ(MenuPreviousButton(static_cast<KitMenuButton*>(c)), nullptr);
    }
    // The menu key still highlights the first entry of a bar of disabled
    // entries; the arrows find nothing.
    KitMenuDescriptionML greyed[] = {Item("Y", 6, 0), Item("X", 5, 0), EndRecord()};
    auto* bar = new KitMenuBar(greyed, KitMenuBar::TypeBar);
    kit.frame->Add(bar, 0);
    bar->Message(widgettest::KeyMessage(650));
    EXPECT_TRUE(Entry(bar, 0)->highlighted);
    bar->Message(widgettest::KeyMessage(609));
    EXPECT_TRUE(Entry(bar, 0)->highlighted);
    EXPECT_FALSE(Entry(bar, 1)->highlighted);
}

// Guards the keys of a pop-up: arrows move, right enters an open submenu,
// left goes back to its entry, Esc closes the pop-up and gives the input
// back.
TEST(KitMenu, PopupKeys) {
    WidgetKit kit;
    auto* input = new kittest::Recorder(KitRect(10, 300, 100, 330));
    kit.frame->Add(input, 0);
    kit.pm->inputThing = input;
    KitMenuDescriptionML inner[] = {Item("I2", 32), Item("I1", 31), EndRecord()};
    KitMenuDescriptionML table[] = {Item("C", 3), Item("Sub", 0, 0x8000, inner), Item("A", 1), EndRecord()};
    KitMenu menu(table, 1, 0);
    menu.SetOwner(kit.frame);
    menu.Popup(20, 20);
    kit.Drain();
    auto active = [&] { return MenuFindActiveButton(menu.FirstEntry()); };
    ASSERT_NE(active(), nullptr);
    EXPECT_STREQ(active()->text, "A");
    kit.Key(607);
    EXPECT_STREQ(active()->text, "Sub");
    kit.Key(13);
    ASSERT_TRUE(Entry(&menu, 1)->subMenuOpen);
    kit.Key(609);
    EXPECT_STREQ(active()->text, "I1");
    kit.Key(607);
    EXPECT_STREQ(active()->text, "I2");
    kit.Key(608);
    EXPECT_STREQ(active()->text, "Sub");
    kit.Key(27);
    EXPECT_EQ(menu.parent, nullptr);
    EXPECT_EQ(kit.pm->inputThing, input);
    EXPECT_TRUE(kit.frame->seen.empty());
}

// Guards the thin entries of a multilingual bar: the pull-down exists only
// while open, and searches by text or id do not reach into it.
TEST(KitMenuBar, ThinEntriesBuildTheirPullDownOnlyWhileOpen) {
    WidgetKit kit;
    KitMenuDescriptionML inner[] = {Item("Inside", 77), EndRecord()};
    KitMenuDescriptionML table[] = {Item("Thin", 1, 0x8000, inner), EndRecord()};
    auto* bar = new KitMenuBar(table, KitMenuBar::TypeBar);
    kit.frame->Add(bar, 0);
    auto* thin = static_cast<KitThinMenuButton*>(Entry(bar, 0));
    EXPECT_EQ(thin->type, KitMenuButton::TypeThinMenuButton);
    EXPECT_EQ(thin->subMenu, nullptr);
    EXPECT_EQ(bar->FindButton("Inside"), nullptr);
    kit.ClickAt(thin);
    ASSERT_NE(thin->subMenu, nullptr);
    EXPECT_TRUE(thin->subMenuOpen);
    EXPECT_EQ(bar->FindButton("Inside"), nullptr);
    EXPECT_EQ(bar->Find(77, 1), nullptr);
    KitMenuButton* inside = Entry(thin->subMenu, 0);
    EXPECT_EQ(inside->type, KitMenuButton::TypeThinMenuButton);
    EXPECT_EQ(inside->owner, kit.frame);
    kit.ClickAt(inside);
    EXPECT_EQ(kit.frame->Types(), (std::vector<unsigned short>{SignalType(77)}));
    EXPECT_EQ(thin->subMenu, nullptr);
}

// Guards the look of a menu: the drop shadow and frame, the first entry's
// top band, the separator, the lit entry, greyed text, the check box and
// the submenu arrow in their places, and the bar's pattern.
TEST(KitMenu, DrawsItsFrameEntriesAndMarks) {
    MenuKit kit;
    kit.ClickAt(kit.Top(2));
    KitMenu* mode = kit.Pull(2);
    ASSERT_TRUE(mode && mode->parent);
    kit.Paint(mode);
    const KitRect f = mode->fullRect;
    const short L = f.left, T = f.top, R = f.right, B = f.bottom;
    struct Pixel {
        int x, y;
        uint16_t colour;
    };
    const Pixel shadow[] = {{L + 1, B - 3, 0x7BCF}, {L + 2, B - 2, 0x9CD3}, {L + 3, B - 1, 0xCE59},
                            {L + 4, B, 0xEF5D},     {R - 1, T + 5, 0xCE59}, {R, T + 5, 0xEF5D},
                            {L, T + 5, 0x8410},     {R - 2, T + 5, 0x8410}, {L + 5, B - 4, 0x8410}};
    for (const Pixel& p : shadow) EXPECT_EQ(kit.At(p.x, p.y), p.colour) << p.x << "," << p.y;

    KitMenuButton* exact = Entry(mode, 0);
    EXPECT_EQ(exact->fullRect.top, T + 1);
    EXPECT_TRUE(exact->markColumn);
    EXPECT_EQ(kit.At(exact->fullRect.left + 12, exact->fullRect.top), 0xE71C);
    EXPECT_EQ(kit.At(exact->fullRect.right - 4, exact->fullRect.top + 3), 0xEF7D);
    // The dotted radio picture sits at left + 1.
    EXPECT_EQ(kit.At(exact->fullRect.left + 1 + 12, exact->fullRect.top + 12),
              ((const uint16_t*)gbRadioButtonOnBitmap.data)[12 * 24 + 12]);
    KitMenuButton* sep = Entry(mode, 2);
    EXPECT_EQ(kit.At(sep->fullRect.left + 30, (sep->fullRect.top + sep->fullRect.bottom) / 2), 0xB596);
    KitMenuButton* grey = Entry(mode, 3);
    const KitRect greyText(grey->fullRect.left + 25, grey->fullRect.top, grey->fullRect.right, grey->fullRect.bottom);
    EXPECT_GT(kit.Count(greyText, 0xE71C), 0);
    EXPECT_EQ(kit.Count(greyText, 0x5ACB), 0);
    KitMenuButton* check = Entry(mode, 4);
    EXPECT_EQ(kit.At(check->fullRect.left + 1 + 3, check->fullRect.top + 3),
              ((const uint16_t*)gbCheckBoxOffBitmap.data)[3 * 24 + 3]);

    // A lit entry takes the inversion background and draws in colour 3.
    Entry(mode, 1)->Highlight();
    KitMenuButton* lit = Entry(mode, 1);
    EXPECT_EQ(kit.At(lit->fullRect.right - 4, lit->fullRect.top + 12), QDColorTbl_Inversion[5]);
    EXPECT_EQ(kit.Count(lit->fullRect, 0x5ACB), 0);
    EXPECT_GT(kit.Count(lit->fullRect, 0x0000), 0);

    // The file pull-down's "More" shows the arrow at right - 8.
    kit.ClickAt(kit.Top(0));
    KitMenuButton* more = kit.bar->FindButton("More");
    ASSERT_TRUE(more->parent);
    kit.Paint(more->parent);
    const KitRect arrow(more->fullRect.right - 8, more->fullRect.top, more->fullRect.right - 2, more->fullRect.bottom);
    EXPECT_GT(kit.Count(arrow, 0x5ACB), 0);
    EXPECT_GT(kit.Count(arrow, 0xE71C), 0);

    // The bar: the menu-bar pattern, its entries on the same pattern.
    kit.Paint(kit.bar);
    EXPECT_EQ(kit.At(300, 0), QDColorTbl_MenuBar[0]);
    EXPECT_EQ(kit.At(300, 27), QDColorTbl_MenuBar[8]);
}

// Guards the close button: its three faces and its signal 8 of id 55 to
// the bar's owner.
TEST(KitMenuBar, CloseButtonDrawsAndSignals) {
    WidgetKit kit;
    KitMenuDescriptionML table[] = {Item("x", 55), Item("A", 11), EndRecord()};
    auto* bar = new KitMenuBar(table, KitMenuBar::TypeBar);
    kit.frame->Add(bar, 0);
    kit.Paint(kit.frame);
    KitMenuButton* close = Entry(bar, 1);
    auto face = [&](const KitBitmap& b) { return ((const uint16_t*)b.data)[12 * 24 + 12]; };
    EXPECT_EQ(kit.At(close->fullRect.left + 12, close->fullRect.top + 12), face(gbMenuCloseBitmap));
    close->SetEnabled(0);
    kit.Paint(close);
    EXPECT_EQ(kit.At(close->fullRect.left + 12, close->fullRect.top + 12), face(gbMenuCloseDisBitmap));
    close->SetEnabled(1);
    close->Highlight();
    EXPECT_EQ(kit.At(close->fullRect.left + 12, close->fullRect.top + 12), face(gbMenuClosePushBitmap));
    close->highlighted = 0;
    kit.ClickAt(close);
    EXPECT_EQ(kit.frame->Types(), (std::vector<unsigned short>{1016}));
    // Key navigation skips it.
    bar->Message(widgettest::KeyMessage(650));
    bar->Message(widgettest::KeyMessage(609));
    EXPECT_TRUE(Entry(bar, 0)->highlighted);
}

// Guards the placement rule of resizable screens.
TEST(KitMenu, MoveIntoParentRect) {
    const KitRect parent(0, 0, 319, 527);
    struct Case {
        KitRect in, out;
    };
    const Case cases[] = {
        {{10, 10, 100, 100}, {10, 10, 100, 100}},
        {{300, 10, 350, 100}, {267, 10, 317, 100}},
        {{300, 500, 350, 560}, {267, 444, 317, 504}},
        {{10, 500, 100, 560}, {10, 500, 100, 560}},
    };
    for (const Case& c : cases) {
        KitRect r = c.in;
        MoveIntoParentRect(r, parent);
        EXPECT_EQ(r, c.out) << c.in.left << "," << c.in.top;
    }
}

}  // namespace kitmenu_tests
