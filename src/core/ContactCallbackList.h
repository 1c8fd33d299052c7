#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Korvel::Core {

// The subscribers of one kind of contact, called in subscription order with the contact
// information and the emitting object. Add returns a token that Remove takes.
template <class Info>
class ContactCallbackList {
public:
    using Callback = std::function<void(Info, Platform::GameObject& emitter)>;
    using Token = std::uint64_t;

    Token Add(Callback callback) {
        const Token token = m_NextToken++;
        m_Callbacks.emplace_back(token, std::move(callback));
        return token;
    }

    // A token that is not (or no longer) in the list changes nothing.
    void Remove(Token token) {
        std::erase_if(m_Callbacks, [token](const auto& entry) { return entry.first == token; });
    }

    std::size_t GetCount() const { return m_Callbacks.size(); }

    // Calls the callbacks that stood when the contact came in: one that subscribes or
    // unsubscribes during the call changes only later contacts.
    void Invoke(Info info, Platform::GameObject& emitter) const {
        if (m_Callbacks.empty()) {
            return;
        }
        const auto callbacks = m_Callbacks;
        for (const auto& [token, callback] : callbacks) {
            callback(info, emitter);
        }
    }

private:
    std::vector<std::pair<Token, Callback>> m_Callbacks;
    Token m_NextToken = 1;
};

}  // namespace Korvel::Core
