# How a folder declares its target's headers.
#
# td_public_headers(<target> <files>...): the headers of the host's API, in
# the folder's include/VennabyTaskDialog/; the install puts them under
# include/VennabyTaskDialog, and the host writes "VennabyTaskDialog/x.h" in
# the build tree and in the install alike.
#
# td_shared_headers(<target> <files>...): the headers the project's other
# targets may include, by their path from the project's root
# ("decs/platform.h"). Not installed. Every other header of a folder is its
# target's own; tests/tree checks that no other target includes it.
function(td_public_headers target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_sources(${target} ${scope} FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/include FILES ${ARGN})
endfunction()

function(td_shared_headers target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_sources(${target} ${scope} FILE_SET shared TYPE HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR} FILES ${ARGN})
endfunction()

# Qt's code generators run for the Qt targets alone.
function(td_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# The installed libraries carry the project's name.
function(td_library_name target name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME VennabyTaskDialog${name})
endfunction()
