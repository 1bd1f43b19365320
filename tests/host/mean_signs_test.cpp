// The means in a result display as a user reads them: One-Variable run
// from the list editor's Calc menu shows the mean of x with its bar, told
// apart from a plain x (the font once drew both alike), and the font tells
// the mean of y from y in every style.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetCalculation.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace mean_signs_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

template <class F> auto Ask(F&& f) -> decltype(f()) {
    CalculatorParkScope park;
    if (!park.Parked()) return decltype(f())();
    return f();
}

// The pixels of a text drawn alone in a font.
std::vector<uint16_t> Drawn(const char* text, KitFont* font) {
    KitRect r(0, 0, 39, 19);
    L16Screen pad(r);
    std::fill(pad.Pixels(), pad.Pixels() + 40 * 20, static_cast<uint16_t>(0xFFFF));
    KitColor ink(0x0000, 0xFFFF);
    pad.DrawTextView(KitPoint(0, 0), text, ink, font, -1, r);
    return std::vector<uint16_t>(pad.Pixels(), pad.Pixels() + 40 * 20);
}

using MeanSigns = host_test::OffscreenProgram;

TEST(MeanSignFonts, DrawTheMeansApartFromTheLetters) {
    for (KitFont* font : {&basic_font, &bold_font, &basic_font_mini, &extra_bold}) {
        EXPECT_NE(Drawn("\xEE\x0C", font), Drawn("x", font)) << font->height;
        EXPECT_NE(Drawn("\xEE\x0D", font), Drawn("y", font)) << font->height;
    }
}

TEST_F(MeanSigns, OneVariableShowsTheMeanOfXWithItsBar) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] {
                   if (!FindThing<ListEditorWindowMW>()) return false;
                   DispListData::EmptyList(1);
                   return true;
               });
    }));
    for (const auto& [key, text] : std::vector<std::pair<int, const char*>>{{Qt::Key_2, "2"}, {Qt::Key_3, "3"}}) {
        ASSERT_NO_FATAL_FAILURE(type(key, text));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    }
    for (const char* entry : {"Calc", "One-Variable"}) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(entry, &at); }))
            << entry;
        tap(at);
    }
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<SetCalculation>() != nullptr; });
    }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    KitRect labels;
    KitFont* font = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Ask([&] {
                   auto* d = FindThing<CalcResultDisp>();
                   if (!d) return false;
                   labels = d->LabelBox()->clientRect;
                   font = d->LabelBox()->GetFont();
                   return true;
               });
    }));
    // The label stands whole, its bar included.
    ASSERT_NE(Drawn("\xEE\x0C", font), Drawn("x", font));
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), labels, "\xEE\x0C", font); }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
}

} // namespace mean_signs_test
