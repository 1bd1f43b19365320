#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitEditTestSupport.h"
#include "system/Messages.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/kit/KitSignal.h"

namespace kitlist_tests {

using kitedit::Key;
using kitedit::Tap;
using kittest::RecorderWindow;
using kittest::Toolkit;

constexpr unsigned short kListId = 7;
constexpr unsigned short kChosen = SignalType(kListId, 13);

struct Scene {
    Toolkit kit;
    RecorderWindow* win = nullptr;

    Scene() {
        win = new RecorderWindow(KitRect(0, 0, 319, 527));
        kit.pm->Add(win, 0);
        kit.queue->Flush();
    }
    template <class List>
    List* Make(KitRect r, unsigned short style, std::vector<const char*> texts, unsigned short id = kListId) {
        auto* list = new List(r, id, style);
        texts.push_back(nullptr);
        list->LoadPrompts(texts.data());
        win->Add(list, 1);
        kit.queue->Flush();
        return list;
    }
};

// A window that also keeps the data word of every message.
class DataWindow : public RecorderWindow {
public:
    using RecorderWindow::RecorderWindow;
    unsigned short Message(const KitMessage& m) override {
        data.push_back(m.data);
        return RecorderWindow::Message(m);
    }
    std::vector<unsigned short> data;
};

struct SignalScene : Scene {
    SignalScene() {
        kit.pm->Remove(win, 0);
        delete win;
        win = dataWin = new DataWindow(KitRect(0, 0, 319, 527));
        kit.pm->Add(win, 0);
        kit.queue->Flush();
    }
    // The ids the list reported to its parent, in order.
    std::vector<unsigned short> Chosen() {
        std::vector<unsigned short> ids;
        for (std::size_t i = 0; i < win->types.size(); ++i)
            if (win->types[i] == kChosen) ids.push_back(dataWin->data[i]);
        return ids;
    }
    DataWindow* dataWin = nullptr;
};

// Guards the layout: entries keep their heights and follow each other at
// the spacing from the client top, spanning the client width.
TEST(KitList, VerticalAndHorizontalLayout) {
    Scene s;
    auto* list = new KitVertList(KitRect(20, 10, 219, 209), kListId, KitThing::BorderNone);
    const short heights[] = {20, 23, 23};
    for (short h : heights) list->AddToEnd(new KitPrompt(KitRect(0, 0, 50, (short)(h - 1)), "x", 0, 0x8041), 0);
    s.win->Add(list, 1);
    std::vector<short> tops;
    for (KitThing* c = list->first; c; c = c->next) {
        tops.push_back(c->fullRect.top);
        EXPECT_EQ(c->fullRect.left, 20);
        EXPECT_EQ(c->fullRect.right, 219);
        EXPECT_NE(c->signalMask & 0x0002, 0);
    }
    EXPECT_EQ(tops, (std::vector<short>{10, 30, 53}));
    auto* row = new KitHorzList(KitRect(20, 300, 219, 329), kListId, KitThing::BorderNone);
    row->spacing = 3;
    for (short w : {30, 40}) row->AddToEnd(new KitPrompt(KitRect(0, 0, (short)(w - 1), 9), "x", 0, 0x8041), 0);
    s.win->Add(row, 1);
    EXPECT_EQ(row->first->fullRect, KitRect(20, 300, 49, 329));
    EXPECT_EQ(row->first->next->fullRect, KitRect(52, 300, 91, 329));
}

// Guards LoadPrompts: one text entry per message number, ids from 1.
TEST(KitList, LoadPromptsFromMessages) {
    Scene s;
    auto* list = new KitVertList(KitRect(20, 10, 219, 209), kListId, KitThing::BorderNone);
    const unsigned short messages[] = {93, 94, 0};
    list->LoadPrompts(messages);
    s.win->Add(list, 1);
    ASSERT_NE(list->first, nullptr);
    auto* a = static_cast<KitPrompt*>(list->first);
    auto* b = static_cast<KitPrompt*>(a->next);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->next, nullptr);
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(std::string(a->GetText()), GetLang(93));
    EXPECT_EQ(std::string(b->GetText()), GetLang(94));
    EXPECT_EQ(a->fullRect.Height(), 24);
    EXPECT_EQ(list->GetScrollMode(), KitWindow::ScrollVerticalAuto);
}

// Guards the selection signal: a tap on an entry tells the parent its id
// once; the list picks its first entry when shown; id 0 never signals.
TEST(KitList, ChoosingTellsTheParent) {
    SignalScene s;
    auto* list = s.Make<KitVertList>(KitRect(20, 10, 219, 209), KitThing::BorderNone, {"one", "two", "three"});
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    KitThing* third = list->first->next->next;
    const KitPoint p = third->fullRect.Center();
    Tap(s.kit, p.x, p.y);
    EXPECT_EQ(list->selected, third);
    EXPECT_EQ(list->GetSelectedId(), 3);
    EXPECT_EQ(s.Chosen(), (std::vector<unsigned short>{3}));
    Tap(s.kit, p.x, p.y);
    EXPECT_EQ(s.Chosen().size(), 1u);
    auto* silent = s.Make<KitVertList>(KitRect(20, 300, 219, 400), KitThing::BorderNone, {"a", "b"}, 0);
    const KitPoint q = silent->first->next->fullRect.Center();
    Tap(s.kit, q.x, q.y);
    EXPECT_EQ(silent->GetSelectedIndex(), 1);
    EXPECT_EQ(s.Chosen().size(), 1u);
}

