#pragma once

#include "ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

/// Lines its children up in a column, top to bottom (bottom to top with `reverseArrangement`).
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Engine
