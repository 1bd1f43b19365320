#include "core/storage/SystemTime.h"

#include <QDateTime>

#include "core/storage/SystemState.h"

namespace {

bool leapYear(int fullYear) { return fullYear % 400 == 0 || (fullYear % 4 == 0 && fullYear % 100 != 0); }

// Days of a month 1-12 of a full year.
int monthLength(int fullYear, int month) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(fullYear) ? 29 : lengths[month - 1];
}

unsigned char toBcd(int v) { return static_cast<unsigned char>(v + (v / 10) * 6); }

} // namespace

int Btime_GetTime_Rtc(TimeSys* time) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    time->century = toBcd(d.year() / 100);
    time->year = toBcd(d.year() % 100);
    time->month = toBcd(d.month());
    time->day = toBcd(d.day());
    time->hour = toBcd(t.hour());
    time->minute = toBcd(t.minute());
    time->second = toBcd(t.second() > 99 ? 99 : t.second());
    time->last = 1;
    return 0;
}

unsigned char ConvDay(int value) { return toBcd(value); }

int ReverseDay(unsigned char bcd) { return (bcd >> 4) * 10 + (bcd & 0x0F); }

int QD_Balarm_Get_MaxDay(unsigned char century, unsigned char year, unsigned char month, unsigned char* days) {
    const int m = ReverseDay(month);
    if (m < 1 || m > 12)
        return 1;
    *days = toBcd(monthLength(ReverseDay(century) * 100 + ReverseDay(year), m));
    return 0;
}

int ___TimeAdjustment(unsigned char* date, int months, int days) {
    SystemServiceState& s = systemServiceState();
    s.DRAM_OFFTIME = ConvDay(months);
    s.dayOffset = ConvDay(days);
    return TimeAdjustment(date);
}

int TimeAdjustment(unsigned char* date) {
    const SystemServiceState& s = systemServiceState();
    int months = ReverseDay(s.DRAM_OFFTIME);
    const int days = ReverseDay(s.dayOffset);
    int century = ReverseDay(date[0]), year = ReverseDay(date[1]), month = ReverseDay(date[2]);
    int day = ReverseDay(date[3]);
    if (months > 99 || days > 31 || month < 1 || month > 12)
        return 1;
    day += days;
    for (;;) {
        month += months;
        while (month >= 13) {
            month -= 12;
            if (++year == 100) {
                year = 0;
                ++century;
            }
        }
        const int length = monthLength(century * 100 + year, month);
        if (day <= length)
            break;
        int k = 0;
        while (day > length) {
            day -= length;
            ++k;
        }
        months = k;
    }
    date[0] = toBcd(century);
    date[1] = toBcd(year);
    date[2] = toBcd(month);
    date[3] = toBcd(day);
    return 0;
}
