#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "ui/UiBuilder.h"

namespace Content {

// The game's icons, drawn from rounded shapes and a symbol of the UI font, so they scale with
// the layout and need no picture files: each a badge that reads at a glance beside its label.
class IconBuilder {
public:
    enum class Icon { Money, Speed, Income, GoldCoin, Sound, Haptic, Pause, Battery };

    // A square icon of `placement`'s height centred where the placement puts it; its parts never
    // take a press, so the button under it does.
    static Platform::GameObject& MakeIcon(Icon icon, const std::string& name, Platform::Transform& parent,
                                          const UiBuilder::Placement& placement);

private:
    static void AddHandset(Platform::Transform& badge, float size);
    static void AddBattery(Platform::Transform& badge, float size);
};

}  // namespace Content
