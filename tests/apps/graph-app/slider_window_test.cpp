// The variable-slider window over the running Graph&Table: Dynamic Graph
// opens it over the drawn functions, its keys, pen and sliders write the
// variables and the records and redraw the graph, and its settings dialog
// checks every tab before it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graph-app/SliderSettingDialog.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "cas/kernel/EntryLine.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "support/ScreenText.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitSlider.h"
#include "toolkit/widgets/KitStatusBarFields.h"
#include "toolkit/widgets/QDInputSimulation.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDSliderScroll.h"
#include "toolkit/kit/KitSignal.h"

namespace sliderwindowtest {

constexpr unsigned short kBlue = 0x633F;

std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

std::string TextOfError(int code) { return GetLang(GetLanNoFromErrorNo(code)); }

double D(const obcd& v) { return NormalOBCDToDouble_(&v); }

class SliderWindowTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        for (unsigned short code : {0xE41A, 0xE41B, 0xE41C, 0xE41D, 0xE41E, 0xE41F, 0xE420, 0xE4D0, 0xE421, 0xE422,
                                    0xE423, 0xE424, 0xE425, 0xE426, 0xE427, 0xE428, 0xE4DB}) {
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        Shown().clear();
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        savedAxes = GetGSETUP_FLAG(GSETUP_AXES);
        savedController = GetGSETUP_FLAG(GSETUP_G_CONTROLLER);
        SetGSETUP_FLAG(GSETUP_G_CONTROLLER, 0);
        SetGSETUP_FLAG(GSETUP_AXES, 0);
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_GRAPHT(kit->pm);
        Deliver();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        graph = dynamic_cast<GraphWindow*>(frame->BottomWindow());
        ASSERT_NE(graph, nullptr);
        engine = graph->drawEngine;
        bitmap = graph->bitmapWindow;
        BMCSGetCurrentFolder(folder, nullptr, nullptr);
    }
    void TearDown() override {
        kit.reset();
        SetGSETUP_FLAG(GSETUP_AXES, savedAxes);
        SetGSETUP_FLAG(GSETUP_G_CONTROLLER, savedController);
        SetKitIdleHandler(nullptr);
        SetErrorWindowPresenter(previousPresenter);
        GraphAppTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }
    unsigned short Command(unsigned short code) {
        KitMessage m(SignalType(code), graph, nullptr, code);
        const unsigned short answer = graph->Message(m);
        Deliver();
        return answer;
    }
    void Key(unsigned short key) {
        KitMessage m(31, bitmap, nullptr, key);
        bitmap->Message(m);
        Deliver();
    }
    QDFloatSliderWindowMain* Slider() const { return dynamic_cast<QDFloatSliderWindowMain*>(graph->sliderWindow.Get()); }
    unsigned short Lcd(int x, int y) { return kit->screen->Pixels()[y * 320 + x]; }

