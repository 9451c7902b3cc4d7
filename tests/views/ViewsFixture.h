#pragma once

#include "client/ClientFixture.h"
#include "client/ui/views/UIViewRoot.h"
#include "native/TempFolder.h"

#include <string>

namespace Testing
{

/// A running client whose package holds view templates in an archive, with a canvas object "Canvas" that
/// carries the view root, and a script prelude: `class(name)` makes a script view class whose instances know
/// their class, `Trace(text)` appends to the text that `Trace()` reads back (and empties), and `root` is the
/// view root as scripts find it.
class ViewsFixture : public ClientFixture
{
protected:
    ViewsFixture();

    static constexpr const char* kStretched = R"({ "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] })";

    /// Writes a view template `UI/<name>.prefab` into the archive "ui": a view placed by `rect` (the fields of
    /// its rect transform) whose collection lists two images, "Control1" and "Control2", with `style` (JSON
    /// fields) as its stored style and `children` (JSON objects) as further children.
    void ViewTemplate(const std::string& name, const std::string& style = "{}", const std::string& rect = kStretched,
                      const std::string& children = "");
    /// Packs the templates, starts the store and the scripts, and makes the canvas with its root.
    void Start(const std::string& rootFields = "{}");

    /// What `Trace` gathered since the last read.
    std::string Trace();

    Velk::UIViewRoot& Root() const { return *m_Root; }

    TempFolder content;

private:
    Velk::UIViewRoot* m_Root = nullptr;
};

} // namespace Testing
