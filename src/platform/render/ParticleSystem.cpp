/*
 * Simulates particles on the CPU and turns them into quads facing the camera. Update() passes the
 * frame time to Simulate(), which moves and retires the live particles, works out how many births
 * are due and has Emit() create them. Build() then only reads the particles, sorts them by depth
 * and fills the vertex and index lists for the batch. Births follow the emitter's transform, while
 * live particles keep their own world position and velocity.
 */
#include "render/ParticleSystem.h"

#include "base/Services.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/Texture.h"
#include "scene/Fields.h"
#include "scene/Time.h"
#include "scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Engine
{
namespace
{
// A white dot that fades to nothing at its rim, so that untextured particles look soft.
Ref<Texture> SoftDot()
{
    constexpr int size = 32;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Measured at the pixel's centre and scaled to -1..1: x = 0 gives -0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
            // Pixels in the corners lie farther than 1 from the middle; the clamp makes them fully
            // transparent. Squaring softens the edge: a fade of 0.5 gives an alpha of 64.
            const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4 +
                   3] = static_cast<std::uint8_t>(std::lround(fade * fade * 255.0f));
        }
    return std::make_shared<Texture>("ParticleDot", size, size, std::move(pixels));
}

struct DefaultParticleMaterial
{
    Ref<Material> material = []
    {
        auto made = Material::WithShader("Particle");
        made->SetMainTexture(SoftDot());
        return made;
    }();
};
} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields)
{
    fields.Include(&Renderer::Describe);
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("emissionEnabled", &ParticleSystem::emissionEnabled);
    fields.Add("rateOverTime", &ParticleSystem::rateOverTime);
    fields.Add("startDelay", &ParticleSystem::startDelay);
    fields.Add("startLifetime", &ParticleSystem::startLifetime);
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("endSize", &ParticleSystem::endSize);
    fields.Add("startColor", &ParticleSystem::startColor);
    fields.Add("endColor", &ParticleSystem::endColor);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("shapeRadius", &ParticleSystem::shapeRadius);
    fields.Add("spreadAngle", &ParticleSystem::spreadAngle);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
}

void ParticleSystem::Play()
{
    // Resetting the play time makes the start delay count again, and clearing the owed fraction
    // drops any part of a birth left from the last run.
    m_Playing = true;
    m_PlayTime = 0;
    m_Owed = 0;
}

void ParticleSystem::Stop()
{
    m_Playing = false;
}

void ParticleSystem::Start()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    // A system that was away (an effect taken from a pool) starts its trail afresh where it is now.
    m_HasOrigin = false;
}

void ParticleSystem::Update()
{
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds)
{
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0))
        return;
    for (Particle& particle : m_Particles)
    {
        particle.age += seconds;
        // Velocity changes before position, so this step's gravity already counts: from rest with
        // gravity 10, a step of 0.1 gives velocity -1 and a fall of 0.1.
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Dead particles go before Emit() counts the free room, so their places can be filled in the
    // same step.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_Playing || !emissionEnabled)
    {
        // Forgets the last origin, so that when emission resumes the new particles are not strewn
        // along the way moved in between.
        m_HasOrigin = false;
        return;
    }
    const float before = m_PlayTime;
    m_PlayTime += seconds;
    if (m_PlayTime < startDelay || !(rateOverTime > 0))
        return;
    // Only time past the delay counts: with a delay of 1, a step from 0.9 to 1.1 adds 0.1 seconds
    // of births.
    m_Owed += (m_PlayTime - std::max(before, startDelay)) * rateOverTime;
    const float whole = std::floor(m_Owed);
    // The fraction is carried over, so low rates work at short steps: 10 a second at steps of
    // 0.016 owes 0.16 each time and gives the first particle on the seventh step, with 0.12 left.
    m_Owed -= whole;
    // The cap keeps the conversion to int in range. Emit() is called even for 0, because it also
    // records the emitter's position for the next step.
    Emit(static_cast<int>(std::min(whole, 1e6f)));
}