// Guards the arrow keys: Down past the last entry wraps only by style;
// horizontal lists use Left and Right; SetSelected of a missing entry
// keeps the selection.
TEST(KitList, ArrowKeysAndWrapping) {
    for (bool wrap : {true, false}) {
        SignalScene s;
        auto* list = s.Make<KitVertList>(KitRect(20, 10, 219, 209),
                                         (unsigned short)(KitThing::BorderNone | (wrap ? KitList::StyleWrapAround : 0)),
                                         {"one", "two", "three"});
        s.kit.pm->MoveFocusTree(list->first);
        s.kit.queue->Flush();
        Key(s.kit, 607);
        Key(s.kit, 607);
        EXPECT_EQ(list->GetSelectedIndex(), 2);
        Key(s.kit, 607);
        EXPECT_EQ(list->GetSelectedIndex(), wrap ? 0 : 2) << wrap;
        if (!wrap) { EXPECT_EQ(list->SelectNext(), nullptr); }
        Key(s.kit, 606);
        EXPECT_EQ(list->GetSelectedIndex(), wrap ? 2 : 1) << wrap;
        EXPECT_EQ(list->SetSelected((short)7), nullptr);
        EXPECT_EQ(list->GetSelectedIndex(), wrap ? 2 : 1);
    }
    SignalScene s;
    auto* row = s.Make<KitHorzList>(KitRect(20, 10, 219, 40), KitThing::BorderNone, {"a", "b"});
    s.kit.pm->MoveFocusTree(row->first);
    s.kit.queue->Flush();
    Key(s.kit, 607);
    EXPECT_EQ(row->GetSelectedIndex(), 0);
    Key(s.kit, 609);
    EXPECT_EQ(row->GetSelectedIndex(), 1);
    Key(s.kit, 608);
    EXPECT_EQ(row->GetSelectedIndex(), 0);
}

// Guards paging and scrolling: a page moves as many 24-pixel entries as
// fill the client, and the chosen entry is scrolled into view.
TEST(KitList, PagingScrollsTheSelectionIntoView) {
    SignalScene s;
    std::vector<const char*> texts;
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) names.push_back("entry " + std::to_string(i));
    for (auto& n : names) texts.push_back(n.c_str());
    auto* list = s.Make<KitVertList>(KitRect(20, 10, 219, 109), KitThing::BorderNone, texts);
    ASSERT_NE(list->vScroll, nullptr);
    const short clientHeight = list->clientRect.Height();
    ASSERT_EQ(clientHeight, 100);
    s.kit.pm->MoveFocusTree(list->first);
    s.kit.queue->Flush();
    Key(s.kit, 605);
    EXPECT_EQ(list->GetSelectedIndex(), 4);
    Key(s.kit, 605);
    Key(s.kit, 605);
    EXPECT_EQ(list->GetSelectedIndex(), 12);
    EXPECT_GE(list->selected->fullRect.top, list->clientRect.top);
    EXPECT_LE(list->selected->fullRect.bottom, list->clientRect.bottom);
    KitScrollInfo info;
    list->GetVScrollInfo(&info);
    EXPECT_EQ(info.step, 24);
    EXPECT_EQ(list->vScroll->info.current, info.current);
    Key(s.kit, 604);
    EXPECT_EQ(list->GetSelectedIndex(), 8);
    EXPECT_EQ(s.Chosen().back(), 9);
}

// Guards Clear and Remove: entries go, scroll bars stay, a removed selected
// entry is no longer selected.
TEST(KitList, ClearAndRemove) {
    Scene s;
    std::vector<const char*> texts = {"1", "2", "3", "4", "5", "6", "7"};
    auto* list = s.Make<KitVertList>(KitRect(20, 10, 219, 109), KitThing::BorderNone, texts);
    ASSERT_NE(list->vScroll, nullptr);
    KitThing* entry = list->first;
    while (entry->status & KitThing::StatusNonClient) entry = entry->next;
    KitThing* second = entry->next;
    list->selected = second;
    delete list->Remove(second, 1);
    EXPECT_EQ(list->selected, nullptr);
    EXPECT_EQ(entry->next->fullRect.top, entry->fullRect.bottom + 1);
    delete list->Remove(entry, 0);
    EXPECT_EQ(list->Clear(), 6);  // five entries and the bar
    EXPECT_EQ(list->first, (KitThing*)list->vScroll);
    EXPECT_EQ(list->GetIndex(nullptr), -1);
}

// Guards the drop-down list's exceptions: a closed combo box does not
// scroll, the open list counts in its window's scroll extent, Close
// returns to the closed height.
TEST(KitList, ComboBoxRules) {
    Scene s;
    auto* combo = s.Make<KitComboBox>(KitRect(20, 10, 219, 10), KitThing::BorderNone, {"a", "b", "c"});
    EXPECT_EQ(combo->type, 164);
    combo->selected = combo->Find(3, 0);
    const KitRect before = combo->selected->fullRect;
    combo->ScrollCurrentIntoView(0);
    EXPECT_EQ(combo->selected->fullRect, before);
    EXPECT_EQ(combo->fullRect.bottom, 35);
    combo->openHeight = 326;
    KitScrollInfo withDrop;
    s.win->GetVScrollInfo(&withDrop);
    EXPECT_EQ(withDrop.maximum, combo->fullRect.bottom + 1 + 300);
    combo->Close();
    EXPECT_EQ(combo->fullRect.bottom, 35);
    combo->Message(KitMessage(KitComboBox::MsgToggle, combo, combo));
    EXPECT_EQ(combo->isOpen, 1);
    EXPECT_EQ(combo->fullRect.bottom, 335);
    combo->Close();
    EXPECT_EQ(combo->isOpen, 0);
    EXPECT_EQ(combo->fullRect.bottom, 35);
    KitMessage focus(SignalType(1, 1), combo, combo->Find(1, 0), 1);
    EXPECT_EQ(combo->Message(focus), 1);
}

}  // namespace kitlist_tests
