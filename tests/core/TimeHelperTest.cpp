/*
 * Checks the clock arithmetic of TimeHelper against a device clock that the tests set and advance
 * by hand. Without a sync the device time is answered as it is; after one, the server time plus
 * what the device clock has moved since. The total properties count from 1970, while hours,
 * minutes, seconds and milliseconds are parts of the current day.
 */
#include "client/core/TimeHelper.h"

#include "ManualClock.h"
#include "base/Failure.h"
#include "base/Services.h"
#include "support/LogWatch.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{
using Velk::TimeHelper;
using namespace std::chrono_literals;

class TimeHelperTest : public testing::Test
{
protected:
    // The body runs after the members below are built, so the host and the device clock exist when
    // the clock is handed over.
    TimeHelperTest()
    {
        device->Set(Utc(2021y / 3 / 4, 5h + 6min + 7s + 89ms));
        TimeHelper::SetDeviceClock(device);
    }

    static TimeHelper::UtcTime Utc(std::chrono::year_month_day day, std::chrono::milliseconds timeOfDay)
    {
        return std::chrono::time_point_cast<Velk::DeviceClock::Ticks>(std::chrono::sys_days(day) + timeOfDay);
    }

    Engine::ServiceHost host;
    Testing::LogWatch watch;
    Engine::Ref<Testing::ManualDeviceClock> device = Engine::MakeRef<Testing::ManualDeviceClock>();
};
} // namespace

TEST_F(TimeHelperTest, BeforeAnySyncItIsTheDeviceTime)
{
    EXPECT_EQ(TimeHelper::now(), device->Now());
    EXPECT_EQ(TimeHelper::timestamp(), 1614834367);
    EXPECT_DOUBLE_EQ(TimeHelper::totalSeconds(), 1614834367.089);
    EXPECT_EQ(TimeHelper::hours(), 5);
    EXPECT_EQ(TimeHelper::minutes(), 6);
    EXPECT_EQ(TimeHelper::seconds(), 7);
    EXPECT_EQ(TimeHelper::milliseconds(), 89);
}

TEST_F(TimeHelperTest, AfterASyncItIsTheServerTimePlusTheDeviceTimeSince)
{
    TimeHelper::Sync(100.5);
    device->Advance(2s);
    // 100.5 s plus 2 s is 102.5 s, which splits into 1 minute, 42 seconds and 500 milliseconds.
    EXPECT_DOUBLE_EQ(TimeHelper::totalSeconds(), 102.5);
    EXPECT_DOUBLE_EQ(TimeHelper::totalMilliseconds(), 102500.0);
    EXPECT_DOUBLE_EQ(TimeHelper::totalMinutes(), 102.5 / 60);
    EXPECT_DOUBLE_EQ(TimeHelper::totalHours(), 102.5 / 3600);
    EXPECT_EQ(TimeHelper::timestamp(), 102);
    EXPECT_EQ(TimeHelper::minutes(), 1);
    EXPECT_EQ(TimeHelper::seconds(), 42);
    EXPECT_EQ(TimeHelper::milliseconds(), 500);
}

TEST_F(TimeHelperTest, TheServerTimeIsKeptToTheMillisecond)
{
    // 1234.56 ms is rounded to 1235, not cut to 1234.
    TimeHelper::Sync(1.23456);
    EXPECT_DOUBLE_EQ(TimeHelper::totalMilliseconds(), 1235.0);
}

TEST_F(TimeHelperTest, BeforeNineteenSeventyTheTimeOfDayStillCountsFromMidnight)
{
    // One second before 1970 is 23:59:59 of the previous day; a plain remainder of the negative
    // count would give negative parts.
    TimeHelper::Sync(-1.0);
    EXPECT_EQ(TimeHelper::timestamp(), -1);
    EXPECT_EQ(TimeHelper::hours(), 23);
    EXPECT_EQ(TimeHelper::minutes(), 59);
    EXPECT_EQ(TimeHelper::seconds(), 59);
    EXPECT_EQ(TimeHelper::milliseconds(), 0);
}

TEST_F(TimeHelperTest, TheTimestampOverflowsInJanuary2038)
{
    TimeHelper::Sync(2147483647.5); // 2038-01-19 03:14:07.5 UTC
    // This is the largest signed 32-bit value, and the half second is dropped; 500 ms later the
    // count is one too large.
    EXPECT_EQ(TimeHelper::timestamp(), 2147483647);
    device->Advance(500ms);
    EXPECT_THROW(TimeHelper::timestamp(), Engine::OverflowFailure);
    EXPECT_DOUBLE_EQ(TimeHelper::totalSeconds(), 2147483648.0) << "the other properties go on";
}

TEST_F(TimeHelperTest, ServerSecondsOutsideTheCalendarAreRefused)
{
    // NaN needs a check that does not rest on a comparison being true, and -1e12 is finite but
    // lies some 31,700 years before 1970.
    for (const double seconds :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300, -1e12})
        EXPECT_THROW(TimeHelper::Sync(seconds), Engine::ArgumentOutOfRangeFailure) << seconds;
    EXPECT_EQ(TimeHelper::now(), device->Now()) << "a refused sync changes nothing";
}
