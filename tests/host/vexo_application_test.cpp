// The algebra tutor end to end: the whole program offscreen lists VEXO2 in
// the launcher (it writes its own add-in file), opens it, takes 2x+3=7,
// EXE, 2x=4 from the desktop's keyboard, marks the second line after
// Check > Vs Previous (the green mark on the LCD), and shows both lines
// again after the application is left and started anew.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "core/storage/MCSVariables.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"

namespace vexo_application_test {

using hosttest::WaitWithEvents;

using namespace widgetprobe;

// What the test reads of the worksheet while the calculator is parked.
struct Sheet {
    bool open = false;
    int focus = -1;
    std::string line0, line1;
    int mark1 = -1;
    KitRect markRect;
};

Sheet Read() {
    Sheet s;
    CalculatorParkScope park;
    Arrays* a = Arrays::pInstance;
    if (!park.Parked() || !a || !a->GetModule() || a->rows.GetNumRows() < 2) return s;
    s.open = true;
    s.focus = a->rows.GetIndexOfCurrentFocusRow();
    // Keys go to the input thing: the focused line's math window.
    KitThing* input = KitThing::Presentation() ? KitThing::Presentation()->inputThing : nullptr;
    VexoTabArrowMathWindow* line = s.focus >= 0 ? a->rows.GetRowObject(s.focus)->GetMathsObject() : nullptr;
    if (!line || input != line->GetMathWindow()) s.focus = -1;
    s.line0 = a->rows.GetRowObject(0)->GetMathsString().Text();
    s.line1 = a->rows.GetRowObject(1)->GetMathsString().Text();
    s.mark1 = a->rows.GetRowObject(1)->GetMark();
    if (KitPrompt* p = a->rows.GetRowObject(1)->GetMarkObject()) s.markRect = p->fullRect;
    return s;
}

bool SheetGone() {
    CalculatorParkScope park;
    return park.Parked() && Arrays::pInstance == nullptr;
}

// Green ink (the "=>" mark's colour) inside the rectangle of the LCD.
bool GreenIn(const QImage& lcd, const KitRect& r) {
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            if (x < 0 || y < 0 || x >= lcd.width() || y >= lcd.height()) continue;
            const QColor c(lcd.pixel(x, y));
            if (c.green() > 150 && c.red() < 60 && c.blue() < 60) return true;
        }
    return false;
}

class VexoApplication : public host_test::OffscreenProgram {
protected:
    // Opens the tutor; its start timer gives the first line the keys (when
    // the worksheet comes back from the last run, the last line).
    void tapIcon(int focusRow) {
        ASSERT_TRUE(OpenFromLauncher("VEXO2", 19, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 19 && Read().focus == focusRow;
        })) << appTableState().OpenedApp << " open " << Read().open << " focus " << Read().focus;
    }

    void keys(const char* text) {
        for (const char* p = text; *p; ++p) {
            const char c = *p;
            const int key = c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0')
                            : c == 'x'           ? Qt::Key_X
                            : c == '+'           ? Qt::Key_Plus
                            : c == '='           ? Qt::Key_Equal
                                                 : Qt::Key_unknown;
            const char s[2] = {c, 0};
            ASSERT_NO_FATAL_FAILURE(type(key, s));
        }
    }
};

TEST_F(VexoApplication, ChecksTypedWorkingAndKeepsItAcrossAStart) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(shell.Application()->onCheckExistVexo2());
    {
        // A worksheet left by an earlier run would come back at the start.
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        BMCSDeleteVariable("main", "autosave");
    }
    ASSERT_NO_FATAL_FAILURE(tapIcon(0));

    ASSERT_NO_FATAL_FAILURE(keys("2x+3=7"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().line0 == "2x+3=7"; }))
        << Read().line0 << " focus " << Read().focus;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().focus == 1; })) << Read().line0;
    ASSERT_NO_FATAL_FAILURE(keys("2x=4"));
    Sheet s;
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.line1 == "2x=4";
    })) << s.line1;
    // The line that was left is written with its multiplication dot.
    EXPECT_EQ(s.line0, "2\xEE\x92x+3=7");
    EXPECT_EQ(s.line1, "2x=4");

    // Check > Vs Previous, carried out on the calculator's thread.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        VexoModule* module = Arrays::pInstance ? Arrays::pInstance->GetModule() : nullptr;
        ASSERT_NE(module, nullptr);
        KitMessage check(SignalType(VexoModule::CmdVsPrevious), module, nullptr,
                         VexoModule::CmdVsPrevious);
        KitThing::MessageQueue()->Push(&check);
    }
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.mark1 == 1 && GreenIn(lcd(), s.markRect);
    })) << "mark " << s.mark1;

    // Leave to the launcher and start the tutor again.
    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && SheetGone(); }));
    ASSERT_NO_FATAL_FAILURE(tapIcon(2));
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.line1.find("x=4") != std::string::npos;
    })) << s.line0 << " / " << s.line1;
    EXPECT_NE(s.line0.find("x+3=7"), std::string::npos);
}

} // namespace vexo_application_test
