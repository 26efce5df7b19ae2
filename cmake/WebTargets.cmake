# The browser build's outputs (included from app/, so the game's own target is in scope):
# marbelon.js/.wasm/.data for the page, and marbelon-node.js, the same program for node (the
# simulator, reading the files of the machine it runs on; compiled at once, as this emscripten
# would otherwise fetch() its .wasm, which node cannot do from a path).
if(NOT MARBELON_WEB_DATA)
  message(FATAL_ERROR "MARBELON_WEB_DATA (the folder packed as the page's files) is not set: use ./web.sh")
endif()
set(web_common_options
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','callMain','UTF8ToString']")

# The page: WebGL 2 as GLES 3.0, the save on IndexedDB, the data file packed with LZ4 and
# unpacked as it is read.
target_link_options(marbelon PRIVATE ${web_common_options}
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sLZ4=1 -lidbfs.js
  -sEXIT_RUNTIME=0 "-sEXPORTED_FUNCTIONS=['_main','_marbelon_save_now','_marbelon_pixel_scale']"
  --preload-file ${MARBELON_WEB_DATA}@/)
set_target_properties(marbelon PROPERTIES SUFFIX ".js" LINK_DEPENDS "${MARBELON_WEB_DATA}/.stamp")

# The same sources and libraries as the game's own target, whatever they come to be.
get_target_property(web_game_sources marbelon SOURCES)
get_target_property(web_game_libraries marbelon LINK_LIBRARIES)
add_executable(marbelon_node ${web_game_sources})
target_link_libraries(marbelon_node PRIVATE ${web_game_libraries})
target_compile_definitions(marbelon_node PRIVATE MARBELON_VERSION="${PROJECT_VERSION}")
target_link_options(marbelon_node PRIVATE ${web_common_options} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0 --pre-js ${CMAKE_SOURCE_DIR}/web/node-pre.js)
set_target_properties(marbelon_node PROPERTIES OUTPUT_NAME "marbelon-node" SUFFIX ".js")
