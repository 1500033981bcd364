# Draws every SVG of assets/art/ to a PNG beside the programs, and links the other assets there.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/art assets/art/*.svg)

set(pictures "")
foreach(drawing ${drawings})
  string(REGEX REPLACE "\\.svg$" ".png" picture ${CMAKE_BINARY_DIR}/art/${drawing})
  add_custom_command(OUTPUT ${picture} DEPENDS assets/art/${drawing} COMMENT "Drawing ${drawing}"
                     COMMAND ${RSVG_CONVERT} --output ${picture} ${CMAKE_SOURCE_DIR}/assets/art/${drawing})
  list(APPEND pictures ${picture})
endforeach()

# Country flags are Debian's, shrunk and framed. librsvg only reads pictures that lie beside the SVG, hence the copy.
file(GLOB flags /usr/share/iso-flags-png-320x240/[a-z][a-z].png)
foreach(flag ${flags})
  get_filename_component(country ${flag} NAME_WE)
  string(TOUPPER ${country} code)
  set(frame ${CMAKE_BINARY_DIR}/flags/${country}.svg)
  set(picture ${CMAKE_BINARY_DIR}/art/UI_NEW/flags/language_small_${code}.png)
  configure_file(cmake/Flag.svg.in ${frame} @ONLY)
  configure_file(${flag} ${CMAKE_BINARY_DIR}/flags/${country}.png COPYONLY)
  add_custom_command(OUTPUT ${picture} DEPENDS ${frame} COMMENT "Framing the flag of ${code}"
                     COMMAND ${RSVG_CONVERT} --output ${picture} ${frame})
  list(APPEND pictures ${picture})
endforeach()

add_custom_target(art ALL DEPENDS ${pictures})

# Made only when it is missing or wrong: making it again takes it away for a moment, and a configure that a build
# starts while tests run would then fail whichever of them was reading an asset.
file(RELATIVE_PATH assets_from_build ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/assets)
set(assets_linked "")
if(IS_SYMLINK ${CMAKE_BINARY_DIR}/assets)
  file(READ_SYMLINK ${CMAKE_BINARY_DIR}/assets assets_linked)
endif()
if(NOT assets_linked STREQUAL assets_from_build)
  file(CREATE_LINK ${assets_from_build} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
endif()
