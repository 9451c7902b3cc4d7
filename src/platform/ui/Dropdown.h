#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

#include <string>
#include <vector>

namespace Engine
{

class DropdownItem;
class Sprite;
class Toggle;

/// A control that shows one of its options and, when clicked or submitted, a list of them all to pick from.
///
/// The list is a copy of `template` (a rect transform beside or below the control, kept inactive) made at each
/// `Show`: the copy's item (the object of the template's first toggle) is copied once per option, its `itemText` and
/// `itemImage` counterparts showing the option, and the toggle of the current value on. Picking an item sets
/// `value` and closes the list; so do a cancel and a click anywhere else, which lands on a full-screen blocker
/// drawn just under the list. The list and the blocker have canvases of their own that sort above the rest of
/// the UI. `value` is kept within the options (0 when there are none) and `onValueChanged` is raised only when it
/// changes. Main thread only.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler
{
public:
    /// One entry: a text, a picture, or both.
    struct OptionData
    {
        std::string text;
        Ref<Sprite> image;

        static void Describe(Fields<OptionData>& fields);
        bool operator==(const OptionData&) const = default;
    };

    /// The order of the list's canvas; the blocker sorts one below it.
    static constexpr int kListSortingOrder = 30000;

    Event<int> onValueChanged;
    /// Seconds the list takes to fade in or out.
    float alphaFadeSpeed = 0.15f;

    RectTransform* templateRect() const { return m_Template.TryGet(); }
    void SetTemplate(RectTransform* value);
    Text* captionText() const { return m_CaptionText.TryGet(); }
    void SetCaptionText(Text* value);
    Image* captionImage() const { return m_CaptionImage.TryGet(); }
    void SetCaptionImage(Image* value);
    Text* itemText() const { return m_ItemText.TryGet(); }
    void SetItemText(Text* value) { m_ItemText = value; }
    Image* itemImage() const { return m_ItemImage.TryGet(); }
    void SetItemImage(Image* value) { m_ItemImage = value; }

    const std::vector<OptionData>& options() const noexcept { return m_Options; }
    /// Replaces the options; the value is kept within them and the caption shows it.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const noexcept { return m_Value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    /// Shows the current option in the caption text and image (the image hidden when the option has none).
    void RefreshShownValue();

    /// Opens the list, when the control is usable and it is not open yet; a template without an item toggle is
    /// an error that names the control.
    void Show();
    /// Closes the list: the blocker goes at once, the list after fading out.
    void Hide();
    bool IsExpanded() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    /// Stored fields: the selectable's, "template", "captionText", "captionImage", "itemText", "itemImage",
    /// "alphaFadeSpeed", "options" (records of "text" and "image"), "value".
    static void Describe(Fields<Dropdown>& fields);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void HideTemplate();
    int Clamped(int value) const;
    void OnItemPicked(DropdownItem& item);

    // Building the list, in DropdownList.cpp.
    SceneObject* BuildList(Toggle& itemToggle);
    void AddItems(SceneObject& list, Toggle& itemToggle);
    void FitList(SceneObject& list, const RectTransform& content);
    SceneObject& MakeBlocker(const Canvas& root, int sortingOrder);
    Toggle* ValidTemplateToggle() const;
    void DestroyListNow();
    Routine FadeList(Handle<SceneObject> list, float from, float to, bool destroyAfter);

    Handle<RectTransform> m_Template;
    Handle<Text> m_CaptionText;
    Handle<Image> m_CaptionImage;
    Handle<Text> m_ItemText;
    Handle<Image> m_ItemImage;
    std::vector<OptionData> m_Options;
    int m_Value = 0;

    Handle<SceneObject> m_List;
    Handle<SceneObject> m_Blocker;
    Handle<SceneObject> m_Closing;
    std::vector<Handle<DropdownItem>> m_Items;
    RoutineId m_Fade = 0;
};

} // namespace Engine
