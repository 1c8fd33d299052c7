#pragma once

#include <cstdint>
#include <string>

#include "economy/IncrementalValue.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UpgradeButton.h"

namespace Korvel::UI {

// The older upgrade button, complete in itself: it shows one incremental property with its
// level, the table price of the next level and what that level adds, and sells it. While the
// player can pay it shows the pay face; while not, the watch-an-advertisement face, and a click
// then asks for a rewarded advertisement and raises the level only when it is watched to its
// end. The price shown is the table's: the sale itself charges the active map's price.
//
// While the rewarded face shows the button is not interactable: the scene wires a control
// inside that face to OnClick.
class PropertyBtn : public UpgradeButton {
public:
    static constexpr std::string_view kComingSoon = "COMING SOON";


    void UpdateState();
    void OnClick();

    void Update() override { UpdateState(); }

private:
    void IncrementValue(bool isRewarded);
    void ShowNextLevel(const Economy::IncrementalValue& _next, std::int64_t _balance);
    void ShowLastLevel();
    void ShowFaces(bool _rewarded, bool _interactable);
};

}  // namespace Korvel::UI
