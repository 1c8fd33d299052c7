#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// Authored references may be left empty in a scene; the buttons then simply have less to show.
inline void SetActive(const Platform::Ref<Platform::GameObject>& _object, bool _active) {
    if (_object) {
        _object->SetActive(_active);
    }
}

inline void SetText(const Platform::Ref<Platform::Text>& _label, std::string _text) {
    if (_label) {
        _label->m_Text = std::move(_text);
    }
}

}  // namespace Korvel::UI
