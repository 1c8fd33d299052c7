/*
 * Keeps a number within a range and shows it as the width of a fill rectangle. The setters all end
 * in Store, which constrains the value, moves the fill and only then tells the listeners, so they
 * find value and fill already in agreement.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void Slider::SetRange(float minValue, float maxValue) {
    if (maxValue < minValue) {
        std::swap(minValue, maxValue);
    }
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    // Storing the old value again fits it to the new bounds: 0.8 becomes 0.5 when the range
    // shrinks to 0 to 0.5, and listeners hear of it.
    Store(m_Value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_WholeNumbers = wholeNumbers;
    Store(m_Value, true);
}

void Slider::SetValue(float value) {
    Store(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value, false);
}

float Slider::GetNormalizedValue() const {
    const float span = m_MaxValue - m_MinValue;
    return span > 0.0f ? (m_Value - m_MinValue) / span : 0.0f;
}

void Slider::OnEnable() {
    UpdateFill();
}

float Slider::Constrain(float value) const {
    // NaN would pass through std::clamp, and as it never equals itself, every later store would
    // count as a change.
    if (std::isnan(value)) {
        return m_MinValue;
    }
    // Rounded before clamping, so the value never leaves the range even when a bound is fractional.
    return std::clamp(m_WholeNumbers ? std::round(value) : value, m_MinValue, m_MaxValue);
}

void Slider::Store(float value, bool notify) {
    const float constrained = Constrain(value);
    const bool changed = constrained != m_Value;
    m_Value = constrained;
    // Needed even for an unchanged value, since new bounds alone move the fill: 5 is half of 0 to
    // 10 but a quarter of 0 to 20.
    UpdateFill();
    if (changed && notify) {
        m_OnValueChanged.Invoke("value change of the slider '" + GetGameObject().GetName() + "'", m_Value);
    }
}

void Slider::UpdateFill() const {
    if (RectTransform* fill = m_FillRect.Get()) {
        fill->SetAnchorMin(glm::vec2(0.0f));
        fill->SetAnchorMax(glm::vec2(GetNormalizedValue(), 1.0f));
    }
}

}  // namespace Platform
