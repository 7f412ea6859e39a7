# Every dependency comes from a Debian package; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
if(MW_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MW_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()


add_library(mw_bullet INTERFACE)
target_link_libraries(mw_bullet INTERFACE PkgConfig::BULLET)

# Recast/Detour ships bare libraries and headers.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast)
find_library(RECAST_LIB Recast)
find_library(DETOUR_LIB Detour)
add_library(mw_recast INTERFACE)
target_include_directories(mw_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(mw_recast INTERFACE ${DETOUR_LIB} ${RECAST_LIB})

# The desktop game: window and input (SDL2), drawing (OpenGL 3.3 core through glvnd's
# libGL), widgets and text (Dear ImGui with its OpenGL 3 backend), PNG screenshots (stb).
# Finding them needs no display, so the build configures on a headless machine.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
