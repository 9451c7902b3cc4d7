/*
 * Runs outside programs for the network tests without a shell, with their output appended to a
 * log. Spawn starts a child for both uses: PeerProcess keeps a server alive for a test, and
 * RunProgram waits for a tool to end. The PeerProcess constructor polls the port until the server
 * accepts, the child exits or ten seconds pass, and the destructor stops what is still running.
 * TestCertificates builds its files with a chain of RunProgram calls.
 */
#include "PeerProcess.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Testing
{

namespace
{

// Answers the child's pid, or -1 if it could not be started. PATH is not searched, so argv[0] has
// to be a path such as Find returns.
int Spawn(const std::vector<std::string>& argv, const std::filesystem::path& log)
{
    std::vector<char*> args;
    // The pointers refer to the strings in `argv`, which outlive the call. The list must end with
    // a null pointer.
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: the log is opened as standard output first, and then standard error is
    // made a copy of it. Appending lets several runs share one log.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // posix_spawn returns an error number and leaves pid unspecified on failure, hence the reset
    // to -1.
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Tries one real connection and drops it at once, so the server may see a client that sends
// nothing.
bool Accepts(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool accepted = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return accepted;
}

} // namespace

std::string PeerProcess::Find(const std::string& program)
{
    const char* path = std::getenv("PATH");
    // Servers are often installed in the sbin folders, which an ordinary user's PATH may lack.
    // They come last, so PATH wins.
    std::string folders = std::string(path ? path : "") + ":/usr/sbin:/sbin";
    std::size_t start = 0;
    while (start <= folders.size())
    {
        std::size_t end = folders.find(':', start);
        // Without a further colon `end` is npos, and the oversized count is cut to the rest of the
        // text, so the last folder is still tried before the loop ends.
        std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

PeerProcess::PeerProcess(std::vector<std::string> argv, int port, const std::filesystem::path& log)
{
    m_Pid = Spawn(argv, log);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A failed spawn skips the loop. After a timeout m_Started stays false but m_Pid is kept, so
    // the destructor still stops the child.
    while (m_Pid > 0 && std::chrono::steady_clock::now() < end)
    {
        if (Accepts(port))
        {
            m_Started = true;
            return;
        }
        int status;
        if (waitpid(m_Pid, &status, WNOHANG) == m_Pid)
        {
            // waitpid has collected the child, so its pid may now go to another process; the
            // destructor must not signal it.
            m_Pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

PeerProcess::~PeerProcess()
{
    if (m_Pid <= 0)
        return;
    kill(m_Pid, SIGTERM);
    int status;
    // Waits for the exit, so no zombie is left and the server is gone before the next test starts.
    waitpid(m_Pid, &status, 0);
}

bool RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& log)
{
    int pid = Spawn(argv, log);
    if (pid <= 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit status only has meaning after a normal exit; death by a signal counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TestCertificates::TestCertificates(const std::filesystem::path& folder)
    : authority(folder / "authority.pem"), serverCertificate(folder / "server.pem"), serverKey(folder / "server.key"),
      strangerCertificate(folder / "stranger.pem"), strangerKey(folder / "stranger.key")
{
    std::string openssl = PeerProcess::Find("openssl");
    if (openssl.empty())
        return;
    std::filesystem::path log = folder / "openssl.log";
    std::filesystem::path authorityKey = folder / "authority.key", request = folder / "server.csr",
                          extensions = folder / "server.ext";
    {
        FILE* file = std::fopen(extensions.c_str(), "w");
        // The name goes in through an extension file because the third openssl run signs with
        // -extfile.
        std::fputs("subjectAltName=DNS:localhost\n", file);
        std::fclose(file);
    }
    // Each step needs files from earlier ones: the authority signs the request made in the second
    // run. The chain stops at the first failure, so `made` is true only when all four runs
    // succeed; it stays false without openssl.
    made = RunProgram({openssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=Velk Test Authority", "-keyout", authorityKey, "-out", authority},
                      log) &&
           RunProgram({openssl, "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", serverKey,
                       "-out", request},
                      log) &&
           RunProgram({openssl, "x509", "-req", "-in", request, "-CA", authority, "-CAkey", authorityKey,
                       "-CAcreateserial", "-days", "2", "-extfile", extensions, "-out", serverCertificate},
                      log) &&
           RunProgram({openssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
                       "-addext", "subjectAltName=DNS:localhost", "-keyout", strangerKey, "-out", strangerCertificate},
                      log);
}

} // namespace Testing
