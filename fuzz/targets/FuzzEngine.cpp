/*
 * Starts the engine without log echo, on the content's asset root, then registers the content with
 * it.
 */
#include "targets/FuzzEngine.h"

#include "Content.h"

namespace Fuzz {

namespace {

Platform::EngineConfig QuietConfig() {
    Platform::EngineConfig config;
    config.logEcho = false;
    config.assetRoot = Content::AssetRoot();
    return config;
}

}  // namespace

FuzzEngine::FuzzEngine() : m_Engine(QuietConfig()) { Content::Register(m_Engine); }

}  // namespace Fuzz
