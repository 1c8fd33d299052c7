#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

const CanvasScaler* FindScaler(const GameObject& object) {
    for (const Transform* transform = &object.GetTransform(); transform != nullptr; transform = transform->GetParent()) {
        if (const auto* scaler = transform->GetGameObject().GetComponent<CanvasScaler>()) {
            return scaler;
        }
    }
    return nullptr;
}

void CollectOn(const GameObject& object, const UiFrame& frame, std::vector<Canvas::DrawItem>& items) {
    for (const auto& component : object.GetAllComponents()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            items.push_back({graphic, frame});
        }
    }
}

// Where `scene` comes among the loaded scenes; -1 when it is not loaded (yet).
int SceneIndex(const SceneManager& scenes, const Scene* scene) {
    for (int i = 0; i < scenes.GetSceneCount(); ++i) {
        if (&scenes.GetSceneAt(i) == scene) {
            return i;
        }
    }
    return -1;
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* above = transform.GetParent(); above != nullptr; above = above->GetParent()) {
        ++depth;
    }
    return depth;
}

// Whether `a` comes before `b` in a depth-first walk of the loaded scenes (in load order): a
// parent before its children, siblings in order.
bool ComesFirstInScenes(const SceneManager& scenes, const GameObject& a, const GameObject& b) {
    if (a.GetScene() != b.GetScene()) {
        return SceneIndex(scenes, a.GetScene()) < SceneIndex(scenes, b.GetScene());
    }
    const Transform* x = &a.GetTransform();
    const Transform* y = &b.GetTransform();
    int depthX = Depth(*x);
    int depthY = Depth(*y);
    for (; depthX > depthY; --depthX) {
        x = x->GetParent();
    }
    for (; depthY > depthX; --depthY) {
        y = y->GetParent();
    }
    if (x == y) {
        return Depth(a.GetTransform()) < Depth(b.GetTransform());  // one holds the other: it comes first
    }
    while (x->GetParent() != y->GetParent()) {
        x = x->GetParent();
        y = y->GetParent();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

// Depth first below `object`, through active children only.
void CollectBelow(const GameObject& object, const UiFrame& frame, std::vector<Canvas::DrawItem>& items) {
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.IsActiveInHierarchy()) {
            const UiFrame childFrame = frame.Child(child);
            CollectOn(child, childFrame, items);
            CollectBelow(child, childFrame, items);
        }
    }
}

// Places the tree below `object`, whose rectangle in its own frame is `rect`. Placement needs
// only the rectangles, not the frames' matrices, which cost most of a full frame walk.
void LayOutChildren(const GameObject& object, const Rect& rect) {
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i).GetGameObject();
        if (auto* layout = child.GetComponent<RectTransform>()) {
            layout->ApplyPlacement(rect);
        }
        LayOutChildren(child, UiFrame::ChildRect(child, rect));
    }
}

}  // namespace

void Canvas::LookUpTreeAgain(std::uint64_t generation) const {
    m_Scaler = FindScaler(GetGameObject());
    m_IsRoot = RootOf(GetGameObject()) == this;
    m_LookedUpAt = generation;
    m_LookedUp = true;
}

float Canvas::GetScaleFactor() const {
    return ScaleFactorFor(GetScreenSize());
}

float Canvas::ScaleFactorFor(const glm::vec2& screenSize) const {
    LookUpTree();
    const CanvasScaler* scaler = m_Scaler.Get();
    return scaler != nullptr ? scaler->GetScaleFactor(screenSize) : 1.0f;
}

glm::vec2 Canvas::GetScreenSize() const {
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

glm::vec2 Canvas::GetSize() const {
    const glm::vec2 screenSize = GetScreenSize();
    return screenSize / ScaleFactorFor(screenSize);
}

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& pixels) const {
    return glm::vec2(pixels.x, GetScreenSize().y - pixels.y) / GetScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(const glm::vec2& canvasPoint) const {
    const glm::vec2 scaled = canvasPoint * GetScaleFactor();
    return glm::vec2(scaled.x, GetScreenSize().y - scaled.y);
}

bool Canvas::IsOverlay() const {
    return m_RenderMode == RenderMode::ScreenSpaceOverlay || !m_RenderCamera;
}

void Canvas::CollectGraphics(std::vector<DrawItem>& items) const {
    items.clear();
    const GameObject& root = GetGameObject();
    if (!root.IsActiveInHierarchy()) {
        return;
    }
    const UiFrame frame = UiFrame::OfCanvas(*this);
    CollectOn(root, frame, items);
    CollectBelow(root, frame, items);
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* transform = &object.GetTransform(); transform != nullptr; transform = transform->GetParent()) {
        if (auto* canvas = transform->GetGameObject().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

void Canvas::OnEnable() { RenderRegistry::Current().Add(*this); }

void Canvas::OnDisable() { RenderRegistry::Current().Remove(*this); }

void Canvas::CollectInDrawOrder(std::vector<Canvas*>& canvases) {
    // The enabled canvases are registered: every frame draws them and every press routes through
    // them, and finding them by walking the whole scene tree cost more than drawing.
    const SceneManager& scenes = Engine::Current().GetSceneManager();
    canvases.clear();
    for (Canvas* canvas : RenderRegistry::Current().GetCanvases()) {
        const GameObject& object = canvas->GetGameObject();
        if (SceneIndex(scenes, object.GetScene()) >= 0 && RootOf(object) == canvas) {
            canvases.push_back(canvas);
        }
    }
    std::sort(canvases.begin(), canvases.end(), [&scenes](const Canvas* a, const Canvas* b) {
        if (a->IsOverlay() != b->IsOverlay()) {
            return b->IsOverlay();
        }
        if (a->m_SortingOrder != b->m_SortingOrder) {
            return a->m_SortingOrder < b->m_SortingOrder;
        }
        return ComesFirstInScenes(scenes, a->GetGameObject(), b->GetGameObject());
    });
}

void Canvas::LateUpdate() {
    LookUpTree();
    if (!m_IsRoot) {
        return;  // a nested canvas: the outer one places this tree
    }
    const GameObject& root = GetGameObject();
    const Rect rect = UiFrame::OfCanvas(*this).rect;
    const std::uint64_t generation = RectTransform::LayoutGeneration();
    if (rect.size == m_LaidOutSize && generation == m_LaidOutGeneration && m_LayoutChanges == m_LaidOutChanges) {
        return;
    }
    m_LaidOutSize = rect.size;
    m_LaidOutGeneration = generation;
    m_LaidOutChanges = m_LayoutChanges;
    // Inactive objects too: their positions may be read while they are hidden.
    LayOutChildren(root, rect);
}

}  // namespace Platform
