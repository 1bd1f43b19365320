// The real-time clock and date arithmetic in packed BCD (tens in the high
// nibble, units in the low one).
#pragma once

// Century, year in the century, month, day, hour, minute, second (packed
// BCD) and a last byte that is 1.
struct TimeSys {
    unsigned char century;
    unsigned char year;
    unsigned char month;
    unsigned char day;
    unsigned char hour;
    unsigned char minute;
    unsigned char second;
    unsigned char last;
};

// The host's local date and time.
int Btime_GetTime_Rtc(TimeSys* time);
// Binary 0-99 to packed BCD and back.
unsigned char ConvDay(int value);
int ReverseDay(unsigned char bcd);
// The length of the month in packed BCD; all arguments packed BCD. 0, or 1
// for a month outside 1-12.
int QD_Balarm_Get_MaxDay(unsigned char century, unsigned char year, unsigned char month, unsigned char* days);
// Stores months and days (binary, below 100) as the date offset, then
// applies it to the 4-byte packed date (century, year, month, day).
int ___TimeAdjustment(unsigned char* date, int months, int days);
// Adds the stored months and days to the date; 1 and the date unchanged when
// the months exceed 99, the days 31, or the date's month is not 1-12.
int TimeAdjustment(unsigned char* date);
