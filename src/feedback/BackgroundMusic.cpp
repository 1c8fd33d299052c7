#include "feedback/BackgroundMusic.h"

#include "data/PlayerData.h"

namespace Korvel::Feedback {

namespace {

bool SoundOn() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    return player != nullptr && player->m_Data.m_Settings.m_IsSoundOn;
}

}  // namespace

void BackgroundMusic::Start() {
    if (Platform::AudioSource* source = m_AudioSource.Get()) {
        // Silenced first when sound is off, so the start is not counted as heard.
        source->SetEnabled(SoundOn());
        source->SetLoop(true);
        source->Play();
    }
}

void BackgroundMusic::LateUpdate() {
    if (Platform::AudioSource* source = m_AudioSource.Get()) {
        source->SetEnabled(SoundOn());
    }
}

}  // namespace Korvel::Feedback
