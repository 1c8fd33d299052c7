#pragma once

#include "platform/ui/CallbackList.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A selectable that reports clicks: a press and its release over the same button while it is
// interactable.
class Button : public Selectable {
public:
    CallbackList<> m_OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Platform
