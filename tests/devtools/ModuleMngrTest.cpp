/*
 * Checks the order in which a module manager starts, updates and ends its modules, and what the
 * memory log writes. Recorded modules append each call to one shared journal and report their
 * state from flags that the test sets, so a test can hold the manager at a step. Take empties the
 * journal, so an expectation covers just the calls since the last Take.
 */
#include "client/devtools/ModuleMngr.h"

#include "DevToolsFixture.h"
#include "client/devtools/MemMonitor.h"
#include "scene/Application.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

using Optimize::ModuleMngr;
using Optimize::SubModule;

namespace
{
/// A module that writes what it is asked into a shared journal, and reports what the test sets.
class Recorded : public SubModule
{
public:
    Recorded(std::string name, std::vector<std::string>& journal, bool initResult = true)
        : m_Name(std::move(name)), m_Journal(journal), m_InitResult(initResult)
    {
    }

    // Set by the test and not by Init or Fini, so a module does not count as up merely because
    // Init was called.
    bool up = false;
    bool down = false;

    bool inited() const override { return up; }
    bool finished() const override { return down; }
    bool Init() override
    {
        m_Journal.push_back(m_Name + ".Init");
        return m_InitResult;
    }
    void Fini() override { m_Journal.push_back(m_Name + ".Fini"); }
    void Update() override { m_Journal.push_back(m_Name + ".Update"); }

private:
    std::string m_Name;
    // A reference, so the journal must outlive the module.
    std::vector<std::string>& m_Journal;
    bool m_InitResult;
};

// Needs a type of its own because the failure message names the type, "Refusing", and not the name
// "r" given to the module.
class Refusing final : public Recorded
{
public:
    using Recorded::Recorded;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ModuleMngrTest : public Testing::ClientFixture
{
protected:
    // Declared before the manager and the modules, so it is destroyed after them and their
    // references stay valid.
    std::vector<std::string> journal;
    ModuleMngr manager;
    std::shared_ptr<Recorded> a = std::make_shared<Recorded>("a", journal);
    std::shared_ptr<Recorded> b = std::make_shared<Recorded>("b", journal);

    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};
} // namespace

TEST_F(ModuleMngrTest, RegisteringBringsAModuleUpOnceAndAFailureNamesItsType)
{
    manager.RegModule(a);
    manager.RegModule(a);
    EXPECT_EQ(manager.modules().size(), 1u);
    EXPECT_EQ(Take(), std::vector<std::string>{"a.Init"});

    log.Expect("Refusing init failed.");
    manager.RegModule(std::make_shared<Refusing>("r", journal, false));
    EXPECT_EQ(manager.modules().size(), 2u) << "a module that fails stays registered";

    manager.UnRegModule(a);
    EXPECT_EQ(manager.modules().size(), 1u);
}

TEST_F(ModuleMngrTest, ModulesComeUpInTurnAndGoDownInReverse)
{
    manager.RegModule(a);
    manager.RegModule(b);
    // Drops the Init calls made by registering, so the next check sees only those of InitModules.
    Take();

    EXPECT_TRUE(manager.InitModules());
    EXPECT_FALSE(manager.InitModules()) << "a second start while one runs does nothing";
    EXPECT_EQ(Take(), std::vector<std::string>{"a.Init"});
    manager.Update();
    // The empty journal also shows that a gets no Update before it reports that it is up.
    EXPECT_TRUE(Take().empty()) << "b waits until a is up";

    a->up = true;
    manager.Update();
    // Within one update the manager first goes on to b and then updates the modules that are up. b
    // has had its Init but does not report up yet, so only a is updated.
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.Init", "a.Update"}));
    b->up = true;
    manager.Update();
    EXPECT_EQ(manager.initIndex(), -1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "b.Update"}));

    manager.FiniModules();
    manager.FiniModules();
    // The second stop adds nothing while the first is under way, and a has to wait until b reports
    // that it is finished.
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.Fini"}));
    b->down = true;
    // With both flags cleared no module gets an Update, which leaves a.Fini as the only entry.
    a->up = b->up = false;
    manager.Update();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Fini"}));
}

TEST_F(ModuleMngrTest, WithoutModulesNothingStartsAndNothingFails)
{
    EXPECT_FALSE(manager.InitModules());
    manager.FiniModules();
    manager.Update();
    EXPECT_EQ(manager.initIndex(), -1);
    EXPECT_EQ(manager.finiIndex(), -1);
}

TEST_F(ModuleMngrTest, TheMemoryLogTruncatesAnOldFileAndWritesAtMostOneLineASecond)
{
    data.Write("MemState.txt", "left from an earlier run\n");
    Optimize::MemMonitor monitor;
    ASSERT_TRUE(monitor.Init());
    EXPECT_TRUE(monitor.Init()) << "already open";
    // At 60 frames a second, 150 frames last 2.5 s, which holds two full seconds and matches the
    // two lines of figures expected below.
    for (int i = 0; i < 150; ++i)
    {
        Frame();
        monitor.Update();
    }
    monitor.Fini();
    const std::string text = ReadFile(Optimize::MemMonitor::FilePath());
    // regex_match must cover the whole text, so a line left from the earlier run or a third line
    // of figures would fail the test. The managed figures vary and are matched as any digits.
    const std::regex expected("managed heap, managed used, script heap\n[0-9]+, [0-9]+, 0\n[0-9]+, [0-9]+, 0\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}
