/*
 * Spreads one value over stacked layers and shows a single layer at a time. `Init` cuts the
 * maximum into `_maxHpList`, and `Locate` turns a value into a layer and the amount inside it.
 * `SetValue` moves `_currentIndex` and `_currentValue` at once, for the top image, while a tween
 * calls `Trail` to bring `_nowValue`, the bottom and light images and the shown layer `_index`
 * after them. `Init` has to come first, as nothing can be located in an empty list.
 */
#include "client/ui/widgets/UIHpbar.h"

#include "base/Failure.h"
#include "render/Sprite.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "tween/ValueTween.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace
{
constexpr int kMostLayers = 65536;
} // namespace

void UIHpbar::Init(float maxValue, int count)
{
    // Each layer is a float of the bar; a count no screen could show would only exhaust memory.
    if (count > kMostLayers)
        throw Engine::ArgumentOutOfRangeFailure(
            fmt::format("UIHpbar.Init: {} layers is more than a bar holds ({} at most)", count, kMostLayers));
    _nowValue = maxValue;
    _maxHpList.clear();
    // Leaves the list empty, and returns before the division by `count` and the read of the last
    // layer.
    if (count < 1)
        return;
    // Rounded up to whole units: 100 over 3 layers gives 34, 34 and 32.
    const float share = std::ceil(maxValue / static_cast<float>(count));
    float rest = maxValue;
    for (int i = 0; i < count; ++i)
    {
        _maxHpList.push_back(std::min(share, rest));
        rest -= share;
    }
    // A full bar starts on the highest layer; layer 0 is the last to empty.
    _currentIndex = count - 1;
    _currentValue = _maxHpList.back();
    ShowLayer(count - 1);
}

void UIHpbar::SetValue(float nowValue)
{
    // The trail sets out from where it stands now, which may be midway through an earlier change.
    const float start = _nowValue;
    if (const auto found = Locate(nowValue))
        std::tie(_currentIndex, _currentValue) = *found;
    UpdateTop();
    if (imageLight)
    {
        imageLight->SetColor({1, 1, 1, 1});
        Engine::Tweens::Fade(*imageLight, 0, 0.2f);
    }
    Engine::Tweens::Float(
        *this, [start] { return start; }, [this](float value) { Trail(value); }, nowValue, 0.5f);
}

void UIHpbar::Trail(float value)
{
    _nowValue = value;
    const auto found = Locate(value);
    if (!found)
        return;
    const auto [layer, part] = *found;
    const float fill = Share(layer, part);
    if (imageBottom)
        imageBottom->SetFillAmount(fill);
    if (imageLight)
        imageLight->SetFillAmount(fill);
    // `ShowLayer` also updates the top image, which fills again once the trail reaches the layer
    // holding the new value.
    if (layer != _index)
        ShowLayer(layer);
}

std::optional<std::pair<int, float>> UIHpbar::Locate(float value) const
{
    // With layers of 34, 34 and 32, the value 50 gives layer 1 with 16, and 34 gives layer 0,
    // full. Zero or less stays in layer 0; more than the total gives nothing.
    for (std::size_t i = 0; i < _maxHpList.size(); ++i)
    {
        if (value <= _maxHpList[i])
            return std::pair<int, float>(static_cast<int>(i), value);
        value -= _maxHpList[i];
    }
    return std::nullopt;
}

Engine::Ref<Engine::Sprite> UIHpbar::SpriteOf(int layer) const
{
    if (images.empty() || layer < 0)
        return nullptr;
    // Sprites repeat when there are more layers: with 3 sprites, layer 5 takes sprite 2.
    return images[static_cast<std::size_t>(layer) % images.size()];
}

float UIHpbar::Share(int layer, float part) const
{
    // A layer of no capacity (more layers than the maximum can fill) is shown empty.
    const float capacity = _maxHpList[static_cast<std::size_t>(layer)];
    return capacity > 0 ? part / capacity : 0.0f;
}

void UIHpbar::ShowLayer(int layer)
{
    _index = layer;
    UpdateTop();
    if (imageBottom)
        imageBottom->SetSprite(SpriteOf(layer));
    // The next image shows the layer beneath, ready to appear as this one empties; layer 0 has
    // none beneath it.
    if (imageNext)
    {
        if (layer == 0)
            imageNext->SetFillAmount(0);
        else
        {
            imageNext->SetSprite(SpriteOf(layer - 1));
            imageNext->SetFillAmount(1);
            imageNext->SetColor({1, 1, 1, 1});
        }
    }
    // Layers are counted from one for the player, so index 2 reads "×3"; the last layer shows no
    // count.
    if (textCount)
        textCount->SetText(layer == 0 ? std::string() : "×" + std::to_string(layer + 1));
}

void UIHpbar::UpdateTop()
{
    // The top image is filled only while the layer on screen is the one holding the new value;
    // until the trail gets there it is empty. The range test keeps `Share` inside the list.
    const bool holdsValue = _index == _currentIndex && _index >= 0 && _index < static_cast<int>(_maxHpList.size());
    if (imageTop)
    {
        if (holdsValue)
        {
            imageTop->SetFillAmount(Share(_index, _currentValue));
            imageTop->SetSprite(SpriteOf(_index));
        }
        else
            imageTop->SetFillAmount(0);
    }
    if (holdsValue && imageNext)
        imageNext->SetColor({1, 1, 1, 1});
    if (imageBottom)
        imageBottom->SetSprite(SpriteOf(_index));
}

void UIHpbar::Describe(Engine::Fields<UIHpbar>& fields)
{
    fields.Add("images", &UIHpbar::images);
    fields.Add("imageTop", &UIHpbar::imageTop);
    fields.Add("imageLight", &UIHpbar::imageLight);
    fields.Add("imageBottom", &UIHpbar::imageBottom);
    fields.Add("imageNext", &UIHpbar::imageNext);
    fields.Add("textCount", &UIHpbar::textCount);
}
