#pragma once

/// The native script library, libvelkscript.so: the calls that the client makes into it, with C linkage so that
/// the boundary is plain. The interpreter itself is the system's Lua 5.3 built as C++, which this library and the
/// client share.
///
/// Threads: luaX_getFileData, luaX_copyFile, luaX_freeMemory and luaX_encodeChunk may be called from any thread.
/// Everything else belongs to the main thread; the setup calls (key, package root, data folder) are made before the
/// workers that read files start, but a worker that races one of them still sees either the old or the new value.
///
/// Memory: every buffer, text and array that a reader returns is allocated here and released with luaX_freeMemory.

#include <cstddef>
#include <lua.hpp>

#define LUAX_API extern "C" __attribute__((visibility("default")))

/// The kind of key that luaX_initKey sets for module files. Other kinds are accepted and have no use yet.
#define LUAX_KEY_SCRIPT 2

/// Kinds of luaX_getFileData and luaX_copyFile: the bytes as stored, or decoded when they are in the keyed form.
#define LUAX_FILE_STORED 0
#define LUAX_FILE_DECODED 1

/// Results of luaX_copyFile.
#define LUAX_COPY_OK 0
#define LUAX_COPY_NO_SOURCE 1
#define LUAX_COPY_UNDECODABLE 2
#define LUAX_COPY_NO_DESTINATION 3
#define LUAX_COPY_BAD_KIND 4

/// What luaX_setAssetManager points to: where the installed package lies. The library copies the text, so the
/// description need not outlive the call.
struct luaX_PackageRoot
{
    const char* directory;
};

/// Receives a failure that no caller can be told of, such as a finalizer that raised an error during luaX_tick.
using luaX_Reporter = void (*)(const char* message);

/// Sets a key. Kind LUAX_KEY_SCRIPT is the key of the keyed form, used by luaX_loadbuffer and the decoding kind of
/// the file calls; it is set once at start, before any script is loaded.
LUAX_API void luaX_initKey(int kind, int key);

/// Loads a chunk like luaL_loadbuffer and with its results: plain source, or source in the keyed form. A keyed
/// chunk whose header does not match the key, or whose body was altered, leaves an error message that starts with
/// the chunk's name and gives LUA_ERRSYNTAX. A precompiled chunk, plain or keyed, is refused with Lua's own
/// "attempt to load a binary chunk" error: the interpreter does not check a chunk's instructions, so a crafted one
/// could break it.
LUAX_API int luaX_loadbuffer(lua_State* state, const char* bytes, size_t size, const char* chunkName);

/// Makes the keyed form of a chunk or file with `key`. Returns a buffer of *length bytes, or null when the input is
/// missing or too large for the header's 32-bit size.
LUAX_API void* luaX_encodeChunk(const char* bytes, size_t size, int key, size_t* length);

/// The per-frame step of the script state: one small step of the incremental collector. A finalizer that fails
/// during the step goes to the reporter; the state's stack is left as it was.
LUAX_API void luaX_tick(lua_State* state, float frameTime);

/// Where luaX_tick sends a failure. Null restores the default, a line on standard error.
LUAX_API void luaX_setReporter(luaX_Reporter reporter);

/// The whole file as a buffer of *length bytes, or null (and *length 0) when it cannot be read or the kind is
/// unknown. A relative path lies inside the package given by luaX_setAssetManager. An empty file gives a buffer of
/// length 0, not null.
LUAX_API void* luaX_getFileData(const char* path, int kind, int* length);

/// The hot-update list, HotUpdate.list in the data folder: texts alternating between key and stored path, *count of
/// them, or null when there is no such file. The texts and the array are each released with luaX_freeMemory.
LUAX_API char** luaX_getUpdateData(int* count);

/// The package-update list, PkgUpdate.list in the data folder, in the same form as luaX_getUpdateData.
LUAX_API char** luaX_getPkgUpdateData(int* count);

/// Copies a file, replacing the destination in one step: a reader never sees it half written. LUAX_FILE_DECODED
/// writes a keyed source as plain bytes and a plain source as it is. The source path resolves as in
/// luaX_getFileData; the destination's folder must exist. Returns LUAX_COPY_OK or the reason for the failure, and
/// leaves the destination untouched on failure.
LUAX_API int luaX_copyFile(const char* source, const char* destination, int kind);

/// Releases a buffer, text or array returned by the calls above. Null is ignored.
LUAX_API void luaX_freeMemory(void* memory);

/// Points the library at the installed package: a luaX_PackageRoot, or null for none (relative paths then resolve
/// against the working folder).
LUAX_API void luaX_setAssetManager(void* packageRoot);

/// The persistent data folder, which holds the update lists. Null or empty for none.
LUAX_API void luaX_setDataDirectory(const char* directory);
