#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace Platform {

// A text label of the UI. The text may hold colour tags: <color=#RRGGBBAA>...</color>.
class Text : public Component {
public:
    std::string m_Text;
    glm::vec4 m_Color{1.0f};
};

}  // namespace Platform
