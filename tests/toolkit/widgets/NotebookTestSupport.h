// Notebooks shown in a parent window that records the signals they post,
// with page clients that count their deletions.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/KitSpinButton.h"

namespace notebooktest {

// A page client that counts its deletions.
class Page : public kittest::Recorder {
public:
    explicit Page(int* deaths = nullptr) : Recorder(KitRect(0, 0, 9, 9), 0), deaths(deaths) {}
    ~Page() override {
        if (deaths) ++*deaths;
    }
    int* deaths;
};

// A signal with its long value (a notebook's page index).
struct PageSignal {
    unsigned short type;
    unsigned short data;
    int page;
    bool operator==(const PageSignal& o) const { return type == o.type && data == o.data && page == o.page; }
};

class Parent : public KitWindow {
public:
    explicit Parent(const KitRect& r) : KitWindow(r, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type >= 128) {
            signals.push_back({m.type, m.data, m.number});
            return 0;
        }
        return KitWindow::Message(m);
    }
    std::vector<PageSignal> signals;
};

struct NotebookKit : widgettest::WidgetKit {
    NotebookKit() {
        parent = new Parent(KitRect(0, 0, 319, 527));
        pm->Add(parent, 0);
        Drain();
    }
    // Text tabs and a client on every page.
    template <class N>
    N* Fill(N* nb, unsigned short id, const std::vector<const char*>& texts = {}) {
        nb->id = id;
        for (int i = 0; i < nb->pageCount; ++i) {
            nb->SetTabString((unsigned char)i, i < (int)texts.size() ? texts[i] : "Tab");
            nb->SetPageClient((unsigned char)i, new Page);
        }
        return nb;
    }
    template <class T>
    T* Show(T* t) {
        parent->Add(t, 1);
        Drain();
        parent->signals.clear();
        return t;
    }
    std::vector<PageSignal> Signals() {
        std::vector<PageSignal> s = parent->signals;
        parent->signals.clear();
        return s;
    }
    // The one page client linked into the notebook, as its index (-1 none,
    // -2 more than one).
    static int Linked(KitNotebook* nb) {
        int found = -1;
        for (int i = 0; i < nb->pageCount; ++i)
            if (nb->pageClients[i] && nb->pageClients[i]->parent == nb) {
                if (found >= 0) return -2;
                found = i;
            }
        return found;
    }

    Parent* parent = nullptr;
};

}  // namespace notebooktest