    double Variable(const char* name) {
        char f[9] = {}, n[9] = {};
        std::memcpy(f, folder, 9);
        std::strncpy(n, name, 8);
        obcd v = graphbcd::Undefined();
        EXPECT_EQ(ClibReadValOBCD(f, n, &v), 0) << name;
        return D(v);
    }
    void SetVariable(const char* name, const char* value) {
        char f[9] = {}, n[9] = {};
        std::memcpy(f, folder, 9);
        std::strncpy(n, name, 8);
        obcd v = graphbcd::Text(value);
        ASSERT_EQ(ClibWriteValOBCD(f, n, &v), 0);
    }
    bool VariableExists(const char* name) {
        return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    SLIDER_DATA Record(int slot) {
        char name[9];
        SliderGraphRecordName(slot, name);
        SLIDER_DATA r;
        EXPECT_EQ(MCSGetVarData(name, &r), 0) << name;
        return r;
    }

    // Columns left of the slider window at which the line y = slope x + 1
    // shows on the LCD, and those at which it should.
    void CheckLine(double slope, int* seen, int* expected) {
        *seen = *expected = 0;
        const QDFloatSliderWindowMain* s = Slider();
        for (int c = engine->clientLeft; c <= engine->clientRight; c += 3) {
            const int screenX = bitmap->fullRect.left + c;
            if (s && screenX >= s->fullRect.left - 2)
                continue;
            obcd x;
            engine->Xitoo(x, c);
            char text[40];
            std::snprintf(text, sizeof text, "%.14g", slope * D(x) + 1);
            int row = -1;
            if (engine->Yotoi(row, graphbcd::Text(text)) != 0)
                continue;
            const int y = bitmap->OriginRow() + row + (graph->fullHeight ? 0 : GraphDraw::BandOffset());
            if (y - 1 <= bitmap->clientRect.top || y + 1 >= bitmap->clientRect.bottom)
                continue;
            if (s && y >= s->fullRect.top - 2 && y <= s->fullRect.bottom + 2 && screenX >= s->fullRect.left - 2)
                continue;
            ++*expected;
            for (int r = y - 1; r <= y + 1; ++r)
                if (Lcd(screenX, r) == kBlue) {
                    ++*seen;
                    break;
                }
        }
    }
    // Whether a redraw request (key 38) waits for the graph window.
    bool RedrawQueued() {
        const KitMessage* m = kit->queue->PeekLast();
        return m && m->type == 31 && m->data == 38;
    }
    // Runs the settings dialog of the slider window through the steps.
    void RunSettings(const std::function<void(SliderSettingDialog*)>& steps) {
        settingsSteps = steps;
        SetKitIdleHandler(&SliderWindowTest::SettingsIdle);
        current = this;
        KitMessage m(31, Slider(), nullptr, 61);
        Slider()->Message(m);
        SetKitIdleHandler(nullptr);
        Deliver();
    }
    static void SettingsIdle() {
        SliderSettingDialog* dialog = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* d = dynamic_cast<SliderSettingDialog*>(t))
                dialog = d;
        if (!dialog || !current->settingsSteps)
            kittest::failOnIdle();
        auto steps = std::move(current->settingsSteps);
        current->settingsSteps = nullptr;
        steps(dialog);
    }
    static void Push(KitThing* target, unsigned short type, unsigned short data = 0) {
        KitMessage m(type, target, nullptr, data);
        KitThing::MessageQueue()->Push(&m);
    }

public:
    static inline SliderWindowTest* current = nullptr;
    std::function<void(SliderSettingDialog*)> settingsSteps;
    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    GraphWindow* graph = nullptr;
    GraphDraw* engine = nullptr;
    GraphBitmapWindow* bitmap = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
    char folder[9] = {};
    int savedAxes = 0;
    int savedController = 0;
};

// Guards Dynamic Graph over y = a x + b with a holding 3: the sliders start
// from the variables' values (a keeps its 3; b, missing, is made with 1),
// and each step writes a and redraws the line with the new slope.
TEST_F(SliderWindowTest, DynamicGraphStepsTheSlopeAndRedraws) {
    SetVariable("a", "3");
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1, kBlue), 0);
    ASSERT_EQ(Command(3226), 0);
    EXPECT_TRUE(Shown().empty()) << (Shown().empty() ? "" : Shown()[0]);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->inPresentation);
    EXPECT_EQ(graph->penMode, GraphWindow::SliderMode);
    ASSERT_EQ(s->count, 2);
    EXPECT_STREQ(s->slot[0].name.Text(), "a");
    EXPECT_STREQ(s->slot[1].name.Text(), "b");
    for (int k = 1; k <= 2; ++k) {
        const SLIDER_DATA r = Record(k);
        EXPECT_DOUBLE_EQ(D(r.value), k == 1 ? 3 : 1);
        EXPECT_DOUBLE_EQ(D(r.min), -10);
        EXPECT_DOUBLE_EQ(D(r.max), 10);
        EXPECT_DOUBLE_EQ(D(r.step), 1);
    }
    EXPECT_DOUBLE_EQ(Variable("a"), 3) << "opening writes no variable";
    EXPECT_DOUBLE_EQ(Variable("b"), 1) << "a missing variable is created";
    SLIDER_INFO info;
    ASSERT_EQ(MCSGetSliderInfo("SLD_INFO", &info), 0);
    EXPECT_EQ(info.open, 1);
    EXPECT_EQ(info.right - info.left, 166);
    EXPECT_EQ(info.bottom - info.top, 98);

    Key(608);
    Key(608);
    EXPECT_DOUBLE_EQ(Variable("a"), 1);
    int seen = 0, expected = 0;
    CheckLine(1, &seen, &expected);
    EXPECT_GT(expected, 15);
    EXPECT_EQ(seen, expected) << "y = x + 1 is drawn";

    Key(609);
    EXPECT_DOUBLE_EQ(Variable("a"), 2);
    EXPECT_DOUBLE_EQ(D(Record(1).value), 2);
    EXPECT_DOUBLE_EQ(D(Record(2).value), 1);
    CheckLine(2, &seen, &expected);
    EXPECT_GT(expected, 10);
    EXPECT_EQ(seen, expected) << "the redrawn line has the new slope";
    CheckLine(1, &seen, &expected);
    EXPECT_LT(seen, expected / 2) << "the old line is gone";

    // Down, and never past the ends of the range.
    Key(608);
    EXPECT_DOUBLE_EQ(Variable("a"), 1);
    for (int i = 0; i < 15; ++i)
        Key(608);
    EXPECT_DOUBLE_EQ(Variable("a"), -10);

    // 607 chooses the second slider, whose steps move b.
    Key(607);
    EXPECT_EQ(s->current, 2);
    Key(609);
    EXPECT_DOUBLE_EQ(Variable("b"), 2);
    Key(607);
    EXPECT_EQ(s->current, 2) << "there is no third slider";
    Key(606);
    Key(606);
    EXPECT_EQ(s->current, 1);

    // The close key closes it; the record remembers that it was closed.
    Key(120);
    EXPECT_EQ(graph->sliderWindow, nullptr);
    ASSERT_EQ(MCSGetSliderInfo("SLD_INFO", &info), 0);
    EXPECT_EQ(info.open, 0);
}

