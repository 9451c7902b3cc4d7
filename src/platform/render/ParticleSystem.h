#pragma once

#include "render/DrawBatch.h"
#include "render/Renderer.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <utility>
#include <vector>

namespace Engine
{

/// A simple particle emitter drawn as quads that face the camera, all of one system in one batch entry.
/// Particles are born at the object's position (within `shapeRadius`), fly along its forward (+z) spread by up
/// to `spreadAngle` degrees at `startSpeed`, fall by `gravity` and live `startLifetime` seconds, their size and
/// colour going from the start to the end values. Once born they live in world space, so a moving emitter
/// leaves a trail; the particles of one step are spread along the way it moved since the last. Emission begins
/// `startDelay` seconds after the system starts playing and runs at `rateOverTime` a second while `emissionEnabled`,
/// never above `maxParticles` alive. Without a material the system uses the built-in "Particle" shader with a soft
/// round dot; a material's `_MainTex_ST` picks the part of its texture shown (a sprite-sheet frame). Steps on game
/// time. Main thread only.
class ParticleSystem final : public Renderer
{
public:
    bool playOnAwake = true;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.5f;
    float endSize = 0.5f;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 0};
    float gravity = 0.0f;
    float shapeRadius = 0.0f;
    float spreadAngle = 25.0f;
    int maxParticles = 200;

    static constexpr int kParticleLimit = 100000;

    int particleCount() const noexcept { return static_cast<int>(m_Particles.size()); }
    bool isPlaying() const noexcept { return m_Playing; }
    /// Starts (again) from the start delay; live particles stay.
    void Play();
    /// Stops emitting; live particles run out their lives.
    void Stop();
    /// Removes the live particles.
    void Clear() { m_Particles.clear(); }
    /// Runs the system forward by `seconds` of its own time (what each frame does with the frame time).
    void Simulate(float seconds);

    static void Describe(Fields<ParticleSystem>& fields);

    Steps PerFrameSteps() const override { return Steps::Update; }
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Build(DrawBatch& batch) override;

private:
    struct Particle
    {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    void Emit(int count);
    glm::vec3 Direction();
    float Random01();

    std::vector<Particle> m_Particles;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<std::pair<float, std::size_t>> m_Order; // distance along the view, particle

    glm::vec3 m_LastOrigin{0, 0, 0};
    bool m_HasOrigin = false;
    float m_PlayTime = 0.0f;
    float m_Owed = 0.0f;
    bool m_Playing = false;
    std::uint32_t m_Seed = 0x9E3779B9u;
};

} // namespace Engine
