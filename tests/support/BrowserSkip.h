#pragma once

#include <gtest/gtest.h>

// The test suites also run compiled to wasm under node, where Emscripten's file systems have no
// hard links, fifos or locks and a page has no threads of its own. A test of one of those skips
// there, saying why and what covers the web instead; a table leaves out its rows of them.
#ifdef __EMSCRIPTEN__
#define SKIP_IN_THE_BROWSER(why) GTEST_SKIP() << (why)
#else
#define SKIP_IN_THE_BROWSER(why) static_cast<void>(0)
#endif

namespace TestSupport {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInTheBrowser = true;
#else
inline constexpr bool kInTheBrowser = false;
#endif

}  // namespace TestSupport
