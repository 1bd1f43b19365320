// The System application's Reset end to end: the whole program offscreen,
// the System icon tapped, the Reset button of its toolbar, the kind ticked
// in the Reset popup and the warning answered, all with taps on the LCD.
// Afterwards every application opens from the launcher without an error,
// and the graph applications show the sheet tabs and the View Window a
// first start shows; the same after a restart.
#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/LineNoteBook.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgEditor.h"
#include "apps/program/ProgInputDialog.h"
#include "apps/program/ProgLoader.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "apps/system/sysapp/ResetPopups.h"
#include "apps/system/sysapp/SystemAppFrame.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/cFile.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace system_reset_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

bool Found(const KitRect& r) { return r.right > r.left && r.bottom > r.top; }

// The texts of the message windows shown ("" for none).
std::string MessageShown() {
    std::string text;
    Walk(KitThing::Presentation() ? KitThing::Presentation()->first : nullptr, [&](KitThing* t) {
        if (t->type != KitThing::TypeMessageWindow || !t->IsVisible()) return false;
        Walk(t->first, [&](KitThing* c) {
            if (auto* s = dynamic_cast<KitTextThing*>(c); s && s->GetText()) text += std::string(s->GetText()) + "|";
            return false;
        });
        return false;
    });
    return text;
}

// A graph application's editor as shown: its sheet tabs, and the fields
// of its View Window dialog when that is open.
struct GraphShown {
    std::vector<std::string> tabs;
    KitRect tabRow;
    KitFont* tabFont = nullptr;
    bool dialog = false;
    std::vector<std::string> fields;
    KitRect secondField;
    KitFont* fieldFont = nullptr;
    std::string message;
};

GraphShown ReadGraph() {
    GraphShown g;
    Parked([&] {
        g.message = MessageShown();
        if (auto* book = FindThing<KitNotebook>(); book && book->IsVisible() && book->id == 2550 && book->tabTexts) {
            for (int i = 0; i < book->pageCount; ++i) g.tabs.push_back(book->tabTexts[i] ? book->tabTexts[i] : "");
            g.tabRow = KitRect(book->fullRect.left, book->fullRect.top, book->fullRect.right,
                               static_cast<short>(book->pageRect.top - 1));
            g.tabFont = book->tabFont;
        }
        if (auto* d = FindThing<ViewWindowDialog_>(); d && d->IsVisible()) {
            g.dialog = true;
            for (int row = 0; row < d->RowCount(); ++row)
                if (LineEdit* f = d->RowField(row)) g.fields.push_back(f->GetText() ? f->GetText() : "");
            // The second row: the first has the focus and its text selected.
            if (LineEdit* f = d->RowField(1)) {
                g.secondField = f->fullRect;
                g.fieldFont = f->GetFont();
            }
        }
    });
    return g;
}

// What a graph application shows at a fresh start.
struct GraphFacts {
    std::vector<std::string> tabs, fields;
};

// The graph applications: launcher icon, application number and the id
// of the editor's View Window button.
struct GraphApp {
    const char* icon;
    int app;
    unsigned short viewWindow;
};
constexpr GraphApp kGraphApps[] = {{"GRAPHT", 5, 1905}, {"TDPLOT", 6, 3004}, {"CONICS", 10, 1905}};

// Every application of the launcher.
constexpr struct {
    const char* icon;
    int app;
} kApps[] = {{"RUNCAS", 1},   {"EZET", 2},      {"STAT", 3},      {"SHEET", 4},       {"GRAPHT", 5},
             {"TDPLOT", 6},   {"GEOMETRY", 7},  {"PICTPLOT", 8},  {"DERIVATIVE", 9},  {"CONICS", 10},
             {"DIFFEQ", 11},  {"NUMSOLVE", 12}, {"SEQUENCE", 13}, {"FINANCE", 14},    {"PROGRAM", 15},
             {"COMM", 16},    {"SYSTEM", 17},   {"QUARKEL", 18},  {"VEXO2", 19}};

class SystemReset : public host_test::OffscreenProgram {
protected:
    static bool Settled() { return host_test::OffscreenProgram::settled(); }

