# The browser build's libraries, built for wasm by tools/web/build-libs.sh
# into FF_WEB_PREFIX and linked by path, under the target names the
# desktop's packages give them.
set(FF_WEB_PREFIX "" CACHE PATH "The prefix tools/web/build-libs.sh filled")
if(NOT EXISTS ${FF_WEB_PREFIX}/lib/libSDL2.a)
    message(FATAL_ERROR "No wasm libraries in FF_WEB_PREFIX='${FF_WEB_PREFIX}': run make web")
endif()

function(ff_web_library target file)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION ${FF_WEB_PREFIX}/lib/${file}
        INTERFACE_INCLUDE_DIRECTORIES "${FF_WEB_PREFIX}/include;${ARGN}")
endfunction()

ff_web_library(web::z libz.a)
ff_web_library(web::png libpng16.a)
ff_web_library(web::freetype libfreetype.a ${FF_WEB_PREFIX}/include/freetype2)
ff_web_library(SDL2::SDL2 libSDL2.a ${FF_WEB_PREFIX}/include/SDL2)
ff_web_library(SDL2_image::SDL2_image libSDL2_image.a ${FF_WEB_PREFIX}/include/SDL2)
ff_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a ${FF_WEB_PREFIX}/include/SDL2)
ff_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a ${FF_WEB_PREFIX}/include/SDL2)
ff_web_library(box2d::box2d libbox2d.a)
ff_web_library(fmt::fmt libfmt.a)
ff_web_library(PkgConfig::ZSTD libzstd.a)
ff_web_library(PkgConfig::PIXMAN libpixman-1.a ${FF_WEB_PREFIX}/include/pixman-1)
set_target_properties(web::png PROPERTIES INTERFACE_LINK_LIBRARIES web::z)
set_target_properties(web::freetype PROPERTIES INTERFACE_LINK_LIBRARIES web::z)
set_target_properties(SDL2_image::SDL2_image PROPERTIES INTERFACE_LINK_LIBRARIES "SDL2::SDL2;web::png")
set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES "SDL2::SDL2;web::freetype")
set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2)

# Header-only, copied into the prefix from the desktop's packages.
foreach(target nlohmann_json::nlohmann_json glm::glm)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${FF_WEB_PREFIX}/include)
endforeach()
# No threads in the browser: the jobs run on the main thread.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# What this libc++ lacks of C++20, filled in ahead of its own headers.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
# (The compiler's notice that it finds them in std::experimental is that shim.)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
