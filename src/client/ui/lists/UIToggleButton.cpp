#include "client/ui/lists/UIToggleButton.h"

#include "client/ui/widgets/ClickSound.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"

namespace Velk
{

void UIToggleButton::Describe(Engine::Fields<UIToggleButton>& fields)
{
    fields.Include(&Engine::Toggle::Describe);
    fields.Add("m_OnState", &UIToggleButton::m_OnState);
    fields.Add("m_OffState", &UIToggleButton::m_OffState);
    fields.Add("soundname", &UIToggleButton::soundname);
}

void UIToggleButton::OnPointerDown(Engine::PointerEventData& eventData)
{
    Engine::Toggle::OnPointerDown(eventData);
    PlayClickSound(soundname);
}

void UIToggleButton::Awake()
{
    Engine::Toggle::Awake();
    onValueChanged.Add(
        [self = Engine::Handle<UIToggleButton>(this)](bool isOn)
        {
            if (UIToggleButton* button = self.TryGet())
                button->ChangeState(isOn);
        });
}

void UIToggleButton::Start()
{
    Engine::Toggle::Start();
    ChangeState(isOn());
}

void UIToggleButton::ChangeState(bool on)
{
    if (Engine::SceneObject* shown = m_OnState.TryGet())
        shown->SetActive(on);
    if (Engine::SceneObject* hidden = m_OffState.TryGet())
        hidden->SetActive(!on);
}

} // namespace Velk
