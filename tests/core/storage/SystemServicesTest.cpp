/*
 * Pins down three groups of small system services with exact figures: display, power and battery
 * settings, heap accounting, and dates held in packed decimal. The settings and heap switches
 * outlive a single call, so a test that changes a stored value puts the starting value back before
 * it ends. The date tests convert single bytes first, then ask for month lengths, then add months
 * and days to a four-byte date. Where a call refuses its input, the tests also check that the
 * output bytes were left as they were.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/storage/SystemHeap.h"
#include "core/storage/SystemServices.h"
#include "core/storage/SystemTime.h"

TEST(DeviceSettings, FixedAnswersAndStoredValues) {
    EXPECT_EQ(Bdisp_ContrastOut_DD(), 38);
    int a = 0, b = 0, c = 0;
    Bdisp_GetContrast_MinMax(&a, &b, &c);
    EXPECT_EQ(a, 30);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 10);
    // Setting a value does not mean it can be read back: brightness 3 still reads 7, and the
    // backlight time 5 below still reads 60. The APO time and the battery message are stored,
    // which is why those two are reset.
    Bdisp_set_brightness(3);
    EXPECT_EQ(Bdisp_get_brightness(), 7);
    EXPECT_EQ(Bevt_Get_APOTime(), 720);
    Bevt_Set_APOTime(30);
    EXPECT_EQ(Bevt_Get_APOTime(), 30);
    Bevt_Set_APOTime(720);
    Bevt_Set_BackLightDurationTime(5);
    EXPECT_EQ(Bevt_Get_BackLightDurationTime(), 60);
    EXPECT_EQ(Bevt_Get_PowerSaveModeTime(), 60);
    EXPECT_EQ(LibB_GetBattery_Message(), 0);
    LibB_SetBattery_Message(2);
    EXPECT_EQ(LibB_GetBattery_Message(), 2);
    LibB_SetBattery_Message(0);
    EXPECT_EQ(Bevt_Wait(0), 1);
    EXPECT_EQ(Bevt_Wait(-5), 1);
    EXPECT_EQ(Bevt_Wait(2), 1);
}

TEST(HeapFigures, SettingsAndFixedFigures) {
    EXPECT_EQ(GetHeapSize(), 262144u);
    EXPECT_EQ(AvailableHeapSize(), 0xFFFFFFFFu);
    // The limit and disable-limit setters answer the previous value, here 0, and 1 when the limit
    // is taken off again. With the limit on, 262144 - 7168 = 254976 bytes are available.
    EXPECT_EQ(SetHeapLimit(1), 0);
    EXPECT_EQ(AvailableHeapSize(), 254976u);
    // A request of 1000 is raised to 65536, and the answer is the size now in effect, not the one
    // asked for.
    EXPECT_EQ(SetHeapSize(1000), 65536u);
    EXPECT_EQ(AvailableHeapSize(), 65536u - 7168u);
    EXPECT_EQ(SetHeapLimit(0), 1);
    EXPECT_EQ(SetHeapSize(262144), 262144u);
    EXPECT_EQ(SetDisableHeapLimit(1), 0);
    EXPECT_EQ(GetDisableHeapLimit(), 1);
    EXPECT_EQ(SetDisableHeapLimit(0), 1);
    EXPECT_EQ(GetHeapDisplayDirty(), 1);
    SetHeapDisplayDirty(0);
    EXPECT_EQ(GetHeapDisplayDirty(), 0);
    SetHeapDisplayDirty(1);
    // The border lies between 0x7FFFFFFF, which is accepted, and the next value up.
    EXPECT_EQ(CheckMalloc(0x7FFFFFFF), 1);
    EXPECT_EQ(CheckMalloc(0x80000000u), 0);
    uint32_t info[3];
    GetHeapInfo(info);
    EXPECT_EQ(info[0], 0x7FFFFFFFu);
    EXPECT_EQ(info[2], 1u);
    uint32_t current = 0, maximum = 0;
    AppMemUsed(&current, &maximum);
    EXPECT_EQ(current, 7168u);
    EXPECT_EQ(maximum, 7168u);

    const std::string expected =
        "Current Memory Allocated: \t~7168 bytes\t~7.0 K\nMax Memory Allocated:\t~7168 bytes\t~7.0 K";
    char text[128];
    EXPECT_EQ(AppMemUsedString(text, sizeof text), static_cast<int>(expected.size()));
    EXPECT_EQ(std::string(text), expected);
    // Nine characters and the terminating zero fill the ten bytes. The answer counts what was
    // written, not the length the whole text would have had.
    char small[10];
    EXPECT_EQ(AppMemUsedString(small, sizeof small), 9); // cut, never past the buffer
    EXPECT_EQ(std::string(small), expected.substr(0, 9));
}

TEST(PackedDates, ConversionsAndMonthLengths) {
    // Packed decimal keeps one decimal digit in each half of the byte, so 45 becomes 0x45.
    EXPECT_EQ(ConvDay(45), 0x45);
    EXPECT_EQ(ReverseDay(0x45), 45);
    EXPECT_EQ(ConvDay(0), 0x00);
    EXPECT_EQ(ReverseDay(0x99), 99);
    // The century is a byte of its own, so {0x21, 0x00} is the year 2100. It is no leap year
    // although 2000 is one, which a plain divide-by-four rule would get wrong.
    struct Case { unsigned char century, year, month, days; } cases[] = {
        {0x20, 0x24, 0x02, 0x29}, {0x21, 0x00, 0x02, 0x28}, {0x20, 0x00, 0x02, 0x29},
        {0x20, 0x23, 0x02, 0x28}, {0x20, 0x23, 0x04, 0x30}, {0x20, 0x23, 0x12, 0x31},
    };
    for (const Case& c : cases) {
        unsigned char days = 0;
        EXPECT_EQ(QD_Balarm_Get_MaxDay(c.century, c.year, c.month, &days), 0);
        EXPECT_EQ(days, c.days) << std::hex << int(c.century) << int(c.year) << int(c.month);
    }
    // 0x77 is a marker: month 13 must be refused without writing a length.
    unsigned char days = 0x77;
    EXPECT_EQ(QD_Balarm_Get_MaxDay(0x20, 0x23, 0x13, &days), 1);
    EXPECT_EQ(days, 0x77);

    TimeSys now{};
    EXPECT_EQ(Btime_GetTime_Rtc(&now), 0);
    EXPECT_EQ(now.last, 1);
    // Either half of a packed byte above 9 would mean a field was stored as plain binary.
    for (unsigned char field : {now.century, now.year, now.month, now.day, now.hour, now.minute, now.second}) {
        EXPECT_LE(field & 0x0F, 9);
        EXPECT_LE(field >> 4, 9);
    }
    EXPECT_GE(now.month, 0x01);
    EXPECT_LE(now.month, 0x12);
}

TEST(PackedDates, Adjustment) {
    struct Case { unsigned char date[4]; int months, days; unsigned char result[4]; int rc; };
    // Adding 31 days to 31 January 2024 crosses a 29-day February and ends on 2 March. Offsets of
    // 24 months and 31 days pass, while 100 months, 32 days or a month of 0 answer 1 and keep the
    // date.
    const Case cases[] = {
        {{0x20, 0x23, 0x12, 0x31}, 0, 1, {0x20, 0x24, 0x01, 0x01}, 0},
        {{0x20, 0x99, 0x12, 0x15}, 1, 0, {0x21, 0x00, 0x01, 0x15}, 0},
        {{0x20, 0x24, 0x01, 0x31}, 0, 31, {0x20, 0x24, 0x03, 0x02}, 0},
        {{0x20, 0x23, 0x05, 0x10}, 24, 0, {0x20, 0x25, 0x05, 0x10}, 0},
        {{0x20, 0x23, 0x05, 0x10}, 100, 0, {0x20, 0x23, 0x05, 0x10}, 1},
        {{0x20, 0x23, 0x05, 0x10}, 0, 32, {0x20, 0x23, 0x05, 0x10}, 1},
        {{0x20, 0x23, 0x00, 0x10}, 0, 1, {0x20, 0x23, 0x00, 0x10}, 1},
    };
    for (const Case& c : cases) {
        unsigned char date[4];
        std::memcpy(date, c.date, 4);
        EXPECT_EQ(___TimeAdjustment(date, c.months, c.days), c.rc);
        EXPECT_EQ(std::memcmp(date, c.result, 4), 0) << c.months << "/" << c.days;
    }
    unsigned char date[4] = {0x20, 0x23, 0x12, 0x31};
    // The first call turns 31 December into 1 January and the second moves on to 2 January, hence
    // 0x02.
    ___TimeAdjustment(date, 0, 1);
    EXPECT_EQ(TimeAdjustment(date), 0); // the stored offset applies again
    EXPECT_EQ(date[3], 0x02);
}
