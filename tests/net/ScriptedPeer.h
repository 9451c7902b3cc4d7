#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing
{

/// A loopback TCP server for the cases that real servers do not produce: it accepts connections one after the
/// other and runs a script on each (read the request head, answer split at every byte, reset, close).
class ScriptedPeer
{
public:
    class Connection
    {
    public:
        explicit Connection(int socket) : m_Socket(socket) {}
        ~Connection();

        /// Reads until the blank line that ends a request head; the head without it.
        std::string ReadHead();
        /// Reads exactly `count` bytes, or fewer when the peer closes.
        std::string ReadBytes(std::size_t count);
        /// Reads until the client closes.
        std::string ReadToEnd();
        void Write(const std::string& bytes);
        /// One byte a write, each sent at once.
        void WriteByteByByte(const std::string& bytes);
        /// Aborts the connection: the client sees a reset.
        void Reset();
        void Close();

    private:
        int m_Socket;
    };

    using Script = std::function<void(Connection&)>;

    /// Listens on a free loopback port; each accepted connection runs the next script, the last one repeating.
    explicit ScriptedPeer(std::vector<Script> scripts);
    ~ScriptedPeer();

    int port() const { return m_Port; }
    int accepted() const { return m_Accepted; }
    /// Waits until `count` scripts have finished.
    bool WaitFinished(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    void Serve();

    std::vector<Script> m_Scripts;
    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<int> m_Accepted = 0;
    std::atomic<bool> m_Stopping = false;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    int m_Finished = 0;
    std::thread m_Thread;
};

/// A port on the loopback interface where nothing listens (at the moment of the call).
int FreePort();

} // namespace Testing
