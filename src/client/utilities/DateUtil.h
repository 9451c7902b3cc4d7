#pragma once

/// Calendar questions that scripts cannot answer with Lua's own date functions.
class DateUtil
{
public:
    /// Days of `month` (1..12) in `year` (1..9999) of the Gregorian calendar, leap years included; a month or
    /// year outside those ranges is an argument failure.
    static int DaysInMonth(int year, int month);
};
