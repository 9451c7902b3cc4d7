#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace Testing
{

/// An HTTP peer on 127.0.0.1 for the download tests: it answers each request with the whole raw response given
/// for its path (head and body, written as they are), one connection at a time on a thread of its own. A path
/// with no response gets no answer at all: the connection stays open until the peer ends, as a hung server's.
class HttpPeer
{
public:
    explicit HttpPeer(std::map<std::string, std::string> responses);
    ~HttpPeer();
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    int port() const noexcept { return m_Port; }
    std::string Url(const std::string& path) const;

    /// A complete response with that status line ("200 OK"), extra head lines and body.
    static std::string Response(const std::string& status, const std::string& body, const std::string& head = "");
    /// A port on which nothing listens (it was bound and closed again).
    static int ClosedPort();

private:
    void Serve();
    void Answer(int connection);

    std::map<std::string, std::string> m_Responses;
    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

} // namespace Testing
