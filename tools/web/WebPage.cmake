# The page: helihaul.js and helihaul.wasm with the game's data packed beside
# them (helihaul.data, fetched in one request while the code compiles), the
# browser's half of the platform layer, and index.html. With
# HELIHAUL_WEB_SCRIPTS the test scripts get a package of their own, which the
# page loads only for an address that names a script.
option(HELIHAUL_WEB_SCRIPTS "Pack tests/scripts for the browser test" OFF)

set(web_src ${CMAKE_SOURCE_DIR}/src/platform/web)
# The faces the font library looks for, where it looks for them.
set(web_fonts NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSansBengali-Regular.ttf NotoSansBengali-Bold.ttf)
set(web_font_dir /usr/share/fonts/truetype/noto)
# SHELL: keeps CMake from folding the repeated --preload-file into one.
set(web_packs "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
foreach(font ${web_fonts})
  list(APPEND web_packs "SHELL:--preload-file ${web_font_dir}/${font}@${web_font_dir}/${font}")
endforeach()

target_link_options(helihaul PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # SDL's audio code calls two of emscripten's JavaScript helpers (named in a file: CMake mangles their "$").
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_src}/library-functions.json
  -sEXPORTED_RUNTIME_METHODS=[FS,FS_createPath,FS_createDataFile,FS_createPreloadedFile,addRunDependency,removeRunDependency]
  "SHELL:--pre-js ${web_src}/platform.js"
  ${web_packs})
set_target_properties(helihaul PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${web_src}/platform.js")
# A change in data/ packs again: the link depends on every file in it.
file(GLOB_RECURSE web_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET helihaul APPEND PROPERTY LINK_DEPENDS "${web_data}")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${web_src}/index.html ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${web_src}/index.html)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)

set(web_scripts_js ${CMAKE_BINARY_DIR}/helihaul-scripts.js)
if(HELIHAUL_WEB_SCRIPTS)
  file(GLOB web_script_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*)
  add_custom_command(OUTPUT ${web_scripts_js} ${CMAKE_BINARY_DIR}/helihaul-scripts.data
    COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py helihaul-scripts.data
            --preload ${CMAKE_SOURCE_DIR}/tests/scripts@/scripts --js-output=helihaul-scripts.js
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${web_script_files})
  add_custom_target(web_scripts ALL DEPENDS ${web_scripts_js})
else()
  # A players' build holds no test scripts, even where a test build was before.
  file(REMOVE ${web_scripts_js} ${CMAKE_BINARY_DIR}/helihaul-scripts.data)
endif()
