/*
 * Copies an object tree in passes, each relying on the one before. The constructor lists the
 * source objects; Make then builds sleeping objects, adds components, copies fields and runs the
 * copy hooks, and gives the root its active flag last. The objects and components made are
 * recorded in one FieldCopying as source and counterpart, which lets the field pass redirect
 * references inside the tree. A failure after the objects are built destroys the partial copy and
 * passes the exception on.
 */
#include "scene/Instantiate.h"

#include "base/Failure.h"
#include "base/Handle.h"
#include "base/Log.h"
#include "scene/ComponentType.h"
#include "scene/FieldContext.h"
#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/TreeBuilder.h"
#include "scene/World.h"

#include <cxxabi.h>
#include <memory>
#include <vector>

namespace Engine
{
namespace
{
std::string ClassName(const Component& component)
{
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(component).name();
}

/// One copy in the making: the source tree taken apart before anything is built (the copy may go under the
/// source itself), then the objects, the components, their fields, the copy hooks, and last the wake.
class TreeCopy
{
public:
    explicit TreeCopy(const SceneObject& source) { Survey(source); }

    SceneObject& Make(Transform* parent)
    {
        SceneObject& root = BuildObjects(parent);
        try
        {
            AddComponents();
            CopyFields();
            RunCopyHooks();
        }
        catch (...)
        {
            // Nothing in the copy has woken, so it goes without a callback.
            root.DestroyImmediate();
            throw;
        }
        // Waits until fields and hooks are done, since this is the step that can wake the tree. An
        // inactive source root gives an inactive copy.
        root.SetActive(m_Nodes.front().source->activeSelf());
        return root;
    }

    Component& CounterpartOf(const Component& source) const
    {
        // Dereferenced without a check: call it only after Make, and for a component that was not
        // left out.
        return *m_Copying.Counterpart(const_cast<Component*>(&source));
    }

private:
    struct Node
    {
        const SceneObject* source;
        std::size_t parent;
        SceneObject* copy = nullptr;
    };
    struct Pair
    {
        const Component* source;
        Component* copy;
        const ComponentType* type;
    };

    void Survey(const SceneObject& root)
    {
        m_Nodes.push_back({&root, 0});
        // The list grows while it is walked, so it is indexed, not iterated. The object reference
        // stays good when the vector reallocates because it refers to the scene object, not to the
        // node. A destroyed child is skipped together with everything below it.
        for (std::size_t i = 0; i < m_Nodes.size(); ++i)
        {
            const SceneObject& object = *m_Nodes[i].source;
            for (std::size_t c = 0; c < object.childCount(); ++c)
                if (!object.child(c).IsDestroyed())
                    m_Nodes.push_back({&object.child(c), i});
        }
    }

    SceneObject& BuildObjects(Transform* parent)
    {
        for (std::size_t i = 0; i < m_Nodes.size(); ++i)
        {
            Node& node = m_Nodes[i];
            // The root's own active flag is not copied here. Setting it now could wake objects
            // that have no components or fields yet.
            if (i == 0)
                node.copy = parent ? &TreeBuilder::CreateAsleep(node.source->name(), *parent)
                                   : &TreeBuilder::CreateAsleep(node.source->name(), World::Current().activeScene());
            else
            {
                node.copy = &SceneObject::Create(node.source->name(), &m_Nodes[node.parent].copy->transform());
                node.copy->SetActive(node.source->activeSelf()); // under a sleeping root: nothing wakes yet
            }
            node.copy->SetLayer(node.source->layer());
            m_Copying.Map(*node.source, *node.copy);
        }
        return *m_Nodes.front().copy;
    }

    // Finishes for the whole tree before any field is copied, because a field on the first object
    // may refer to a component on the last one, whose counterpart must already be known.
    void AddComponents()
    {
        for (const Node& node : m_Nodes)
            for (const auto& component : node.source->components())
                if (!component->IsDestroyed())
                    AddCounterpart(*component, *node.copy);
    }

    void AddCounterpart(const Component& source, SceneObject& copy)
    {
        const ComponentType* type = ComponentTypes::Find(typeid(source));
        Component* made = nullptr;
        // An object has its transform from the start, so the copy's own one is taken, or turned
        // into a RectTransform where the source has that kind, and none is added.
        if (&source == &source.sceneObject().transform())
            made = dynamic_cast<const RectTransform*>(&source) ? &copy.UseRectTransform() : &copy.transform();
        else if (type)
            made = &copy.AddComponent(*type);
        else
        {
            Log::Warning("A component of the unregistered class {} on '{}' is not copied", ClassName(source),
                         source.sceneObject().name());
            return;
        }
        m_Copying.Map(source, *made);
        m_Pairs.push_back({&source, made, type});
    }

    void CopyFields()
    {
        // Both sides go through the type's owner function, which gives the class pointer the
        // table's entries cast back from. The const_cast only serves that call; Copy takes the
        // source as const.
        for (const Pair& pair : m_Pairs)
            pair.type->fields->Copy(pair.type->owner(const_cast<Component&>(*pair.source)),
                                    pair.type->owner(*pair.copy), m_Copying);
    }

    void RunCopyHooks()
    {
        const SceneObject& root = *m_Nodes.front().source;
        Ref<const Template> from;
        // The template reference comes from a weak pointer, so it is null if no shared owner holds
        // the template, just as for a tree that belongs to none. The hooks run after all fields
        // are set and may look at any part of the copy.
        if (const Template* owner = TreeBuilder::TemplateOf(root))
            from = std::static_pointer_cast<const Template>(owner->weak_from_this().lock());
        const CopyOrigin origin{root, std::move(from)};
        for (const Pair& pair : m_Pairs)
            if (pair.type->copied)
                pair.type->copied(*pair.copy, origin);
    }

    std::vector<Node> m_Nodes; // breadth first: every parent before its children
    std::vector<Pair> m_Pairs;
    FieldCopying m_Copying;
};

void CheckCopyable(const SceneObject& source, const Transform* parent)
{
    if (source.IsDestroyed())
        throw NullReferenceFailure("The object to copy has been destroyed");
    if (parent && parent->IsDestroyed())
        throw NullReferenceFailure("The parent of the copy has been destroyed");
}
} // namespace

SceneObject& Instantiate(const Template& source, Transform* parent)
{
    return Instantiate(source.root(), parent);
}

SceneObject& Instantiate(const SceneObject& source, Transform* parent)
{
    CheckCopyable(source, parent);
    return TreeCopy(source).Make(parent);
}

Component& Instantiate(const Component& source, Transform* parent)
{
    if (source.IsDestroyed())
        throw NullReferenceFailure("The component to copy has been destroyed");
    // An unregistered component would be left out of the copy and have no counterpart to return,
    // so it is refused before anything is built. Transforms are exempt because they are matched
    // without a lookup by type.
    if (&source != &source.sceneObject().transform() && !ComponentTypes::Find(typeid(source)))
        throw ArgumentFailure("a component of the unregistered class " + ClassName(source) + " cannot be copied");
    CheckCopyable(source.sceneObject(), parent);
    TreeCopy copy(source.sceneObject());
    copy.Make(parent);
    return copy.CounterpartOf(source);
}

} // namespace Engine
