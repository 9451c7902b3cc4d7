#include "ui/UiTypes.h"

#include "render/RenderTypes.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/ContentSizeFitter.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/Mask.h"
#include "ui/Outline.h"
#include "ui/PositionAsUV1.h"
#include "ui/RawImage.h"
#include "ui/TextAnchor.h"
#include "ui/VerticalLayoutGroup.h"

namespace Engine
{
namespace
{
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
    EnumNames::Register<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                     {"UpperCenter", TextAnchor::UpperCenter},
                                     {"UpperRight", TextAnchor::UpperRight},
                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                     {"MiddleRight", TextAnchor::MiddleRight},
                                     {"LowerLeft", TextAnchor::LowerLeft},
                                     {"LowerCenter", TextAnchor::LowerCenter},
                                     {"LowerRight", TextAnchor::LowerRight}});
    EnumNames::Register<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                     {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                                     {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

void RegisterComponents()
{
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<CanvasScaler>("CanvasScaler");
    ComponentTypes::Register<CanvasGroup>("CanvasGroup");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<RawImage>("RawImage");
    ComponentTypes::Register<Mask>("Mask");
    ComponentTypes::Register<RectMask2D>("RectMask2D");
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::Register<LayoutElement>("LayoutElement");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::Register<Shadow>("Shadow");
    ComponentTypes::Register<Outline>("Outline");
    ComponentTypes::Register<PositionAsUV1>("PositionAsUV1");
}
} // namespace

void RegisterUiTypes()
{
    static const bool registered = []
    {
        RegisterRenderTypes();
        RegisterEnums();
        RegisterComponents();
        return true;
    }();
    (void)registered;
}

} // namespace Engine
