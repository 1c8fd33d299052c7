#pragma once

#include <string>

namespace Korvel::Core {

// One remote-configuration key and the JSON text last taken for it.
struct RemoteOutPut {
    std::string m_Key;
    std::string m_OutPut;

    template <class V>
    void Fields(V& v) {
        v("m_Key", m_Key);
        v("m_OutPut", m_OutPut);
    }
};

}  // namespace Korvel::Core
