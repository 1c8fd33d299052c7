#pragma once

#include <cmath>
#include <string_view>

#include "core/Logger.h"
#include "core/SingletonComponent.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/ScreenState.h"

namespace Korvel::UI {

// Base of every full screen (splash, tap to play, game, level complete, shop...): a scene
// singleton whose first child is its content root, holding the canvas scaler and, inside it,
// the canvas. At creation the screen points its canvas at the UI camera and picks how the
// layout scales for the device; after that only the show and hide feedback sequences reveal
// and conceal the content root, so the screen component itself stays active and keeps hearing
// its events all game long.
template <class T>
class Screen : public Core::SingletonComponent<T> {
public:
    using State = ScreenState;

    static constexpr std::string_view kUICameraTag = "UICamera";
    // From this diagonal up the device counts as a tablet: the layout follows the screen's
    // height, not its width, so the portrait UI does not grow huge.
    static constexpr float kTabletDiagonalInches = 7.5f;

    Platform::Ref<Platform::CanvasScaler> m_CanvasScaler;
    Platform::Ref<Platform::Camera> m_UICamera;
    Platform::Ref<Platform::Canvas> m_Canvas;
    State m_State = State::Hidden;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;
    Platform::Ref<Platform::FeedbackPlayer> m_HideFeedback;

    // Derived screens that override it call it.
    void Awake() override;
    // A screen that starts hidden plays its hide feedback once, so the content is concealed
    // however the editor left it.
    void Start() override {
        if (m_State == State::Hidden) {
            Hide();
        }
    }

    // The canvas scaler's blend for a screen of that size: 1 (follow the height) on tablets,
    // 0 (follow the width) on phones.
    static float MatchWidthOrHeightFor(int _width, int _height, float _dpi) {
        const float widthInches = static_cast<float>(_width) / _dpi;
        const float heightInches = static_cast<float>(_height) / _dpi;
        const float diagonal = std::sqrt(widthInches * widthInches + heightInches * heightInches);
        return diagonal >= kTabletDiagonalInches ? 1.0f : 0.0f;
    }

protected:
    // Showing a shown screen does nothing.
    virtual void Show() {
        if (m_State == State::Shown) {
            return;
        }
        m_State = State::Shown;
        if (m_ShowFeedback) {
            m_ShowFeedback->PlayFeedbacks();
        }
    }

    // Hiding a hidden screen plays the hide feedback again, so a hide always conceals the
    // content, whatever revealed it meanwhile.
    virtual void Hide() {
        m_State = State::Hidden;
        if (m_HideFeedback) {
            m_HideFeedback->PlayFeedbacks();
        }
    }

private:
    void FindUICanvas();
};

template <class T>
void Screen<T>::Awake() {
    if (m_ShowFeedback) {
        m_ShowFeedback->Initialization();
    }
    if (m_HideFeedback) {
        m_HideFeedback->Initialization();
    }
    this->SetInstance();
    Platform::Transform& transform = this->GetTransform();
    if (transform.GetChildCount() == 0) {
        Core::Logger::LogError(this->GetGameObject().GetName(),
                               "the screen has no content root; give it a first child that holds its canvas scaler "
                               "and canvas");
        return;
    }
    // Active only while the canvas and its scaler are looked up and set.
    Platform::GameObject& contentRoot = transform.GetChild(0).GetGameObject();
    contentRoot.SetActive(true);
    m_CanvasScaler = contentRoot.GetComponent<Platform::CanvasScaler>();
    FindUICanvas();
    if (m_CanvasScaler) {
        m_CanvasScaler->m_MatchWidthOrHeight =
            MatchWidthOrHeightFor(Platform::Screen::Width(), Platform::Screen::Height(), Platform::Screen::Dpi());
    }
    contentRoot.SetActive(false);
}

// Without a UI camera the canvas keeps its own camera setting.
template <class T>
void Screen<T>::FindUICanvas() {
    if (Platform::GameObject* cameraObject = Platform::Find::ByTag(kUICameraTag)) {
        m_UICamera = cameraObject->GetComponent<Platform::Camera>();
    }
    if (!m_UICamera) {
        return;
    }
    m_Canvas = this->GetGameObject().template GetComponentInChildren<Platform::Canvas>();
    if (m_Canvas) {
        m_Canvas->m_RenderCamera = m_UICamera;
    }
}

}  // namespace Korvel::UI
