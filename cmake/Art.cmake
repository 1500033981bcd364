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
add_custom_target(art ALL DEPENDS ${pictures})

file(RELATIVE_PATH assets_from_build ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
