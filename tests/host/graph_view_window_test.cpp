// The View Window dialog end to end: the whole program offscreen, a graph
// drawn in Graph&Table, the View Window button of the toolbar, values
// typed at the desktop's keyboard and OK: the graph is drawn again over the
// new window. A minimum not below its maximum shows its error and keeps the
// dialog open; Cancel keeps the graph as it was.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/graph-app/ViewWindowDialogVariables.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "runtime/AppTable.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace graph_view_window_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The centre of the visible widget with the id below root (the whole
// screen for null), read while the calculator is parked.
// With inGraphToolbar, only the graph window's toolbar counts.
bool CentreOf(unsigned short id, KitPoint* centre, bool inDialog = false, bool inGraphToolbar = false) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    KitThing* root = KitThing::Presentation()->first;
    if (inGraphToolbar) {
        GraphWindow* graph = nullptr;
        Walk(root, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)) != nullptr; });
        if (!graph || !graph->uiWindow) return false;
        root = graph->uiWindow->first;
    }
    if (inDialog) {
        ViewWindowDialog_* dialog = nullptr;
        Walk(root, [&](KitThing* t) { return (dialog = dynamic_cast<ViewWindowDialog_*>(t)) != nullptr; });
        if (!dialog) return false;
        root = dialog->first;
    }
    return Walk(root, [&](KitThing* t) {
        if (t->id != id || !t->IsVisible()) return false;
        *centre = Centre(t);
        return true;
    });
}

// What the calculator shows: the editor, the View Window dialog and the
// text of an error window, read while it is parked.
struct Shown {
    bool parked = false;  // false: the calculator was busy and nothing was read
    bool editor = false;
    bool dialog = false;
    int focusedRow = -1;
    std::vector<std::string> fields;
    std::string errorText;
};

Shown Read() {
    Shown s;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return s;
    s.parked = true;
    KitPresentationManager* pm = KitThing::Presentation();
    Walk(pm->first, [&](KitThing* t) {
        if (auto* frame = dynamic_cast<QDMainFrame*>(t))
            s.editor = s.editor || dynamic_cast<GraphEditorWindow*>(frame->BaseWindow()) != nullptr;
        if (auto* d = dynamic_cast<ViewWindowDialog_*>(t)) {
            s.dialog = true;
            for (int row = 0; row < d->RowCount(); ++row) {
                if (static_cast<KitThing*>(d->RowField(row)) == pm->inputThing) s.focusedRow = row;
                LineEdit* f = d->RowField(row);
                s.fields.push_back(f && f->GetText() ? f->GetText() : "");
            }
        }
        if (t->type == KitThing::TypeMessageWindow)
            Walk(t->first, [&](KitThing* c) {
                if (auto* text = dynamic_cast<KitTextThing*>(c))
                    if (text->GetText()) s.errorText += text->GetText();
                return false;
            });
        return false;
    });
    return s;
}

// The graph window's window and where it shows y = x on the LCD, for every
// fourth plot column inside the graph.
struct GraphView {
    bool drawn = false;
    double xmin = 0, xmax = 0;
    struct Point {
        int x, y;
    };
    std::vector<Point> line;
};

GraphView ReadGraph() {
    GraphView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph || graph->lastCommand != 3097 || !graph->IsVisible()) return v;
    GraphDraw* engine = graph->drawEngine;
    GraphBitmapWindow* bitmap = graph->bitmapWindow;
    v.drawn = true;
    v.xmin = ToDouble(engine->viewWindow.xmin);
    v.xmax = ToDouble(engine->viewWindow.xmax);
    const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
    auto lcdRow = [&](int row) {
        const int y = bitmap->OriginRow() + row + band;
        return y > bitmap->clientRect.top + 1 && y < bitmap->clientRect.bottom - 1 ? y : -1;
    };
    for (int c = engine->clientLeft + 2; c <= engine->clientRight - 2; c += 4) {
        obcd x;
        engine->Xitoo(x, c);
        int row = -1;
        if (engine->Yotoi(row, x) != 0 || lcdRow(row) < 0) continue;
        v.line.push_back({bitmap->fullRect.left + c, lcdRow(row)});
    }
    return v;
}

// Columns of v without a blue pixel within a row of y = x.
int Missed(const QImage& lcd, const GraphView& v) {
    int missed = 0;
    for (const auto& p : v.line) {
        bool seen = false;
        for (int y = p.y - 1; y <= p.y + 1 && !seen; ++y) seen = Rgb16(lcd, p.x, y) == 0x633F;
        missed += !seen;
    }
    return missed;
}

