/*
 * Runs archive opens through two lists in one shared service object: a pushed item waits in the
 * first, moves to the second when its open starts, and leaves that one after its callback has run.
 * The per-frame step delivers before it starts anything, so slots freed by delivery are refilled
 * in the same step. Clearing marks the items as well as dropping them, because a delivery walk
 * further up the call stack may still hold them in its copy.
 */
#include "client/assets/AssetsFileAsync.h"

#include "base/Services.h"
#include "client/app/VelkHelper.h"
#include "client/core/Scheduler.h"

#include <deque>
#include <memory>
#include <vector>

namespace
{
struct LoadFileItem
{
    bool isHeadNode = false;
    std::string filePath;
    bool isCallBack = false;
    bool removed = false;
    AssetsFileAsync::Opened callBack;
    Engine::Ref<Engine::AssetArchive::Opening> request;
};
using Item = std::shared_ptr<LoadFileItem>;

struct FileQueue
{
    int processMax = 15;
    std::deque<Item> loadQueue;
    std::vector<Item> processList;
    int taskId = 0;
    bool isInit = false;
    // Drops the step and resets the flag, so that the next `Init` registers it again. Both lists
    // keep their items.
    Engine::Event<>::Handler onReload = []
    {
        auto& queue = Engine::Service<FileQueue>();
        Velk::Scheduler::Remove(queue.taskId);
        queue.isInit = false;
    };

    FileQueue() { VelkHelper::onInternalReload().Add(onReload); }
    ~FileQueue() { VelkHelper::onInternalReload().Remove(onReload); }
};

FileQueue& Queue()
{
    return Engine::Service<FileQueue>();
}

// Calls back the finished items at the head of the list, in order, stopping at the first unfinished one.
// The walk goes over a copy: a callback may clear the queue, push to it or step it again.
void CallBackFinished(FileQueue& queue)
{
    const std::vector<Item> walk = queue.processList;
    for (const Item& item : walk)
    {
        if (item->removed || item->isCallBack)
            continue;
        if (!item->request->isDone())
            break;
        // Marked before the call: a callback that steps the queue again must not be given the same
        // item twice.
        item->isCallBack = true;
        if (item->callBack)
            item->callBack(item->isHeadNode, item->request->archive());
    }
    std::erase_if(queue.processList, [](const Item& item) { return item->isCallBack || item->removed; });
}

// Finished items keep their slots while an earlier one is still opening. With a limit of 15, one
// slow head and 14 finished items behind it leave no room, and nothing new starts until the head
// is done.
void StartQueued(FileQueue& queue)
{
    while (static_cast<int>(queue.processList.size()) < queue.processMax && !queue.loadQueue.empty())
    {
        Item item = queue.loadQueue.front();
        queue.loadQueue.pop_front();
        item->request = Engine::AssetArchive::OpenAsync(item->filePath);
        queue.processList.push_back(std::move(item));
    }
}
} // namespace

int AssetsFileAsync::processMax()
{
    return Queue().processMax;
}

void AssetsFileAsync::SetProcessMax(int value)
{
    Queue().processMax = value;
}

void AssetsFileAsync::Init()
{
    FileQueue& queue = Queue();
    if (queue.isInit)
        return;
    queue.isInit = true;
    queue.taskId = Velk::Scheduler::Update(Velk::Scheduler::Action(&AssetsFileAsync::UpdateLoad));
}

void AssetsFileAsync::PushLoad(bool isHeadNode, const std::string& filePath, const Opened& callBack)
{
    auto item = std::make_shared<LoadFileItem>();
    item->isHeadNode = isHeadNode;
    item->filePath = filePath;
    item->callBack = callBack;
    Queue().loadQueue.push_back(std::move(item));
}

void AssetsFileAsync::UpdateLoad()
{
    FileQueue& queue = Queue();
    CallBackFinished(queue);
    StartQueued(queue);
}

void AssetsFileAsync::Clear()
{
    FileQueue& queue = Queue();
    for (const Item& item : queue.processList)
        item->removed = true;
    for (const Item& item : queue.loadQueue)
        item->removed = true;
    queue.processList.clear();
    queue.loadQueue.clear();
}
