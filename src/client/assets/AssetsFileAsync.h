#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "content/AssetArchive.h"

#include <string>

/// Opens archive files by path in the background, at most `processMax` at a time, and reports each to its
/// callback in the order the opens were asked for, whatever order they finish in: every item is called back
/// exactly once, unless `Clear` removed it first. Callbacks may push, clear or step the queue themselves. The
/// archives go to the callbacks and are not tracked by the asset store. State of the current player; main
/// thread only. Without `Init` (or calls of `UpdateLoad`) nothing starts.
class AssetsFileAsync
{
public:
    using Opened = Engine::Callback<void(bool, Engine::Ref<Engine::AssetArchive>)>;

    static int processMax();
    static void SetProcessMax(int value);

    /// Registers the per-frame step once; after a soft restart (which ends every scheduled task) it registers
    /// it again.
    static void Init();
    /// Queues an open; `isHeadNode` is passed through to the callback, with the archive or null.
    static void PushLoad(bool isHeadNode, const std::string& filePath, const Opened& callBack);
    /// The per-frame step: calls back the finished items at the head, then starts queued opens.
    static void UpdateLoad();
    /// Forgets every item; opens already started finish unobserved.
    static void Clear();
};
