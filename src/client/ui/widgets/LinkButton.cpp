#include "client/ui/widgets/LinkButton.h"

#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Text.h"

#include <cmath>
#include <string>

void LinkButton::Start()
{
    Engine::Text* source = linkText.TryGet();
    if (!source)
        return;
    Engine::SceneObject& copy = Engine::Instantiate(source->sceneObject());
    // A copy that underlined itself again would copy without end.
    for (LinkButton* link : copy.GetComponentsInChildren<LinkButton>(true))
        link->DestroyImmediate();
    copy.SetName("Underline");
    copy.transform().SetParent(&source->transform(), true);
    copy.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    copy.transform().SetLocalScale({1, 1, 1});
    if (Engine::RectTransform* rect = copy.rectTransform())
    {
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
    }
    auto* underline = copy.GetComponent<Engine::Text>();
    if (!underline)
        return;
    underline->SetText("_");
    const int count = UnderscoreCount(source->preferredWidth(), underline->preferredWidth());
    underline->SetText(std::string(static_cast<std::size_t>(count), '_'));
}

int LinkButton::UnderscoreCount(float width, float underscoreWidth)
{
    const float ratio = width / underscoreWidth;
    if (!std::isfinite(ratio))
        return 1;
    // The default rounding mode takes halves to even.
    const float rounded = std::nearbyint(ratio);
    // A text far wider than any screen is still a few thousand underscores at most.
    return rounded >= 2 ? static_cast<int>(std::fmin(rounded, 4096.0f)) : 1;
}

void LinkButton::Describe(Engine::Fields<LinkButton>& fields)
{
    fields.Add("linkText", &LinkButton::linkText);
}
