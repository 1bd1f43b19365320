// The work Picture Plot keeps while it is closed: everything the user set
// with the pen, the keys and the menus comes back, field by field, when
// Picture Plot is left for the launcher and opened again, and when the
// program starts again, with no error shown. A graph function drawn from
// the Graph Editor once made the whole kept sheet unreadable.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "PicturePlotFixture.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/StorageManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace {

using namespace pptest;

using Fields = std::map<std::string, std::string>;

class PicturePlotKeptState : public PicturePlotWindow {
protected:
    // Menu titles and items by message number.
    static constexpr int kGraphMenu = 1490, kViewMenu = 1022, kFileMenu = 53, kTimeSettingItem = 2783,
                         kEditorItem = 22, kRegressionItem = 2240, kLinearItem = 545, kZoomInItem = 683,
                         kAxesItem = 1379, kSaveItem = 1194;

    void SetUp() override {
        PicturePlotWindow::SetUp();
        UseTemporaryFlashFolder();
    }
    PicturePlotGraphModuleWindow* Graph() { return window->graphWindow; }
    // Keys as the keyboard sends them, each handled before the next.
    void Keys(std::initializer_list<int> keys) {
        for (int key : keys) {
            KitMessage m(MsgKeyDown);
            m.SetKeyMessage(0, static_cast<unsigned short>(key));
            kit->pm->DispatchMessage(kit->pm, &m);
            kit->queue->Flush();
        }
    }
    void TypeText(const char* text) {
        for (const char* c = text; *c; ++c) Keys({static_cast<unsigned char>(*c)});
    }
    // The cell tapped with the pen, the text typed and entered with EXE.
    void EnterCell(int row, int col, const char* text) {
        ASSERT_NO_FATAL_FAILURE(SheetInFront());
        const KitRect cell = window->Grid()->OnScreenRectFromCell(QDCellReference(row, col));
        Tap(cell.Center());
        ASSERT_EQ(window->Grid()->GetCursor(), QDCellReference(row, col));
        TypeText(text);
        Keys({13});
        ASSERT_EQ(Shown(row, col), text);
    }
    void SheetInFront() {
        if (frame->ActiveWindow() == window) return;
        Tap(window->Grid()->fullRect.Center());
        ASSERT_EQ(frame->ActiveWindow(), window);
    }
    // The graph brought in front with a tap on it.
    void GraphInFront() {
        if (frame->ActiveWindow() == Graph()) return;
        Tap(Graph()->geomWindow->clientRect.Center());
        ASSERT_EQ(frame->ActiveWindow(), Graph());
    }
    // Picks the item through the nested menus of the window in front, as a
    // tap on it does, and runs what it starts (dialogs answered by the
    // steps queued).
    void Menu(std::vector<int> path) {
        QDModuleWindow* front = frame->ActiveWindow();
        ASSERT_NE(front, nullptr);
        ASSERT_NE(front->menuBar, nullptr);
        KitMenuButton* item = front->menuBar->FindButton(GetLangText(path[0]));
        for (size_t i = 1; i < path.size() && item; ++i) item = item->FindButton(GetLangText(path[i]));
        ASSERT_NE(item, nullptr) << path.back();
        ASSERT_TRUE(item->IsEnabled()) << path.back();
        item->SendOwnerMessage();
        SetKitIdleHandler(RunStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_TRUE(Steps().empty());
    }
    // Picture Plot closed as the launcher closes it (the run quits), the
    // launcher run, and Picture Plot started again.
    void LeaveAndComeBack(bool throughLauncher) {
        KitMessage quit(MsgQuit);
        kit->queue->Push(&quit);
        kit->queue->Flush();
        kit.reset();
        frame = nullptr;
        window = nullptr;
        if (throughLauncher) {
            kit = std::make_unique<kittest::Toolkit>();
            KitAppInitialize_ICONMENU(kit->pm);
            kit->queue->Flush();
            kit->queue->Push(&quit);
            kit->queue->Flush();
            kit.reset();
        }
        kit = std::make_unique<kittest::Toolkit>();
        Start();
    }

    // The curves drawn on the graph: fits and graph functions.
    int Curves() {
        int n = 0;
        for (gobject* o : Graph()->objects.live()) n += dynamic_cast<gfunction*>(o) != nullptr;
        return n;
    }
    // Every field of the work, read back where the user sees it.
    Fields Read() {
        Fields f;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) f[std::string(1, "xyt"[c - 1]) + std::to_string(r)] = Shown(r, c);
        for (int n = 1; n <= 5; ++n) {
            unsigned char* text = nullptr;
            unsigned char* second = nullptr;
            _GRAPHTYPE type{};
            std::string& out = f["py" + std::to_string(n)];
            if (!PPGetMCSGraph(n, text, second, type)) {
                out = "missing";
                continue;
            }
            out = std::string(ConvertToAscii(text).Text()) + (type.checked ? " checked" : " unchecked") + " colour " +
                  std::to_string(type.color) + " line " + std::to_string(type.lineType);
        }
        f["time start"] = window->timeStart.AsString().Text();
        f["time step"] = window->timeStep.AsString().Text();
        f["plot colour"] = std::to_string(window->plotColour);
        std::string path;
        for (const StorageChar* p = window->picturePath; p && *p; ++p) path += static_cast<char>(*p);
        f["picture"] = path;
        PicturePlotGraphModuleWindow* g = Graph();
        if (!g) return f;
        f["axes"] = std::to_string(g->geomWindow->graphStyle);
        const s_region& v = g->geomWindow->worldWindow->world;
        f["view"] = std::string(v.xmin.AsString().Text()) + ".." + v.xmax.AsString().Text() + " x " +
                    v.ymin.AsString().Text() + ".." + v.ymax.AsString().Text();
        return f;
    }
    static void ExpectSame(const Fields& now, const Fields& before) {
        for (const auto& [name, value] : before) {
            auto found = now.find(name);
            const std::string back = found == now.end() ? "<none>" : found->second;
            if (value.size() < 200) EXPECT_EQ(back, value) << name;
            else EXPECT_TRUE(back == value) << name << ": " << back.size() << " bytes back of " << value.size();
        }
    }
};

