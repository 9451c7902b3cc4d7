/*
 * Checks that graphics and layouts are rebuilt only when marked, once a frame, in the right order,
 * and that objects may vanish while queued or in mid-pass. Changes mark objects and Frames runs
 * the pass that works off the marks. Graphic rebuilds are counted through the registry, layout
 * calls through a component that writes them into a list owned by the test.
 */
#include "UiFixture.h"
#include "scene/Component.h"
#include "scene/World.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/LayoutInterfaces.h"
#include "ui/LayoutRebuilder.h"

#include <string>
#include <vector>

using namespace Engine;

namespace Testing
{
namespace
{
class CanvasUpdate : public UiFixture
{
protected:
    // Takes the difference of two readings, since the count keeps running and includes rebuilds
    // from before the call.
    long long GraphicRebuildsIn(int frames)
    {
        const long long before = CanvasUpdateRegistry::graphicRebuildCount();
        Frames(frames);
        return CanvasUpdateRegistry::graphicRebuildCount() - before;
    }
};

TEST_F(CanvasUpdate, OnlyWhatChangedIsRebuilt)
{
    std::vector<Image*> images;
    for (int i = 0; i < 20; ++i)
        images.push_back(&AddImage("Image" + std::to_string(i), 0xFFFFFFFF, {i, 0}, {i + 1, 1}));
    // New images start out marked, so the first frame builds each of them once.
    EXPECT_EQ(GraphicRebuildsIn(1), 20);
    EXPECT_EQ(GraphicRebuildsIn(3), 0) << "idle frames rebuild nothing";
    images[4]->SetColor({1, 0, 0, 1});
    images[4]->SetColor({0, 1, 0, 1});
    EXPECT_EQ(GraphicRebuildsIn(1), 1) << "marked twice, rebuilt once";
    images[5]->SetColor(images[5]->color());
    EXPECT_EQ(GraphicRebuildsIn(1), 0) << "the same colour again is no change";
    images[6]->rectTransform().SetSizeDelta({5, 5});
    EXPECT_EQ(GraphicRebuildsIn(1), 1);
    // Vertex 2 is the corner opposite the origin. A mesh left over from the 1 by 1 image would
    // still have it at (1, 1, 0).
    EXPECT_EQ(images[6]->mesh().vertices()[2].position, glm::vec3(5, 5, 0));
}

TEST_F(CanvasUpdate, AGraphicDestroyedWhileQueuedIsDropped)
{
    Image& image = AddImage("Doomed", 0xFFFFFFFF, {0, 0}, {10, 10});
    // Works off the mark from creation, so that the colour change alone queues the image again.
    Frames(1);
    image.SetColor({1, 0, 0, 1});
    // The object is gone before the pass runs; the queue has to let go of it, or the rebuild would
    // touch a dead image.
    image.sceneObject().DestroyImmediate();
    EXPECT_EQ(GraphicRebuildsIn(1), 0);
}

/// Records the order of layout calls on its object.
class Recorder final : public Component, public ILayoutElement, public ILayoutGroup
{
public:
    // Not owned, and used without a null check: a test must set it before the first frame runs a
    // layout pass.
    std::vector<std::string>* calls = nullptr;
    void CalculateLayoutInputHorizontal() override { calls->push_back("size " + sceneObject().name()); }
    void SetLayoutHorizontal() override
    {
        calls->push_back("place " + sceneObject().name());
        // Destroy takes effect later in the frame, so the pass can still visit the child.
        if (destroyChild && transform().childCount() > 0)
            Engine::Destroy(&transform().GetChild(0).sceneObject());
    }
    // Left empty, so the list shows the horizontal axis only.
    void SetLayoutVertical() override {}
    bool destroyChild = false;
};

TEST_F(CanvasUpdate, LayoutsGatherSizesChildrenFirstAndPlaceParentsFirst)
{
    std::vector<std::string> calls;
    auto& outer = SceneObject::Create("Outer", &canvasObject.transform());
    outer.UseRectTransform();
    auto& inner = SceneObject::Create("Inner", &outer.transform());
    inner.UseRectTransform();
    outer.AddComponent<Recorder>().calls = &calls;
    inner.AddComponent<Recorder>().calls = &calls;
    // The layout due to creation is run and its calls thrown away, so that only the two marks
    // below are seen.
    Frames(1);
    calls.clear();
    // The mark on the inner object leads up to the outer group, which is marked as well. If the
    // two were not merged, the list would hold the four calls twice.
    LayoutRebuilder::MarkLayoutForRebuild(*inner.rectTransform());
    LayoutRebuilder::MarkLayoutForRebuild(*outer.rectTransform());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"size Inner", "size Outer", "place Outer", "place Inner"}))
        << "the inner mark rebuilds from the outer group, once";
    calls.clear();
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CanvasUpdate, AControllerThatDestroysAChildMidPassIsSafe)
{
    std::vector<std::string> calls;
    auto& outer = SceneObject::Create("Outer", &canvasObject.transform());
    outer.UseRectTransform();
    auto& inner = SceneObject::Create("Inner", &outer.transform());
    inner.UseRectTransform();
    auto& recorder = outer.AddComponent<Recorder>();
    recorder.calls = &calls;
    recorder.destroyChild = true;
    inner.AddComponent<Recorder>().calls = &calls;
    LayoutRebuilder::MarkLayoutForRebuild(*inner.rectTransform());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"size Inner", "size Outer", "place Outer", "place Inner"}))
        << "the destroyed child is still placed in the pass that destroyed it: it ends with the frame";
    EXPECT_EQ(outer.childCount(), 0u);
}

} // namespace
} // namespace Testing
