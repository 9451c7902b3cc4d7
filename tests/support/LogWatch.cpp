/*
 * Collects engine log messages through a hook and matches each error against the announced
 * fragments as it arrives. What is left over on either side becomes a test failure in the
 * destructor.
 */
#include "support/LogWatch.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{
bool IsError(Engine::LogKind kind)
{
    return kind == Engine::LogKind::Error || kind == Engine::LogKind::Assert || kind == Engine::LogKind::Exception;
}
} // namespace

LogWatch::LogWatch()
    : m_Handler([this](const std::string& text, const std::string& trace, Engine::LogKind kind)
                { OnMessage(text, trace, kind); })
{
    Engine::Log::SetEcho(false);
    // The handler captures `this`, so it must be removed before the object ends.
    Engine::Log::Hook().Add(m_Handler);
}

LogWatch::~LogWatch()
{
    Engine::Log::Hook().Remove(m_Handler);
    Engine::Log::SetEcho(true);
    for (const auto& text : m_Unexpected)
        ADD_FAILURE() << "unexpected error log: " << text;
    for (const auto& fragment : m_Expected)
        ADD_FAILURE() << "expected an error log containing: " << fragment;
}

void LogWatch::Expect(std::string fragment)
{
    m_Expected.push_back(std::move(fragment));
}

std::vector<std::string> LogWatch::Of(Engine::LogKind kind) const
{
    std::vector<std::string> texts;
    for (const auto& entry : m_Entries)
        if (entry.kind == kind)
            texts.push_back(entry.text);
    return texts;
}

void LogWatch::Clear()
{
    // Expectations and unexpected errors are kept: clearing the messages does not excuse an error.
    m_Entries.clear();
    m_Messages.clear();
}

void LogWatch::OnMessage(const std::string& text, const std::string&, Engine::LogKind kind)
{
    m_Entries.push_back({kind, text});
    m_Messages.push_back(std::string(Engine::LogKindName(kind)) + ": " + text);
    if (!IsError(kind))
        return;
    auto expected = std::find_if(m_Expected.begin(), m_Expected.end(),
                                 [&](const std::string& fragment) { return text.find(fragment) != std::string::npos; });
    // One error uses up one expectation, the earliest that matches. Two equal errors therefore
    // need two calls of Expect.
    if (expected != m_Expected.end())
        m_Expected.erase(expected);
    else
        m_Unexpected.push_back(text);
}

} // namespace Testing
