/*
 * Turns the parsed form of a template into sleeping objects in two walks over the same nodes.
 * `Build` creates objects and components depth first and records each component in a list; `Fill`
 * then repeats the walk and reads the fields into the recorded components. The walks are tied
 * together by the list's order alone, so a change to the visiting order of one must be made in the
 * other.
 */
#include "scene/TemplateReader.h"

#include "scene/ComponentType.h"
#include "scene/FieldContext.h"
#include "scene/FieldSource.h"
#include "scene/Fields.h"
#include "scene/Layers.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/TreeBuilder.h"

namespace Engine
{
namespace
{
// Takes a layer as a number from 0 to 31 or as a name. A string is looked up as a name even when
// it holds digits, so "5" is not read as the number 5.
int ReadLayer(const FieldSource& source)
{
    if (source.kind() != FieldSource::Kind::String)
        return static_cast<int>(source.ReadInteger(0, 31));
    const int layer = Layers::NameToLayer(source.ReadString());
    if (layer < 0)
        source.Fail("unknown layer '" + source.ReadString() + "'");
    return layer;
}

bool IsTransform(const ComponentType& type)
{
    // Compares exact types, so a class derived from RectTransform would count as an ordinary
    // component.
    return type.type == typeid(Transform) || type.type == typeid(RectTransform);
}

/// The one class name of a component entry, checked.
std::string_view ClassKey(const FieldSource& entry)
{
    entry.ExpectObject();
    if (entry.MemberCount() != 1)
        entry.Fail("expected one class name with its fields, as { \"Image\": { } }");
    return entry.Keys().front();
}
} // namespace

SceneObject& TemplateReader::Read(const FieldSource& top)
{
    SceneObject& root = Build(top, nullptr);
    FieldReading reading(root);
    // Counting starts at the first recorded component, which fits one `Read` per reader, as the
    // list is not emptied between calls.
    std::size_t next = 0;
    Fill(top, reading, next);
    return root;
}

SceneObject& TemplateReader::Build(const FieldSource& node, Transform* parent)
{
    node.ExpectKeys({"name", "active", "layer", "components", "children"});
    if (++m_Objects > kMaxObjects)
        node.Fail("more than " + std::to_string(kMaxObjects) + " objects");
    const auto name = node.Member("name");
    // A nameless root takes the name the reader was given; a nameless child becomes "New Object".
    std::string objectName = name ? name->ReadString() : parent ? std::string("New Object") : m_RootName;
    SceneObject& object = parent ? TreeBuilder::CreateAsleep(std::move(objectName), *parent)
                                 : TreeBuilder::CreateAsleep(std::move(objectName), m_Scene);
    if (const auto layer = node.Member("layer"))
        object.SetLayer(ReadLayer(*layer));
    if (const auto components = node.Member("components"))
        AddComponents(*components, object);
    // Own components are recorded before those of the children, the order in which `Fill` looks
    // them up.
    if (const auto children = node.Member("children"))
        for (std::size_t i = 0, count = children->ArraySize(); i < count; ++i)
            Build(children->Element(i), &object.transform());
    // Set last: the root is what keeps the tree asleep while it is built (a template's objects never wake).
    const auto active = node.Member("active");
    object.SetActive(active ? active->ReadBool() : true);
    return object;
}

void TemplateReader::AddComponents(const FieldSource& list, SceneObject& object)
{
    bool transformGiven = false;
    for (std::size_t i = 0, count = list.ArraySize(); i < count; ++i)
    {
        const FieldSource entry = list.Element(i);
        const std::string className(ClassKey(entry));
        const ComponentType* type = ComponentTypes::Find(className);
        if (!type)
            entry.Fail("unknown class '" + className + "'");
        Component* component = nullptr;
        if (IsTransform(*type))
        {
            // Both transform classes share this flag, so a Transform entry followed by a
            // RectTransform entry is refused as well.
            if (transformGiven)
                entry.Fail("a second transform on one object");
            transformGiven = true;
            component = type->type == typeid(RectTransform) ? &object.UseRectTransform() : &object.transform();
        }
        else
            component = &object.AddComponent(*type);
        m_Components.push_back({component, type});
    }
}

void TemplateReader::Fill(const FieldSource& node, FieldReading& reading, std::size_t& next) const
{
    if (const auto components = node.Member("components"))
        for (std::size_t i = 0, count = components->ArraySize(); i < count; ++i)
        {
            const FieldSource entry = components->Element(i);
            // `next` is shared by the whole recursion: with two components on the root and one on
            // its child, the root takes slots 0 and 1 and the child slot 2.
            const Built& built = m_Components[next++];
            const FieldSource fields = *entry.Member(entry.Keys().front());
            built.type->fields->Read(built.type->owner(*built.component), fields, reading);
        }
    if (const auto children = node.Member("children"))
        for (std::size_t i = 0, count = children->ArraySize(); i < count; ++i)
            Fill(children->Element(i), reading, next);
}

} // namespace Engine
