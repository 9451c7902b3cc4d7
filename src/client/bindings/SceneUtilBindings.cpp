/*
 * Lets scripts create child objects and components under a parent, and change the layer or UI
 * visibility of scene objects. Scripts name a component by its class, so the wrappers first turn
 * that class into an engine component type through ComponentClass and then call SceneObjectUtil.
 * Each wrapper has one fixed signature, and the Bind functions group them as overloads under a
 * shared script name. A source can be given as a stored object or as a path, and some calls take a
 * count as well.
 */
#include "base/Failure.h"
#include "client/app/LayerUtil.h"
#include "client/app/SceneObjectUtil.h"
#include "client/bindings/BindCustom.h"
#include "lua/Class.h"
#include "scene/ComponentType.h"

namespace Velk::Bindings
{
namespace
{
using Engine::Component;
using Engine::SceneObject;
using Engine::Lua::ClassType;
using Engine::Lua::Overload;

// Returns a reference, so callers need no null check: both ways to fail throw. An empty class
// value gives the general message, while a known class that is no component, such as a plain
// utility class, is named in the text.
const Engine::ComponentType& ComponentClass(const ClassType& type)
{
    if (!type.info)
        throw Engine::ArgumentFailure("a component class is needed");
    const Engine::ComponentType* component = Engine::ComponentTypes::Find(type.info->type);
    if (!component)
        throw Engine::ArgumentFailure(type.info->DisplayName() + " is not a component class");
    return *component;
}

// The class is resolved before AddChildComponent is entered, so a wrong class fails before any
// child is made.
Component* ChildComponent(ClassType type, Component* parent, const SceneObject* stored)
{
    return SceneObjectUtil::AddChildComponent(ComponentClass(type), parent, stored);
}

// Same as above, with the source given by its path instead of as an object.
Component* ChildComponentAt(ClassType type, Component* parent, const std::string& path)
{
    return SceneObjectUtil::AddChildComponent(ComponentClass(type), parent, path);
}

// Passes no source at all, just the component type and the parent.
Component* BareChildComponent(ClassType type, Component* parent)
{
    return SceneObjectUtil::AddChildComponent(ComponentClass(type), parent);
}

// Returns a list of handles, one kind of result for both the stored and the path form; the count
// goes on to SceneObjectUtil unchecked here.
std::vector<Engine::Handle<Component>> ChildComponents(ClassType type, Component* parent, const SceneObject* stored,
                                                       int count)
{
    return SceneObjectUtil::AddChildsComponent(ComponentClass(type), parent, stored, count);
}

std::vector<Engine::Handle<Component>> ChildComponentsAt(ClassType type, Component* parent, const std::string& path,
                                                         int count)
{
    return SceneObjectUtil::AddChildsComponent(ComponentClass(type), parent, path, count);
}
// The AddChild wrappers deal in whole objects, so no component class has to be resolved.
SceneObject* ChildOf(Component* parent, const SceneObject* stored)
{
    return SceneObjectUtil::AddChild(parent, stored);
}

SceneObject* ChildAt(Component* parent, const std::string& path)
{
    return SceneObjectUtil::AddChild(parent, path);
}

// The only form without a parent. A script reaches it by passing just a path.
SceneObject* RootChildAt(const std::string& path)
{
    return SceneObjectUtil::AddChild(path);
}

// A single argument again, but a component: the type alone separates AddChild(parent) from
// AddChild(path).
SceneObject* NoChild(Component* parent)
{
    return SceneObjectUtil::AddChild(parent);
}

std::vector<Engine::Handle<SceneObject>> ChildrenOf(Component* parent, const SceneObject* stored, int count)
{
    return SceneObjectUtil::AddChilds(parent, stored, count);
}

std::vector<Engine::Handle<SceneObject>> ChildrenAt(Component* parent, const std::string& path, int count)
{
    return SceneObjectUtil::AddChilds(parent, path, count);
}
} // namespace

// The second argument decides between object and path, the number of arguments between the
// remaining forms.
void BindSceneObjectUtil(Engine::Lua::State& state)
{
    Engine::Lua::Class<SceneObjectUtil>(state, "SceneObjectUtil")
        .Constructor<>()
        .Method("AddChildComponent", Overload<ClassType, Component*, const SceneObject*>(&ChildComponent),
                Overload<ClassType, Component*, const std::string&>(&ChildComponentAt),
                Overload<ClassType, Component*>(&BareChildComponent))
        .Method("AddChildsComponent", Overload<ClassType, Component*, const SceneObject*, int>(&ChildComponents),
                Overload<ClassType, Component*, const std::string&, int>(&ChildComponentsAt))
        .Method("AddChild", Overload<Component*, const SceneObject*>(&ChildOf),
                Overload<Component*, const std::string&>(&ChildAt), Overload<const std::string&>(&RootChildAt),
                Overload<Component*>(&NoChild))
        .Method("AddChilds", Overload<Component*, const SceneObject*, int>(&ChildrenOf),
                Overload<Component*, const std::string&, int>(&ChildrenAt));
}

// The three-argument SetLayer is bound directly. The short form needs a lambda, because a function
// pointer cannot express a call that leaves the last argument out; the plus sign turns that lambda
// into the plain function pointer Overload takes.
void BindLayerUtil(Engine::Lua::State& state)
{
    Engine::Lua::Class<LayerUtil>(state, "Velk.LayerUtil")
        .Constructor<>()
        .Method("SetLayer", Overload<SceneObject*, const std::string&, bool>(&LayerUtil::SetLayer),
                Overload<SceneObject*, const std::string&>(+[](SceneObject* object, const std::string& layer)
                                                           { LayerUtil::SetLayer(object, layer); }))
        .Method("SetUIInvisibleAll", &LayerUtil::SetUIInvisibleAll)
        .Method("SetUIInvisible", &LayerUtil::SetUIInvisible)
        .Method("IsUIInvisible", &LayerUtil::IsUIInvisible);
}

} // namespace Velk::Bindings
