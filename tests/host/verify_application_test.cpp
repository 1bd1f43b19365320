// The verify application end to end: the whole program offscreen, Main
// started from the launcher, Verify picked from Main's module menu on its
// toolbar, two rows typed at the desktop's keyboard and EXE pressed: the
// smiling face is drawn into the frame buffer while the confirmation waits.
// Rows that differ end in "Sorry, not equivalent".
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/ezettel/VerifyArt.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/AppTable.h"
#include "runtime/DeviceServices.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace verify_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr unsigned short kVerifyModule = 230;

// The face's pixels found in the frame buffer while the confirmation
// waits; counted on the calculator thread by the confirmation's clock.
std::atomic<int> gFacePixels{-1};

int64_t WatchingClock() {
    if (gFacePixels.load() < 0) {
        int n = 0;
        KitScreen* screen = KitThing::Screen();
        for (KitThing* t = KitThing::Presentation()->first; t && screen; t = t->next)
            if (auto* popup = dynamic_cast<VerifyOKPopup*>(t))
                for (int y = popup->fullRect.top; y <= popup->fullRect.bottom; ++y)
                    for (int x = popup->fullRect.left; x <= popup->fullRect.right; ++x)
                        if (screen->GetPixelView(static_cast<short>(x), static_cast<short>(y)) == kVerifyFaceColour)
                            ++n;
        gFacePixels = n;
    }
    return out_GetTickCount();
}

bool ModuleMenuCentre(bool open, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
        KitThing* toolbar = active ? active->uiWindow : nullptr;
        if (!toolbar) return;
        Walk(toolbar->first, [&](KitThing* t) {
            auto* button = dynamic_cast<QDDropDownButton*>(t);
            const int index = button ? button->GetIndex(static_cast<short>(kVerifyModule)) : -1;
            if (!button || !button->IsVisible() || index < 0) return false;
            KitRect cell;
            if (!open) {
                *centre = Centre(button->arrowButton);
                found = true;
            } else if (button->grid && button->grid->GetButtonRect(static_cast<short>(index), cell)) {
                *centre = Centre(cell);
                found = true;
            }
            return true;
        });
    });
    return found;
}

struct VerifyView {
    bool found = false;
    std::vector<std::string> texts;
    KitPoint firstRow;
    int focusedRow = -1;
};

VerifyView ReadVerify() {
    VerifyView v;
    Parked([&] {
        auto* w = FindThing<VERIFYModuleWindow>();
        if (!w) return;
        v.found = true;
        KitThing* input = KitThing::Presentation()->inputThing;
        for (KitThing* row : w->Rows()) {
            MathWindowQD* math = VERIFYModuleWindow::MathOf(row);
            if (math == input) v.focusedRow = static_cast<int>(v.texts.size());
            v.texts.push_back(math->GetRawText(false).Text());
        }
        if (!w->Rows().empty()) v.firstRow = Centre(VERIFYModuleWindow::MathOf(w->Rows()[0]));
    });
    return v;
}

// The text of the message window on top, or "".
std::string MessageShown() {
    std::string text;
    Parked([&] {
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* box = dynamic_cast<KitMessageWindow*>(t)) text = box->text2 ? box->text2 : "";
    });
    return text;
}

using VerifyApplication = host_test::OffscreenProgram;

TEST_F(VerifyApplication, MainsModuleMenuOpensVerifyAndEquivalentRowsGetTheSmilingFace) {
    const VerifyTickSource previous = SetVerifyTickSource(WatchingClock);
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] {
        bool main = false;
        return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 1 &&
               Parked([&] { main = FindThing<RUNCASModuleWindow>() != nullptr; }) && main;
    }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ModuleMenuCentre(false, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ModuleMenuCentre(true, &at); }));
    tap(at);

    VerifyView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadVerify();
        return IsInKitIdleFunction() == 1 && v.found && v.texts.size() == 2;
    }));
    EXPECT_EQ(v.texts, std::vector<std::string>({"", ""}));
    tap(v.firstRow);
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ReadVerify().focusedRow == 0; }, 5000));

    struct Key {
        int key;
        const char* text;
    };
    auto typeKeys = [&](const std::vector<Key>& keys) {
        for (const Key& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    };
    // x^2-1: the exponent is left with the right arrow.
    ASSERT_NO_FATAL_FAILURE(typeKeys({{Qt::Key_X, "x"},
                                      {Qt::Key_AsciiCircum, "^"},
                                      {Qt::Key_2, "2"},
                                      {Qt::Key_Right, ""},
                                      {Qt::Key_Minus, "-"},
                                      {Qt::Key_1, "1"}}));
    ASSERT_TRUE(WaitWithEvents([&] { return ReadVerify().texts.at(0) == "x^2-1"; }, 3000)) << ReadVerify().texts.at(0);
    // EXE takes the reference and moves on to the second row.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ReadVerify().focusedRow == 1; }));
    ASSERT_NO_FATAL_FAILURE(typeKeys({{Qt::Key_ParenLeft, "("},
                                      {Qt::Key_X, "x"},
                                      {Qt::Key_Minus, "-"},
                                      {Qt::Key_1, "1"},
                                      {Qt::Key_ParenRight, ")"},
                                      {Qt::Key_ParenLeft, "("},
                                      {Qt::Key_X, "x"},
                                      {Qt::Key_Plus, "+"},
                                      {Qt::Key_1, "1"},
                                      {Qt::Key_ParenRight, ")"}}));
    ASSERT_TRUE(WaitWithEvents([&] { return ReadVerify().texts.at(1) == "(x-1)(x+1)"; }, 3000))
        << ReadVerify().texts.at(1);
    gFacePixels = -1;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    // The good row gets a new empty row below it, with the focus.
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadVerify();
        return IsInKitIdleFunction() == 1 && v.texts.size() == 3 && v.focusedRow == 2;
    }));
    EXPECT_EQ(MessageShown(), "");
    EXPECT_GT(gFacePixels.load(), 1000) << "the smiling face was not in the frame buffer";

    // x^3 against x^2: up to the first row, which selects it, x^2 over it,
    // down to the second, x^3 over it, EXE.
    ASSERT_NO_FATAL_FAILURE(typeKeys({{Qt::Key_Up, ""}, {Qt::Key_Up, ""}}));
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ReadVerify().focusedRow == 0; }));
    ASSERT_NO_FATAL_FAILURE(typeKeys({{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}}));
    ASSERT_TRUE(WaitWithEvents([&] { return ReadVerify().texts.at(0) == "x^2"; }, 3000)) << ReadVerify().texts.at(0);
    ASSERT_NO_FATAL_FAILURE(typeKeys({{Qt::Key_Right, ""}, {Qt::Key_Down, ""}}));
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ReadVerify().focusedRow == 1; }));
    ASSERT_NO_FATAL_FAILURE(typeKeys({{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_3, "3"}}));
    ASSERT_TRUE(WaitWithEvents([&] { return ReadVerify().texts.at(1) == "x^3"; }, 3000)) << ReadVerify().texts.at(1);
    ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
    shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
    ASSERT_TRUE(WaitWithEvents([&] { return MessageShown() == "Sorry, not equivalent"; }, 5000)) << MessageShown();
    SetVerifyTickSource(previous);
}

} // namespace verify_application_test