TEST_F(SliderWindowTest, TheEditorsDynamicGraphOpensIt) {
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1), 0);
    QDModuleWindow* editor = frame->GetModuleOfType(208);
    ASSERT_NE(editor, nullptr);
    KitMessage m(SignalType(3226), editor, nullptr, 3226);
    editor->Message(m);
    Deliver();
    ASSERT_NE(Slider(), nullptr);
    EXPECT_EQ(Slider()->count, 2);
    EXPECT_EQ(graph->penMode, GraphWindow::SliderMode);
}

TEST_F(SliderWindowTest, SlotsColoursAndPlace) {
    // a already has the second record: it keeps its settings there, and b
    // takes the first band.
    SLIDER_DATA kept;
    std::strcpy(kept.name, "a");
    kept.value = graphbcd::Num(4);
    kept.min = graphbcd::Num(0);
    kept.max = graphbcd::Num(8);
    kept.step = graphbcd::Num(2);
    ASSERT_EQ(MCSSetVarData("SLD_GRA2", kept), 0);
    SLIDER_INFO place;
    place.left = 10;
    place.top = 100;
    place.right = 20;
    ASSERT_EQ(MCSSetSliderInfo("SLD_INFO", place), 0);
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1, 0x0660), 0);
    ASSERT_EQ(Store("y2", "b*x^2+c+d+e", 3123, 1, kBlue), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->count, 3);
    EXPECT_STREQ(s->slot[0].name.Text(), "b");
    EXPECT_STREQ(s->slot[1].name.Text(), "a");
    EXPECT_STREQ(s->slot[2].name.Text(), "c");
    EXPECT_DOUBLE_EQ(D(Record(2).max), 8);
    EXPECT_DOUBLE_EQ(Variable("a"), 4);
    EXPECT_EQ(s->slot[1].color, 0x7F2F) << "a is only in the item drawn in 0x0660";
    EXPECT_EQ(s->slot[0].color, kSharedSliderColor) << "b is in two drawn items";
    EXPECT_EQ(s->slot[2].color, 0xB59F);
    EXPECT_FALSE(VariableExists("d")) << "no slider, so the window does not create it";
    EXPECT_FALSE(VariableExists("e"));
    EXPECT_EQ(s->fullRect, KitRect(10, 100, 176, 247));
}

TEST_F(SliderWindowTest, RefusedOpenings) {
    // Nothing to vary.
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    EXPECT_EQ(graph->sliderWindow, nullptr);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], TextOfError(153));
    Shown().clear();

    // A list of the slider's name is replaced only after the confirmation.
    char f[9] = {}, n[9] = "b";
    std::memcpy(f, folder, 9);
    ASSERT_EQ(ClibWriteVARIABLE(f, n, 5, 8, "text..."), 0);
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1), 0);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1003;
    ASSERT_EQ(Command(3226), 0);
    EXPECT_EQ(graph->sliderWindow, nullptr);
    EXPECT_TRUE(Shown().empty()) << "a declined overwrite shows nothing more";
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable(folder, "b", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, 5);
    launchertest::MessageWindowUser::button = 1002;
    ASSERT_EQ(Command(3226), 0);
    SetKitIdleHandler(nullptr);
    ASSERT_NE(Slider(), nullptr);
    EXPECT_DOUBLE_EQ(Variable("b"), 1);
}

