#pragma once

#include "ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

/// Lines its children up in a row, left to right (right to left with `reverseArrangement`).
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Engine