    // The visible button with the id, on top of what is shown (a popup's
    // button before the frame's of the same id).
    void TapButton(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            bool found = false;
            Parked([&] {
                KitThing* top = KitThing::Presentation() ? KitThing::Presentation()->first : nullptr;
                // The latest window added comes first and is in front.
                KitThing* front = top;
                while (front && !front->IsVisible()) front = front->next;
                for (KitThing* root : {front ? front->first : nullptr, top}) {
                    found = Walk(root, [&](KitThing* t) {
                        if (t->id != id || !t->IsVisible() || !dynamic_cast<KitButton*>(t)) return false;
                        p = Centre(t);
                        return true;
                    });
                    if (found) break;
                }
            });
            return Settled() && found;
        })) << "no button " << id;
        tap(p);
    }

    // The launcher by the skin's Menu key.
    void ToLauncher() {
        QQuickItem* menu = host_test::findItem(window->contentItem(), "key_menu");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(WaitWithEvents([] { return Settled(); }));
        click(window, menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && appTableState().OpenedApp == 0; }));
    }

    void Open(const char* icon, int app) {
        ASSERT_TRUE(OpenFromLauncher(icon, app, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return Settled(); }));
    }

    // The graph application's tabs and View Window fields, read off its
    // editor and its View Window dialog (opened by the editor's button and
    // closed with Cancel); each shown on the LCD.
    GraphFacts Graph(const GraphApp& a) {
        GraphFacts facts;
        Open(a.icon, a.app);
        if (HasFatalFailure()) return facts;
        GraphShown g = ReadGraph();
        EXPECT_EQ(g.message, "") << a.icon;
        facts.tabs = g.tabs;
        for (const std::string& tab : g.tabs) {
            EXPECT_NE(tab, "") << a.icon << ": a blank tab";
            if (tab.empty()) continue;
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), g.tabRow, tab.c_str(), g.tabFont); }))
                << a.icon << ": the tab " << tab << " is not shown";
        }
        TapButton(a.viewWindow);
        if (HasFatalFailure()) return facts;
        EXPECT_TRUE(WaitWithEvents([&] {
            g = ReadGraph();
            return Settled() && g.dialog && !g.fields.empty();
        })) << a.icon << ": no View Window dialog " << g.message;
        facts.fields = g.fields;
        for (const std::string& f : g.fields) EXPECT_NE(f, "") << a.icon << ": an empty field";
        if (g.fields.size() > 1 && !g.fields[1].empty()) {
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), g.secondField, g.fields[1].c_str(), g.fieldFont); }))
                << a.icon << ": " << g.fields[1] << " is not shown";
        }
        TapButton(1003);
        EXPECT_TRUE(WaitWithEvents([] { return Settled() && !ReadGraph().dialog; }));
        ToLauncher();
        return facts;
    }

    // Every application opens from the launcher with no message, and
    // the Menu key brings the launcher back.
    void EveryApplicationOpens() {
        for (const auto& a : kApps) {
            SCOPED_TRACE(a.icon);
            ASSERT_NO_FATAL_FAILURE(Open(a.icon, a.app));
            std::string message = "?";
            EXPECT_TRUE(WaitWithEvents([&] {
                bool frame = false;
                Parked([&] {
                    message = MessageShown();
                    auto* main = FindThing<QDMainFrame>();
                    frame = main && main->IsVisible();
                });
                return Settled() && frame;
            }));
            EXPECT_EQ(message, "");
            ASSERT_NO_FATAL_FAILURE(ToLauncher());
        }
    }

    // System ▸ Reset by its toolbar button, the kind ticked and Reset
    // tapped, then the warning's OK (and for eZettel Data the end's OK).
    void Reset(unsigned short kind) {
        ASSERT_NO_FATAL_FAILURE(Open("SYSTEM", 17));
        ASSERT_NO_FATAL_FAILURE(TapButton(1102));
        ASSERT_TRUE(WaitWithEvents([] {
            bool shown = false;
            Parked([&] { shown = FindThing<ResetPopup>() && FindThing<ResetPopup>()->IsVisible(); });
            return Settled() && shown;
        }));
        ASSERT_NO_FATAL_FAILURE(TapButton(kind));
        ASSERT_NO_FATAL_FAILURE(TapButton(1002));
        ASSERT_TRUE(WaitWithEvents([] {
            bool shown = false;
            Parked([&] { shown = FindThing<InitWarningPopup>() && FindThing<InitWarningPopup>()->IsVisible(); });
            return Settled() && shown;
        }));
        ASSERT_NO_FATAL_FAILURE(TapButton(1002));
        if (kind == ResetPopup::EZettelId) {
            ASSERT_TRUE(WaitWithEvents([] {
                bool shown = false;
                Parked([&] { shown = FindThing<FinishResetPopup>() && FindThing<FinishResetPopup>()->IsVisible(); });
                return Settled() && shown;
            }));
            ASSERT_NO_FATAL_FAILURE(TapButton(1002));
            ASSERT_NO_FATAL_FAILURE(ToLauncher());
        }
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && appTableState().OpenedApp == 0; }));
    }

    // Typed at the desktop's keyboard: letters, digits, spaces, commas and
    // minus signs.
    void Text(const std::string& text) {
        for (char c : text) {
            int key = 0;
            if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
            else if (c >= 'A' && c <= 'Z') key = Qt::Key_A + (c - 'A');
            else if (c >= '0' && c <= '9') key = Qt::Key_0 + (c - '0');
            else if (c == ' ') key = Qt::Key_Space;
            else if (c == ',') key = Qt::Key_Comma;
            else if (c == '-') key = Qt::Key_Minus;
            ASSERT_NE(key, 0) << c;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, c).c_str()));
        }
    }

    // A program written in the Program application (New File, typed,
    // saved, closed) and run from its loader to the Done box's OK.
    void RunProgram(const std::string& name, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(Open("PROGRAM", 15));
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kNewFile));
        ASSERT_TRUE(WaitWithEvents([] {
            bool shown = false;
            Parked([&] { shown = FindThing<ProgInputDialog>() != nullptr; });
            return Settled() && shown;
        }));
        ASSERT_NO_FATAL_FAILURE(Text(name));
        ASSERT_NO_FATAL_FAILURE(TapButton(PROG_DIALOG_OK_ID));
        std::string typed;
        const auto editorText = [&] {
            Parked([&] {
                auto* editor = FindThing<ProgEditor>();
                typed = editor && editor->IsVisible() ? editor->Text() : "?";
            });
            return typed;
        };
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && editorText() == ""; })) << typed;
        ASSERT_NO_FATAL_FAILURE(Text(text));
        ASSERT_TRUE(WaitWithEvents([&] { return editorText() == text; })) << typed;
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kSave));
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kCloseWindow));
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kRun));
        ASSERT_NO_FATAL_FAILURE(TapButton(1002));
        ASSERT_NO_FATAL_FAILURE(ToLauncher());
    }

    static bool HasVariable(const char* folder, const char* name) {
        bool found = false;
        Parked([&] { found = BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0; });
        return found;
    }
};

