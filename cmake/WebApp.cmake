# The browser executable: quibbo.js and quibbo.wasm beside our own page in QUIBBO_WEB_OUTPUT, the
# content packed into quibbo.data and mounted at /content, settings kept in IndexedDB.
set(QUIBBO_WEB_OUTPUT "${PROJECT_BINARY_DIR}/web" CACHE PATH "Where the browser build's files go")
set(QUIBBO_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/tools/web/page")

function(quibbo_web_app target)
  target_compile_definitions(${target} PRIVATE QUIBBO_CONTENT_DIR="/content")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${QUIBBO_WEB_OUTPUT}" SUFFIX ".js")
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${QUIBBO_CONTENT_DIR}@/content"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/tools/web/storage.js"
    -lGL -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAX_WEBGL_VERSION=2
    -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
    # What SDL's browser code calls into, which emscripten brings only when asked; from a file,
    # since a "$" on the command line passes through CMake, ninja and a shell.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/tools/web/library_funcs.txt")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/tools/web/storage.js"
                                                            "${PROJECT_SOURCE_DIR}/tools/web/library_funcs.txt")
  # The page, manifest, service worker and icon sit beside the executable, copied again whenever
  # one of them changes.
  file(GLOB page_files CONFIGURE_DEPENDS "${QUIBBO_WEB_PAGE_DIR}/*")
  set(copied)
  foreach(source IN LISTS page_files ITEMS "${QUIBBO_CONTENT_DIR}/art/icon/icon_512.png")
    get_filename_component(name "${source}" NAME)
    add_custom_command(OUTPUT "${QUIBBO_WEB_OUTPUT}/${name}"
      COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${QUIBBO_WEB_OUTPUT}/${name}"
      DEPENDS "${source}" VERBATIM)
    list(APPEND copied "${QUIBBO_WEB_OUTPUT}/${name}")
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${copied})
endfunction()
