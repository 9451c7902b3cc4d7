/*
 * Chooses for each rendered picture between a material draw and a plain copy, and keeps a shared
 * reference to the component that started last.
 */
#include "client/effects/PlotGraphicsBlit.h"

#include "base/Services.h"
#include "render/Graphics.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "scene/Fields.h"

namespace
{
struct LastStarted
{
    // A handle instead of a raw pointer, so inst() can give null once the component is destroyed.
    Engine::Handle<PlotGraphicsBlit> blit;
};
} // namespace

void PlotGraphicsBlit::Describe(Engine::Fields<PlotGraphicsBlit>& fields)
{
    fields.Add("isBegin", &PlotGraphicsBlit::isBegin);
    fields.Add("mat", &PlotGraphicsBlit::mat);
}

PlotGraphicsBlit* PlotGraphicsBlit::inst()
{
    return Engine::Service<LastStarted>().blit.TryGet();
}

void PlotGraphicsBlit::SetInst(PlotGraphicsBlit* value)
{
    Engine::Service<LastStarted>().blit = value;
}

void PlotGraphicsBlit::Start()
{
    SetInst(this);
}

void PlotGraphicsBlit::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination)
{
    if (isBegin && texture && mat)
        Engine::Graphics::Blit(*texture, &destination, mat.get());
    else
        Engine::Graphics::Blit(source, &destination);
}
