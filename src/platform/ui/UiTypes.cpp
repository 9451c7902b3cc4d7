/*
 * Gives names to the UI toolkit's enum values and component classes, so that templates and scripts
 * can refer to them by text. RegisterUiTypes is the entry point: its first call registers the
 * render types, then the enums, then the components. The enum work runs down a chain,
 * RegisterEnums calling RegisterControlEnums, which calls RegisterInputEnums. Each pairing of text
 * and value is written out by hand, so a new enumerator or component gets no name here until a
 * line is added for it.
 */
#include "ui/UiTypes.h"

#include "render/RenderTypes.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Dropdown.h"
#include "ui/DropdownItem.h"
#include "ui/EventSystem.h"
#include "ui/EventTrigger.h"
#include "ui/GraphicRaycaster.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/InputFieldCaret.h"
#include "ui/LayoutElement.h"
#include "ui/Mask.h"
#include "ui/Outline.h"
#include "ui/PointerInputModule.h"
#include "ui/PositionAsUV1.h"
#include "ui/RawImage.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/VerticalLayoutGroup.h"

namespace Engine
{
namespace
{
// Several of these enums share names: Standard and Password occur in both ContentType and
// InputType, and Alphanumeric, Name and EmailAddress in both ContentType and CharacterValidation.
// Each Register call is bound to one enum type by its template argument, so equal text in two
// lists stands for two unrelated values.
void RegisterInputEnums()
{
    using Field = InputField;
    EnumNames::Register<Field::ContentType>({{"Standard", Field::ContentType::Standard},
                                             {"Autocorrected", Field::ContentType::Autocorrected},
                                             {"IntegerNumber", Field::ContentType::IntegerNumber},
                                             {"DecimalNumber", Field::ContentType::DecimalNumber},
                                             {"Alphanumeric", Field::ContentType::Alphanumeric},
                                             {"Name", Field::ContentType::Name},
                                             {"EmailAddress", Field::ContentType::EmailAddress},
                                             {"Password", Field::ContentType::Password},
                                             {"Pin", Field::ContentType::Pin},
                                             {"Custom", Field::ContentType::Custom}});
    EnumNames::Register<Field::LineType>({{"SingleLine", Field::LineType::SingleLine},
                                          {"MultiLineSubmit", Field::LineType::MultiLineSubmit},
                                          {"MultiLineNewline", Field::LineType::MultiLineNewline}});
    // The spelling differs between the enums: AutoCorrect here, Autocorrected in ContentType. They
    // are separate strings, so one cannot be copied over the other.
    EnumNames::Register<Field::InputType>({{"Standard", Field::InputType::Standard},
                                           {"AutoCorrect", Field::InputType::AutoCorrect},
                                           {"Password", Field::InputType::Password}});
    EnumNames::Register<Field::CharacterValidation>({{"None", Field::CharacterValidation::None},
                                                     {"Integer", Field::CharacterValidation::Integer},
                                                     {"Decimal", Field::CharacterValidation::Decimal},
                                                     {"Alphanumeric", Field::CharacterValidation::Alphanumeric},
                                                     {"Name", Field::CharacterValidation::Name},
                                                     {"EmailAddress", Field::CharacterValidation::EmailAddress}});
}

// Passes on to the input field's enums as well, so without the call to this function those would
// have no names either.
void RegisterControlEnums()
{
    EnumNames::Register<Selectable::Transition>({{"None", Selectable::Transition::None},
                                                 {"ColorTint", Selectable::Transition::ColorTint},
                                                 {"SpriteSwap", Selectable::Transition::SpriteSwap}});
    EnumNames::Register<Navigation::Mode>({{"None", Navigation::Mode::None},
                                           {"Horizontal", Navigation::Mode::Horizontal},
                                           {"Vertical", Navigation::Mode::Vertical},
                                           {"Automatic", Navigation::Mode::Automatic},
                                           {"Explicit", Navigation::Mode::Explicit}});
    // Toggle::Describe lists a `toggleTransition` field of this type. None makes the check mark
    // change at once, Fade lets it take 0.1 s.
    EnumNames::Register<Toggle::ToggleTransition>(
        {{"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}});
    // Slider and Scrollbar each have a Direction of their own. The four names match but the C++
    // types differ, so registering one does nothing for the other, and a direction added to both
    // needs a line in both lists.
    EnumNames::Register<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                            {"RightToLeft", Slider::Direction::RightToLeft},
                                            {"BottomToTop", Slider::Direction::BottomToTop},
                                            {"TopToBottom", Slider::Direction::TopToBottom}});
    EnumNames::Register<Scrollbar::Direction>({{"LeftToRight", Scrollbar::Direction::LeftToRight},
                                               {"RightToLeft", Scrollbar::Direction::RightToLeft},
                                               {"BottomToTop", Scrollbar::Direction::BottomToTop},
                                               {"TopToBottom", Scrollbar::Direction::TopToBottom}});
    RegisterInputEnums();
    // None is the one value that gets a name here.
    EnumNames::Register<GraphicRaycaster::BlockingObjects>({{"None", GraphicRaycaster::BlockingObjects::None}});
}

void RegisterEnums()
{
    EnumNames::Register<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                     {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                     {"WorldSpace", RenderMode::WorldSpace}});
    EnumNames::Register<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                    {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
                                    {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}});
    EnumNames::Register<ScreenMatchMode>({{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                          {"Expand", ScreenMatchMode::Expand},
                                          {"Shrink", ScreenMatchMode::Shrink}});
    EnumNames::Register<Image::Type>({{"Simple", Image::Type::Simple},
                                      {"Sliced", Image::Type::Sliced},
                                      {"Tiled", Image::Type::Tiled},
                                      {"Filled", Image::Type::Filled}});
    EnumNames::Register<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                            {"Vertical", Image::FillMethod::Vertical},
                                            {"Radial90", Image::FillMethod::Radial90},
                                            {"Radial180", Image::FillMethod::Radial180},
                                            {"Radial360", Image::FillMethod::Radial360}});
    // Bold with italic is one enumerator with one name of its own, not two names joined.
    EnumNames::Register<FontStyle>({{"Normal", FontStyle::Normal},
                                    {"Bold", FontStyle::Bold},
                                    {"Italic", FontStyle::Italic},
                                    {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // Names are tied to values one by one, so the mapping does not rest on the order of this list.
    // The order in the enum does matter, because row and column are worked out from the number:
    // MiddleRight is 5, which gives row 5 / 3 = 1 and column 5 % 3 = 2. A value inserted in the
    // enum would shift the later ones and change what numbers in stored files mean.
    EnumNames::Register<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                     {"UpperCenter", TextAnchor::UpperCenter},
                                     {"UpperRight", TextAnchor::UpperRight},
                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                     {"MiddleRight", TextAnchor::MiddleRight},
                                     {"LowerLeft", TextAnchor::LowerLeft},
                                     {"LowerCenter", TextAnchor::LowerCenter},
                                     {"LowerRight", TextAnchor::LowerRight}});
    // Overflow names a value in both wrap enums, one for each axis; the other choice is Wrap
    // across and Truncate down.
    EnumNames::Register<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    EnumNames::Register<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    RegisterControlEnums();
    EnumNames::Register<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                     {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                                     {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

// The text is what templates and scripts write, and it is independent of the C++ identifier:
// renaming a class leaves the string alone, while changing the string cuts off files that use the
// old one. Shared bases such as Selectable and HorizontalOrVerticalLayoutGroup have no line here.
void RegisterComponents()
{
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<CanvasScaler>("CanvasScaler");
    ComponentTypes::Register<CanvasGroup>("CanvasGroup");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<RawImage>("RawImage");
    ComponentTypes::Register<Mask>("Mask");
    // RectMask2D, like Shadow further down, has no header of its own name in the include list. Its
    // declaration arrives through one of the other headers, so removing an include that looks
    // unused can break these lines.
    ComponentTypes::Register<RectMask2D>("RectMask2D");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<EventSystem>("EventSystem");
    ComponentTypes::Register<PointerInputModule>("PointerInputModule");
    ComponentTypes::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentTypes::Register<EventTrigger>("EventTrigger");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<Toggle>("Toggle");
    ComponentTypes::Register<ToggleGroup>("ToggleGroup");
    ComponentTypes::Register<Slider>("Slider");
    ComponentTypes::Register<Scrollbar>("Scrollbar");
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::Register<LayoutElement>("LayoutElement");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::Register<Shadow>("Shadow");
    ComponentTypes::Register<Outline>("Outline");
    ComponentTypes::Register<PositionAsUV1>("PositionAsUV1");
    ComponentTypes::Register<Dropdown>("Dropdown");
    ComponentTypes::Register<DropdownItem>("DropdownItem");
    ComponentTypes::Register<InputField>("InputField");
    ComponentTypes::Register<InputFieldCaret>("InputFieldCaret");
}
} // namespace

void RegisterUiTypes()
{
    // A local static is initialised once, even if threads race to the first call, and the lambda
    // is its initialiser. If a registration throws, the static counts as not initialised and the
    // next call starts again from the top. Nothing called from here may call RegisterUiTypes,
    // since re-entering the initialisation is undefined behaviour.
    static const bool registered = []
    {
        // RunGame also calls RegisterRenderTypes directly, so this is not the only call to it.
        RegisterRenderTypes();
        RegisterEnums();
        RegisterComponents();
        // The value carries no information; it only gives the static something to hold, and the
        // cast to void keeps compilers from warning about an unused variable.
        return true;
    }();
    (void)registered;
}

} // namespace Engine
