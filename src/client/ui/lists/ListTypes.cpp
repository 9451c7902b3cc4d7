#include "client/ui/lists/ListTypes.h"

#include "client/ui/lists/UICurveTableView.h"
#include "client/ui/lists/UIPickViewCell.h"
#include "client/ui/lists/UIScrollView.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"

namespace Velk
{

void RegisterListTypes()
{
    static const bool registered = []
    {
        Engine::EnumNames::Register<UIScroller::Direction>(
            {{"Horizontal", UIScroller::Direction::Horizontal}, {"Vertical", UIScroller::Direction::Vertical}});
        Engine::EnumNames::Register<UIScroller::MovementType>(
            {{"Elastic", UIScroller::MovementType::Elastic}, {"Clamped", UIScroller::MovementType::Clamped}});
        Engine::EnumNames::Register<UITableViewCell::Mode>({{"Fixed", UITableViewCell::Mode::Fixed},
                                                            {"CalcOnce", UITableViewCell::Mode::CalcOnce},
                                                            {"CalcEvery", UITableViewCell::Mode::CalcEvery}});
        Engine::EnumNames::Register<UIScrollView::Movement>(
            {{"Vertical", UIScrollView::Movement::Vertical}, {"Horizontal", UIScrollView::Movement::Horizontal}});
        Engine::ComponentTypes::Register<UIScroller>("Velk.UIScroller");
        Engine::ComponentTypes::Register<UITableView>("Velk.UITableView");
        Engine::ComponentTypes::Register<UICurveTableView>("Velk.UICurveTableView");
        Engine::ComponentTypes::Register<UITableViewCell>("Velk.UITableViewCell");
        Engine::ComponentTypes::Register<UITableViewCellTrigger>("Velk.UITableViewCellTrigger");
        Engine::ComponentTypes::Register<UIPickView>("UIPickView");
        Engine::ComponentTypes::Register<UIPickViewCell>("UIPickViewCell");
        Engine::ComponentTypes::Register<UIPickViewCellTrigger>("UIPickViewCellTrigger");
        Engine::ComponentTypes::Register<UIScrollView>("Velk.UIScrollView");
        Engine::ComponentTypes::Register<UIScrollViewCell>("Velk.UIScrollViewCell");
        Engine::ComponentTypes::Register<UICellTrigger>("Velk.UICellTrigger");
        return true;
    }();
    (void)registered;
}

} // namespace Velk