void ParticleSystem::Emit(int count)
{
    // Can be negative when maxParticles was lowered below the live count; the loop then does not
    // run. Births that find no room are dropped, not owed.
    const int room = std::clamp(maxParticles, 0, kParticleLimit) - particleCount();
    count = std::min(count, room);
    const glm::vec3 origin = transform().position();
    const glm::vec3 from = m_HasOrigin ? m_LastOrigin : origin;
    m_LastOrigin = origin;
    m_HasOrigin = true;
    for (int i = 0; i < count; ++i)
    {
        // Four births land at 0.25, 0.5, 0.75 and 1 of the way, the last one at the current
        // position.
        const float along = static_cast<float>(i + 1) / static_cast<float>(count);
        const glm::vec3 offset = shapeRadius > 0 ? Direction() * (shapeRadius * Random01()) : glm::vec3(0);
        // The lower bound on the lifetime keeps Build() from dividing by zero.
        m_Particles.push_back(Particle{from + (origin - from) * along + offset, Direction() * startSpeed, 0.0f,
                                       std::max(startLifetime, 1e-3f)});
    }
}

glm::vec3 ParticleSystem::Direction()
{
    const Transform& placed = transform();
    // The square root evens out the density across the cone; a plain random factor would crowd the
    // middle. With a spread of 25 degrees, a draw of 0.25 gives a tilt of 12.5.
    const float tilt = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)) * std::sqrt(Random01());
    const float turn = glm::two_pi<float>() * Random01();
    const glm::vec3 across = placed.right() * std::cos(turn) + placed.up() * std::sin(turn);
    return glm::normalize(placed.forward() * std::cos(tilt) + across * std::sin(tilt));
}

float ParticleSystem::Random01()
{
    // A xorshift generator: from a nonzero seed it never reaches zero, where it would stick.
    // Systems start from the same seed, so they draw the same sequence.
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(m_Seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Build(DrawBatch& batch)
{
    if (m_Particles.empty())
        return;
    const Camera* camera = Camera::current();
    // Without a current camera the quads are laid out for a viewer at z = -1 looking along +z.
    const glm::vec3 right = camera ? camera->transform().right() : glm::vec3(1, 0, 0);
    const glm::vec3 up = camera ? camera->transform().up() : glm::vec3(0, 1, 0);
    const glm::vec3 eye = camera ? camera->transform().position() : glm::vec3(0, 0, -1);
    const glm::vec3 facing = camera ? -camera->transform().forward() : glm::vec3(0, 0, -1);
    // Farthest first, so that nearer particles blend over farther ones.
    m_Order.resize(m_Particles.size());
    // `-facing` is the view direction, so this is depth along the view, not distance from the eye.
    // Sorting these pairs leaves m_Particles in its own order.
    for (std::size_t i = 0; i < m_Order.size(); ++i)
        m_Order[i] = {glm::dot(m_Particles[i].position - eye, -facing), i};
    std::sort(m_Order.begin(), m_Order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    m_Vertices.clear();
    m_Indices.clear();
    static constexpr glm::vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& [distance, index] : m_Order)
    {
        const Particle& particle = m_Particles[index];
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        // Half the size, since the corners below run from -1 to 1: going from size 1 to 3, a
        // particle at mid-life has half = 1 and is 2 wide.
        const float half = (startSize + (endSize - startSize) * life) * 0.5f;
        const glm::vec4 tint = startColor + (endColor - startColor) * life;
        const auto first = static_cast<std::uint32_t>(m_Vertices.size());
        for (const glm::vec2 corner : corners)
        {
            const glm::vec3 at = particle.position + (right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1)) * half;
            m_Vertices.push_back(Vertex{at, corner, tint, facing});
        }
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            m_Indices.push_back(first + corner);
    }
    const Ref<Material>& used = material ? material : Service<DefaultParticleMaterial>().material;
    batch.Add(used, nullptr, true, m_Vertices, m_Indices);
}

} // namespace Engine
