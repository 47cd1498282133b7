# The browser build's libraries: the static archives tools/web/deps.sh built with emscripten,
# linked by full path under the same target names the desktop build finds with find_package.
if(NOT QUIBBO_WEB_LIBRARIES OR NOT EXISTS "${QUIBBO_WEB_LIBRARIES}")
  message(FATAL_ERROR "QUIBBO_WEB_LIBRARIES must name the libraries.cmake that tools/web/deps.sh writes (./dev web does both)")
endif()
include("${QUIBBO_WEB_LIBRARIES}")

function(quibbo_web_library target archive include_dir)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${archive}"
                                             INTERFACE_INCLUDE_DIRECTORIES "${include_dir}")
  target_link_libraries(${target} INTERFACE ${ARGN})
endfunction()

quibbo_web_library(SDL2::SDL2 "${QUIBBO_WEB_SDL2}/lib/libSDL2.a" "${QUIBBO_WEB_SDL2}/include;${QUIBBO_WEB_SDL2}/include/SDL2")
quibbo_web_library(quibbo_web_zlib "${QUIBBO_WEB_ZLIB}/lib/libz.a" "${QUIBBO_WEB_ZLIB}/include")
quibbo_web_library(quibbo_web_freetype "${QUIBBO_WEB_FREETYPE}/lib/libfreetype.a" "${QUIBBO_WEB_FREETYPE}/include/freetype2" quibbo_web_zlib)
quibbo_web_library(quibbo_web_harfbuzz "${QUIBBO_WEB_HARFBUZZ}/lib/libharfbuzz.a" "${QUIBBO_WEB_HARFBUZZ}/include/harfbuzz" quibbo_web_freetype)
quibbo_web_library(SDL2_ttf::SDL2_ttf "${QUIBBO_WEB_SDL2_TTF}/lib/libSDL2_ttf.a" "${QUIBBO_WEB_SDL2_TTF}/include;${QUIBBO_WEB_SDL2_TTF}/include/SDL2"
                   quibbo_web_harfbuzz quibbo_web_freetype SDL2::SDL2)
quibbo_web_library(SDL2_image::SDL2_image "${QUIBBO_WEB_SDL2_IMAGE}/lib/libSDL2_image.a" "${QUIBBO_WEB_SDL2_IMAGE}/include;${QUIBBO_WEB_SDL2_IMAGE}/include/SDL2" SDL2::SDL2)
quibbo_web_library(SDL2_mixer::SDL2_mixer "${QUIBBO_WEB_SDL2_MIXER}/lib/libSDL2_mixer.a" "${QUIBBO_WEB_SDL2_MIXER}/include;${QUIBBO_WEB_SDL2_MIXER}/include/SDL2" SDL2::SDL2)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QUIBBO_WEB_NLOHMANN_JSON}/include")
quibbo_web_library(PNG::PNG "${QUIBBO_WEB_LIBPNG}/lib/libpng16.a" "${QUIBBO_WEB_LIBPNG}/include" quibbo_web_zlib)
quibbo_web_library(PkgConfig::LZ4 "${QUIBBO_WEB_LZ4}/lib/liblz4.a" "${QUIBBO_WEB_LZ4}/include")
# The page has one thread: the engine's worker pool runs its jobs in place there.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
