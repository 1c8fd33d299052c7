#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventListener.h"
#include "core/EventParams.h"
#include "core/SingletonComponent.h"

namespace Korvel::Core {

// The string-keyed event bus: the level loop announces "<State>Start" and "<State>End" on it,
// screens and controllers listen to the names they care about. Every call is synchronous.
class EventManager : public SingletonComponent<EventManager> {
public:
    using ListenerChain = std::vector<EventListener>;

    // Appends the listener to the chain of the name (again, if it is already in it).
    static void StartListening(std::string_view _eventName, EventListener _listener);
    // Removes the last occurrence of an equal listener; with no bus left (shutdown) it returns.
    static void StopListening(std::string_view _eventName, const EventListener& _listener);
    // Calls the chain as it stood when the trigger began, in order; a name nobody listens to
    // does nothing.
    static void TriggerEvent(std::string_view _eventName, const EventParams& _params);

    // The usual form: StartListening("PlayStart", this, &GameScreen::OnPlayStart).
    template <class C, class M>
    static void StartListening(std::string_view _eventName, C* object, void (M::*operation)(const EventParams&)) {
        StartListening(_eventName, EventListener(object, operation));
    }
    template <class C, class M>
    static void StopListening(std::string_view _eventName, C* object, void (M::*operation)(const EventParams&)) {
        StopListening(_eventName, EventListener(object, operation));
    }

    // Creates the empty dictionary if there is none.
    void Init();
    // The dictionary before the registration, so the bus works as soon as it is found.
    void Awake() override;

    // One chain per name that ever had a listener; an emptied chain stays. None until created.
    std::optional<std::map<std::string, ListenerChain, std::less<>>> EventDictionary;

private:
    static std::map<std::string, ListenerChain, std::less<>>* Dictionary(std::string_view use, std::string_view name);
};

}  // namespace Korvel::Core
