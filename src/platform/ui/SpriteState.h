#pragma once

#include "base/Ref.h"
#include "render/Sprite.h"
#include "scene/Fields.h"

namespace Engine
{

/// The sprites a selectable swaps into its target image in each state; none keeps the image's own sprite.
struct SpriteState
{
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    static void Describe(Fields<SpriteState>& fields)
    {
        fields.Add("highlightedSprite", &SpriteState::highlightedSprite);
        fields.Add("pressedSprite", &SpriteState::pressedSprite);
        fields.Add("selectedSprite", &SpriteState::selectedSprite);
        fields.Add("disabledSprite", &SpriteState::disabledSprite);
    }
};

} // namespace Engine
