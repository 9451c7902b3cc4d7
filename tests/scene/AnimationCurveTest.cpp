/*
 * Checks curve evaluation first on curves built in code and then on one read from a JSON template.
 * The plain tests compare Evaluate with values worked out by hand, inside the keys, outside them
 * under each wrap mode used here, and for empty, single and coinciding keys. The StoredCurve test
 * puts the curve in a Fader component, which has to be registered before a template can name it,
 * and follows it through reading, copying and two refused inputs.
 */
#include "scene/AnimationCurve.h"

#include "StoredClasses.h"
#include "support/PlayerFixture.h"

#include <cmath>
#include <limits>

using Engine::AnimationCurve;
using Engine::CurveWrapMode;
using Engine::Keyframe;

namespace
{
/// A component that keeps a curve, as effects keep theirs.
class Fader : public Engine::Component
{
public:
    AnimationCurve curve;
    // Ties the JSON name "curve" to the member; the templates below depend on that exact spelling.
    static void Describe(Engine::Fields<Fader>& fields) { fields.Add("curve", &Fader::curve); }
};

TEST(AnimationCurve, EvaluatesHermiteSegmentsBetweenKeys)
{
    // Both ends are flat, so the segment is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    // A hump: it leaves 0 rising with slope 4 and comes back to 0 falling with slope -4.
    const AnimationCurve hump({{0, 0, 0, 4}, {1, 0, -4, 0}});
    // An infinite out tangent turns the segment into a step: the left key's 1 holds right up to
    // 0.99, and 5 appears exactly at the second key.
    const AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
    const struct
    {
        const char* what;
        const AnimationCurve& curve;
        float time;
        float value;
    } cases[] = {
        {"ease start", ease, 0, 0},        {"ease quarter", ease, 0.25f, 0.15625f},
        {"ease middle", ease, 0.5f, 0.5f}, {"ease end", ease, 1, 1},
        {"line inside", line, 2, 4},       {"line quarter", line, 1.5f, 3},
        {"hump middle", hump, 0.5f, 1},    {"hump quarter", hump, 0.25f, 0.75f},
        {"step holds", step, 0.99f, 1},    {"step lands", step, 1, 5},
        {"clamped before", line, -5, 2},   {"clamped after", line, 50, 6},
    };
    // With both values 0 the hump comes from its tangents alone: at 0.5 the Hermite weights are
    // 0.125 and -0.125, so 4 * 0.125 + -4 * -0.125 = 1.
    for (const auto& entry : cases)
        EXPECT_NEAR(entry.curve.Evaluate(entry.time), entry.value, 1e-5f) << entry.what;
}

TEST(AnimationCurve, WrapsBeforeAndAfterItsKeys)
{
    // The keys span 2 seconds from time 1. Loop takes the offset from the first key modulo 2: time
    // 7.5 is offset 6.5, which leaves 0.5 and gives 0.25. PingPong repeats every 4: time -1 is
    // offset -2, which lands on the last key and gives 1.
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 1);
    const struct
    {
        CurveWrapMode mode;
        float time;
        float value;
    } cases[] = {
        {CurveWrapMode::Clamp, 4, 1},     {CurveWrapMode::Clamp, -1, 0},      {CurveWrapMode::Loop, 4, 0.5f},
        {CurveWrapMode::Loop, 0, 0.5f},   {CurveWrapMode::Loop, 7.5f, 0.25f}, {CurveWrapMode::PingPong, 4, 0.5f},
        {CurveWrapMode::PingPong, 5, 0},  {CurveWrapMode::PingPong, 6, 0.5f}, {CurveWrapMode::PingPong, 0, 0.5f},
        {CurveWrapMode::PingPong, -1, 1}, {CurveWrapMode::PingPong, 101, 0},
    };
    for (const auto& entry : cases)
    {
        // The times lie on both sides of the keys, so both modes are set for each entry.
        curve.preWrapMode = curve.postWrapMode = entry.mode;
        EXPECT_NEAR(curve.Evaluate(entry.time), entry.value, 1e-5f)
            << "mode " << static_cast<int>(entry.mode) << " at " << entry.time;
    }
    curve.postWrapMode = CurveWrapMode::PingPong;
    // Neither infinity nor NaN has a usable remainder, so wrapping them by plain arithmetic would
    // give NaN; the result must still be a finite number.
    EXPECT_TRUE(std::isfinite(curve.Evaluate(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isfinite(curve.Evaluate(std::numeric_limits<float>::quiet_NaN())));
}

TEST(AnimationCurve, FewKeysAndKeysAtOneTimeAreSafe)
{
    // Without a segment there is nothing to blend: no keys give 0, and a single key gives its
    // value at whatever time is asked.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-100), 7);
    AnimationCurve same({{1, 3, 0, 0}, {1, 9, 0, 0}});
    same.preWrapMode = same.postWrapMode = CurveWrapMode::Loop; // a span of zero must not divide
    EXPECT_TRUE(std::isfinite(same.Evaluate(5)));

    AnimationCurve built;
    // AddKey returns the index at which the key landed. Time 0 goes in front of time 2 and so also
    // gets 0, then time 1 goes between them at 1.
    EXPECT_EQ(built.AddKey({2, 20, 0, 0}), 0);
    EXPECT_EQ(built.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(built.AddKey({1, 10, 0, 0}), 1);
    EXPECT_EQ(built.AddKey({1, 99, 0, 0}), -1) << "a second key at one time is refused";
    EXPECT_EQ(built.length(), 3);
    // The value is still 10, so the refused key did not overwrite the one already there.
    EXPECT_EQ(built.Evaluate(1), 10);
}

class StoredCurve : public Testing::PlayerFixture
{
protected:
    void SetUp() override
    {
        Testing::RegisterStoredClasses();
        // A local static is initialised once per process, so Fader is registered a single time
        // however often SetUp runs.
        static const bool registered = (Engine::ComponentTypes::Register<Fader>("Fader"), true);
        (void)registered;
    }
};

TEST_F(StoredCurve, TemplatesSetKeysAndWrapModesAndCopiesKeepThem)
{
    // The keys are deliberately out of time order, and the wrap modes come in both accepted forms,
    // a name and a number; 2 reads as PingPong.
    auto stored = Testing::ReadTemplate(R"({ "components": [ { "Fader": { "curve": {
        "keys": [ { "time": 2, "value": 1 }, { "time": 0, "value": 0, "outTangent": 0.5 } ],
        "preWrapMode": "Loop", "postWrapMode": 2 } } } ] })");
    const auto& fader = Testing::Get<Fader>(stored->root());
    ASSERT_EQ(fader.curve.length(), 2);
    EXPECT_EQ(fader.curve.keys()[0].time, 0) << "keys are kept in time order";
    EXPECT_EQ(fader.curve.keys()[0].outTangent, 0.5f);
    EXPECT_EQ(fader.curve.preWrapMode, CurveWrapMode::Loop);
    EXPECT_EQ(fader.curve.postWrapMode, CurveWrapMode::PingPong);

    auto& copy = Engine::Instantiate(*stored);
    EXPECT_EQ(Testing::Get<Fader>(copy).curve.Evaluate(3), fader.curve.Evaluate(3));

    // The message must quote the offending word, so that whoever wrote the template can find an
    // unknown mode or a misspelt field.
    EXPECT_NE(Testing::ReadFailure(R"({ "components": [ { "Fader": { "curve": { "preWrapMode": "Bounce" } } } ] })")
                  .find("Bounce"),
              std::string::npos);
    EXPECT_NE(Testing::ReadFailure(R"({ "components": [ { "Fader": { "curve": { "keys": [ { "tim": 1 } ] } } } ] })")
                  .find("tim"),
              std::string::npos);
}
} // namespace
