#include "ui/PrestigePopUp.h"

#include <cstdio>

#include "data/PrestigeProgress.h"
#include "flow/PrestigeStartOver.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

namespace {

// Two decimals while they matter ("x3.24"), then the game's own amounts ("x1.5K").
std::string Times(double multiplier) {
    constexpr double kWhole = 100.0;
    if (multiplier >= kWhole) {
        return "x" + DisplayNumbers::Amount(multiplier);
    }
    char text[16];
    std::snprintf(text, sizeof text, "x%.2f", multiplier);
    return text;
}

}  // namespace

void PrestigePopUp::Update() {
    if (Platform::GameObject* button = m_OfferButton.Get()) {
        const bool offered = !IsShown() && Flow::PrestigeStartOver::Stands();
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
    SetTexts(kOfferTitle, Times(progress != nullptr ? progress->Multiplier() : 1.0) + " now",
             Flow::PrestigeStartOver::Offered());
    if (Platform::GameObject* accept = m_AcceptButton.Get()) {
        accept->SetActive(true);
    }
    if (Platform::GameObject* body = m_Container.Get()) {
        body->SetActive(true);
    }
    if (Platform::FeedbackPlayer* feedback = m_ShowFeedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

bool PrestigePopUp::IsShown() const {
    const Platform::GameObject* body = m_Container.Get();
    return body != nullptr && body->IsActiveSelf();
}

void PrestigePopUp::SetTexts(const char* title, const std::string& current, double multiplier) {
    if (Platform::Text* text = m_TitleText.Get()) {
        text->m_Text = title;
    }
    if (Platform::Text* text = m_CurrentText.Get()) {
        text->m_Text = current;
    }
    if (Platform::Text* text = m_OfferedText.Get()) {
        text->m_Text = Times(multiplier) + " FOREVER";
    }
}

void PrestigePopUp::OnClickAccept() {
    const double offered = Flow::PrestigeStartOver::Offered();
    if (!Flow::PrestigeStartOver::Accept()) {
        Hide();  // the offer went while the card was open
        return;
    }
    SetTexts(kDoneTitle, "from now on", offered);
    if (Platform::GameObject* accept = m_AcceptButton.Get()) {
        accept->SetActive(false);
    }
    if (Platform::FeedbackPlayer* feedback = m_AcceptFeedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

void PrestigePopUp::OnClickClose() { Hide(); }

void PrestigePopUp::Hide() {
    if (Platform::GameObject* body = m_Container.Get()) {
        body->SetActive(false);
    }
}

}  // namespace Korvel::UI