// Every kind the Reset popup offers, in turn. Storage Memory and All of
// the above: the note that only the calculator does this, the popup stays
// open and Cancel ends it, nothing deleted. eZettel Data: the documents
// go, the variables stay, every application opens. Variable/Program: the
// variables go and every application's system data is made anew: the
// graph applications show what a first start shows, also after a restart,
// every application opens, and a program's ViewWindow command sets the
// window.
TEST_F(SystemReset, EveryKindLeavesEveryApplicationWorking) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    std::map<std::string, GraphFacts> fresh;
    for (const GraphApp& a : kGraphApps) {
        SCOPED_TRACE(a.icon);
        fresh[a.icon] = Graph(a);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(fresh[a.icon].fields.empty());
    }
    ASSERT_TRUE(Parked([] {
        const unsigned char one[12] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10};
        ASSERT_EQ(BMCSCreateVariable("main", "kept", 1, sizeof one, one), 0);
        ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
    }));
    auto folderLeft = [] {
        int found = -1;
        Parked([&] { found = cFile_isExistEntry("work.ZET"); });
        return found;
    };

    ASSERT_NO_FATAL_FAILURE(Open("SYSTEM", 17));
    for (const unsigned short kind : {ResetPopup::StorageId, ResetPopup::AllId}) {
        SCOPED_TRACE(kind);
        ASSERT_NO_FATAL_FAILURE(TapButton(1102));
        ASSERT_NO_FATAL_FAILURE(TapButton(kind));
        ASSERT_NO_FATAL_FAILURE(TapButton(1002));
        std::string message;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] { message = MessageShown(); });
            return Settled() && message.find("only available") != std::string::npos;
        })) << message;
        ASSERT_NO_FATAL_FAILURE(TapButton(1002));
        bool open = false;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                message = MessageShown();
                open = FindThing<ResetPopup>() && FindThing<ResetPopup>()->IsVisible();
            });
            return Settled() && message.empty() && open;
        }));
        ASSERT_NO_FATAL_FAILURE(TapButton(1003));
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] { open = FindThing<ResetPopup>() != nullptr; });
            return Settled() && !open;
        }));
    }
    EXPECT_EQ(appTableState().OpenedApp, 17);
    EXPECT_TRUE(HasVariable("main", "kept"));
    EXPECT_EQ(folderLeft(), 1);
    ASSERT_NO_FATAL_FAILURE(ToLauncher());

    {
        SCOPED_TRACE("eZettel Data");
        ASSERT_NO_FATAL_FAILURE(Reset(ResetPopup::EZettelId));
        EXPECT_TRUE(HasVariable("main", "kept"));
        EXPECT_EQ(folderLeft(), 0);
        ASSERT_NO_FATAL_FAILURE(EveryApplicationOpens());
    }

    ASSERT_NO_FATAL_FAILURE(Reset(ResetPopup::VariablesId));
    EXPECT_FALSE(HasVariable("main", "kept"));
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "Variable/Program, after a restart" : "Variable/Program");
        if (restarted) {
            ASSERT_TRUE(shell.ShutDown());
            ASSERT_NO_FATAL_FAILURE(startProgram());
            if (appTableState().OpenedApp != 0) {
                ASSERT_NO_FATAL_FAILURE(ToLauncher());
            }
        }
        for (const GraphApp& a : kGraphApps) {
            SCOPED_TRACE(a.icon);
            const GraphFacts now = Graph(a);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(now.tabs, fresh[a.icon].tabs);
            EXPECT_EQ(now.fields, fresh[a.icon].fields);
        }
        ASSERT_NO_FATAL_FAILURE(EveryApplicationOpens());
    }

    // A program's ViewWindow command sets Graph&Table's window.
    ASSERT_NO_FATAL_FAILURE(RunProgram("vw", "ViewWindow 0,10,1,-2,8,1"));
    const GraphFacts set = Graph(kGraphApps[0]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(set.fields.size(), 7u);
    EXPECT_EQ((std::vector<std::string>{set.fields[0], set.fields[1], set.fields[2], set.fields[4], set.fields[5],
                                        set.fields[6]}),
              (std::vector<std::string>{"0", "10", "1", "-2", "8", "1"}));
}

// A memory that an earlier version's reset left without its system data
// (no registry and an empty "system") gets it at the next start: the graph
// applications show their sheets and View Window again.
TEST_F(SystemReset, MemoryWithoutSystemDataIsMendedAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    std::map<std::string, GraphFacts> fresh;
    for (const GraphApp& a : kGraphApps) {
        fresh[a.icon] = Graph(a);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(Parked([] {
        BMCSFolderLockOff("system");
        ASSERT_EQ(ClibDeleteValAll("system"), 0);
        for (const char* name : {"Setup", "Graph", "Stat", "Solve", "Runcas", "Calc"})
            BMCSDeleteVariable("@REV3", name);
    }));
    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    for (const GraphApp& a : kGraphApps) {
        SCOPED_TRACE(a.icon);
        const GraphFacts now = Graph(a);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(now.tabs, fresh[a.icon].tabs);
        EXPECT_EQ(now.fields, fresh[a.icon].fields);
    }
}

} // namespace system_reset_test
