#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <climits>
#include <optional>
#include <utility>
#include <vector>

namespace Engine
{
class Image;
class Sprite;
class Text;
} // namespace Engine

/// A large health value shown as a stack of layers, each holding an equal share of the maximum (the last one the
/// rest). The current layer is drawn over the next lower one, `textCount` tells how many layers are left
/// ("×" and a number), and damage drops the top bar at once, flashes white and lets a trailing bar slide down over
/// half a second. Layer i takes sprite i, counting round the sprites. A layer whose share comes out 0 or less
/// shows empty. Trails are never cancelled: a later one decides the final fills. Main thread only.
class UIHpbar : public Engine::Component
{
public:
    enum class Type
    {
        Top = 0,
        Bottom = 1,
    };

    std::vector<Engine::Ref<Engine::Sprite>> images;
    Engine::Handle<Engine::Image> imageTop;
    Engine::Handle<Engine::Image> imageLight;
    Engine::Handle<Engine::Image> imageBottom;
    Engine::Handle<Engine::Image> imageNext;
    Engine::Handle<Engine::Text> textCount;
    float _nowValue = 0;
    std::vector<float> _maxHpList;
    int _index = INT_MAX;
    int _currentIndex = 0;
    float _currentValue = 0;
    int _colorOffset = 40;

    /// Splits `maxValue` over `count` layers and shows the top one full. No layers for a count below 1.
    void Init(float maxValue, int count);
    /// Drops the bar to `nowValue`; a value above the total leaves the current layer as it was.
    void SetValue(float nowValue);
    /// The value the next trail starts from; nothing is redrawn.
    void SetCurValue(float curValue) { _nowValue = curValue; }

    /// Stored fields: the six pictures and texts by their names.
    static void Describe(Engine::Fields<UIHpbar>& fields);

private:
    /// The layer holding `value` and its part inside it, lowest layer first.
    std::optional<std::pair<int, float>> Locate(float value) const;
    Engine::Ref<Engine::Sprite> SpriteOf(int layer) const;
    float Share(int layer, float part) const;
    void ShowLayer(int layer);
    void UpdateTop();
    void Trail(float value);
};
