/*
 * Clears its mesh on populate, so nothing is drawn.
 */
#include "client/ui/views/UIRect.h"

#include "ui/VertexHelper.h"

namespace Velk
{

void UIRect::OnPopulateMesh(Engine::VertexHelper& mesh)
{
    mesh.Clear();
}

} // namespace Velk
