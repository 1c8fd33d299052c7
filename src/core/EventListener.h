#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "core/EventParams.h"
#include "platform/object/Object.h"

namespace Korvel::Core {

// One listener of the event bus: an operation on an object. Two listeners are equal when they
// call the same operation on the same object, so the pair that subscribed can unsubscribe:
//     EventListener(this, &GameScreen::OnPlayStart)
// A callable without such a pair names its identity explicitly (any address its owner keeps),
// and equals the listeners made with the same identity.
class EventListener {
public:
    using Callback = std::function<void(const EventParams&)>;

    template <class C, class M>
        requires std::is_base_of_v<M, C>
    EventListener(C* object, void (M::*operation)(const EventParams&))
        : m_Target(std::make_shared<MemberTarget<M>>(static_cast<M*>(object), operation)) {}

    EventListener(const void* identity, Callback callback)
        : m_Target(std::make_shared<CallbackTarget>(identity, std::move(callback))) {}

    // False when the listener's object has been destroyed: it is skipped, not called.
    bool IsAlive() const { return m_Target->IsAlive(); }
    void operator()(const EventParams& params) const { m_Target->Call(params); }

    friend bool operator==(const EventListener& a, const EventListener& b) { return a.m_Target->Same(*b.m_Target); }

private:
    struct Target {
        virtual ~Target() = default;
        virtual bool IsAlive() const = 0;
        virtual void Call(const EventParams& params) const = 0;
        virtual bool Same(const Target& other) const = 0;
    };

    template <class M>
    struct MemberTarget final : Target {
        MemberTarget(M* object, void (M::*operation)(const EventParams&)) : object(object), operation(operation) {
            if constexpr (std::is_base_of_v<Platform::Object, M>) {
                life = object->GetLifeToken();
            }
        }
        bool IsAlive() const override {
            if constexpr (std::is_base_of_v<Platform::Object, M>) {
                return !life.expired();
            } else {
                return true;
            }
        }
        void Call(const EventParams& params) const override { (object->*operation)(params); }
        bool Same(const Target& other) const override {
            const auto* member = dynamic_cast<const MemberTarget*>(&other);
            return member != nullptr && member->object == object && member->operation == operation;
        }

        M* object;
        void (M::*operation)(const EventParams&);
        std::weak_ptr<const void> life;  // scene objects and components only
    };

    struct CallbackTarget final : Target {
        CallbackTarget(const void* identity, Callback callback) : identity(identity), callback(std::move(callback)) {}
        bool IsAlive() const override { return true; }
        void Call(const EventParams& params) const override { callback(params); }
        bool Same(const Target& other) const override {
            const auto* explicitOne = dynamic_cast<const CallbackTarget*>(&other);
            return explicitOne != nullptr && explicitOne->identity == identity;
        }

        const void* identity;
        Callback callback;
    };

    std::shared_ptr<const Target> m_Target;
};

}  // namespace Korvel::Core
