#include "client/ui/tween/UpDownTween.h"

#include "client/ui/tween/Tween.h"
#include "scene/Fields.h"
#include "scene/Time.h"

namespace Velk
{

void UpDownTween::Update()
{
    timer += Engine::Time::deltaTime();
    if (timer <= interval)
        return;
    Tween::To(Tween::Type::Y, &sceneObject(), 0.3f, 14, Tween::Ease::SineOut,
              Tween::Handler::Bind(*this, &UpDownTween::Back), nullptr);
    timer = 0;
}

void UpDownTween::Back()
{
    // Its own finish handler: the return leg repeats until the next pulse replaces it.
    Tween::To(Tween::Type::Y, &sceneObject(), 0.3f, 0, Tween::Ease::SineOut,
              Tween::Handler::Bind(*this, &UpDownTween::Back), nullptr);
}

void UpDownTween::Describe(Engine::Fields<UpDownTween>& fields)
{
    fields.Add("timer", &UpDownTween::timer);
    fields.Add("interval", &UpDownTween::interval);
}

} // namespace Velk
