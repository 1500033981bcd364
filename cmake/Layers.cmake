# A layer is an object library, so a component that only a scene file names is still linked in.

set(empty_source ${CMAKE_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

add_library(precompiled OBJECT ${empty_source})
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# The sources under some folders; a main.cpp inside src/ belongs to a program, not to its layer.
function(tandrel_sources result)
  set(sources "")
  foreach(path ${ARGN})
    if(path MATCHES "\\.cpp$")
      file(GLOB found CONFIGURE_DEPENDS ${path})
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp)
      list(FILTER found EXCLUDE REGEX "/src/[a-z]+/main\\.cpp$")
    endif()
    list(APPEND sources ${found})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tandrel_layers_below result)
  set(layers ${ARGN})
  foreach(layer ${ARGN})
    get_property(below TARGET ${layer} PROPERTY LAYERS_BELOW)
    list(APPEND layers ${below})
  endforeach()
  list(REMOVE_DUPLICATES layers)
  set(${result} ${layers} PARENT_SCOPE)
endfunction()

function(tandrel_layer name)
  cmake_parse_arguments(arg "" "" "ON;USES;OPTIONS" ${ARGN})
  tandrel_sources(sources ${arg_UNPARSED_ARGUMENTS})
  add_library(${name} OBJECT ${empty_source} ${sources})
  target_link_libraries(${name} PRIVATE fmt::fmt ${arg_USES})
  tandrel_layers_below(below ${arg_ON})
  set_property(TARGET ${name} PROPERTY LAYERS_BELOW ${below})
  if(arg_OPTIONS OR "OPTIONS" IN_LIST arg_KEYWORDS_MISSING_VALUES)
    # The shared header only serves sources with its optimisation and its macros, and the media libraries set their own.
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    get_property(headers TARGET precompiled PROPERTY PRECOMPILE_HEADERS)
    target_precompile_headers(${name} PRIVATE ${headers})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

function(tandrel_program name)
  cmake_parse_arguments(arg "" "" "ON;USES" ${ARGN})
  tandrel_sources(sources ${arg_UNPARSED_ARGUMENTS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  tandrel_layers_below(layers ${arg_ON})
  target_link_libraries(${name} PRIVATE ${layers} fmt::fmt ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  if(engine IN_LIST layers)
    add_dependencies(${name} art)
  endif()
endfunction()

# Each test runs in a process of its own, since the game keeps its caches in statics.
function(tandrel_tests folder)
  cmake_parse_arguments(arg "" "" "ON;USES" ${ARGN})
  tandrel_program(${folder}_tests tests/${folder} ON ${arg_ON} USES GTest::gmock_main ${arg_USES})
  if(TARGET ${folder}_tests)
    target_include_directories(${folder}_tests PRIVATE tests)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${folder} TIMEOUT 600)
  endif()
endfunction()
