#include "client/ClientTypes.h"

#include "client/app/Main.h"
#include "client/app/VelkHelper.h"
#include "client/assets/RTActor.h"
#include "render/Camera.h"
#include "render/MeshRenderer.h"
#include "render/RenderTypes.h"
#include "render/SpriteRenderer.h"
#include "scene/ComponentType.h"
#include "tween/TweenTypes.h"

namespace Velk
{

void RegisterClientTypes()
{
    static const bool registered = []
    {
        Engine::RegisterRenderTypes();
        Engine::RegisterTweenTypes();
        Engine::ComponentTypes::Register<Engine::Camera>("Camera");
        Engine::ComponentTypes::Register<Engine::SpriteRenderer>("SpriteRenderer");
        Engine::ComponentTypes::Register<Engine::MeshRenderer>("MeshRenderer");
        Engine::ComponentTypes::Register<RTActor>("RTActor");
        Engine::ComponentTypes::Register<Zorbel::Main>("Zorbel.Main");
        Engine::ComponentTypes::Register<VelkHelper::VelkBehaviour>("VelkHelper.VelkBehaviour");
        return true;
    }();
    (void)registered;
}

} // namespace Velk
