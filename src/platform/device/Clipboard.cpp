/*
 * Uses SDL's clipboard once video is started, and a string held by the player before that.
 */
#include "device/Clipboard.h"

#include "base/Services.h"

#include <SDL.h>

namespace Engine
{
namespace
{
struct ClipboardState
{
    std::string text;
};
} // namespace

std::string Clipboard::GetText()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return Service<ClipboardState>().text;
    char* text = SDL_GetClipboardText();
    // SDL hands over a buffer that the caller must free, so the text is copied first.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void Clipboard::SetText(std::string_view text)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        Service<ClipboardState>().text = text;
        return;
    }
    // SDL needs a terminating zero, which a `string_view` does not promise.
    const std::string terminated(text);
    SDL_SetClipboardText(terminated.c_str());
}

} // namespace Engine
