#pragma once

#include "base/Ref.h"
#include "client/assets/Assets.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "scene/Instantiate.h"

#include <string>

/// The marker on every object template loaded from an archive, and on each copy of it. A copy's marker holds its
/// template, so the template, and through it its archive, stays loaded for as long as any copy lives; the copy's
/// destruction lets go. Main thread only.
class Assets::TemplateObject : public Engine::Component
{
public:
    /// The template's asset path with extension, copied into every copy.
    std::string path;

    static void Describe(Engine::Fields<TemplateObject>& fields);
    void OnCopied(const Engine::CopyOrigin& origin);
    void OnDestroy() override;

    /// Adds the marker to the template's root once.
    static void Mark(Engine::Template& stored, const std::string& path);
    /// How many live copies in the running scenes hold `stored`. It walks every scene: for diagnostics.
    static int CopiesOf(const Engine::Asset& stored);
    /// The template this copy came from, or null.
    const Engine::Ref<const Engine::Template>& heldTemplate() const noexcept { return m_Template; }

private:
    Engine::Ref<const Engine::Template> m_Template;
};
