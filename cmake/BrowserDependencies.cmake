# The libraries of the browser build under the target names the desktop's packages give,
# so the rest of the build does not tell them apart. scripts/web makes them from
# Debian's source packages; SANDFORGE_WEB_DEPS holds one folder per library:
#   sdl2/ sqlite/ recast/ imgui/ stb/   (include/ and lib/; imgui/ also backends/)
#   headers/                            glm, nlohmann and stb from the desktop's packages
if(NOT SANDFORGE_WEB_DEPS)
  message(FATAL_ERROR "SANDFORGE_WEB_DEPS is not set: scripts/web builds the browser version")
endif()
set(web_deps ${SANDFORGE_WEB_DEPS})

function(sandforge_web_library target library include)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${library} INTERFACE_INCLUDE_DIRECTORIES "${include}")
endfunction()

sandforge_web_library(SDL2::SDL2 ${web_deps}/sdl2/lib/libSDL2.a ${web_deps}/sdl2/include/SDL2)
sandforge_web_library(SQLite::SQLite3 ${web_deps}/sqlite/lib/libsqlite3.a ${web_deps}/sqlite/include)
foreach(lib Recast Detour DetourCrowd)
  sandforge_web_library(Recast::${lib} ${web_deps}/recast/lib/lib${lib}.a ${web_deps}/recast/include)
endforeach()
sandforge_web_library(PkgConfig::IMGUI ${web_deps}/imgui/lib/libimgui.a ${web_deps}/imgui/include)
sandforge_web_library(PkgConfig::STB ${web_deps}/stb/lib/libstb.a ${web_deps}/headers)
foreach(target glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_deps}/headers)
endforeach()
# WebGL 2 comes with the runtime (-sMAX_WEBGL_VERSION=2 at the link).
add_library(PkgConfig::GLES INTERFACE IMPORTED)
set(IMGUI_BACKENDS ${web_deps}/imgui/backends)
set(IMGUI_BACKENDS_INCLUDE ${web_deps}/imgui/backends)

# Scene files that fail to load throw; the browser's own exceptions cost nothing until then.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
