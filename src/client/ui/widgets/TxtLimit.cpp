/*
 * Trims the text the field holds at wake-up, then listens for the end of each edit and trims
 * again. Both paths go through `Limit`, which writes to the field only when `Limited` has cut
 * something.
 */
#include "client/ui/widgets/TxtLimit.h"

#include "base/Log.h"
#include "scene/SceneObject.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Utf8Cursor.h"

void TxtLimit::Awake()
{
    m_InputField = sceneObject().GetComponent<Engine::InputField>();
    Engine::InputField* field = m_InputField.TryGet();
    if (!field)
    {
        Engine::Log::Error("需要InputField组件");
        return;
    }
    Limit(field->text());
    // The callback holds a handle, not `this`, because the field can outlive this component and
    // still raise the event.
    field->onEndEdit.Add(
        [self = Engine::Handle<TxtLimit>(this)](const std::string& text)
        {
            if (TxtLimit* limit = self.TryGet())
                limit->Limit(text);
        });
}

std::string TxtLimit::Limited(const std::string& text, int limit)
{
    if (limit <= 0 || Engine::Utf8Cursor::UnitsBefore(text, text.size()) <= limit)
        return text;
    // With a limit of 3, "ab" followed by an emoji counts 4 units; the emoji needs two, so "ab" is
    // left.
    return std::string(Engine::Utf8Cursor::CutToUnits(text, limit));
}

void TxtLimit::Limit(const std::string& text)
{
    Engine::InputField* field = m_InputField.TryGet();
    if (!field)
        return;
    // The result is either the whole text or its beginning, so an equal byte size means nothing
    // was cut.
    if (std::string limited = Limited(text, m_MaxCharCnt); limited.size() != text.size())
        field->SetText(limited);
}

void TxtLimit::Describe(Engine::Fields<TxtLimit>& fields)
{
    fields.Add("m_MaxCharCnt", &TxtLimit::m_MaxCharCnt);
    fields.Add("m_InputField", &TxtLimit::m_InputField);
}
