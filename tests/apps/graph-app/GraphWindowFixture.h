// A Graph&Table application started on a headless toolkit, with its graph
// window, engine and bitmap window at hand, errors recorded instead of
// shown, and keys, commands and pointer events delivered as the host
// delivers them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/graph/ViewWindow.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace graphwindowfixture {

inline std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

inline int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

inline double ToDouble(const obcd& v) {
    char text[64] = {};
    Cal_toascii_OBC_(&v, text);
    return std::atof(text);
}

class GraphWindowFixture : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        for (unsigned short code : {0xE41A, 0xE41B, 0xE41C, 0xE41D, 0xE41E, 0xE41F, 0xE420, 0xE4D0, 0xE421, 0xE422,
                                    0xE423, 0xE424, 0xE425, 0xE4DB}) {
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        Shown().clear();
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        savedAxes = GetGSETUP_FLAG(GSETUP_AXES);
        savedController = GetGSETUP_FLAG(GSETUP_G_CONTROLLER);
        SetGSETUP_FLAG(GSETUP_G_CONTROLLER, 0);
        SetGSETUP_FLAG(GSETUP_AXES, 1);
        savedCoordinates = GetGSETUP_FLAG(GSETUP_COORDINATES);
        SetGSETUP_FLAG(GSETUP_COORDINATES, 1);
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
    }
    void TearDown() override {
        kit.reset();
        SetGSETUP_FLAG(GSETUP_AXES, savedAxes);
        SetGSETUP_FLAG(GSETUP_G_CONTROLLER, savedController);
        SetGSETUP_FLAG(GSETUP_COORDINATES, savedCoordinates);
        SetKitIdleHandler(nullptr);
        SetErrorWindowPresenter(previousPresenter);
        GraphAppTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }
    unsigned short Command(unsigned short code, KitThing* target = nullptr) {
        KitMessage m(SignalType(code), target ? target : graph, nullptr, code);
        const unsigned short answer = graph->Message(m);
        Deliver();
        return answer;
    }
    void Key(unsigned short key) {
        KitMessage m(31, bitmap, nullptr, key);
        bitmap->Message(m);
        Deliver();
    }
    void Pen(unsigned short type, int x, int y) {
        KitMessage m(type, bitmap, nullptr, 0);
        m.point = KitPoint(static_cast<short>(x), static_cast<short>(y));
        bitmap->Message(m);
        Deliver();
    }
    // Stores a view window with these ranges.
    void View(const char* xmin, const char* xmax, const char* ymin = "-5", const char* ymax = "5") {
        _ViewWindow w = engine->viewWindow;
        LoadVWin(w);
        w.xmin = graphbcd::Text(xmin);
        w.xmax = graphbcd::Text(xmax);
        w.ymin = graphbcd::Text(ymin);
        w.ymax = graphbcd::Text(ymax);
        // The dots keep the range when the window is loaded again.
        w.xdot = graphbcd::Div(graphbcd::Sub(w.xmax, w.xmin), graphbcd::Num(GraphClientWidth()));
        w.ydot = graphbcd::Div(graphbcd::Sub(w.ymax, w.ymin), graphbcd::Num(2 * GraphHalfClientHeight()));
        StoreVWin(w);
    }
    // A value typed during a trace or a search (or into the window that
    // press sends its key to): its first key opens the value input, which
    // is confirmed with text.
    void TypeValue(const char* text, const std::function<void(unsigned short)>& press = {}) {
        static std::function<void()> confirm;
        confirm = [this, text] {
            InputDialog* d = nullptr;
            for (KitThing* t = kit->pm->first; t && !d; t = t->next)
                d = dynamic_cast<InputDialog*>(t);
            ASSERT_NE(d, nullptr);
            d->Field(0)->DataSet(text);
            KitMessage ok(SignalType(1002), d, nullptr, 1002);
            kit->queue->Push(&ok);
        };
        SetKitIdleHandler([] { confirm(); });
        if (press)
            press(static_cast<unsigned short>(text[0]));
        else
            Key(static_cast<unsigned short>(text[0]));
        SetKitIdleHandler(nullptr);
    }
    // The pixels drawn on a layer of the bitmap window.
    int LayerInk(int layer) {
        const KitBitmap* b = bitmap->layers[layer];
        const auto* p = static_cast<const unsigned short*>(b->data);
        int n = 0;
        for (int i = 0; i < b->width * b->height; ++i)
            n += p[i] != 0xFFFF;
        return n;
    }
    // The screen row of graph row r (a half-height window shows a band).
    int ScreenRow(int r) { return bitmap->OriginRow() + r + (graph->fullHeight ? 0 : GraphDraw::BandOffset()); }
    unsigned short Lcd(int x, int y) { return kit->screen->Pixels()[y * 320 + x]; }
    // The text of coordinate field i (lower-left, lower-right, upper-left,
    // upper-right) as a copy would take it, or "-" when there is none.
    std::string Field(int i) {
        auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[i]);
        return p ? p->DataGet15() : "-";
    }
    obcd FieldValue(int i) {
        auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[i]);
        return p ? p->Value() : graphbcd::Undefined();
    }
    std::string Label(int i) {
        const std::string text = Field(i);
        const size_t eq = text.find('=');
        return eq == std::string::npos ? text : text.substr(0, eq + 1);
    }

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    GraphWindow* graph = nullptr;
    GraphDraw* engine = nullptr;
    GraphBitmapWindow* bitmap = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
    int savedAxes = 0;
    int savedController = 0;
    int savedCoordinates = 0;
};

} // namespace graphwindowfixture
