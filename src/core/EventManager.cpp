/*
 * Listeners are kept in a map from event name to chain, held by the single bus object that the
 * static calls look up. Subscribing and triggering go through Dictionary, which logs an error
 * without a bus and creates the map if needed; StopListening looks for itself and stays silent.
 * Triggering walks a copy of the chain, so listeners may change the original.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "core/Logger.h"

namespace Korvel::Core {

std::map<std::string, EventManager::ListenerChain, std::less<>>* EventManager::Dictionary(std::string_view use,
                                                                                          std::string_view name) {
    EventManager* bus = Instance();
    if (bus == nullptr) {
        Logger::LogError("EventManager", std::string(use) + " '" + std::string(name) +
                                                   "' without an EventManager in the loaded scenes; add one to the "
                                                   "first scene");
        return nullptr;
    }
    // A bus found before its own Awake (a sibling's Awake ran first) gets its dictionary now.
    bus->Init();
    return &*bus->EventDictionary;
}

void EventManager::StartListening(std::string_view _eventName, EventListener _listener) {
    if (auto* dictionary = Dictionary("listening to", _eventName)) {
        auto chain = dictionary->find(_eventName);
        if (chain == dictionary->end()) {
            chain = dictionary->emplace(std::string(_eventName), ListenerChain{}).first;
        }
        chain->second.push_back(std::move(_listener));
    }
}

void EventManager::StopListening(std::string_view _eventName, const EventListener& _listener) {
    EventManager* bus = Instance();
    if (bus == nullptr || !bus->EventDictionary) {
        return;
    }
    const auto chain = bus->EventDictionary->find(_eventName);
    if (chain == bus->EventDictionary->end()) {
        return;
    }
    ListenerChain& listeners = chain->second;
    // Searching from the back finds the latest of several equal entries, and next(last).base() is
    // the forward iterator to that same element. In a chain A, B, A, removing A erases index 2 and
    // leaves A, B.
    const auto last = std::find(listeners.rbegin(), listeners.rend(), _listener);
    if (last != listeners.rend()) {
        listeners.erase(std::next(last).base());
    }
}

void EventManager::TriggerEvent(std::string_view _eventName, const EventParams& _params) {
    auto* dictionary = Dictionary("triggering", _eventName);
    if (dictionary == nullptr) {
        return;
    }
    const auto chain = dictionary->find(_eventName);
    if (chain == dictionary->end()) {
        return;
    }
    // Listeners may subscribe, unsubscribe or trigger while this runs: only later triggers see it.
    const ListenerChain listeners = chain->second;
    for (const EventListener& listener : listeners) {
        // Checked right before each call, since an earlier listener of the same trigger may have
        // destroyed this one's object.
        if (!listener.IsAlive()) {
            Logger::LogWarning("EventManager", "a listener of '" + std::string(_eventName) +
                                                         "' belongs to a destroyed object; unsubscribe in OnDisable");
            continue;
        }
        listener(_params);
    }
}

void EventManager::Init() {
    // A second call must keep the existing dictionary, because listeners may have subscribed
    // before Awake.
    if (!EventDictionary) {
        EventDictionary.emplace();
    }
}

void EventManager::Awake() {
    Init();
    SetInstance();
}

}  // namespace Korvel::Core
