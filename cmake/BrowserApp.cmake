# The browser's executable and what the page loads, all in SANDFORGE_WEB_OUT (default
# www/ in the build folder): index.html, sandforge.js and sandforge.wasm, and the levels,
# templates and HUD font packed as sandforge.data with its loader sandforge-data.js.
if(NOT SANDFORGE_WEB_OUT)
  set(SANDFORGE_WEB_OUT ${CMAKE_BINARY_DIR}/www)
endif()
set(web_out ${SANDFORGE_WEB_OUT})

file(GLOB BROWSER_SOURCES CONFIGURE_DEPENDS app/Browser/*.cpp)
add_executable(sandforge ${BROWSER_SOURCES})
target_compile_options(sandforge PRIVATE ${SANDFORGE_WARNINGS})
target_include_directories(sandforge PRIVATE app/Browser)
target_link_libraries(sandforge PRIVATE app_core)
set(browser_js ${CMAKE_SOURCE_DIR}/app/Browser/Browser.js)
file(WRITE ${CMAKE_BINARY_DIR}/sdl-audio.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
target_link_options(sandforge PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL's Web Audio driver calls two of Emscripten's script functions; their names start
  # with a $, which only a response file passes through ninja and the shell unharmed.
  @${CMAKE_BINARY_DIR}/sdl-audio.rsp
  "SHELL:--pre-js ${browser_js}")
set_target_properties(sandforge PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${web_out} LINK_DEPENDS ${browser_js})

configure_file(app/Browser/index.html ${web_out}/index.html COPYONLY)

# Where the HUD looks for its font (Render/HudRenderer.cpp); fonts-dejavu-core has it.
set(hud_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE web_data CONFIGURE_DEPENDS levels/* resources/*)
add_custom_command(OUTPUT ${web_out}/sandforge.data ${web_out}/sandforge-data.js
  COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${web_out}/sandforge.data
    --preload levels@/levels resources@/resources ${hud_font}@${hud_font}
    # The schema is for editors; the game never reads it.
    --exclude *.schema.json
    --js-output=${web_out}/sandforge-data.js --no-node
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS ${web_data} ${hud_font}
  COMMENT "Packing the levels, templates and HUD font"
  VERBATIM)
add_custom_target(sandforge_data ALL DEPENDS ${web_out}/sandforge.data)
