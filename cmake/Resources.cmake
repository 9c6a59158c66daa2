# Gathers everything the game loads in share/verdant-orb, beside the folder of the programs.
set(RESOURCE_SOURCE ${PROJECT_SOURCE_DIR}/resources)
set(RESOURCE_OUTPUT ${PROJECT_BINARY_DIR}/share/verdant-orb)
set(resource_files)

macro(copy_resource source name)
  add_custom_command(
    OUTPUT ${RESOURCE_OUTPUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCE_OUTPUT}/${name}
    DEPENDS ${source}
    COMMENT "Copying ${name}"
    VERBATIM)
  list(APPEND resource_files ${RESOURCE_OUTPUT}/${name})
endmacro()

# Copies a file of an installed package; the cache variable overrides where it is found.
macro(packaged_resource variable file name)
  find_file(${variable} ${file} REQUIRED PATHS /usr/share /usr/local/share
            PATH_SUFFIXES fonts/truetype/play fonts/truetype/noto fonts/TTF fonts/noto xplanet/images)
  copy_resource(${${variable}} ${name})
endmacro()

packaged_resource(VERDANT_FONT_REGULAR Play-Regular.ttf fonts/regular.ttf)
packaged_resource(VERDANT_FONT_BOLD Play-Bold.ttf fonts/bold.ttf)
packaged_resource(VERDANT_FONT_ICONS NotoColorEmoji.ttf fonts/icons.ttf)
packaged_resource(VERDANT_MAP_DAY earth.jpg maps/earth.jpg)
packaged_resource(VERDANT_MAP_NIGHT night.jpg maps/night.jpg)

file(GLOB_RECURSE own_resources CONFIGURE_DEPENDS RELATIVE ${RESOURCE_SOURCE} ${RESOURCE_SOURCE}/*)
list(FILTER own_resources EXCLUDE REGEX "^sound/") # Recipes; the game loads what is synthesised from them.
foreach(name IN LISTS own_resources)
  copy_resource(${RESOURCE_SOURCE}/${name} ${name})
endforeach()

# Generators under tools/ add their own targets to this one.
add_custom_target(resources ALL DEPENDS ${resource_files})