class GraphViewWindow : public host_test::OffscreenProgram {
protected:
    void Key(int key, const char* text) { ASSERT_NO_FATAL_FAILURE(type(key, text)); }
    void Digit(char d) {
        const char text[2] = {d, 0};
        Key(Qt::Key_0 + (d - '0'), text);
    }
    void Exe() { Key(Qt::Key_Return, "\r"); }
    void Tap(unsigned short id, bool inDialog, bool inGraphToolbar = false) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && CentreOf(id, &p, inDialog, inGraphToolbar); }))
            << "no widget " << id;
        tap(p);
    }
    void OpenDialog() {
        ASSERT_NO_FATAL_FAILURE(Tap(1905, false, true));
        Shown s;
        ASSERT_TRUE(WaitWithEvents([&] {
            s = Read();
            return host_test::OffscreenProgram::settled() && s.dialog && s.focusedRow == 0;
        })) << s.focusedRow;
    }
    // A graph whose line y = x is drawn and shown over window [xmin, xmax].
    GraphView WaitForGraph(double xmin, double xmax) {
        GraphView g;
        int missed = -1;
        const bool ok = WaitWithEvents([&] {
            g = ReadGraph();
            if (IsInKitIdleFunction() != 1 || !g.drawn || g.xmin != xmin || g.xmax != xmax || g.line.size() < 20)
                return false;
            missed = Missed(lcd(), g);
            return missed == 0;
        });
        EXPECT_TRUE(ok) << g.xmin << " " << g.xmax << " " << g.line.size() << " missed " << missed;
        return g;
    }

    // The dialog's File menu opened by a tap on its bar entry, then its
    // entry id (1781 Save File, 1782 Open File) tapped.
    void FileEntry(unsigned short id) {
        KitPoint file(0, 0);
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Parked([&] {
                       auto* dialog = FindThing<ViewWindowDialog_>();
                       KitThing* bar = nullptr;
                       if (dialog)
                           Walk(dialog->first, [&](KitThing* t) { return (bar = dynamic_cast<KitMenuBar*>(t)); });
                       // The bar entry whose menu holds the entry.
                       for (KitThing* e = bar ? bar->first : nullptr; e; e = e->next)
                           if (auto* b = dynamic_cast<KitMenuButton*>(e); b && b->Find(id, 0)) file = Centre(e);
                   }) && file.x > 0;
        }));
        tap(file);
        KitPoint entry;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && VisibleCentre([&](KitThing* t) {
                       auto* b = dynamic_cast<KitMenuButton*>(t);
                       return b && b->InMenu() && b->id == id;
                   }, &entry);
        })) << "no entry " << id << " in the File menu";
        tap(entry);
    }

    // Graph & Table from its icon, y1 = x, drawn in the standard window;
    // the program started first unless it runs.
    void DrawX(bool start = true) {
    if (start) {
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && Read().editor; }));
    Key(Qt::Key_X, "x");
    Exe();
    ASSERT_NO_FATAL_FAILURE(Tap(3097, false));
    WaitForGraph(-7.7, 7.7);
    }
};

TEST_F(GraphViewWindow, OkRedrawsOverTheNewWindowAndErrorsKeepTheDialog) {
    ASSERT_NO_FATAL_FAILURE(DrawX());

    // xmin 2 and xmax 8, each committed with EXE, then OK.
    ASSERT_NO_FATAL_FAILURE(OpenDialog());
    Digit('2');
    Exe();
    ASSERT_TRUE(WaitWithEvents([] { return Read().focusedRow == 1; }));
    Digit('8');
    Exe();
    ASSERT_NO_FATAL_FAILURE(Tap(1002, true));
    ASSERT_TRUE(WaitWithEvents([] {
        const Shown shown = Read();
        return host_test::OffscreenProgram::settled() && shown.parked && !shown.dialog;
    }));
    const GraphView moved = WaitForGraph(2, 8);
    _ViewWindow stored{};
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        LoadVWin(stored);
    }
    EXPECT_EQ(ToDouble(stored.xmin), 2);
    EXPECT_EQ(ToDouble(stored.xmax), 8);

    // xmin 5 with xmax 5: the error, the dialog stays open; Cancel keeps
    // the graph over 2 to 8, drawn again where the dialog was.
    ASSERT_NO_FATAL_FAILURE(OpenDialog());
    Digit('5');
    Exe();
    ASSERT_TRUE(WaitWithEvents([] { return Read().focusedRow == 1; }));
    Digit('5');
    Exe();
    ASSERT_NO_FATAL_FAILURE(Tap(1002, true));
    Shown s;
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && !s.errorText.empty();
    }));
    EXPECT_NE(s.errorText.find(GetLangText(GetLanNoFromErrorNo(81))), std::string::npos) << s.errorText;
    Exe();  // closes the error window
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.errorText.empty() && s.dialog;
    }));
    ASSERT_NO_FATAL_FAILURE(Tap(1003, true));
    ASSERT_TRUE(WaitWithEvents([] {
        const Shown shown = Read();
        return host_test::OffscreenProgram::settled() && shown.parked && !shown.dialog;
    }));
    const GraphView kept = WaitForGraph(2, 8);
    EXPECT_EQ(kept.line.size(), moved.line.size());
}

