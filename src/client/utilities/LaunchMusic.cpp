/*
 * Starts and stops the start screens' music according to a switch inside a comma-separated
 * preference. Awake registers the component in a shared state slot, through which other code
 * reaches it. PlayMusic asks IsMusicOn, which splits the preference into fields and parses one of
 * them; StopMusic acts without asking.
 */
#include "client/utilities/LaunchMusic.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "device/CueSource.h"
#include "device/Preferences.h"
#include "scene/SceneObject.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace
{
struct LaunchMusicState
{
    Engine::Handle<LaunchMusic> instance;
};

// Splits at every comma and keeps empty pieces, so positions stay true: "1,,0" gives "1", "" and
// "0", and an empty text gives one empty field. The views point into `text`, which must outlive
// them.
std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;)
    {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

/// A decimal integer with optional blanks around it and an optional sign, as the scripts write it.
int DecimalField(std::string_view field)
{
    const auto blank = [](char c)
    {
        return c == ' ' || c == '\t';
    };
    while (!field.empty() && blank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && blank(field.back()))
        field.remove_suffix(1);
    // std::from_chars takes a minus sign but neither a plus sign nor leading blanks, so these are
    // removed by hand: " +1 " parses as 1.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end check refuses trailing characters, as in "1x"; a number outside the int range
    // arrives as an error.
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        throw Engine::FormatFailure("the music switch of " + std::string(LaunchMusic::kSettingKey) + " is \"" +
                                    std::string(field) + "\", not a decimal integer");
    return value;
}
} // namespace

LaunchMusic* LaunchMusic::instance()
{
    return Engine::Service<LaunchMusicState>().instance.TryGet();
}

void LaunchMusic::SetInstance(LaunchMusic* music)
{
    Engine::Service<LaunchMusicState>().instance = music;
}

void LaunchMusic::Describe(Engine::Fields<LaunchMusic>& fields)
{
    fields.Add("m_AudioSrc", &LaunchMusic::m_AudioSrc);
    fields.Add("m_AudioRoot", &LaunchMusic::m_AudioRoot);
}

void LaunchMusic::Awake()
{
    SetInstance(this);
    sceneObject().DontDestroyOnLoad();
}

bool LaunchMusic::IsMusicOn()
{
    const std::string setting = Engine::Preferences::GetString(kSettingKey, "");
    if (setting.empty())
        return true;
    const std::vector<std::string_view> fields = Fields(setting);
    if (fields.size() <= kMusicField)
    {
        Engine::Log::Error("读取zorbelSettingV02 音乐开关设置失败");
        return true;
    }
    return DecimalField(fields[kMusicField]) > 0;
}

void LaunchMusic::PlayMusic()
{
    // Read at each call, so a changed switch counts from the next PlayMusic on. A malformed field
    // throws here, before the root or the source is touched.
    if (!IsMusicOn())
        return;
    if (Engine::SceneObject* root = m_AudioRoot.TryGet())
        root->SetActive(true);
    if (Engine::CueSource* source = m_AudioSrc.TryGet())
    {
        Engine::Log::Info("Play Music");
        source->Play();
    }
}

void LaunchMusic::StopMusic()
{
    if (Engine::SceneObject* root = m_AudioRoot.TryGet())
        root->SetActive(false);
    if (Engine::CueSource* source = m_AudioSrc.TryGet())
    {
        Engine::Log::Info("Stop Music");
        source->Stop();
    }
}
