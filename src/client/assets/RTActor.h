#pragma once

#include "scene/Component.h"
#include "scene/Fields.h"

#include <glm/vec2.hpp>
#include <string>

/// How an actor is filmed into a render-texture unit, as its template sets it.
struct RTConfObject
{
    std::string resPath;
    /// Size code: the texture's side is 1 shifted left by texSize + 4 (0 gives 16 pixels, 5 gives 512).
    int texSize = 0;
    /// The unit camera's orthographic half-height while the actor is attached.
    float camSize = 1.0f;
    /// The actor's offset inside its unit.
    glm::vec2 nodePos{0.0f};

    static void Describe(Engine::Fields<RTConfObject>& fields);
};

/// Marks an actor's template as ready for a render-texture unit and carries its settings.
class RTActor : public Engine::Component
{
public:
    RTConfObject conf;

    static void Describe(Engine::Fields<RTActor>& fields);
};