TEST_F(SliderWindowTest, ALockedVariableStays) {
    ASSERT_EQ(Store("y1", "a*x", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    ASSERT_NE(Slider(), nullptr);
    ASSERT_EQ(BMCSVariableLockOn(folder, "a"), 0);
    Key(609);
    EXPECT_DOUBLE_EQ(Variable("a"), 1);
    EXPECT_DOUBLE_EQ(D(Record(1).value), 1);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), TextOfError(47));
    BMCSVariableLockOff(folder, "a");
}

TEST_F(SliderWindowTest, SliderMessagesAndMinimising) {
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    // 36 from slider 2 writes its record and variable without a redraw; 69
    // asks the graph to redraw.
    s->Control(1)->slider->knob->currentObcd = graphbcd::Num(5);
    KitMessage moved(MsgSliderMoved, s, s->Control(1), 2);
    s->Message(moved);
    EXPECT_EQ(s->current, 2);
    EXPECT_DOUBLE_EQ(Variable("b"), 5);
    EXPECT_DOUBLE_EQ(D(Record(2).value), 5);
    EXPECT_FALSE(RedrawQueued());
    s->Control(1)->slider->knob->currentObcd = graphbcd::Num(6);
    KitMessage set(MsgSliderSet, s, s->Control(1), 2);
    s->Message(set);
    EXPECT_DOUBLE_EQ(Variable("b"), 6);
    EXPECT_TRUE(RedrawQueued());
    Deliver();

    // Minimised, the step keys do nothing; 44 brings it back.
    Key(606);
    Key(41);
    EXPECT_FALSE(s->inPresentation);
    EXPECT_FALSE(s->expanded);
    Key(609);
    Key(608);
    EXPECT_DOUBLE_EQ(Variable("a"), 1);
    Key(44);
    EXPECT_TRUE(s->inPresentation);
    Key(609);
    EXPECT_DOUBLE_EQ(Variable("a"), 2);
}

