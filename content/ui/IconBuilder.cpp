/*
 * Draws each icon as a rim with a slightly smaller face on it, coloured from one table row per
 * Icon. Most icons then get a text symbol on the face, while the haptic and battery icons are
 * pieced together from small rounded panels. Every measure is a share of the icon's height, so one
 * set of numbers serves all sizes. The rim is the parent of everything else, and is what the
 * caller gets back.
 */
#include "ui/IconBuilder.h"

#include <array>
#include <cstddef>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Content {

namespace {

using Placement = UiBuilder::Placement;

// One row of the table below. Rows are filled by position, so a new field belongs at the end or in
// every row.
struct Badge {
    glm::vec4 disc;
    glm::vec4 rim;
    const char* symbol;  // UTF-8; empty: the icon draws its own picture
    glm::vec4 ink;
    float roundness;     // of the badge's corners, as a share of half its size: 1 is a disc
};

constexpr glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
constexpr glm::vec4 kGoldRim{0.86f, 0.56f, 0.08f, 1.0f};
constexpr glm::vec4 kBrown{0.52f, 0.30f, 0.04f, 1.0f};
constexpr glm::vec4 kWhiteInk{1.0f, 1.0f, 1.0f, 1.0f};

// In the order of IconBuilder::Icon.
constexpr std::array<Badge, 8> kBadges{{
    {kGold, kGoldRim, "$", kBrown, 1.0f},                                                             // money
    {{1.0f, 1.0f, 1.0f, 1.0f}, {0.14f, 0.38f, 0.80f, 1.0f}, "\u26A1", {1.0f, 0.62f, 0.0f, 1.0f}, 1.0f},  // speed
    {{0.36f, 0.80f, 0.42f, 1.0f}, {0.16f, 0.55f, 0.26f, 1.0f}, "$", kWhiteInk, 0.45f},                // income: a note
    {kGold, kGoldRim, "\u2605", kWhiteInk, 1.0f},                                                     // the golden coin
    {{0.20f, 0.66f, 0.58f, 1.0f}, {0.10f, 0.42f, 0.36f, 1.0f}, "\u266A", kWhiteInk, 1.0f},            // sound
    {{0.20f, 0.66f, 0.58f, 1.0f}, {0.10f, 0.42f, 0.36f, 1.0f}, "", kWhiteInk, 1.0f},                  // haptic
    {{1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.0f}, "\u275A\u275A", kWhiteInk, 1.0f},            // pause
    {{0.20f, 0.66f, 0.58f, 1.0f}, {0.10f, 0.42f, 0.36f, 1.0f}, "", kWhiteInk, 1.0f},                  // battery
}};

// For a size of 100 the rim is 9 on each side and the face is 82 across.
constexpr float kRimShare = 0.09f;    // of the size, the rim all round
constexpr float kSymbolShare = 0.62f; // of the size, the symbol's line height

// Every panel of an icon is made here, because this is where presses are turned off; a panel made
// directly could take the press meant for a button beneath.
Platform::Image& Shape(const std::string& name, Platform::Transform& parent, const Placement& placement, const glm::vec4& color,
                       float radius) {
    Platform::Image& image = UiBuilder::MakePanel(name, parent, placement, color, radius);
    image.m_RaycastTarget = false;
    return image;
}

// Anchored to the parent's middle, so a zero offset centres the part and a positive y raises it.
Placement Centred(glm::vec2 offset, glm::vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, offset, size}; }

}  // namespace

