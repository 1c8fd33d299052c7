/*
 * Forwards tester commands to the game's singletons and copies the tail of a log text into a
 * second label. Each command looks its manager up when called and does nothing if there is none.
 */
#include "ui/DebugConsole.h"

#include "data/PlayerData.h"
#include "economy/IncrementalManager.h"
#include "flow/GameManager.h"

namespace Korvel::UI {

namespace {

// Steps back from the end over one line break per wanted line. For two lines of "a\nb\nc" it stops
// at the break after "a" and returns "b\nc"; with too few breaks the whole text comes back.
std::string LastLines(const std::string& text, int lines) {
    std::size_t start = text.size();
    for (int found = 0; found < lines && start > 0; ++found) {
        const std::size_t lineBreak = text.rfind('\n', start - 1);
        if (lineBreak == std::string::npos) {
            return text;
        }
        start = lineBreak;
    }
    return text.substr(start == text.size() ? start : start + 1);
}

}  // namespace

void DebugConsole::CompleteLevel() {
    if (auto* game = Flow::GameManager::Instance()) {
        game->CompleteLevel();
    }
}

void DebugConsole::FailLevel() {
    if (auto* game = Flow::GameManager::Instance()) {
        game->FailLevel();
    }
}

void DebugConsole::NextLevel() {
    if (auto* game = Flow::GameManager::Instance()) {
        game->NextLevel();
    }
}

void DebugConsole::AddMoney() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->IncreaseCoin(kMoneyGift);
    }
}

void DebugConsole::ResetData() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->ResetData();
    }
    // Must follow the reset: an earlier Init would take the old levels.
    if (auto* economy = Economy::IncrementalManager::Instance()) {
        economy->Init();
    }
}

void DebugConsole::LateUpdate() {
    Platform::Text* source = m_LogSource.Get();
    Platform::Text* view = m_LogView.Get();
    // Length alone signals a change, which works because the log only grows.
    if (source == nullptr || view == nullptr || source->m_Text.size() == m_ShownLength) {
        return;
    }
    m_ShownLength = source->m_Text.size();
    view->m_Text = LastLines(source->m_Text, kVisibleLines);
}

}  // namespace Korvel::UI
