#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

namespace Engine
{
class CueSource;
class SceneObject;
} // namespace Engine

/// The music of the start screens, which honours the player's music switch. Its object survives scene loads; the
/// last one awake is `instance`. The source and the root object are set in the template that carries it.
///
/// The switch is the twelfth field (index 11) of the comma-separated preference "zorbelSettingV02" that the
/// scripts write: greater than 0 is on. No preference, or an empty one, counts as on; a list too short to have
/// the field is logged as an error and counts as on; a field that is not a decimal integer is a format failure.
/// Main thread only.
class LaunchMusic : public Engine::Component
{
public:
    static constexpr const char* kSettingKey = "zorbelSettingV02";
    static constexpr std::size_t kMusicField = 11;

    static LaunchMusic* instance();
    static void SetInstance(LaunchMusic* music);

    /// Only when the music is on: activates the root, then starts the source.
    void PlayMusic();
    /// Whatever the switch says: deactivates the root, then stops the source.
    void StopMusic();
    static bool IsMusicOn();

    static void Describe(Engine::Fields<LaunchMusic>& fields);
    void Awake() override;

    Engine::Handle<Engine::CueSource> m_AudioSrc;
    Engine::Handle<Engine::SceneObject> m_AudioRoot;
};