Platform::GameObject& IconBuilder::MakeIcon(Icon icon, const std::string& name, Platform::Transform& parent,
                                            const Placement& placement) {
    // The enum value is the row number and is not checked: a new Icon needs its row at the same
    // position and a larger array.
    const Badge& badge = kBadges[static_cast<std::size_t>(icon)];
    // Only the height counts: a placement of 300 by 80 gives an icon of 80 by 80.
    const float size = placement.size.y;
    Placement square = placement;
    square.size = glm::vec2(size);
    // Half the size is the radius of a full disc; at 100, a roundness of 1 gives 50 and the income
    // note's 0.45 gives 22.5.
    Platform::Image& rim = Shape(name, parent, square, badge.rim, size / 2.0f * badge.roundness);
    const float inner = size * (1.0f - 2.0f * kRimShare);
    // Raised by 2% of the size, which leaves more rim below than above: 11 against 7 for a size of
    // 100.
    Platform::Image& disc = Shape(name + "Face", rim.GetTransform(), Centred({0.0f, size * 0.02f}, glm::vec2(inner)), badge.disc,
                                  inner / 2.0f * badge.roundness);
    // The choice goes by the icon, not by the empty symbol, so another icon with its own picture
    // needs a branch here too.
    if (icon == Icon::Haptic) {
        AddHandset(disc.GetTransform(), inner);
    } else if (icon == Icon::Battery) {
        AddBattery(disc.GetTransform(), inner);
    } else {
        UiBuilder::MakeText(name + "Symbol", disc.GetTransform(), UiBuilder::Stretch(), badge.symbol, size * kSymbolShare,
                            badge.ink);
    }
    return rim.GetGameObject();
}

// A phone standing up, with a short stroke either side: it buzzes.
void IconBuilder::AddHandset(Platform::Transform& badge, float size) {
    const glm::vec4 ink = kBadges[static_cast<std::size_t>(Icon::Haptic)].ink;
    const glm::vec4 screen = kBadges[static_cast<std::size_t>(Icon::Haptic)].disc;
    const glm::vec2 body(size * 0.34f, size * 0.56f);
    Platform::Image& handset = Shape("Handset", badge, Centred({0.0f, 0.0f}, body), ink, size * 0.07f);
    // For a size of 100 the body is 34 by 56 and the screen 24 by 40, raised by 2: a border of 5
    // at the sides, 6 above and 10 below. In the face's colour, it looks like an opening.
    Shape("HandsetScreen", handset.GetTransform(), Centred({0.0f, size * 0.02f}, body - glm::vec2(size * 0.1f, size * 0.16f)),
          screen, size * 0.03f);
    for (const float side : {-1.0f, 1.0f}) {
        // At a size of 100 each stroke runs from 27 to 33 off the centre, clear of the body's edge
        // at 17.
        Shape(side < 0.0f ? "BuzzLeft" : "BuzzRight", badge, Centred({side * size * 0.3f, 0.0f}, {size * 0.06f, size * 0.3f}),
              ink, size * 0.03f);
    }
}

// A battery lying down, half full: the frame rate that spares it.
void IconBuilder::AddBattery(Platform::Transform& badge, float size) {
    const glm::vec4 ink = kBadges[static_cast<std::size_t>(Icon::Battery)].ink;
    const glm::vec4 inside = kBadges[static_cast<std::size_t>(Icon::Battery)].disc;
    const glm::vec2 body(size * 0.56f, size * 0.32f);
    // Shifted left to make room for the nub: for a size of 100 the shell runs from -31 to 25 and
    // the nub from 25 to 31, so the pair is centred.
    Platform::Image& shell = Shape("BatteryShell", badge, Centred({-size * 0.03f, 0.0f}, body), ink, size * 0.05f);
    Shape("BatteryInside", shell.GetTransform(), Centred({0.0f, 0.0f}, body - glm::vec2(size * 0.08f)), inside, size * 0.03f);
    // Laid after the inside so that it shows on top. With a shell 56 wide it runs from -22.4 to 0,
    // ending at the shell's middle, hence half full.
    Shape("BatteryCharge", shell.GetTransform(), Centred({-body.x * 0.2f, 0.0f}, {body.x * 0.4f, body.y - size * 0.16f}), ink,
          size * 0.02f);
    Shape("BatteryNub", badge, Centred({body.x / 2.0f, 0.0f}, {size * 0.06f, size * 0.14f}), ink, size * 0.02f);
}

}  // namespace Content
