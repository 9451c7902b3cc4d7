#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class SceneObject;
class Template;

/// A loaded scene: a name, the path it came from, and the root objects it owns.
class Scene
{
public:
    Scene(std::string name, std::string path);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const noexcept { return m_Name; }
    const std::string& path() const noexcept { return m_Path; }
    bool isLoaded() const noexcept { return m_Loaded; }
    int rootCount() const noexcept { return static_cast<int>(m_Roots.size()); }
    /// The root objects in order; a copy, so that the caller may destroy or move them while walking.
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class SceneObject;
    friend class World;
    friend class SceneManager;
    friend class Transform;
    friend class TreeBuilder;

    void AdoptRoot(std::unique_ptr<SceneObject> object, std::size_t index);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    std::size_t IndexOf(const SceneObject& object) const;

    std::string m_Name;
    std::string m_Path;
    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    bool m_Loaded = true;
    const Template* m_Template = nullptr; // set for the private scene that holds a template's objects
};

} // namespace Engine
