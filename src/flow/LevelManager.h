#pragma once

#include <optional>

#include "core/SingletonComponent.h"
#include "platform/loop/Application.h"
#include "platform/routine/Routine.h"

namespace Korvel::UI {
class PropertyBtn_new;
}

namespace Korvel::Flow {

// Keeps the player's progress safe while the game runs: saves every 2 seconds of game time (the
// save and the last time seen), once more when it goes inactive (the application shutting down included), and turns haptics
// off when the system runs low on memory.
class LevelManager : public Core::SingletonComponent<LevelManager> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnLowMemory();

    // Locks an upgrade button at its cap (_boolean false: non-interactable, "MAX") or frees it
    // again; a freed button keeps "MAX" until its own update writes the price.
    void CheckInteractable(UI::PropertyBtn_new& _property, bool _boolean);

private:
    [[nodiscard]] Platform::Routine IESave();

    // The platform names a low-memory subscription by id, so the manager keeps it to unsubscribe.
    std::optional<Platform::Application::ListenerId> m_LowMemorySubscription;
};

}  // namespace Korvel::Flow
