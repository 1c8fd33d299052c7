/*
 * Builds UI objects in layers, with the methods that add visible parts starting from a plain
 * rectangle. MakeRect creates the object and copies the Placement onto its RectTransform;
 * MakePanel and MakeText call it and add an Image or a Text to that same object. Each hands back a
 * reference to what it added, so a caller can go on setting fields or reach the object through it,
 * as MakeButton in the header does with its panel.
 */
#include "ui/UiBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Content {

// A null parent is passed on as it is, while the other builders take a reference and so need an
// existing parent.
Platform::Canvas& UiBuilder::MakeCanvas(const std::string& name, int sortingOrder, Platform::Transform* parent) {
    Platform::GameObject& object = Platform::GameObject::Create(name, parent);
    auto& canvas = object.AddComponent<Platform::Canvas>();
    canvas.m_SortingOrder = sortingOrder;
    // Phones match the layout's width; a wider screen keeps the whole layout in view.
    object.AddComponent<Platform::CanvasScaler>().m_ScreenMatchMode = Platform::CanvasScaler::ScreenMatchMode::Expand;
    return canvas;
}

Platform::GameObject& UiBuilder::MakeRect(const std::string& name, Platform::Transform& parent,
                                          const Placement& placement) {
    Platform::GameObject& object = Platform::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<Platform::RectTransform>();
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetPivot(placement.pivot);
    // The size is a delta on top of the anchors' span, which is why Stretch() pairs anchors of 0
    // and 1 with a size of zero.
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return object;
}

Platform::Image& UiBuilder::MakePanel(const std::string& name, Platform::Transform& parent, const Placement& placement,
                                      const glm::vec4& color, float cornerRadius) {
    auto& image = MakeRect(name, parent, placement).AddComponent<Platform::Image>();
    image.m_Color = color;
    image.m_CornerRadius = cornerRadius;
    return image;
}

Platform::Text& UiBuilder::MakeText(const std::string& name, Platform::Transform& parent, const Placement& placement,
                                    const std::string& text, float fontSize, const glm::vec4& color,
                                    Platform::Text::Alignment alignment) {
    auto& label = MakeRect(name, parent, placement).AddComponent<Platform::Text>();
    label.m_Text = text;
    label.m_FontSize = fontSize;
    label.m_Color = color;
    label.m_Alignment = alignment;
    label.m_RaycastTarget = false;  // labels never take a tap from their button
    return label;
}

}  // namespace Content
