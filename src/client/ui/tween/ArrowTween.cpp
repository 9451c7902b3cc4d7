#include "client/ui/tween/ArrowTween.h"

#include "client/ui/tween/Tween.h"
#include "scene/Fields.h"
#include "scene/Time.h"

namespace Velk
{

void ArrowTween::Update()
{
    timer += Engine::Time::deltaTime();
    if (timer <= interval)
        return;
    Tween::To(Tween::Type::Scale, &sceneObject(), 0.5f, 1.2f, Tween::Ease::None,
              Tween::Handler::Bind(*this, &ArrowTween::Back), nullptr);
    timer = 0;
}

void ArrowTween::Back()
{
    // Its own finish handler: the return leg repeats until the next pulse replaces it.
    Tween::To(Tween::Type::Scale, &sceneObject(), 0.5f, 1, Tween::Ease::None,
              Tween::Handler::Bind(*this, &ArrowTween::Back), nullptr);
}

void ArrowTween::Describe(Engine::Fields<ArrowTween>& fields)
{
    fields.Add("timer", &ArrowTween::timer);
    fields.Add("interval", &ArrowTween::interval);
}

} // namespace Velk
