/*
 * Turns references and enum names in stored data into objects, components, assets and numbers. A
 * component reference goes through Follow, which finds the object and the optional class, and then
 * Pick, which chooses the component on that object; an asset reference goes through FindAsset.
 * What cannot be resolved ends in FieldSource::Fail, so the error carries the place of the value
 * in its file.
 */
#include "scene/FieldContext.h"

#include "base/Failure.h"
#include "scene/AssetResolver.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

namespace Engine
{
namespace
{
std::string Describe(const std::string& path)
{
    return path.empty() ? std::string("the root object") : "object '" + path + "'";
}
} // namespace

std::int64_t FieldReading::EnumValue(const FieldSource& source, std::type_index type)
{
    const std::string& name = source.ReadString();
    if (auto value = EnumNames::Find(type, name))
        return *value;
    // Tells an enum without registered names from a misspelt name, so that the message fits the
    // cause.
    if (!EnumNames::Known(type))
        source.Fail("'" + name + "': this field takes a number, its names are not registered");
    source.Fail("unknown name '" + name + "' (known: " + EnumNames::List(type) + ")");
}

void FieldReading::ExpectCount(const FieldSource& source, std::size_t count)
{
    if (source.ArraySize() != count)
        source.Fail("expected an array of " + std::to_string(count) + " numbers");
}

FieldReading::Target FieldReading::Follow(const FieldSource& source) const
{
    if (source.kind() != FieldSource::Kind::Object || !source.Member("object"))
        source.Fail(std::string("expected a reference { \"object\": path }, got ") + source.KindName());
    source.ExpectKeys({"object", "component"});
    Target target;
    target.path = source.Member("object")->ReadString();
    // An empty path means the root itself; any other path is searched from the root's transform.
    target.object = target.path.empty() ? m_Root : nullptr;
    if (!target.object && m_Root)
        if (Transform* found = m_Root->transform().Find(target.path))
            target.object = &found->sceneObject();
    if (!target.object)
        source.Fail("no object '" + target.path + "'");
    if (auto component = source.Member("component"))
    {
        const std::string& name = component->ReadString();
        target.component = ComponentTypes::Find(name);
        if (!target.component)
            component->Fail("unknown class '" + name + "'");
    }
    return target;
}

Component* FieldReading::Pick(const FieldSource& source, const Target& target, std::type_index fieldType,
                              bool (*fits)(const Component&)) const
{
    const ComponentType* named = target.component;
    // Every component fits a field of the base class, so without a name the choice would just fall
    // on the first one in the list.
    if (!named && fieldType == typeid(Component))
        source.Fail("the field takes any component: name its class with \"component\"");
    for (const auto& component : target.object->components())
    {
        // With a name, the first live component of that class or of one derived from it is the
        // candidate; without a name, the first live one that fits the field.
        if (component->IsDestroyed() || (named ? !named->isInstance(*component) : !fits(*component)))
            continue;
        // Only a named class can fail here, since the test above has already checked the fit when
        // there is no name; named is therefore not null in the message.
        if (!fits(*component))
            source.Fail("a " + named->name + " does not fit this field");
        return component.get();
    }
    const ComponentType* wanted = named ? named : ComponentTypes::Find(fieldType);
    source.Fail("no " + (wanted ? wanted->name : std::string("component of the field's class")) + " on " +
                Describe(target.path));
}

Ref<Asset> FieldReading::FindAsset(const FieldSource& source, std::type_index type) const
{
    if (source.kind() != FieldSource::Kind::Object || !source.Member("asset"))
        source.Fail(std::string("expected a reference { \"asset\": path }, got ") + source.KindName());
    source.ExpectKeys({"asset"});
    const std::string& path = source.Member("asset")->ReadString();
    Ref<Asset> asset;
    // A failure from the resolver is raised again through the source, which adds the file and
    // field to its message.
    try
    {
        asset = AssetResolver::Resolve(path, type);
    }
    catch (const Failure& failure)
    {
        source.Fail(failure.Message());
    }
    if (!asset)
        source.Fail("no asset '" + path + "'");
    return asset;
}

} // namespace Engine