TEST_F(SliderWindowTest, AutoPlayStepsToTheEnd) {
    ASSERT_EQ(Store("y1", "a*x", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    // Auto Play of slider 1 from its menu.
    KitMessage play(SignalType(QDFloatSliderWindowMain::CmdAutoPlay1, 8), s, nullptr,
                    QDFloatSliderWindowMain::CmdAutoPlay1);
    s->Message(play);
    EXPECT_TRUE(s->busy);
    KitMessage ignored(31, s, nullptr, 609);
    EXPECT_EQ(s->Message(ignored), 0);
    Deliver();
    EXPECT_FALSE(s->busy);
    EXPECT_DOUBLE_EQ(Variable("a"), 10);
    EXPECT_DOUBLE_EQ(D(Record(1).value), 10);
}

// The window's menu: taps through the icon entry reach Settings, Minimize
// and the Auto Play entry of each slider, named after it.
TEST_F(SliderWindowTest, MenuItemsReachTheirCommands) {
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    KitMenuBar* bar = s->menuBar;
    ASSERT_NE(bar, nullptr);
    // The bar covers only the first colour square: names and close box stay.
    EXPECT_EQ(bar->fullRect.left, s->swatchRect[0].left);
    EXPECT_EQ(bar->fullRect.right, s->swatchRect[0].right);
    EXPECT_LT(bar->fullRect.right, s->closeBox.left);
    for (const char* name : {"a", "b"}) {
        KitMenuButton* entry = bar->FindButton(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->IsEnabled()) << name;
    }
    EXPECT_EQ(bar->FindButton("SliderAuto1"), nullptr);
    // Settings runs the settings dialog from the window.
    bool ran = false;
    settingsSteps = [&ran](SliderSettingDialog* d) {
        ran = true;
        Push(d, SignalType(1003, 8), 1003);
    };
    SetKitIdleHandler(&SliderWindowTest::SettingsIdle);
    current = this;
    EXPECT_TRUE(ActivateMenuItem(bar, QDFloatSliderWindowMain::CmdSettings));
    Deliver();
    SetKitIdleHandler(nullptr);
    EXPECT_TRUE(ran);
    ASSERT_EQ(Slider(), s);

    // Auto Play of slider 2 runs b to its end and leaves a alone.
    EXPECT_TRUE(ActivateMenuItem(bar, QDFloatSliderWindowMain::CmdAutoPlay2));
    Deliver();
    EXPECT_EQ(s->current, 2);
    EXPECT_FALSE(s->busy);
    EXPECT_DOUBLE_EQ(Variable("b"), 10);
    EXPECT_DOUBLE_EQ(Variable("a"), 1);

    // Minimize puts the window into the status bar.
    EXPECT_TRUE(ActivateMenuItem(bar, QDFloatSliderWindowMain::CmdMinimize));
    Deliver();
    EXPECT_FALSE(s->inPresentation);
    EXPECT_FALSE(s->expanded);
    // Left minimised, it goes with its graph window.
    const KitThing* owner = graph;
    kit.reset();
    EXPECT_EQ(QDFloatSliderWindowMain::OfOwner(owner), nullptr);
}

// One slider: Auto Play is the command itself.
TEST_F(SliderWindowTest, OneSliderAutoPlaysFromTheMenu) {
    ASSERT_EQ(Store("y1", "a*x", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->menuBar, nullptr);
    EXPECT_TRUE(ActivateMenuItem(s->menuBar, QDFloatSliderWindowMain::CmdAutoPlay1));
    Deliver();
    EXPECT_DOUBLE_EQ(Variable("a"), 10);
}

// Minimised, the status bar's slider field brings the window back; the key
// goes the same way.
TEST_F(SliderWindowTest, TheStatusBarRestoresTheMinimisedWindow) {
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    GraphStatusBar* status = graph->Bar();
    ASSERT_NE(status, nullptr);
    for (int round = 0; round < 2; ++round) {
        Key(41);
        ASSERT_FALSE(s->inPresentation);
        const char* symbol = status->FieldText(GraphStatusBar::FieldSlider);
        ASSERT_NE(symbol, nullptr);
        EXPECT_STREQ(symbol, "\xEE\xC0");
        // A tap on the field's symbol reopens the window.
        auto* field = dynamic_cast<KitPromptButton*>(status->GetPrompt(GraphStatusBar::FieldSlider));
        ASSERT_NE(field, nullptr);
        const KitRect hot = field->HotRect();
        SimulateClick(KitPoint(static_cast<short>((hot.left + hot.right) / 2), static_cast<short>((hot.top + hot.bottom) / 2)), 1, 1);
        Deliver();
        EXPECT_TRUE(s->inPresentation) << round;
        EXPECT_TRUE(s->expanded) << round;
        EXPECT_EQ(Slider(), s);
        const char* after = status->FieldText(GraphStatusBar::FieldSlider);
        EXPECT_TRUE(!after || !*after) << round;
        // Open again, the steps reach the slider.
        Key(609);
        EXPECT_DOUBLE_EQ(Variable("a"), 2 + round);
    }
    Key(41);
    Key(44);
    EXPECT_TRUE(s->inPresentation);
    // Tapping the field with the window already open changes nothing.
    KitMessage tap(SignalType(GraphStatusBar::FieldSlider, 8), status, nullptr, 0);
    EXPECT_EQ(status->Message(tap), 0);
    Deliver();
    EXPECT_TRUE(s->inPresentation);
}

TEST_F(SliderWindowTest, SettingsCheckEveryTabBeforeWriting) {
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    ASSERT_NE(Slider(), nullptr);
    // Tab 1 is fine, tab 2 has Min = Max: nothing is written.
    RunSettings([](SliderSettingDialog* d) {
        d->valueEdit[0]->DataSet("3");
        d->maxEdit[0]->DataSet("20");
        d->minEdit[1]->DataSet("5");
        d->maxEdit[1]->DataSet("5");
        Push(d, SignalType(1002, 8), 1002);
        current->settingsSteps = [](SliderSettingDialog* d2) {
            EXPECT_EQ(d2->currentTab, 1);
            Push(d2, SignalType(1003, 8), 1003);
        };
    });
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], TextOfError(81));
    EXPECT_DOUBLE_EQ(D(Record(1).max), 10) << "the first tab was not written";
    EXPECT_DOUBLE_EQ(Variable("a"), 1);

    const struct {
        const char* value;
        const char* min;
        const char* max;
        const char* step;
        int error;
    } cases[] = {{"12", "-10", "10", "1", 160}, {"-11", "-10", "10", "1", 161}, {"1", "-10", "10", "0", 28},
                 {"1", "-10", "10", "-1", 28},  {"", "-10", "10", "1", -1}};
    for (const auto& c : cases) {
        Shown().clear();
        RunSettings([&c](SliderSettingDialog* d) {
            d->valueEdit[0]->DataSet(c.value);
            d->minEdit[0]->DataSet(c.min);
            d->maxEdit[0]->DataSet(c.max);
            d->stepEdit[0]->DataSet(c.step);
            Push(d, SignalType(1002, 8), 1002);
            current->settingsSteps = [](SliderSettingDialog* d2) { Push(d2, SignalType(1003, 8), 1003); };
        });
        ASSERT_EQ(Shown().size(), 1u) << c.value;
        EXPECT_EQ(Shown()[0], c.error > 0 ? TextOfError(c.error) : GetLang(1455)) << c.value;
    }

    // A good OK writes both tabs, the variables and the scratch record.
    Shown().clear();
    RunSettings([](SliderSettingDialog* d) {
        d->valueEdit[0]->DataSet("3");
        d->maxEdit[0]->DataSet("20");
        d->stepEdit[1]->DataSet("0.5");
        Push(d, SignalType(1002, 8), 1002);
    });
    EXPECT_TRUE(Shown().empty());
    EXPECT_DOUBLE_EQ(D(Record(1).max), 20);
    EXPECT_DOUBLE_EQ(D(Record(1).value), 3);
    EXPECT_DOUBLE_EQ(D(Record(2).step), 0.5);
    EXPECT_DOUBLE_EQ(Variable("a"), 3);
    SLIDER_DATA scratch;
    ASSERT_EQ(MCSGetVarData("SLD_GRAS", &scratch), 0);
    EXPECT_STREQ(scratch.name, "b");
}

// The settings dialog as the slider window's menu opens it: every row of
// the shown tab has its label on the screen, and each edit lies inside the
// page with its number drawn in it (the edits were laid out before the
// notebook knew its page and ended at x = -5, and three labels had no text).
TEST_F(SliderWindowTest, SettingsShowTheirLabelsAndFields) {
    ASSERT_EQ(Store("y1", "a*x+b", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    std::vector<std::pair<short, std::string>> labels;
    std::vector<std::string> missing;
    bool ran = false;
    settingsSteps = [&](SliderSettingDialog* d) {
        ran = true;
        KitThing* page = d->page[d->currentTab];
        for (KitThing* c = page ? page->first : nullptr; c; c = c->next)
            if (auto* p = dynamic_cast<KitPrompt*>(c); p && p->GetText() && std::string(p->GetText()) != ":") {
                labels.emplace_back(p->fullRect.top, p->GetText());
                if (!screentext::Shows(*kit->screen, p->fullRect, p->GetText(), p->GetFont()))
                    missing.push_back(std::string("label ") + p->GetText());
            }
        LineEdit* edits[4] = {d->valueEdit[d->currentTab], d->minEdit[d->currentTab], d->maxEdit[d->currentTab],
                              d->stepEdit[d->currentTab]};
        for (LineEdit* e : edits) {
            if (!e) {
                missing.push_back("an edit");
                continue;
            }
            const KitRect& r = e->fullRect;
            const KitRect& inside = page->fullRect;
            if (r.left < inside.left || r.right > inside.right || r.top < inside.top || r.bottom > inside.bottom ||
                r.Width() < 60)
                missing.push_back(std::string("edit of ") + (e->GetText() ? e->GetText() : "") + " out of its page");
            // The edit with the focus shows its text selected.
            else if (!e->GetText() || !screentext::Shows(*kit->screen, r, e->GetText(), e->GetFont(),
                                                         KitThing::Presentation()->inputThing == e))
                missing.push_back(std::string("edit text ") + (e->GetText() ? e->GetText() : ""));
        }
        kittest::QueueTap(d->Find(1003, 1));
    };
    SetKitIdleHandler(&SliderWindowTest::SettingsIdle);
    current = this;
    EXPECT_TRUE(ActivateMenuItem(s->menuBar, QDFloatSliderWindowMain::CmdSettings));
    Deliver();
    SetKitIdleHandler(nullptr);
    ASSERT_TRUE(ran);
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> texts;
    for (const auto& l : labels) texts.push_back(l.second);
    EXPECT_EQ(texts, (std::vector<std::string>{"Parameter", "Value", "Min", "Max", "Step"}));
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The slider's value text while it steps: what each step leaves in the
// value row is what a fresh drawing of the window shows (new digits were
// drawn over the old ones, "-10" and "9" piling up).
TEST_F(SliderWindowTest, SteppingRedrawsTheValueTextClean) {
    ASSERT_EQ(Store("y1", "a*x", 3123, 1), 0);
    ASSERT_EQ(Command(3226), 0);
    QDFloatSliderWindowMain* s = Slider();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->valuePrompt[0], nullptr);
    auto row = [&] {
        const KitRect r = s->valuePrompt[0]->fullRect;
        std::vector<uint16_t> px;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) px.push_back(kit->At(x, y));
        return px;
    };
    for (unsigned short key : {608, 608, 609, 609, 609}) {
        Key(key);
        SCOPED_TRACE(s->valuePrompt[0]->GetText());
        const std::vector<uint16_t> stepped = row();
        kit->Begin();
        s->Draw();
        kit->End();
        const std::vector<uint16_t> fresh = row();
        int differing = 0;
        for (size_t k = 0; k < fresh.size(); ++k) differing += stepped[k] != fresh[k];
        EXPECT_EQ(differing, 0) << "pixels of the value row differ from a fresh drawing";
        EXPECT_TRUE(screentext::Shows(*kit->screen, s->valuePrompt[0]->fullRect, s->valuePrompt[0]->GetText(),
                                      s->valuePrompt[0]->GetFont()));
    }
}

// The slider's variable as Main leaves it after "1/3=>name": an exact
// number; the bytes stored, to tell it unchanged.
class ExactVariableTest : public SliderWindowTest {
protected:
    void StoreThird(const char* name) {
        alg_expr_node* result = nullptr;
        int position = 0;
        const std::string statement = std::string("1/3\xEE\x0F") + name;
        ASSERT_EQ(extern_parseEx(statement.c_str(), &result, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1), 0);
        extern_delete(result, std::free);
        ASSERT_EQ(Stored(name).first, MCS_TYPE_TREE) << "Main stores the exact value";
    }
    std::pair<unsigned char, std::string> Stored(const char* name) {
        unsigned char type = 0;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) != 0 || !data)
            return {0, ""};
        return {type, std::string(reinterpret_cast<const char*>(data), size)};
    }
    // Dynamic Graph from the graph window's menu, as the user opens it: a
    // tap on the graph gives the window the focus and its menu.
    QDFloatSliderWindowMain* OpenFromTheMenu() {
        kittest::QueueTap(bitmap);
        Deliver();
        EXPECT_EQ(frame->ActiveWindow(), graph);
        EXPECT_TRUE(ActivateMenuItem(graph->menuBar, 3226, 1));
        Deliver();
        return Slider();
    }
    // Modal runs answered by taps, one step each time the queue runs dry.
    static inline std::vector<std::function<void()>> steps;
    static void NextStep() {
        if (steps.empty())
            kittest::failOnIdle();
        auto step = std::move(steps.front());
        steps.erase(steps.begin());
        step();
    }
    template <class Dialog> static Dialog* Front() {
        Dialog* found = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* d = dynamic_cast<Dialog*>(t))
                found = d;
        if (!found)
            kittest::failOnIdle();
        return found;
    }
};

