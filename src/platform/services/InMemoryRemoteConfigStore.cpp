/*
 * Looks texts up in memory; a key stored with an empty text answers that text, not the default.
 */
#include "platform/services/InMemoryRemoteConfigStore.h"

namespace Platform {

std::string InMemoryRemoteConfigStore::Get(std::string_view key, std::string_view defaultValue) const {
    const auto text = m_Texts.find(key);
    return text != m_Texts.end() ? text->second : std::string(defaultValue);
}

}  // namespace Platform
