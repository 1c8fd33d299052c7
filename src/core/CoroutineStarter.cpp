#include "core/CoroutineStarter.h"

#include <exception>

#include "platform/object/GameObject.h"

namespace Korvel::Core {

void CoroutineStarter::Start(Platform::Routine routine, const std::string& name) {
    Platform::GameObject& host = Platform::GameObject::Create(name + "_routine");
    host.AddComponent<CoroutineStarter>().RunCoroutine(std::move(routine));
}

void CoroutineStarter::RunCoroutine(Platform::Routine routine) {
    StartRoutine(RunCoroutineHelper(std::move(routine)), "RunCoroutineHelper");
}

Platform::Routine CoroutineStarter::RunCoroutineHelper(Platform::Routine routine) {
    // A failed routine leaves no host behind either; its failure still goes to the log.
    std::exception_ptr failure;
    try {
        co_await std::move(routine);
    } catch (...) {
        failure = std::current_exception();
    }
    Destroy(&GetGameObject());
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Korvel::Core
