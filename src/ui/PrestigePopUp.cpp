#include "ui/PrestigePopUp.h"

#include <cstdio>

#include "data/PrestigeProgress.h"
#include "economy/MapMastery.h"
#include "flow/PrestigeStartOver.h"
#include "ui/DisplayNumbers.h"
#include "ui/GameScreen.h"
#include "ui/HudBinding.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

std::string PrestigePopUp::Times(double _multiplier) {
    constexpr double kWhole = 100.0;
    if (_multiplier >= kWhole) {
        return "x" + DisplayNumbers::Amount(_multiplier);
    }
    char text[16];
    std::snprintf(text, sizeof text, "x%.2f", _multiplier);
    return text;
}

void PrestigePopUp::Update() {
    if (Platform::GameObject* button = m_OfferButton.Get()) {
        // The button stands over the game screen: while one of its cards (an offer, the new coin)
        // is open, it waits, rather than cover the card and be pressed through its shade.
        const GameScreen* screen = GameScreen::Instance();
        const bool cardOpen = screen != nullptr && screen->IsCardOpen();
        const bool offered = !IsShown() && !cardOpen && Flow::PrestigeStartOver::Stands();
        if (button->IsActiveSelf() != offered) {
            button->SetActive(offered);
        }
    }
}

void PrestigePopUp::Show() {
    if (!Flow::PrestigeStartOver::Stands()) {
        return;
    }
    const Data::PrestigeProgress* progress = Data::PrestigeProgress::Instance();
    SetText(m_CurrentText, Times(progress != nullptr ? progress->Multiplier() : 1.0));
    // The mastery is part of the income the player gives up: it is said beside the multiplier.
    SetText(m_CurrentNote, HudBinding::MasteryText(Economy::MapMastery::Current()));
    SetCard({kOfferTitle, kOfferWhat, "NOW", "AFTER", Flow::PrestigeStartOver::Offered()});
    SetActive(m_AcceptButton, true);
    SetActive(m_Container, true);
    if (Platform::FeedbackPlayer* feedback = m_ShowFeedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

bool PrestigePopUp::IsShown() const {
    const Platform::GameObject* body = m_Container.Get();
    return body != nullptr && body->IsActiveSelf();
}

void PrestigePopUp::SetCard(const Card& _card) {
    SetText(m_TitleText, _card.title);
    SetText(m_WhatText, _card.what);
    SetText(m_CurrentCaption, _card.currentCaption);
    SetText(m_OfferedCaption, _card.offeredCaption);
    SetText(m_OfferedText, Times(_card.offered));
}

void PrestigePopUp::OnClickAccept() {
    const double offered = Flow::PrestigeStartOver::Offered();
    if (!Flow::PrestigeStartOver::Accept()) {
        Hide();  // the offer went while the card was open
        return;
    }
    // What the player had stays on the left, as it was, under "BEFORE".
    SetCard({kDoneTitle, "Every coin now pays " + Times(offered) + ", for good.\nBuild the maps up again, faster.", "BEFORE", "NOW",
             offered});
    SetActive(m_AcceptButton, false);
    if (Platform::FeedbackPlayer* feedback = m_AcceptFeedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

void PrestigePopUp::OnClickClose() { Hide(); }

void PrestigePopUp::Hide() { SetActive(m_Container, false); }

}  // namespace Korvel::UI
