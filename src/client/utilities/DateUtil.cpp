/*
 * Looks up the length of a month after checking both arguments.
 */
#include "client/utilities/DateUtil.h"

#include "base/Failure.h"

#include <string>

int DateUtil::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw Engine::ArgumentOutOfRangeFailure("month must be 1 to 12, not " + std::to_string(month));
    if (year < 1 || year > 9999)
        throw Engine::ArgumentOutOfRangeFailure("year must be 1 to 9999, not " + std::to_string(year));
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years need to divide by 400: 2000 has a 29 February, 1900 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}
