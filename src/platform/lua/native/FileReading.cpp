// The readers of the library: whole files, optionally decoded from the keyed form.

#include "lua/native/KeyedForm.h"
#include "lua/native/LibrarySettings.h"
#include "lua/native/NativeFile.h"
#include "lua/native/VelkScript.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
using Engine::KeyedForm;

// Decodes a keyed buffer in place, moving the body to the front; false when it cannot be decoded.
bool DecodeInPlace(std::uint8_t* bytes, std::size_t& size)
{
    const auto key = Engine::LibrarySettings::ScriptKey();
    KeyedForm::Header header;
    if (!key || size < KeyedForm::HeaderSize ||
        KeyedForm::ReadHeader({bytes, size}, *key, size - KeyedForm::HeaderSize, header) != Engine::KeyedStatus::Intact)
        return false;
    std::span body(bytes + KeyedForm::HeaderSize, size - KeyedForm::HeaderSize);
    Engine::KeyedBodyDecoder decoder(header, *key);
    decoder.Decode(body);
    if (!decoder.Intact())
        return false;
    std::memmove(bytes, body.data(), body.size());
    size = body.size();
    return true;
}

void* ReadWholeFile(const char* path, int kind, int& length)
{
    Engine::NativeFile file(Engine::LibrarySettings::Resolve(path));
    if (!file.IsOpen() || file.Size() > INT_MAX)
        return nullptr;
    std::size_t size = file.Size();
    // One byte more than needed, so that an empty file still gives a buffer and not null.
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(size + 1));
    if (!bytes)
        return nullptr;
    const bool read = file.ReadExactly({bytes, size});
    const bool keyed = KeyedForm::HasMagic({bytes, size});
    if (!read || (kind == LUAX_FILE_DECODED && keyed && !DecodeInPlace(bytes, size)))
    {
        std::free(bytes);
        return nullptr;
    }
    length = static_cast<int>(size);
    return bytes;
}
} // namespace

LUAX_API void* luaX_getFileData(const char* path, int kind, int* length)
{
    if (length)
        *length = 0;
    if (!path || !length || (kind != LUAX_FILE_STORED && kind != LUAX_FILE_DECODED))
        return nullptr;
    try
    {
        return ReadWholeFile(path, kind, *length);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

LUAX_API void luaX_freeMemory(void* memory)
{
    std::free(memory);
}

LUAX_API void luaX_setAssetManager(void* packageRoot)
{
    const auto* root = static_cast<const luaX_PackageRoot*>(packageRoot);
    Engine::LibrarySettings::SetPackageRoot(root && root->directory ? root->directory : "");
}
