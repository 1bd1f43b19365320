#include <gtest/gtest.h>

#include "toolkit/kit/ToolkitHostServices.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/kit/KitGlobals.h"

TEST(DisplayScreen, VirtualSizeLandscapeAndInputFlag) {
    int w = 0, h = 0;
    QD_Bdisp_DispSize_DD(&w, &h);
    const int oldW = w, oldH = h;
    KitSetVirtualSize(400, 300);
    QD_Bdisp_DispSize_DD(&w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(cIsSideway(), IsSideway());
    KitSetVirtualSize(oldW, oldH);

    EXPECT_FALSE(IsInputMode()); // nothing sets it
    SetIsInputFlag(true);
    EXPECT_TRUE(IsInputMode());
    SetIsInputFlag(false);
    EXPECT_FALSE(IsInputMode());
}
