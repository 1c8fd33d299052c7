#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonScriptableObject.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/object/Ref.h"

namespace Korvel::Core {

// An asset singleton that holds a list of named assets (authored order) and finds one by name.
template <class T, class I>
class Database : public SingletonScriptableObject<T> {
public:
    using SingletonScriptableObject<T>::SingletonScriptableObject;

    // The first item, in list order, whose asset name equals `name` exactly; none if no item does.
    I* GetItem(std::string_view name) const {
        for (const auto& item : m_Items) {
            if (I* live = item.Get(); live != nullptr && live->GetName() == name) {
                return live;
            }
        }
        return nullptr;
    }

    // Authored as {"m_ItemName": "...", "m_Items": ["asset name", ...]}; names resolve among the
    // loaded assets, and a name that is no asset of type I is reported and left out.
    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override {
        if (const auto name = data.find("m_ItemName"); name != data.end() && name->is_string()) {
            m_ItemName = name->template get<std::string>();
        }
        const auto items = data.find("m_Items");
        if (items == data.end() || !items->is_array()) {
            return;
        }
        for (const auto& entry : *items) {
            I* item = entry.is_string() ? assets.template FindByName<I>(entry.template get<std::string>()) : nullptr;
            if (item == nullptr) {
                Platform::Log::Error("database '" + this->GetName() + "' lists " + entry.dump() +
                                     ", which is no item asset of the right type in its folder");
                continue;
            }
            m_Items.emplace_back(item);
        }
    }

    std::string m_ItemName;
    std::vector<Platform::Ref<I>> m_Items;
};

}  // namespace Korvel::Core
