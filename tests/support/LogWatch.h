#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

namespace Testing
{

/// Watches the engine log of the current service host for the life of a test. Errors, assertions and exceptions
/// that the test did not announce with `Expect` fail it when the watch ends; so do announced ones that never came.
/// Echo to the terminal is switched off, so that expected errors do not clutter the output.
class LogWatch
{
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    /// The next error whose text contains `fragment` is expected. Each call expects one more.
    void Expect(std::string fragment);

    /// Every message so far, in order, as "Kind: text".
    const std::vector<std::string>& Messages() const { return m_Messages; }
    /// Messages of one kind, text only.
    std::vector<std::string> Of(Engine::LogKind kind) const;
    void Clear();

private:
    void OnMessage(const std::string& text, const std::string& trace, Engine::LogKind kind);

    struct Entry
    {
        Engine::LogKind kind;
        std::string text;
    };
    std::vector<Entry> m_Entries;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Expected;
    std::vector<std::string> m_Unexpected;
    Engine::Event<const std::string&, const std::string&, Engine::LogKind>::Handler m_Handler;
};

} // namespace Testing
