#include "app/LayoutReport.h"


#include <nlohmann/json.hpp>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/input/PointerRaycaster.h"
#include "platform/input/TouchArea.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DurableFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/WorldAnchor.h"

namespace {

// A label kept over a point of the 3D world goes where the camera shows that point, off the
// screen's edge too; the HUD's place is the layout's.
bool FollowsTheWorld(const Platform::GameObject& object) {
    for (const Platform::Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
        if (at->GetGameObject().GetComponent<Platform::WorldAnchor>() != nullptr) {
            return true;
        }
    }
    return false;
}

nlohmann::ordered_json Element(const Platform::GameObject& object, const char* kind, const Platform::UiFrame& frame) {
    const Platform::Rect bounds = frame.GetScreenBounds();
    return {{"name", object.GetName()},
            {"kind", kind},
            {"canvas", frame.canvas->GetGameObject().GetName()},
            {"order", frame.canvas->m_SortingOrder},
            {"rect", {bounds.min.x, bounds.min.y, bounds.size.x, bounds.size.y}},
            {"followsWorld", FollowsTheWorld(object)}};
}

// A text's line height on screen: its size in canvas units times the canvas's scale there.
float FontPixels(const Platform::Text& text, const Platform::UiFrame& frame) {
    const float height = frame.rect.size.y;
    return height > 0.0f ? text.m_FontSize * frame.GetScreenBounds().size.y / height : 0.0f;
}

void AddElementsOf(const Platform::GameObject& object, nlohmann::ordered_json& elements) {
    const auto* selectable = object.GetComponent<Platform::Selectable>();
    const auto* text = object.GetComponent<Platform::Text>();
    const auto* area = object.GetComponent<Platform::TouchArea>();
    const auto shown = [](const Platform::Component* component) {
        return component != nullptr && component->IsEnabled();
    };
    if (!shown(selectable) && !shown(text) && !shown(area)) {
        return;
    }
    const Platform::UiFrame frame = Platform::UiFrame::Of(object);
    if (frame.canvas == nullptr) {
        return;
    }
    if (shown(selectable)) {
        nlohmann::ordered_json button = Element(object, "button", frame);
        button["interactable"] = selectable->IsInteractable();
        // Whether a press at its centre reaches it, or something drawn over it (a fade, a
        // pop-up's backdrop) takes the press instead.
        const Platform::PointerRaycaster::Hit hit = Platform::PointerRaycaster::Raycast(frame.GetScreenBounds().Center());
        button["reachable"] = hit.handler == selectable;
        elements.push_back(std::move(button));
    }
    if (shown(text)) {
        nlohmann::ordered_json label = Element(object, "text", frame);
        label["text"] = text->m_Text;
        label["fontPixels"] = FontPixels(*text, frame);
        elements.push_back(std::move(label));
    }
    if (shown(area)) {
        elements.push_back(Element(object, "touchArea", frame));
    }
}

// Which way the player looks around the platform, in degrees: a swipe on the play field turns it.
nlohmann::ordered_json CameraYaw() {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const glm::vec3 forward = camera->GetGameObject().GetTransform().GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

std::string LayoutReport::ToJson(const Moment& moment) {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    Platform::Engine::Current().GetSceneManager().Visit([&elements](Platform::GameObject& object) {
        if (object.IsActiveInHierarchy()) {
            AddElementsOf(object, elements);
        }
        return true;
    });
    const nlohmann::ordered_json report = {{"frame", moment.frame},
                                           {"time", moment.time},
                                           {"unscaledTime", moment.unscaledTime},
                                           {"paused", moment.paused},
                                           {"screen", {moment.screen.x, moment.screen.y}},
                                           {"window", {moment.window.x, moment.window.y}},
                                           {"cameraYaw", CameraYaw()},
                                           {"elements", std::move(elements)}};
    // A text from outside (remote tuning) may hold bytes that are not UTF-8: they are shown replaced.
    return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string LayoutReport::Write(const std::filesystem::path& file, const Moment& moment) {
    // Rewritten every half second for a test to read, so not forced to the disk.
    return Platform::DurableFile::Replace(file, ToJson(moment), {.keepBackup = false, .flush = false, .followLinks = false})
        .error;
}
