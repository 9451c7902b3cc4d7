#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing
{

/// A server program that we did not write, started without a shell for one test and stopped with it. Its
/// output goes to a log file in the test's folder.
class PeerProcess
{
public:
    /// The full path of `program` on PATH, or empty when it is not installed.
    static std::string Find(const std::string& program);

    /// Starts `argv` and waits until it accepts connections on loopback `port`; `started()` tells whether it did.
    PeerProcess(std::vector<std::string> argv, int port, const std::filesystem::path& log);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool started() const { return m_Started; }

private:
    int m_Pid = -1;
    bool m_Started = false;
};

/// Runs a program to its end without a shell; answers whether it exited with status 0.
bool RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& log);

/// A test authority and a certificate for "localhost" (not for 127.0.0.1) that it signed, made with the openssl tool;
/// plus a self-signed certificate that nobody trusts.
struct TestCertificates
{
    std::filesystem::path authority, serverCertificate, serverKey, strangerCertificate, strangerKey;
    bool made = false;

    explicit TestCertificates(const std::filesystem::path& folder);
};

} // namespace Testing
