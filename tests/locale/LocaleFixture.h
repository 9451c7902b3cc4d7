#pragma once

#include "client/ClientFixture.h"

#include <string>

namespace Testing
{

/// A client with its scripts started, and helpers that write the files a localised screen needs into the
/// package's resources: fonts (copies of a system font under the given name), sprites (small PNG pictures),
/// templates and text tables.
class LocaleFixture : public ClientFixture
{
protected:
    LocaleFixture();
    ~LocaleFixture() override;

    /// "Fonts/{stem}.ttf".
    void WriteFont(const std::string& stem);
    /// A 2x2 picture at `path` ("UI/Atlas/start.png").
    void WriteSprite(const std::string& path);
    /// The items of the host list that a script expression gives, joined by ",".
    std::string Joined(const std::string& listExpression);
};

} // namespace Testing
