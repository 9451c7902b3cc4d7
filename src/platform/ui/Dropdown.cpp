/*
 * Keeps the options, the current value and the open or closed state of the list, while the list's
 * objects are built and faded in DropdownList.cpp. Changes of value pass through Set, which
 * clamps, refreshes the caption and then notifies. Show checks the template, builds the list and
 * starts its fade; a picked item comes back through OnItemPicked, which closes the list before
 * setting the value. An open list is held in `m_List` and one fading out in `m_Closing`, so the
 * control can be opened again before the fade ends.
 */
#include "ui/Dropdown.h"

#include "base/Log.h"
#include "render/Sprite.h"
#include "scene/SceneObject.h"
#include "scene/World.h"
#include "ui/DropdownItem.h"
#include "ui/Image.h"
#include "ui/PointerEventData.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

#include <algorithm>

namespace Engine
{

void Dropdown::OptionData::Describe(Fields<OptionData>& fields)
{
    fields.Add("text", &OptionData::text);
    fields.Add("image", &OptionData::image);
}

void Dropdown::Describe(Fields<Dropdown>& fields)
{
    fields.Include(&Selectable::Describe);
    // The members are bound without setters, so hiding the template and clamping the value are
    // left to Awake and Start.
    fields.Add("template", &Dropdown::m_Template);
    fields.Add("captionText", &Dropdown::m_CaptionText);
    fields.Add("captionImage", &Dropdown::m_CaptionImage);
    fields.Add("itemText", &Dropdown::m_ItemText);
    fields.Add("itemImage", &Dropdown::m_ItemImage);
    fields.Add("alphaFadeSpeed", &Dropdown::alphaFadeSpeed);
    fields.Add("options", &Dropdown::m_Options);
    fields.Add("value", &Dropdown::m_Value);
}

void Dropdown::SetTemplate(RectTransform* value)
{
    m_Template = value;
    HideTemplate();
}

void Dropdown::HideTemplate()
{
    // The walk begins at the control itself, so a template set to the control's own object is left
    // visible too.
    RectTransform* shownList = m_Template.TryGet();
    // A template that holds the control is refused when the list opens; hiding it would hide the control.
    for (SceneObject* up = &sceneObject(); shownList && up; up = up->parent())
        if (up == &shownList->sceneObject())
            return;
    if (shownList)
        shownList->sceneObject().SetActive(false);
}

void Dropdown::SetCaptionText(Text* value)
{
    m_CaptionText = value;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value)
{
    m_CaptionImage = value;
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    m_Options = std::move(options);
    // Fewer options can move the value, without raising the event: value 4 with three options left
    // becomes 2.
    m_Value = Clamped(m_Value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        m_Options.push_back(OptionData{text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

int Dropdown::Clamped(int value) const
{
    if (m_Options.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
}

void Dropdown::Set(int value, bool notify)
{
    const int clamped = Clamped(value);
    // The comparison uses the clamped number, so asking for 9 when the last of three options is
    // current changes nothing and raises nothing.
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    // The caption is refreshed before the event, so a handler finds the control already showing
    // the new option.
    RefreshShownValue();
    if (notify)
        onValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue()
{
    // Clamped here as well, because a stored value may be out of range until Start has run.
    const OptionData* shown = m_Options.empty() ? nullptr : &m_Options[static_cast<std::size_t>(Clamped(m_Value))];
    if (Text* caption = m_CaptionText.TryGet())
        caption->SetText(shown ? shown->text : std::string());
    if (Image* picture = m_CaptionImage.TryGet())
    {
        picture->SetSprite(shown ? shown->image : nullptr);
        picture->SetEnabled(shown && shown->image);
    }
}

bool Dropdown::IsExpanded() const
{
    return static_cast<bool>(m_List);
}

void Dropdown::Show()
{
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded())
        return;
    // Checked before anything is destroyed or built, so a bad template leaves the current state
    // alone.
    Toggle* itemToggle = ValidTemplateToggle();
    if (!itemToggle)
        return;
    // A list still fading out from the last close gives way to the new one.
    DestroyListNow();
    SceneObject* list = BuildList(*itemToggle);
    if (!list)
        return;
    m_List = list;
    // The last close may have left its fade running; `m_Fade` has room for one routine only.
    StopRoutine(m_Fade);
    m_Fade = StartRoutine(FadeList(m_List, 0, 1, false));
    // The current option starts selected, so that the keys work the list at once.
    const int current = m_Value;
    if (current >= 0 && static_cast<std::size_t>(current) < m_Items.size())
        if (DropdownItem* item = m_Items[static_cast<std::size_t>(current)].TryGet())
            if (Toggle* toggle = item->toggle.TryGet())
                toggle->Select();
}

void Dropdown::Hide()
{
    if (SceneObject* blocker = m_Blocker.TryGet())
        Destroy(blocker);
    m_Blocker = nullptr;
    // The handle is taken out first, so a second Hide during the fade finds no list and returns
    // without restarting the fade or taking the selection.
    const Handle<SceneObject> list = std::exchange(m_List, {});
    m_Items.clear();
    if (!list)
        return;
    StopRoutine(m_Fade);
    // Remembered so that DestroyListNow can still find the list when the control is disabled or
    // reopened during the fade.
    m_Closing = list;
    if (isActiveAndEnabled())
        m_Fade = StartRoutine(FadeList(list, 1, 0, true));
    else
        DestroyListNow();
    // The keys go back to the control, as they were before it opened.
    if (isActiveAndEnabled())
        Select();
}

void Dropdown::OnItemPicked(DropdownItem& item)
{
    // Clicking the option that is already on switches its toggle off. It is put back on without an
    // event, which would lead into this method again.
    if (Toggle* toggle = item.toggle.TryGet(); toggle && !toggle->isOn())
        toggle->SetIsOnWithoutNotify(true);
    const auto found = std::find(m_Items.begin(), m_Items.end(), Handle<DropdownItem>(&item));
    if (found == m_Items.end())
        return;
    // The index must be taken before Hide, which empties `m_Items`. For the same reason a second
    // pick on a closing list is not found above and is ignored.
    const int picked = static_cast<int>(found - m_Items.begin());
    Hide();
    SetValue(picked);
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (IsLeftButton(eventData))
        Show();
}

void Dropdown::OnSubmit(BaseEventData&)
{
    Show();
}

void Dropdown::OnCancel(BaseEventData&)
{
    Hide();
}

void Dropdown::Awake()
{
    Selectable::Awake();
    HideTemplate();
}

void Dropdown::Start()
{
    m_Value = Clamped(m_Value);
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    // A disabled control does not fade its list; the list and its blocker go at once.
    DestroyListNow();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy()
{
    DestroyListNow();
}

} // namespace Engine