// A window from 0: xmin 0, xmax 10, ymin -2 and ymax 8 typed and OK; the
// dialog opened again shows them as typed (the window's centre and half
// width, each a 15-digit number, cancelled to -1E-14 for xmin), and the
// graph runs from 0.
TEST_F(GraphViewWindow, AWindowFromZeroKeepsItsBoundsAsTyped) {
    ASSERT_NO_FATAL_FAILURE(DrawX());
    ASSERT_NO_FATAL_FAILURE(OpenDialog());
    for (const char* value : {"0", "10", "", "", "-2", "8"}) {
        for (const char* c = value; *c; ++c) {
            if (*c == '-')
                Key(Qt::Key_Minus, "-");
            else
                Digit(*c);
        }
        Exe();
    }
    ASSERT_NO_FATAL_FAILURE(Tap(1002, true));
    ASSERT_TRUE(WaitWithEvents([] {
        const Shown shown = Read();
        return host_test::OffscreenProgram::settled() && shown.parked && !shown.dialog;
    }));
    const GraphView g = WaitForGraph(0, 10);
    EXPECT_EQ(g.xmin, 0);
    ASSERT_NO_FATAL_FAILURE(OpenDialog());
    const Shown s = Read();
    ASSERT_GE(s.fields.size(), 6u);
    EXPECT_EQ(s.fields[0], "0");
    EXPECT_EQ(s.fields[1], "10");
    EXPECT_EQ(s.fields[4], "-2");
    EXPECT_EQ(s.fields[5], "8");
    ASSERT_NO_FATAL_FAILURE(Tap(1003, true));
}

// What the open dialog of File > Open File shows: the names its name box
// offers and the one shown in the closed box.
struct OpenOffer {
    bool shown = false;
    std::vector<std::string> names;
    std::string chosen;
};

OpenOffer ReadOffer() {
    OpenOffer o;
    Parked([&] {
        auto* dialog = FindThing<StoreDialog>();
        if (!dialog || !dialog->IsVisible() || !dialog->NameBox()) return;
        KitComboBox* box = dialog->NameBox();
        o.shown = true;
        for (KitThing* t = box->first; t; t = t->next)
            if (auto* item = dynamic_cast<KitComboBoxItemPrompt*>(t))
                if (item->GetText()) o.names.push_back(item->GetText());
        if (box->prompt && box->prompt->GetText()) o.chosen = box->prompt->GetText();
    });
    return o;
}

// The Financial application's cash flows are a list of the same main-memory
// type as a stored view window, but no view window: File > Open File offers
// only what it can open, picks a stored window first, and opening it fills
// the dialog. The same again after Cancel, the second time the menu is used.
TEST_F(GraphViewWindow, OpenFileOffersOnlyStoredViewWindows) {
    ASSERT_NO_FATAL_FAILURE(DrawX());

    ASSERT_TRUE(Parked([] {
        char folder[9] = {};
        ASSERT_EQ(BMCSGetCurrentFolder(folder, nullptr, nullptr), 0);
        char cf[9] = "cf", vw[9] = "vw";
        BMCSDeleteVariable(folder, cf);
        BMCSDeleteVariable(folder, vw);
        ASSERT_EQ(ClibCreateList(folder, cf, 12, 3, MCS_TYPE_REAL), 0);
        const char* flows[] = {"-100", "60", "60"};
        for (uint32_t k = 0; k < 3; ++k) {
            const obcd v = graphbcd::Text(flows[k]);
            ASSERT_EQ(ClibSetListData(folder, cf, 12, k, MCS_TYPE_REAL, &v), 0);
        }
        _ViewWindow w{};
        LoadVWin(w);
        w.xmin = graphbcd::Text("-3");
        w.xmax = graphbcd::Text("5");
        ASSERT_EQ(StoreViewWindow(folder, vw, w, 0, 0, 0), 0);
    }));

    ASSERT_NO_FATAL_FAILURE(OpenDialog());
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "first, then Cancel" : "again, then OK");
        ASSERT_NO_FATAL_FAILURE(FileEntry(1782));
        OpenOffer offer;
        ASSERT_TRUE(WaitWithEvents([&] {
            offer = ReadOffer();
            return host_test::OffscreenProgram::settled() && offer.shown;
        }));
        EXPECT_EQ(offer.names, std::vector<std::string>{"vw"});
        EXPECT_EQ(offer.chosen, "vw");
        KitPoint button;
        ASSERT_TRUE(WaitWithEvents([&] {
            return VisibleCentre([&](KitThing* t) {
                return t->id == (cancel ? 1003 : 1002) && t->parent && dynamic_cast<StoreDialog*>(t->parent);
            }, &button);
        }));
        tap(button);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !ReadOffer().shown; }));
    }

    // Opened without an error; OK draws the graph over the stored window.
    Shown s = Read();
    ASSERT_TRUE(s.errorText.empty()) << s.errorText;
    ASSERT_NO_FATAL_FAILURE(Tap(1002, true));
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.parked && !s.dialog;
    })) << s.errorText;
    WaitForGraph(-3, 5);
}

