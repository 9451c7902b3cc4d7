/*
 * Reads acceleration from a sensor or controller through SDL and falls back to a fed value. One
 * service object holds the open device and the fed value. Each public call reaches it through
 * `State()`, which runs the device search on first use, so even feeding a value starts the sensor
 * system.
 */
#include "device/Accelerometer.h"

#include "base/Services.h"

#include <SDL.h>

namespace Engine
{
namespace
{
struct AccelerometerState
{
    bool searched = false;
    SDL_Sensor* sensor = nullptr;
    SDL_GameController* controller = nullptr;
    glm::vec3 fed{0.0f};

    AccelerometerState() = default;
    AccelerometerState(const AccelerometerState&) = delete;
    AccelerometerState& operator=(const AccelerometerState&) = delete;
    ~AccelerometerState()
    {
        // Devices are closed before the subsystems they belong to are shut down.
        if (sensor)
            SDL_SensorClose(sensor);
        if (controller)
            SDL_GameControllerClose(controller);
        if (searched)
            SDL_QuitSubSystem(SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER);
    }

    void Search()
    {
        // Set before anything can fail, so the search runs once; a device plugged in later is not
        // noticed.
        searched = true;
        if (SDL_InitSubSystem(SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER) != 0)
            return;
        for (int i = 0; i < SDL_NumSensors() && !sensor; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                sensor = SDL_SensorOpen(i);
        // Controllers are tried only when no separate sensor opened, so at most one of the two
        // pointers is ever set.
        for (int i = 0; i < SDL_NumJoysticks() && !sensor && !controller; ++i)
        {
            if (!SDL_IsGameController(i))
                continue;
            SDL_GameController* candidate = SDL_GameControllerOpen(i);
            if (candidate && SDL_GameControllerHasSensor(candidate, SDL_SENSOR_ACCEL) &&
                SDL_GameControllerSetSensorEnabled(candidate, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
                controller = candidate;
            else if (candidate)
                SDL_GameControllerClose(candidate);
        }
    }

    // Returns false and leaves `value` untouched when there is no device or the reading fails.
    bool Read(glm::vec3& value) const
    {
        float data[3] = {};
        if (sensor)
        {
            SDL_SensorUpdate();
            if (SDL_SensorGetData(sensor, data, 3) != 0)
                return false;
        }
        else if (!controller || SDL_GameControllerGetSensorData(controller, SDL_SENSOR_ACCEL, data, 3) != 0)
            return false;
        // SDL reports metres per second squared: 4.903325 on an axis becomes 0.5.
        value = glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
        return true;
    }
};

AccelerometerState& State()
{
    auto& state = Service<AccelerometerState>();
    if (!state.searched)
        state.Search();
    return state;
}
} // namespace

glm::vec3 Accelerometer::acceleration()
{
    const AccelerometerState& state = State();
    // Starts as the fed value, which survives if `Read` fails.
    glm::vec3 value = state.fed;
    state.Read(value);
    return value;
}

bool Accelerometer::present()
{
    const AccelerometerState& state = State();
    return state.sensor || state.controller;
}

void Accelerometer::Feed(glm::vec3 value)
{
    State().fed = value;
}

} // namespace Engine
