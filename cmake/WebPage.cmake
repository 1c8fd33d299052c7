# The game as a web page: spiralmint.html (the page), .js (its loader), .wasm (the game) and .data
# (the authored assets and the UI font, preloaded into the files the game reads).
set(SPIRAL_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH
    "The UI font the page carries (Debian's fonts-dejavu-core)")
if(NOT EXISTS "${SPIRAL_WEB_FONT}")
  message(FATAL_ERROR "The UI font '${SPIRAL_WEB_FONT}' is missing: ./scripts/setup installs fonts-dejavu-core")
endif()
get_filename_component(spiral_web_font_name "${SPIRAL_WEB_FONT}" NAME)

set(spiral_web_dir "${CMAKE_SOURCE_DIR}/web")
set_target_properties(spiralmint PROPERTIES SUFFIX ".html")
target_link_options(spiralmint PRIVATE
  # The page's game is one long-lived runtime that the browser steps; the data folder is a
  # file system of its own, kept in IndexedDB.
  -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1048576 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "--shell-file=${spiral_web_dir}/shell.html"
  "--pre-js=${spiral_web_dir}/page.js"
  "--js-library=${spiral_web_dir}/library.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/content/assets@${SPIRAL_CONTENT_DIR}/assets"
  "--preload-file=${SPIRAL_WEB_FONT}@${SPIRAL_CONTENT_DIR}/fonts/${spiral_web_font_name}")
set_property(TARGET spiralmint APPEND PROPERTY LINK_DEPENDS
  "${spiral_web_dir}/shell.html" "${spiral_web_dir}/page.js" "${spiral_web_dir}/library.js")
