/*
 * Reads back an acceleration fed in by hand, on machines that have no sensor of their own.
 */
#include "device/Accelerometer.h"

#include "support/PlayerFixture.h"

namespace Testing
{
namespace
{
using Engine::Accelerometer;

TEST_F(PlayerFixture, WithoutAnAccelerometerTheFedValueIsRead)
{
    if (Accelerometer::present())
        GTEST_SKIP() << "this machine has an accelerometer";
    EXPECT_EQ(Accelerometer::acceleration(), glm::vec3(0.0f));
    Accelerometer::Feed({0.1f, -0.9f, 0.2f});
    EXPECT_EQ(Accelerometer::acceleration(), glm::vec3(0.1f, -0.9f, 0.2f));
    // Creating another player is enough to drop the fed value; no zero is fed here.
    Engine::Player next;
    EXPECT_EQ(Accelerometer::acceleration(), glm::vec3(0.0f)) << "a fresh player starts still";
}

} // namespace
} // namespace Testing
