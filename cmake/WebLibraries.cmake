# The libraries of the web build, under the names the native build gets from pkg-config and CMake:
# SDL2 and Bullet compiled to wasm, header-only GLM, nlohmann-json and stb, all in the sysroot that
# ./scripts/web-toolchain fills; WebGL 2 and OpenAL come with Emscripten itself.
set(SPIRAL_WEB_SYSROOT "$ENV{SPIRALMINT_WEB_SYSROOT}" CACHE PATH "The web build's libraries (./scripts/web-toolchain)")
if(NOT EXISTS "${SPIRAL_WEB_SYSROOT}/lib/libSDL2.a" OR NOT EXISTS "${SPIRAL_WEB_SYSROOT}/lib/libBulletCollision.a"
   OR NOT EXISTS "${SPIRAL_WEB_SYSROOT}/lib/libstb.a")
  message(FATAL_ERROR "The web libraries are not in '${SPIRAL_WEB_SYSROOT}': build them with ./scripts/web-toolchain "
                      "and configure through ./scripts/web, which sets SPIRALMINT_WEB_SYSROOT")
endif()

function(spiral_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBRARIES;OPTIONS")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDES})
  target_link_libraries(${name} INTERFACE ${arg_LIBRARIES})
  target_link_options(${name} INTERFACE ${arg_OPTIONS})
endfunction()

spiral_web_library(PkgConfig::SDL2 INCLUDES "${SPIRAL_WEB_SYSROOT}/include/SDL2"
                   LIBRARIES "${SPIRAL_WEB_SYSROOT}/lib/libSDL2.a")
spiral_web_library(PkgConfig::GLES OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
spiral_web_library(PkgConfig::STB INCLUDES "${SPIRAL_WEB_SYSROOT}/include" LIBRARIES "${SPIRAL_WEB_SYSROOT}/lib/libstb.a")
spiral_web_library(PkgConfig::OPENAL OPTIONS -lopenal)
spiral_web_library(glm::glm INCLUDES "${SPIRAL_WEB_SYSROOT}/include")
spiral_web_library(nlohmann_json::nlohmann_json INCLUDES "${SPIRAL_WEB_SYSROOT}/include")
spiral_web_library(BulletCollision LIBRARIES "${SPIRAL_WEB_SYSROOT}/lib/libBulletCollision.a")
spiral_web_library(LinearMath LIBRARIES "${SPIRAL_WEB_SYSROOT}/lib/libLinearMath.a")
set(BULLET_INCLUDE_DIRS "${SPIRAL_WEB_SYSROOT}/include/bullet")

# GoogleTest for the test suites that run under node.
list(APPEND CMAKE_FIND_ROOT_PATH "${SPIRAL_WEB_SYSROOT}")
# Test programs run under node on the machine's own files, so they read the content and the test
# data where the native ones do; the page's calls (web/library.js) are there and do nothing.
set(SPIRAL_WEB_TEST_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1048576
    -sEXIT_RUNTIME=1 "--js-library=${CMAKE_SOURCE_DIR}/web/library.js")

# C++ exceptions as WebAssembly's own (smaller and faster than emulating them in JavaScript); the
# game's JSON reading reports bad files through them.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