// Guards the variable of a new slider: Dynamic Graph shows q's value and
// leaves its exact 1/3 alone (it wrote the slider's start value 1 over it);
// the first move of the slider writes it, without asking "Overwrite it?"
// (an exact number is a number).
TEST_F(ExactVariableTest, OpeningLeavesTheVariableUntilTheSliderMoves) {
    StoreThird("q");
    const auto before = Stored("q");
    ASSERT_EQ(Store("y1", "q*x", 3123, 1, kBlue), 0);
    QDFloatSliderWindowMain* s = OpenFromTheMenu();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ(Stored("q"), before) << "q is still exactly 1/3";
    ASSERT_NE(s->valuePrompt[0], nullptr);
    EXPECT_STREQ(s->valuePrompt[0]->GetText(), "0.3333333");
    EXPECT_TRUE(screentext::Shows(*kit->screen, s->valuePrompt[0]->fullRect, "0.3333333",
                                  s->valuePrompt[0]->GetFont()));
    const SLIDER_DATA r = Record(1);
    EXPECT_DOUBLE_EQ(D(r.min), -1) << "the range follows the value";
    EXPECT_DOUBLE_EQ(D(r.max), 1);
    EXPECT_DOUBLE_EQ(D(r.step), 0.1);

    Key(609);
    EXPECT_EQ(Stored("q").first, MCS_TYPE_REAL);
    EXPECT_NEAR(Variable("q"), 1.0 / 3 + 0.1, 1e-12) << "one step up from 1/3";
    EXPECT_NEAR(D(Record(1).value), 1.0 / 3 + 0.1, 1e-12);
}