// What the store dialog and a message window in front of it show.
struct StoreShown {
    bool store = false;
    KitRect nameField;
    std::string question;
    KitRect questionRect;
    KitFont* questionFont = nullptr;
};

StoreShown ReadStore() {
    StoreShown s;
    Parked([&] {
        if (auto* d = FindThing<StoreDialog>(); d && d->IsVisible() && d->NameField()) {
            s.store = true;
            s.nameField = d->NameField()->fullRect;
        }
        if (auto* box = FindThing<KitMessageWindow>(); box && box->IsVisible() && box->text2Box && box->text2Box->GetText()) {
            s.question = box->text2Box->GetText();
            s.questionRect = box->text2Box->fullRect;
            s.questionFont = box->text2Box->font;
        }
    });
    return s;
}

// The list cf typed in Main is data, not a view window: File > Save File
// named cf asks before it goes. No keeps the store dialog open and cf as it
// was; OK stores the view window. Over a stored view window it asks no more.
TEST_F(GraphViewWindow, SaveFileOverAListOfDataAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    for (const char* text : {"{", "-", "1", "0", "0", ",", "6", "0", ",", "6", "0", "}", "\u21D2", "c", "f"})
        Key(text[1] ? 0 : std::toupper(static_cast<unsigned char>(text[0])), text);
    Exe();
    auto listSize = [] {
        uint32_t count = 0;
        Parked([&] {
            if (ClibGetListInfo("main", "cf", nullptr, nullptr, nullptr, &count) != 0) count = 0;
        });
        return count;
    };
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && listSize() == 3; }));
    QQuickItem* menu = host_test::findItem(window->contentItem(), "key_menu");
    ASSERT_NE(menu, nullptr);
    click(window, menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 0; }));
    ASSERT_NO_FATAL_FAILURE(DrawX(false));
    ASSERT_NO_FATAL_FAILURE(OpenDialog());

    auto tapIn = [&](auto isWindow, unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() &&
                   VisibleCentre([&](KitThing* t) { return t->id == id && t->parent && isWindow(t->parent); }, &p);
        })) << "no button " << id;
        tap(p);
    };
    auto inStore = [](KitThing* w) { return dynamic_cast<StoreDialog*>(w) != nullptr; };
    auto inBox = [](KitThing* w) { return dynamic_cast<KitMessageWindow*>(w) != nullptr; };
    auto holdsViewWindow = [] {
        bool held = false;
        Parked([&] {
            _ViewWindow w{};
            int xlog = 0, ylog = 0, undefined = 0;
            held = RecallViewWindow("main", "cf", w, xlog, ylog, undefined) == 0;
        });
        return held;
    };

    ASSERT_NO_FATAL_FAILURE(FileEntry(1781));
    StoreShown s;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (s = ReadStore()).store; }));
    Key(Qt::Key_C, "c");
    Key(Qt::Key_F, "f");
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "OK" : "Cancel");
        ASSERT_NO_FATAL_FAILURE(tapIn(inStore, 1002));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !(s = ReadStore()).question.empty(); }))
            << "no question";
        EXPECT_NE(s.question.find("Overwrite"), std::string::npos) << s.question;
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), s.questionRect, "Overwrite it?", s.questionFont); }));
        ASSERT_NO_FATAL_FAILURE(tapIn(inBox, agree ? 1002 : 1003));
        ASSERT_TRUE(WaitWithEvents([&] {
            s = ReadStore();
            return host_test::OffscreenProgram::settled() && s.question.empty() && s.store != agree;
        }));
        EXPECT_EQ(listSize(), agree ? 14u : 3u);
        EXPECT_EQ(holdsViewWindow(), agree);
    }

    // Saved over the view window it now holds: no question.
    ASSERT_NO_FATAL_FAILURE(FileEntry(1781));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (s = ReadStore()).store; }));
    Key(Qt::Key_C, "c");
    Key(Qt::Key_F, "f");
    ASSERT_NO_FATAL_FAILURE(tapIn(inStore, 1002));
    ASSERT_TRUE(WaitWithEvents([&] {
        s = ReadStore();
        return host_test::OffscreenProgram::settled() && !s.store;
    }));
    EXPECT_EQ(s.question, "");
    EXPECT_TRUE(holdsViewWindow());
}

} // namespace graph_view_window_test