TEST_F(PicturePlotKeptState, EveryFieldOutlivesTheLauncherAndARestart) {
    Start();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    // Points typed into the sheet.
    EnterCell(1, 1, "1");
    EnterCell(2, 1, "2");
    EnterCell(3, 1, "-1.5");
    EnterCell(1, 2, "2");
    EnterCell(2, 2, "3.5");
    EnterCell(3, 2, "-4");
    // Graph > Time Setting: start 0.5 and step 0.25 typed into the fields
    // tapped; OK with the pen.
    Steps().push_back([this] {
        TimeSettingDialog* d = OpenDialog();
        ASSERT_NE(d, nullptr);
        Tap(d->startField->fullRect.Center());
        TypeText("0.5");
        Tap(d->stepField->fullRect.Center());
        TypeText("0.25");
        kittest::QueueTap(d->Find(1002, 1));
    });
    ASSERT_NO_FATAL_FAILURE(Menu({kGraphMenu, kTimeSettingItem}));

    // On the graph: py1 typed and checked with EXE, py2 typed and left
    // unchecked, Draw; a linear regression; zoomed in; the axes toggled.
    ASSERT_NO_FATAL_FAILURE(GraphInFront());
    Steps().push_back([this] {
        ASSERT_NE(pGraphEditorDlg, nullptr);
        TypeText("x^2-2");
        Keys({13});
        ASSERT_TRUE(pGraphEditorDlg->lines[0]->IsSelected());
        Tap(pGraphEditorDlg->lines[1]->Window()->GetMathWindow()->fullRect.Center());
        TypeText("x+1");
        ASSERT_EQ(pGraphEditorDlg->lines[1]->Window()->RawText(), "x+1");
        ASSERT_FALSE(pGraphEditorDlg->lines[1]->IsSelected());
        kittest::QueueTap(pGraphEditorDlg->Find(PPGraphDialog::IdDraw, 1));
    });
    ASSERT_NO_FATAL_FAILURE(Menu({kGraphMenu, kEditorItem}));
    ASSERT_NO_FATAL_FAILURE(Menu({kGraphMenu, kRegressionItem, kLinearItem}));
    ASSERT_NO_FATAL_FAILURE(Menu({kViewMenu, kZoomInItem}));
    ASSERT_NO_FATAL_FAILURE(Menu({kViewMenu, kAxesItem}));
    ASSERT_EQ(Curves(), 2) << "py1 and the fit are drawn";
    // File > Save from the sheet: the document goes into a new picture,
    // which becomes the one shown.
    ASSERT_NO_FATAL_FAILURE(SheetInFront());
    Steps().push_back([] {
        FlashFileDialog* d = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t && !d; t = t->next) d = dynamic_cast<FlashFileDialog*>(t);
        ASSERT_NE(d, nullptr);
        d->SetNameText("track");
        kittest::QueueTap(d->Find(StorageManager::IdSave, 1));
    });
    ASSERT_NO_FATAL_FAILURE(Menu({kFileMenu, kSaveItem}));
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    const Fields before = Read();
    ASSERT_EQ(before.at("picture"), "\\\\fls0\\track.q2d");

    for (bool throughLauncher : {true, false}) {
        SCOPED_TRACE(throughLauncher ? "opened again from the launcher" : "after a restart");
        ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack(throughLauncher));
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        ExpectSame(Read(), before);
        ASSERT_NE(Graph(), nullptr);
        EXPECT_NE(Graph()->pictureBitmap, nullptr) << "the saved picture is not under the graph";
    }
}

// A graph function is kept however long a text it converts to: a text past
// the reader's old bound of 4096 bytes made the whole kept sheet unreadable.
TEST_F(PicturePlotKeptState, LongGraphFunctionsComeBack) {
    Start();
    EnterCell(1, 1, "1");
    EnterCell(1, 2, "2");
    for (size_t length : {size_t{4097}, size_t{30000}}) {
        SCOPED_TRACE(length);
        std::string text = "10";
        while (text.size() < length) text += "+x";
        _GRAPHTYPE type{};
        type.type = 3232;
        type.checked = 1;
        type.color = 0x001F;
        ASSERT_EQ(PPStoreMCSGraph(3, text.c_str(), type), 0);
        const Fields before = Read();
        ASSERT_EQ(before.at("py3"), text + " checked colour 31 line 0");
        ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack(false));
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        ExpectSame(Read(), before);
    }
}

} // namespace
