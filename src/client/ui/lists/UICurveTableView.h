#pragma once

#include "client/ui/lists/UITableView.h"

namespace Velk
{

/// A vertical table whose cells follow a circular arc: after each movement every active cell's x is set from its
/// height in the view, so the list bows out in the middle. A horizontal one behaves as a plain table.
class UICurveTableView : public UITableView
{
protected:
    void OnPositionChanged(float value) override;
};

} // namespace Velk
