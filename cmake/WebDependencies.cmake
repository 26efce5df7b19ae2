# The browser build's libraries: built once by web.sh with emcc into MARBELON_WEB_PREFIX, and
# given here the target names the native build gets from pkg-config and CMake's find modules,
# so that the rest of the build does not know which platform it is on.
if(NOT MARBELON_WEB_PREFIX)
  message(FATAL_ERROR "MARBELON_WEB_PREFIX is not set: build the browser version with ./web.sh")
endif()
set(web_include ${MARBELON_WEB_PREFIX}/include)
set(web_lib ${MARBELON_WEB_PREFIX}/lib)

function(marbelon_web_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARGN})
    list(APPEND libs ${web_lib}/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

marbelon_web_target(PkgConfig::GMPXX gmpxx gmp)
marbelon_web_target(PkgConfig::BULLET BulletDynamics BulletCollision LinearMath)
set_property(TARGET PkgConfig::BULLET APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${web_include}/bullet)
set(BULLET_INCLUDE_DIRS ${web_include}/bullet)
marbelon_web_target(PkgConfig::SDL2 SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${web_include}/SDL2)
marbelon_web_target(PkgConfig::FREETYPE freetype z)
set_property(TARGET PkgConfig::FREETYPE APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${web_include}/freetype2)
marbelon_web_target(ZLIB::ZLIB z)
marbelon_web_target(SQLite::SQLite3 sqlite3)
marbelon_web_target(nlohmann_json::nlohmann_json)
# GL comes from the browser (WebGL 2 as GLES 3.0), threads are not used there.
marbelon_web_target(PkgConfig::EPOXY)
marbelon_web_target(Threads::Threads)
# Network requests go through the page's fetch (-sFETCH at link time).
marbelon_web_target(CURL::libcurl)