// Guards a stored expression that is no number (c+1 with c undefined):
// opening asks before the slider replaces it, as for any other kind of
// variable, and a refusal leaves it and opens nothing.
TEST_F(ExactVariableTest, AStoredExpressionIsReplacedOnlyAfterTheQuestion) {
    alg_expr_node* result = nullptr;
    int position = 0;
    ASSERT_EQ(extern_parseEx("c+1\xEE\x0F" "q", &result, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1), 0);
    extern_delete(result, std::free);
    const auto before = Stored("q");
    ASSERT_EQ(before.first, MCS_TYPE_TREE);
    ASSERT_EQ(Store("y1", "q*x", 3123, 1, kBlue), 0);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1003;
    EXPECT_EQ(OpenFromTheMenu(), nullptr);
    EXPECT_EQ(Stored("q"), before);
    launchertest::MessageWindowUser::button = 1002;
    EXPECT_NE(OpenFromTheMenu(), nullptr);
    SetKitIdleHandler(nullptr);
    EXPECT_DOUBLE_EQ(Variable("q"), 1) << "replaced after the question";
}

// Guards the settings dialog: choosing q for a slider through Parameter and
// closing with OK changes no variable, neither q nor the one the slider
// drove before; the slider then moves q.
TEST_F(ExactVariableTest, ChoosingTheVariableLeavesItUntilTheSliderMoves) {
    SetVariable("a", "2");
    StoreThird("q");
    const auto before = Stored("q");
    // Three sliders for a, b and c; q is the fourth variable.
    ASSERT_EQ(Store("y1", "a*x+b+c+q", 3123, 1, kBlue), 0);
    QDFloatSliderWindowMain* s = OpenFromTheMenu();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->count, 3);
    ASSERT_STREQ(s->slot[0].name.Text(), "a");
    EXPECT_DOUBLE_EQ(Variable("a"), 2) << "opening leaves a as it was";
    EXPECT_EQ(Stored("q"), before);

    std::string shownValue;
    steps = {
        // Settings: Parameter of the first tab.
        [] { kittest::QueueTap(Front<SliderSettingDialog>()->parameterButton[0]); },
        // Parameter: q, then OK.
        [] {
            auto* d = Front<SliderVariablesDialog>();
            KitThing* q = nullptr;
            for (KitThing* t = d->list->first; t; t = t->next)
                if (auto* b = dynamic_cast<KitRadioButton*>(t); b && b->GetText() && std::string(b->GetText()) == "q")
                    q = b;
            if (!q)
                kittest::failOnIdle();
            kittest::QueueTap(q);
            steps.insert(steps.begin(), [] { kittest::QueueTap(Front<SliderVariablesDialog>()->Find(1002, 1)); });
        },
        // Settings again, showing q: OK.
        [&shownValue] {
            auto* d = Front<SliderSettingDialog>();
            shownValue = d->valueEdit[0]->GetText() ? d->valueEdit[0]->GetText() : "";
            kittest::QueueTap(d->Find(1002, 1));
        },
    };
    SetKitIdleHandler(&ExactVariableTest::NextStep);
    EXPECT_TRUE(ActivateMenuItem(s->menuBar, QDFloatSliderWindowMain::CmdSettings, 1));
    Deliver();
    SetKitIdleHandler(nullptr);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shownValue, "0.3333333");
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ(Stored("q"), before) << "q is still exactly 1/3";
    EXPECT_DOUBLE_EQ(Variable("a"), 2);
    EXPECT_STREQ(Record(1).name, "q");

    ASSERT_EQ(s->current, 1);
    Key(609);
    EXPECT_EQ(Stored("q").first, MCS_TYPE_REAL);
    EXPECT_NEAR(Variable("q"), 1.0 / 3 + 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(Variable("a"), 2);
}

TEST(SliderVariablesList, SplitDeduplicateAndSort) {
    QDString* names = nullptr;
    EXPECT_EQ(MakeVariablesList(QDString("b,a,b,"), names), 2);
    ASSERT_NE(names, nullptr);
    EXPECT_STREQ(names[0].Text(), "a");
    EXPECT_STREQ(names[1].Text(), "b");
    delete[] names;
    EXPECT_EQ(MakeVariablesList(QDString(""), names), 0);
    EXPECT_EQ(MakeVariablesList(QDString("c,a"), names), 1) << "a run without its comma is not counted";
    delete[] names;
    EXPECT_EQ(GetDataNum(QDString("\xED\x2C,k,")), 2) << "a two-byte character is skipped whole";
}

} // namespace sliderwindowtest
