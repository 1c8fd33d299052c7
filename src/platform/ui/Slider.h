#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/CallbackList.h"

namespace Platform {

class RectTransform;

// A bar that shows a value between a minimum and a maximum (the loading bar). It fills from the
// left: the fill rectangle's anchors span the parent from 0 to the value's fraction.
class Slider : public Component {
public:
    Ref<RectTransform> m_FillRect;
    CallbackList<float> m_OnValueChanged;

    float GetMinValue() const { return m_MinValue; }
    float GetMaxValue() const { return m_MaxValue; }
    bool GetWholeNumbers() const { return m_WholeNumbers; }
    // The bounds are taken in either order. A change of bounds or rounding re-clamps the value.
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool wholeNumbers);

    float GetValue() const { return m_Value; }
    // Clamped to the range, rounded when whole numbers are asked for; a value that is not a
    // number counts as the minimum. Listeners hear a change, not a repeat.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's place in the range, 0 to 1 (0 for an empty range).
    float GetNormalizedValue() const;

    void OnEnable() override;

private:
    float Constrain(float value) const;
    void Store(float value, bool notify);
    void UpdateFill() const;

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
};

}  // namespace Platform
