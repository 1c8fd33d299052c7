#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/UiFrame.h"

namespace Platform {

class Camera;
class CanvasScaler;
class Graphic;

// The root of a UI tree, laid over the whole screen. Canvas space is in canvas units, origin at
// the bottom-left corner, y up; the canvas's size is the screen's size divided by the scale
// factor of its CanvasScaler (1 without one). A canvas inside another canvas is a plain group of
// the outer one.
//
// Draw order, which the pointer routing follows in reverse: canvases drawn by a camera
// (ScreenSpaceCamera with a live render camera) first, then overlay canvases; within each by
// m_SortingOrder (higher on top), ties in scene order. Inside a canvas, depth first: a parent
// before its children, children in sibling order, so later siblings and deeper children lie on
// top.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    // One graphic to draw and where it lies (see UiFrame).
    struct DrawItem {
        Graphic* graphic;
        UiFrame frame;
    };

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_RenderCamera;  // draws the canvas in ScreenSpaceCamera mode
    int m_SortingOrder = 0;

    float GetScaleFactor() const;
    glm::vec2 GetScreenSize() const;  // pixels
    glm::vec2 GetSize() const;        // canvas units
    // Screen pixels have their origin at the top-left, y down, as SDL reports pointers.
    glm::vec2 ScreenToCanvas(const glm::vec2& pixels) const;
    glm::vec2 CanvasToScreen(const glm::vec2& canvasPoint) const;
    // False when a camera draws the canvas in its own pass.
    bool IsOverlay() const;

    // The enabled graphics on active objects of this canvas's tree, back to front.
    void CollectGraphics(std::vector<DrawItem>& items) const;

    // The outermost canvas on or above `object`; none when the object is in no UI tree.
    static Canvas* RootOf(const GameObject& object);
    // The active, enabled root canvases of the loaded scenes, back to front.
    static void CollectInDrawOrder(std::vector<Canvas*>& canvases);

    // The layout pass: every RectTransform of the tree writes its placement into its Transform,
    // so that world positions match what is drawn after a change of screen size or anchors.
    // It runs only after such a change (see RectTransform::LayoutGeneration).
    void LateUpdate() override;
    void OnEnable() override;
    // An element of this canvas's tree changed its anchors, pivot or size.
    void NoteLayoutChange() { ++m_LayoutChanges; }
    void OnDisable() override;

private:
    // Keeps what this canvas looks up in the tree above it current. Asked by every label and
    // canvas each frame, and the tree seldom changes: the check stays out of a call.
    void LookUpTree() const {
        // Both counts only grow, so their sum changes whenever either does.
        const std::uint64_t generation = Transform::HierarchyGeneration() + GameObject::ComponentGeneration();
        if (!m_LookedUp || generation != m_LookedUpAt) {
            LookUpTreeAgain(generation);
        }
    }
    void LookUpTreeAgain(std::uint64_t generation) const;
    // Labels ask for the size every frame: the screen is read once for it.
    float ScaleFactorFor(const glm::vec2& screenSize) const;

    // World anchors ask for the size once per label each frame, and every canvas asks whether it
    // is a root one: both are looked up again only after the tree or its components change.
    mutable Ref<const CanvasScaler> m_Scaler;
    mutable bool m_IsRoot = false;
    mutable std::uint64_t m_LookedUpAt = 0;
    mutable bool m_LookedUp = false;
    // What the last layout pass saw; nothing to do while both stay.
    glm::vec2 m_LaidOutSize{-1.0f};
    std::uint64_t m_LaidOutGeneration = 0;
    std::uint64_t m_LayoutChanges = 0;
    std::uint64_t m_LaidOutChanges = 0;
};

}  // namespace Platform
