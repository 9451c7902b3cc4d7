/*
 * Lists the stored fields of the larger test components, registers the classes under the names
 * that template text uses, and wraps template reading for the tests. Each Describe ties a name in
 * the text to a member, or to a getter and setter. RegisterStoredClasses has to run before text
 * naming these classes is read.
 */
#include "StoredClasses.h"

#include "base/Failure.h"
#include "scene/EnumNames.h"
#include "scene/RectTransform.h"

namespace Testing
{

// One pointer for all probes. While it is null they write nothing.
std::string* Probe::trace = nullptr;

void Gauge::Describe(Engine::Fields<Gauge>& fields)
{
    fields.Add("m_Flag", &Gauge::m_Flag);
    fields.Add("m_Count", &Gauge::m_Count);
    fields.Add("m_Small", &Gauge::m_Small);
    fields.Add("m_Big", &Gauge::m_Big);
    fields.Add("m_Huge", &Gauge::m_Huge);
    fields.Add("m_Ratio", &Gauge::m_Ratio);
    fields.Add("m_Precise", &Gauge::m_Precise);
    fields.Add("m_Label", &Gauge::m_Label);
    fields.Add("m_Direction", &Gauge::m_Direction);
    fields.Add("m_Unnamed", &Gauge::m_Unnamed);
    fields.Add("m_Size", &Gauge::m_Size);
    fields.Add("m_Offset", &Gauge::m_Offset);
    fields.Add("m_Color", &Gauge::m_Color);
    fields.Add("m_Turn", &Gauge::m_Turn);
    fields.Add("m_Padding", &Gauge::m_Padding);
    fields.Add("m_Steps", &Gauge::m_Steps);
    fields.Add("m_Margins", &Gauge::m_Margins);
    fields.Add("m_Switches", &Gauge::m_Switches);
    fields.Add("m_Table", &Gauge::m_Table);
    // Goes through the setter instead of writing m_Speed directly, which is why speedSets can
    // count the assignments.
    fields.Add("speed", &Gauge::speed, &Gauge::SetSpeed);
}

void Link::Describe(Engine::Fields<Link>& fields)
{
    fields.Add("m_Object", &Link::m_Object);
    fields.Add("m_Button", &Link::m_Button);
    fields.Add("m_Any", &Link::m_Any);
    fields.Add("m_Rect", &Link::m_Rect);
    fields.Add("m_Buttons", &Link::m_Buttons);
    fields.Add("m_Slot", &Link::m_Slot);
    fields.Add("m_Note", &Link::m_Note);
}

void Probe::Awake()
{
    if (!trace)
        return;
    // An empty handle or a peer of another class both end as null here and are written as "-". A
    // probe "x" whose peer "y" sits on "Host" writes "x.Awake(y on Host) ".
    const auto* peer = dynamic_cast<const Probe*>(m_Peer.TryGet());
    *trace += m_Label + ".Awake(" + (peer ? peer->m_Label + " on " + peer->sceneObject().name() : "-") + ") ";
}

void Probe::OnEnable()
{
    if (trace)
        *trace += m_Label + ".OnEnable ";
}

void RegisterStoredClasses()
{
    using Engine::ComponentTypes;
    ComponentTypes::Register<Button>("Button");
    // Declares no fields itself and uses the Describe it inherits from Button.
    ComponentTypes::Register<FancyButton>("FancyButton");
    ComponentTypes::Register<Panel>("Panel");
    ComponentTypes::Register<Gauge>("Gauge");
    ComponentTypes::Register<Link>("Link");
    ComponentTypes::Register<Collection>("Collection");
    ComponentTypes::Register<Probe>("Probe");
    ComponentTypes::Register<Keeper>("Keeper");
    // Unnamed has no entry here, so its fields accept numbers but no names.
    Engine::EnumNames::Register<Direction>({{"Horizontal", Direction::Horizontal}, {"Vertical", Direction::Vertical}});
}

Engine::Ref<Engine::Template> ReadTemplate(const std::string& text)
{
    return Engine::Template::Read(text, "Test.prefab");
}

// Catches the format failure alone; another exception passes through to the test. A template that
// does read is dropped at once.
std::string ReadFailure(const std::string& text)
{
    try
    {
        ReadTemplate(text);
    }
    catch (const Engine::FormatFailure& failure)
    {
        return failure.Message();
    }
    return "";
}

} // namespace Testing
