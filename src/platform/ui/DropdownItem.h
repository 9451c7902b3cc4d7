#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "ui/EventHandlers.h"

namespace Engine
{

class Dropdown;
class Image;
class Text;
class Toggle;

/// One entry of an open drop-down list, put on each copy of the template's item: the pointer entering it selects
/// it, so that keys and pointer agree on the current entry, and a cancel on it closes the list. Made and filled
/// by the drop-down; it stores nothing. Main thread only.
class DropdownItem final : public Component, public IPointerEnterHandler, public ICancelHandler
{
public:
    Handle<Dropdown> dropdown;
    Handle<Toggle> toggle;
    Handle<Text> text;
    Handle<Image> image;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    static void Describe(Fields<DropdownItem>& fields);
};

} // namespace Engine
