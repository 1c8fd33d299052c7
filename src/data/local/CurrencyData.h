#pragma once

#include <string>

#include "core/LocalData.h"
#include "data/local/Currency.h"

namespace Korvel::Data::Local {

// One purse of the player: the persistent money or the money of the current level run.
struct CurrencyData : Core::LocalData<CurrencyData> {
    explicit CurrencyData(std::string _title) : m_Title(std::move(_title)) {}

    Currency m_Coin;
    std::string m_Title;  // for display only, not saved

    template <class V>
    void Fields(V& v) {
        v("m_Coin", m_Coin);
    }
};

}  // namespace Korvel::Data::Local
