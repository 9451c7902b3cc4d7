/*
 * Ties the text names used in stored data to the tween enums and to the two animation components.
 * RegisterTweenTypes is the single entry point and runs the registrations once, enum names first
 * and then the component types.
 */
#include "tween/TweenTypes.h"

#include "scene/ComponentType.h"
#include "scene/EnumNames.h"
#include "tween/TweenAnimation.h"
#include "tween/TweenPath.h"

namespace Engine
{
namespace
{
// A constant added to one of these enums needs an entry here too, or it has no name to be looked
// up by. The text is independent of the C++ identifier, so renaming a constant need not change it.
void RegisterEnumNames()
{
    EnumNames::Register<Ease>(
        {{"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
         {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
         {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
         {"InOutCubic", Ease::InOutCubic}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
         {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
         {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
         {"InOutBack", Ease::InOutBack},   {"OutElastic", Ease::OutElastic}, {"OutBounce", Ease::OutBounce}});
    EnumNames::Register<LoopType>({{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
    EnumNames::Register<PathType>({{"Linear", PathType::Linear}, {"Smooth", PathType::Smooth}});
    EnumNames::Register<TweenKind>({{"Move", TweenKind::Move},
                                    {"LocalMove", TweenKind::LocalMove},
                                    {"AnchorPos", TweenKind::AnchorPos},
                                    {"Size", TweenKind::Size},
                                    {"Scale", TweenKind::Scale},
                                    {"Rotate", TweenKind::Rotate},
                                    {"LocalRotate", TweenKind::LocalRotate},
                                    {"Fade", TweenKind::Fade},
                                    {"Color", TweenKind::Color}});
}
} // namespace

void RegisterTweenTypes()
{
    // A local static is initialised on the first call alone, which makes repeated calls harmless.
    // Should a registration throw, the static stays uninitialised and the next call runs the
    // lambda again from its beginning.
    static const bool registered = []
    {
        RegisterEnumNames();
        ComponentTypes::Register<TweenAnimation>("TweenAnimation");
        ComponentTypes::Register<TweenPath>("TweenPath");
        // The value carries no meaning; it gives the static something to hold.
        return true;
    }();
    (void)registered;
}

} // namespace Engine
