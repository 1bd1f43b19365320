// The 3D Graph application started on an offscreen toolkit over a fresh
// main memory: the editor on top, the 3D graph window below, the 3D view
// window at its initial values, errors recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../graph-app/GraphAppFixture.h"
#include "apps/conics3d/DDDGraphEditorWindow.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace dddtest {

// One list shared by each file that includes this header, since the static sits in an inline
// function. It outlives a test, so SetUp empties it.
inline std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

// Stands in for the error window: a null text is kept as an empty string, so each error shown
// still takes one place in the list.
inline int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

// Goes from error number to text number to text, so the result depends on the language set at the
// time.
inline std::string TextOfError(int code) { return GetLang(GetLanNoFromErrorNo(code)); }

// A system real as a short decimal text ("0.25", "-175").
inline std::string Real(const char* name) {
    obcd v{};
    // A failed read gives a text of its own, so a missing real is not mistaken for 0.
    if (ReadSystemRealData(name, &v) != 0)
        return "(none)";
    char text[64];
    Cal_toascii_OBC_(&v, text);
    char shortText[64];
    // Twelve significant digits drop trailing zeros and binary rounding noise: "0.250" becomes
    // "0.25".
    std::snprintf(shortText, sizeof shortText, "%.12g", std::atof(text));
    return shortText;
}

inline void SetReal(const char* name, const char* text) {
    const obcd v = graphbcd::Text(text);
    // Writing is tried first; a real that can't be written is created with the value instead.
    if (WriteSystemRealData(name, &v) != 0)
        CreateSystemReal(name, &v);
}

class DDDGraphTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        for (unsigned short code : {0xE410, 0xE411, 0xE412, 0xE413, 0xE414, 0xE415, 0xE416, 0xE417, 0xE418, 0xE419,
                                    0xE4D7, 0xE4D8, 0xE4D9, 0xE4DA, 0xE4DB}) {
            // The code as a two-byte name, high byte first, with a closing zero: 0xE410 gives E4,
            // 10, 0.
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        _ViewWindow3D w{};
        InitialViewWin3D(w);
        StoreVWin3D(w);
        Shown().clear();
        // Installed before the application starts, so that errors raised during the start are
        // recorded too.
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        savedAxes = GetGSETUP_FLAG(28);
        savedLabels = GetGSETUP_FLAG(29);
        savedCoord = GetGSETUP_FLAG(27);
        SetGSETUP_FLAG(28, 2);
        SetGSETUP_FLAG(29, 0);
        SetGSETUP_FLAG(27, 0);
        gb_theta = 20;
        gb_fai = 70;
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_TDPLOT(kit->pm);
        // The start's queued messages are handled before the windows are looked up.
        Deliver();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        // A failed assertion leaves SetUp here, before the null frame is used.
        ASSERT_NE(frame, nullptr);
        editor = dynamic_cast<DDDGraphEditorWindow*>(frame->TopWindow());
        graph = dynamic_cast<DDDGraphWindow*>(frame->BottomWindow());
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(graph, nullptr);
    }
    void TearDown() override {
        // The toolkit goes first, while the test's flags and error recorder are still in place.
        kit.reset();
        gDDDValueDialog = nullptr;
        SetGSETUP_FLAG(28, savedAxes);
        SetGSETUP_FLAG(29, savedLabels);
        SetGSETUP_FLAG(27, savedCoord);
        SetKitIdleHandler(nullptr);
        SetErrorWindowPresenter(previousPresenter);
        GraphAppTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }
    void Command(unsigned short code) {
        // The code travels twice, as the signal type and as the message's value.
        KitMessage m(SignalType(code), graph, nullptr, code);
        graph->Message(m);
        Deliver();
    }
    void Key(unsigned short key) {
        KitMessage m(31, graph, nullptr, key);
        graph->Message(m);
        Deliver();
    }
    // The errors shown so far, as error numbers (0 for other texts).
    std::vector<int> Errors() const {
        std::vector<int> out;
        for (const std::string& t : Shown()) {
            int found = 0;
            // The lowest matching number wins where errors share a text. Numbers that map to text
            // 415 are skipped, and an unmatched text stays 0, so results keep the order and count
            // of Shown().
            for (int code = 1; code < 300 && !found; ++code)
                if (GetLanNoFromErrorNo(code) != 415 && t == TextOfError(code))
                    found = code;
            out.push_back(found);
        }
        return out;
    }

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    // Found in SetUp and not owned here; not to be used once TearDown has reset kit.
    QDMainFrame* frame = nullptr;
    DDDGraphEditorWindow* editor = nullptr;
    DDDGraphWindow* graph = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
    int savedAxes = 0, savedLabels = 0, savedCoord = 0;
};

} // namespace dddtest
