#pragma once

#include <cstdint>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"
#include "ui/EventScreen.h"

namespace Korvel::UI {

// The loading screen: shown when a level is cleared, hidden m_HideDelay seconds after the next
// one is set up, with the loading bar following the level load. Unless m_ShowEveryLoad is set,
// only the first level load shows it.
class SplashScreen : public EventScreen<SplashScreen> {
public:
    static constexpr std::string_view kShowEvent = "LevelClearStart";
    static constexpr std::string_view kHideEvent = "LevelSetupEnd";

    Platform::Ref<Platform::Slider> m_LoadingSlider;
    bool m_ShowEveryLoad = false;
    float m_HideDelay = 0.5f;  // seconds of game time
    std::int32_t m_ShowCount = 0;

    void Update() override;

protected:
    void Show() override;
    // Delayed, and not cancelled by a show in the meantime: the hide that the start hook
    // schedules conceals the splash even if the first level load has shown it since.
    void Hide() override;
};

}  // namespace Korvel::UI
