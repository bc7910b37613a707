# The browser build's side of the top of CMakeLists.txt: the libraries come
# from build-web/deps (tools/web/build-deps.sh), the tests and benchmarks stay
# with the native build, and C++ exceptions are the WebAssembly kind.
set(HELIHAUL_WEB_DEPS "" CACHE PATH "Prefix of the libraries built with emscripten")
if(NOT HELIHAUL_WEB_DEPS)
  message(FATAL_ERROR "HELIHAUL_WEB_DEPS must name the prefix that tools/web/build-deps.sh filled")
endif()
list(PREPEND CMAKE_PREFIX_PATH ${HELIHAUL_WEB_DEPS})
list(PREPEND CMAKE_FIND_ROOT_PATH ${HELIHAUL_WEB_DEPS})
set(HELIHAUL_TESTS OFF CACHE BOOL "" FORCE)
set(HELIHAUL_BENCH OFF CACHE BOOL "" FORCE)
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# <coroutine> under its standard name (see compat/coroutine).
add_compile_options(-isystem ${CMAKE_CURRENT_LIST_DIR}/compat -Wno-deprecated-experimental-coroutine)

# JSON for Modern C++ is headers only: Debian's copy is used through a folder
# that holds nothing else, so the host's other headers stay out of the build.
set(web_json_include ${CMAKE_BINARY_DIR}/web-include)
if(NOT EXISTS ${web_json_include}/nlohmann/json.hpp)
  file(MAKE_DIRECTORY ${web_json_include})
  file(CREATE_LINK /usr/include/nlohmann ${web_json_include}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_json_include})

# SDL2_image reads and writes PNG with its built-in stb and miniz code, yet its
# package file asks for libpng whenever PNG is on: there is nothing to find.
add_library(PNG::PNG INTERFACE IMPORTED)

# HarfBuzz asks for a thread library; the page runs on one thread, and
# emscripten's C library answers the few calls HarfBuzz makes.
add_library(Threads::Threads INTERFACE IMPORTED)

# The static builds of the SDL2 satellites name their targets X::X-static only.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED CONFIG)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
