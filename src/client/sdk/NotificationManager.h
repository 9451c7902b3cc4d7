#pragma once

#include "scene/Component.h"

/// Tells the scripts when the application pauses and resumes, so that they can schedule local device
/// notifications while the game is away and clear them when it is back: `NotificationManagerLua.SetNotification`
/// on pause, `NotificationManagerLua.ClearNotification` on resume, each when the script state and the function
/// exist. One lives on a persistent object made by `Instance`. Main thread only.
class NotificationManager : public Engine::Component
{
public:
    /// The component found among the loaded objects, or one made on a new persistent object
    /// "NotificationManager". Looked for at every call.
    static NotificationManager* Instance();
    /// The one `Instance` found or made last; null before, or once it is destroyed.
    static NotificationManager* m_Instance();

    void Init() { init = true; }
    void OnApplicationPause(bool paused) override;

    /// Set by `Init`; kept for the scripts.
    bool init = false;
};
