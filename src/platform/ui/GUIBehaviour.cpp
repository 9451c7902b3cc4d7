/*
 * Enabling the component adds it to the immediate overlay; disabling removes it.
 */
#include "ui/GUIBehaviour.h"

#include "ui/ImmediateOverlay.h"

namespace Engine
{

void GUIBehaviour::OnEnable()
{
    ImmediateOverlay::Add(*this);
}

void GUIBehaviour::OnDisable()
{
    ImmediateOverlay::Remove(*this);
}

} // namespace Engine
