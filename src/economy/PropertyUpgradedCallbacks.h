#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "economy/IncrementalValue.h"
#include "platform/object/Object.h"

namespace Korvel::Economy {

// The subscribers of IncrementalManager.onPropertyUpgraded, told the property id and its new
// current level after each sale. A subscriber adds itself when it becomes active and removes the
// same pair when it becomes inactive:
//     onPropertyUpgraded.Add(this, &PlatformController::OnPropertyUpgraded);
//     onPropertyUpgraded.Remove(this, &PlatformController::OnPropertyUpgraded);
// A callable without such a pair names its identity (any address its owner keeps) instead.
class PropertyUpgradedCallbacks {
public:
    using Callback = std::function<void(const std::string& _propertyId, const IncrementalValue& _value)>;
    template <class M>
    using Operation = void (M::*)(const std::string&, const IncrementalValue&);

    template <class C, class M>
        requires std::is_base_of_v<M, C>
    void Add(C* _subscriber, Operation<M> _operation) {
        auto* object = static_cast<M*>(_subscriber);
        Entry entry{std::make_shared<MemberKey<M>>(object, _operation),
                    [object, _operation](const std::string& id, const IncrementalValue& value) { (object->*_operation)(id, value); },
                    {}, false};
        if constexpr (std::is_base_of_v<Platform::Object, M>) {
            entry.life = object->GetLifeToken();
            entry.guarded = true;
        }
        m_Entries.push_back(std::move(entry));
    }

    template <class C, class M>
        requires std::is_base_of_v<M, C>
    void Remove(C* _subscriber, Operation<M> _operation) {
        RemoveLast(MemberKey<M>(static_cast<M*>(_subscriber), _operation));
    }

    void Add(const void* _identity, Callback _callback);
    void Remove(const void* _identity);

    std::size_t GetCount() const { return m_Entries.size(); }

    // Calls the subscribers that stood when the sale was announced, in the order they subscribed;
    // one whose object has been destroyed is skipped.
    void Invoke(const std::string& _propertyId, const IncrementalValue& _value) const;

private:
    struct Key {
        virtual ~Key() = default;
        virtual bool Same(const Key& other) const = 0;
    };

    template <class M>
    struct MemberKey final : Key {
        MemberKey(M* object, Operation<M> operation) : object(object), operation(operation) {}
        bool Same(const Key& other) const override {
            const auto* member = dynamic_cast<const MemberKey*>(&other);
            return member != nullptr && member->object == object && member->operation == operation;
        }
        M* object;
        Operation<M> operation;
    };

    struct IdentityKey final : Key {
        explicit IdentityKey(const void* identity) : identity(identity) {}
        bool Same(const Key& other) const override {
            const auto* explicitOne = dynamic_cast<const IdentityKey*>(&other);
            return explicitOne != nullptr && explicitOne->identity == identity;
        }
        const void* identity;
    };

    struct Entry {
        std::shared_ptr<const Key> key;
        Callback callback;
        std::weak_ptr<const void> life;  // scene objects and components only
        bool guarded = false;
    };

    // Like adding twice, removing takes away one subscription: the most recent equal one.
    void RemoveLast(const Key& key);

    std::vector<Entry> m_Entries;
};

}  // namespace Korvel::Economy
