/*
 * Builds the start-over offer on a canvas of its own: a button in the left column, and a shaded
 * card that sets the multiplier held now beside the one on offer. The button calls Show on the
 * PrestigePopUp, and the card's buttons call its accept and close handlers. BuildPrestige fills
 * the pop-up's references as it goes and hides the button and the shade last, so neither shows
 * until it is switched on.
 */
#include "effects/FeedbackBuilder.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/ui/Canvas.h"
#include "scenes/ui/UISceneParts.h"
#include "sounds/FeedbackSounds.h"
#include "ui/CoreButton.h"
#include "ui/PrestigePopUp.h"
#include "ui/UiBuilder.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;
using Korvel::UI::CoreButton;

// Over the game and the HUD like the other offers, under the advertisements.
constexpr int kPrestigeOrder = kPromptOrder + 1;
// In the left column, where the HUD stacks it under the maps' rates and the mastery pill: clear
// of the spiral, the boosts on the right and the settings panel in the middle.
const Placement kOfferButton{{0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, kRateTop - kRateGap}, {340.0f, 90.0f}, {0.0f, 1.0f}};
const Placement kCardPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {860.0f, 790.0f}};
const Placement kTitle{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -75.0f}, {800.0f, 90.0f}};
const Placement kWhat{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -180.0f}, {800.0f, 100.0f}};
// The multiplier now and the one on offer side by side, a play mark between: before, after.
constexpr float kColumnX = 210.0f;
constexpr float kColumnWidth = 380.0f;
constexpr float kCaptionY = -275.0f;
constexpr float kValueY = -350.0f;
constexpr float kNoteY = -425.0f;
// The side is -1 for the left column and 1 for the right. The columns are centred 210 from the
// middle and are 380 wide, so the right one runs from 20 to 400: that leaves 40 between the two
// and 30 to the edge of the 860 wide card.
Placement InColumn(float side, float y, float height) {
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {side * kColumnX, y}, {kColumnWidth, height}};
}
const Placement kArrow{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, kValueY}, {60.0f, 60.0f}};
constexpr float kCaptionSize = 30.0f;
constexpr float kNoteSize = 30.0f;
const glm::vec4 kCaptionGrey{0.38f, 0.47f, 0.44f, 1.0f};
const Placement kAccept{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 210.0f}, {560.0f, 130.0f}};
const Placement kClose{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {400.0f, 100.0f}};
constexpr float kStartOverVolume = 1.0f;
constexpr float kCardPunch = 1.08f;
constexpr float kCardPunchSeconds = 0.3f;
constexpr float kStartOverPunch = 1.15f;
constexpr float kStartOverPunchSeconds = 0.45f;

}  // namespace

void BuildPrestige() {
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("Prestige", kPrestigeOrder);
    // On the canvas, not on the shade, so the component stays active while the card is hidden; the
    // feedback players below sit there for the same effect. The buttons capture it by reference,
    // so it must live as long as they do.
    auto& popUp = canvas.GetGameObject().AddComponent<Korvel::UI::PrestigePopUp>();
    CoreButton& offer = UiBuilder::MakeButton<CoreButton>("PrestigeOffer", canvas.GetTransform(), kOfferButton,
                                                          "START OVER", kAdOrange, [&popUp] { popUp.Show(); });
    popUp.m_OfferButton = offer.GetGameObject();
    Platform::Image& shade = UiBuilder::MakePanel("PrestigeShade", canvas.GetTransform(), UiBuilder::Stretch(), kShade);
    Platform::Transform& card = UiBuilder::MakePanel("PrestigeCard", shade.GetTransform(), kCardPlace, kCard, 48.0f).GetTransform();
    // The title and the line below it start with the offer's words and are handed to the pop-up,
    // which can then rewrite them on the open card.
    popUp.m_TitleText = UiBuilder::MakeText("PrestigeTitle", card, kTitle, Korvel::UI::PrestigePopUp::kOfferTitle, 64.0f, kDeepGreen);
    popUp.m_WhatText = UiBuilder::MakeText("PrestigeWhat", card, kWhat, Korvel::UI::PrestigePopUp::kOfferWhat, 32.0f, kDeepGreen);
    popUp.m_CurrentCaption = UiBuilder::MakeText("PrestigeCurrentCaption", card, InColumn(-1.0f, kCaptionY, 40.0f), "", kCaptionSize,
                                                 kCaptionGrey);
    popUp.m_CurrentText = UiBuilder::MakeText("PrestigeCurrent", card, InColumn(-1.0f, kValueY, 90.0f), "", 64.0f, kDeepGreen);
    popUp.m_CurrentNote = UiBuilder::MakeText("PrestigeCurrentNote", card, InColumn(-1.0f, kNoteY, 40.0f), "", kNoteSize, kDeepGreen);
    UiBuilder::MakeText("PrestigeArrow", card, kArrow, "\u25B6", 48.0f, kCaptionGrey);
    popUp.m_OfferedCaption = UiBuilder::MakeText("PrestigeOfferedCaption", card, InColumn(1.0f, kCaptionY, 40.0f), "", kCaptionSize,
                                                 kCaptionGrey);
    // The offered value is larger than the current one, in a box 110 high that runs from -295 to
    // -405. That just meets the caption above and the note below, so a taller box would overlap
    // both.
    popUp.m_OfferedText = UiBuilder::MakeText("PrestigeOffered", card, InColumn(1.0f, kValueY, 110.0f), "", 88.0f, kButtonGreen);
    UiBuilder::MakeText("PrestigeOfferedNote", card, InColumn(1.0f, kNoteY, 40.0f), "for good", kNoteSize, kDeepGreen);
    popUp.m_AcceptButton = UiBuilder::MakeButton<CoreButton>("PrestigeAccept", card, kAccept, "START OVER", kButtonGreen,
                                                             [&popUp] { popUp.OnClickAccept(); })
                               .GetGameObject();
    UiBuilder::MakeButton<CoreButton>("PrestigeClose", card, kClose, "CLOSE", kAdOrange, [&popUp] { popUp.OnClickClose(); });
    // The shade is the card's parent, so switching this one object shows or hides the backdrop and
    // the card together.
    popUp.m_Container = shade.GetGameObject();
    Platform::FeedbackPlayer& shown = FeedbackBuilder::MakePlayer(canvas.GetGameObject(), "PrestigeShow");
    FeedbackBuilder::AddRevealSound(shown);
    // The punch moves the card and not the shade, so the backdrop holds still and keeps covering
    // the whole canvas.
    FeedbackBuilder::AddPunch(shown, card.GetGameObject(), kCardPunch, kCardPunchSeconds);
    popUp.m_ShowFeedbacks = shown;
    // The start over is the biggest moment of the long game: heard, felt and seen on the card,
    // which stays open to say so.
    Platform::FeedbackPlayer& accepted = FeedbackBuilder::MakePlayer(canvas.GetGameObject(), "PrestigeAccepted");
    FeedbackBuilder::AddSound(accepted, {StartOverSound(), kStartOverVolume});
    FeedbackBuilder::AddHaptic(accepted, Platform::HapticTypes::Success);
    FeedbackBuilder::AddPunch(accepted, card.GetGameObject(), kStartOverPunch, kStartOverPunchSeconds);
    popUp.m_AcceptFeedbacks = accepted;
    offer.GetGameObject().SetActive(false);
    shade.GetGameObject().SetActive(false);
}

}  // namespace Content::UIScene
