// The geometry format dialog stores list entry ids through the geometry
// settings and previews a right angle and a length of 1 as the chosen
// number format and units write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupFixture.h"
#include "apps/system/setup/SETupGeometry.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;

class GeometryFormat : public setuptest::SetupTest {
protected:
    static std::vector<int> Stored() {
        std::vector<int> v;
        for (unsigned i = 0; i < 6; ++i)
            v.push_back(GetGeometrySETUP_FLAG(i));
        return v;
    }
};

TEST_F(GeometryFormat, PreviewFollowsTheChoices) {
    auto* d = new SETupGeometry();
    SelectIndex(d->Box(0), 15);  // Sci 3
    SelectIndex(d->Box(2), 0);   // Radian
    SelectIndex(d->Box(1), 0);   // Off
    d->SetAngleDisplayString();
    // Three significant digits and the calculator's exponent characters.
    const std::string exponent = d->LengthText().substr(4);
    EXPECT_EQ(d->LengthText().substr(0, 4), "1.00");
    EXPECT_EQ(d->AngleText(), "1.57" + exponent);
    EXPECT_FALSE(exponent.empty());
    SelectIndex(d->Box(1), 2);  // cm
    SelectIndex(d->Box(2), 1);  // Degree
    SelectIndex(d->Box(0), 2);  // Fix 0
    d->SetAngleDisplayString();
    EXPECT_EQ(d->AngleText(), "90.");
    EXPECT_EQ(d->LengthText(), "1.cm");  // the unit follows directly
    delete d;
}

TEST_F(GeometryFormat, StoresIdsAndDefaults) {
    for (unsigned i = 0; i < 6; ++i)
        SetGeometrySETUP_FLAG(i, 2);
    auto* d = new SETupGeometry();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SelectedIndex(d->Box(i)), 1) << i;
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(Stored(), (std::vector<int>{2, 2, 2, 2, 2, 2}));

    d = new SETupGeometry();
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(Stored(), (std::vector<int>{5, 1, 2, 1, 3, 2}));
}

} // namespace

namespace {

// The preview shows the axes only when the Axes list asks for them.
TEST_F(GeometryFormat, PreviewDrawsTheChosenAxes) {
    auto* d = new SETupGeometry();
    kit->pm->Add(d, 0);
    const KitRect a = d->PreviewArea();
    const short midX = static_cast<short>((a.left + 1 + a.right - 1) / 2);
    for (int axes : {0, 2}) {
        SelectIndex(d->Box(4), axes);  // On, Off
        SelectIndex(d->Box(5), 1);     // no grid
        kit->Begin();
        d->Draw();
        kit->End();
        EXPECT_EQ(kit->At(midX, a.top + 3) == 0x0000, axes == 0) << axes;
    }
    kit->pm->Remove(d, 0);
    delete d;
}

} // namespace
