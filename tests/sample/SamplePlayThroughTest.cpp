#include "SampleFixture.h"
#include "scene/Application.h"
#include "scene/Time.h"

#include <fstream>
#include <sstream>

namespace Testing
{
namespace
{

using SamplePlayThroughTest = SampleFixture;

/// Replaces the first `from` in the file with `to`; the test fails when `from` is not there.
void Rewrite(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    std::string bytes = text.str();
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    bytes.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A new player's whole first session, screen by screen, with the mouse and the keyboard only; the log watch fails
// it on any error on the way.
TEST_F(SamplePlayThroughTest, ANewPlayerGoesThroughEveryScreenAndLeaves)
{
    ReachMainScreen();
    // The first run copied the packaged archives into the data folder and read them from there.
    EXPECT_TRUE(std::filesystem::is_regular_file(data.Path() / "assets/CacheLocalIndex"));
    EXPECT_TRUE(Logged("assets ready: "));
    EXPECT_TRUE(Logged("signed in as player"));
    EXPECT_EQ(Shown("Main/Header/Coins/Amount"), "1250");
    TakeJavaCalls();

    // A purchase goes to the SDK's store; the coins change once the store has completed the order.
    Tap("Main/Menu/Buttons/Shop");
    Frames(40);
    EXPECT_EQ(Shown("Shop/Panel/Item1/Name"), "Star shard");
    Tap("Shop/Panel/Item1/Buy");
    ASSERT_TRUE(RunUntil("shop: bought Star shard (order player-1), 1130 coins left"));
    EXPECT_NE(TakeJavaCalls().find("Purchase(\"sample.star_shard\", \"Star shard\", 120, 10, \"player-1\")"),
              std::string::npos);
    Frames(40);
    EXPECT_EQ(Lookup("Shop"), nullptr) << "the shop closes after the purchase";
    EXPECT_EQ(Shown("Main/Header/Coins/Amount"), "1130");
    // The back key closes the shop and no more.
    Tap("Main/Menu/Buttons/Shop");
    Frames(40);
    Press(Engine::KeyCode::Escape);
    Frames(40);
    EXPECT_EQ(Lookup("Shop"), nullptr);
    EXPECT_FALSE(Engine::Application::quitRequested());

    // The heroes' screen is pushed over the main one; the back key returns.
    Tap("Main/Menu/Buttons/Heroes");
    Frames(30);
    EXPECT_EQ(Shown("Heroes/Cards/Hero1/Name"), "Ayla");
    EXPECT_EQ(Shown("Heroes/Cards/Hero3/Level"), "Level 15");
    Press(Engine::KeyCode::Escape);
    Frames(30);
    EXPECT_EQ(Lookup("Heroes"), nullptr);
    EXPECT_NE(Lookup("Main/Menu/Buttons/World"), nullptr);
    EXPECT_FALSE(Engine::Application::quitRequested()) << "the back key left a pushed screen, not the game";

    // The world: rain over the camera, a trail drawn across the screen, and back.
    Tap("Main/Menu/Buttons/World");
    ASSERT_TRUE(RunUntil("world screen open", 60));
    Frames(10);
    Tap("World/Effects/Rain");
    Frames(20);
    Drag({200, 300}, {700, 420});
    Frames(20);
    Tap("World/Header/Back");
    ASSERT_TRUE(RunUntil("world screen closed", 60));
    Frames(30);

    // The bag: a tab narrows the grid, a tap on a slot shows that item.
    Tap("Main/Menu/Buttons/Bag");
    Frames(30);
    EXPECT_EQ(Shown("Bag/Header/Count"), "10000 items");
    EXPECT_EQ(Shown("Bag/Detail/Hint"), "Tap an item to look at it.");
    Tap("Bag/Tabs/1");
    Frames(10);
    const std::string weapons = Shown("Bag/Header/Count");
    EXPECT_NE(weapons, "10000 items");
    EXPECT_EQ(weapons.substr(weapons.size() - 6), " items");
    Tap("Bag/Grid/Container/Slot");
    Frames(10);
    EXPECT_EQ(Shown("Bag/Detail/Hint").substr(0, 6), "Item #");
    Tap("Bag/Header/Back");
    Frames(30);

    // The stages: a swipe turns the carousel to another card, and "Play" readies it.
    Tap("Main/Menu/Buttons/Stages");
    Frames(30);
    EXPECT_EQ(Shown("StageSelect/Chosen"), "Stage 3: Frost Pass") << "the card in the middle is the one named";
    // A tap on another card picks it; a long swipe moves the carousel on to yet another.
    const glm::vec2 middle = Centre("StageSelect/Stages");
    Tap(middle + glm::vec2(260, 0));
    Frames(60);
    const std::string tapped = Shown("StageSelect/Chosen");
    EXPECT_EQ(tapped, "Stage 4: Ember Peak");
    input.MoveTo(middle);
    Frame();
    input.Press();
    for (int step = 1; step <= 12; ++step)
    {
        Frame();
        input.MoveTo(middle - glm::vec2(40 * step, 0));
    }
    Frame();
    input.Release();
    // The swipe throws the carousel; it coasts for a few seconds before a card comes to rest.
    for (int i = 0; i < 600 && Shown("StageSelect/Chosen") == tapped; ++i)
        Frame();
    const std::string chosen = Shown("StageSelect/Chosen");
    EXPECT_NE(chosen, tapped);
    Tap("StageSelect/Play");
    EXPECT_EQ(Shown("StageSelect/Chosen").substr(Shown("StageSelect/Chosen").size() - 6), "ready!") << chosen;
    Tap("StageSelect/Header/Back");
    Frames(30);

    // The news: the arrow turns one page.
    Tap("Main/Menu/Buttons/News");
    Frames(30);
    EXPECT_EQ(Shown("News/Header/Count"), "1 / 5");
    Tap("News/Next");
    Frames(40);
    EXPECT_EQ(Shown("News/Header/Count"), "2 / 5");
    Tap("News/Header/Back");
    Frames(30);

    // The language switch turns every label of the main screen, and back.
    Tap("Main/Menu/Buttons/Language");
    Frames(5);
    EXPECT_EQ(Shown("Main/Menu/Buttons/Shop/Label"), "商店");
    EXPECT_EQ(Shown("Main/Menu/Buttons/Heroes/Label"), "英雄");
    Tap("Main/Menu/Buttons/Language");
    Frames(5);
    EXPECT_EQ(Shown("Main/Menu/Buttons/Shop/Label"), "Shop");

    // In the background the game's clock stands still; it runs again on return.
    player.NotifyFocus(false);
    player.NotifyPause(true);
    Frames(3);
    EXPECT_TRUE(Logged("sample: paused"));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    player.NotifyPause(false);
    player.NotifyFocus(true);
    Frames(3);
    EXPECT_TRUE(Logged("sample: resumed"));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // An updated main screen arrives in the package; the soft restart shows it, and the game's state stays.
    Rewrite(ScriptFile("Views/MainView"), "Welcome back, commander!", "Welcome to the new season!");
    Press(Engine::KeyCode::F5);
    ASSERT_TRUE(RunUntil("sample: scripts restarted", 30));
    Frames(10);
    EXPECT_EQ(Shown("Main/Menu/Welcome").substr(0, 26), "Welcome to the new season!");
    EXPECT_EQ(Shown("Main/Header/Coins/Amount"), "1130");
    EXPECT_EQ(CountLogged("sample: scripts restarted"), 1);

    // On the main screen the back key leaves the game.
    Press(Engine::KeyCode::Escape);
    EXPECT_TRUE(Logged("sample: back on the main screen, quitting"));
    EXPECT_TRUE(Engine::Application::quitRequested());
    player.NotifyQuit();
    EXPECT_TRUE(Logged("sample: goodbye"));
}

// A restart from a screen pushed over the main one ends on the main screen too, made from the updated module.
TEST_F(SamplePlayThroughTest, ASoftRestartFromAPushedScreenEndsOnTheMainScreen)
{
    ReachMainScreen();
    Tap("Main/Menu/Buttons/Heroes");
    Frames(30);
    ASSERT_NE(Lookup("Heroes"), nullptr);
    Rewrite(ScriptFile("Views/MainView"), "Welcome back, commander!", "Welcome to the new season!");
    Press(Engine::KeyCode::F5);
    ASSERT_TRUE(RunUntil("sample: scripts restarted", 30));
    Frames(30);
    EXPECT_EQ(Lookup("Heroes"), nullptr);
    EXPECT_EQ(Shown("Main/Menu/Welcome").substr(0, 26), "Welcome to the new season!");
}

} // namespace
} // namespace Testing
