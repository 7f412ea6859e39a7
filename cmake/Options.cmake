# Project-wide compiler settings, applied to every target through mw_options.
add_library(mw_options INTERFACE)
target_compile_options(mw_options INTERFACE -Wall -Wextra -Wpedantic)
if(MW_WERROR)
  target_compile_options(mw_options INTERFACE -Werror)
endif()
# GCC 12 at -O2 and above reports -Wrestrict inside libstdc++'s own string concatenation
# ("." + std::to_string(n)), where nothing overlaps; GCC 13 no longer does. Left on, it
# fails the optimised build under -Werror for code that is correct.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(mw_options INTERFACE -Wno-restrict)
endif()
if(MW_SANITIZE)
  target_compile_options(mw_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(mw_options INTERFACE -fsanitize=address,undefined)
endif()
if(MW_TSAN)
  target_compile_options(mw_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(mw_options INTERFACE -fsanitize=thread)
endif()
if(MW_FUZZ)  # the libraries carry the coverage the fuzzer steers by
  target_compile_options(mw_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_include_directories(mw_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# mw_add_library(name folder [DEPS ...]): one static library from every source in a src/ folder.
function(mw_add_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC mw_options ${ARG_DEPS})
  else()  # a folder whose code has not landed yet
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE mw_options ${ARG_DEPS})
  endif()
endfunction()
