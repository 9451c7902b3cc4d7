#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velk::External
{

/// One form POST over plain HTTP that runs while the frame loop goes on: made, then `Poll`ed once a frame until
/// it reports done. The body is form-encoded from the fields in their order. A transport failure, an address
/// that is not plain HTTP, or an answer with an error status leaves `error` set; otherwise `text` holds the
/// answer's body. Dropping it cancels the request. Main thread only.
class FormPost
{
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    FormPost(const std::string& url, const Fields& fields);
    ~FormPost();
    FormPost(const FormPost&) = delete;
    FormPost& operator=(const FormPost&) = delete;

    /// Moves the transfer on without waiting; true once it has ended, one way or the other.
    bool Poll();

    const std::string& text() const noexcept { return m_Text; }
    const std::string& error() const noexcept { return m_Error; }

    /// The form-encoded body of the fields: names and values escaped, joined by '=' and '&'.
    static std::string Encode(const Fields& fields);

private:
    struct Transfer;
    std::unique_ptr<Transfer> m_Transfer;
    std::string m_Text;
    std::string m_Error;
    bool m_Done = false;
};

} // namespace Velk::External
