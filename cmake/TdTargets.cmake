# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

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

# What a program's start reads beside its main thread (its main.cpp): the font
# configuration, where Qt draws text with fontconfig, and the session bus,
# where Qt has the D-Bus module that its accessibility bridge uses. Links what
# is there and defines <prefix>_FONTCONFIG and <prefix>_SESSION_BUS for it.
function(td_start_overlap target prefix)
  find_package(Fontconfig QUIET)
  if(Fontconfig_FOUND)
    target_link_libraries(${target} PRIVATE Fontconfig::Fontconfig)
    target_compile_definitions(${target} PRIVATE ${prefix}_FONTCONFIG)
  endif()
  find_package(Qt6 QUIET COMPONENTS DBus)
  if(TARGET Qt6::DBus)
    target_link_libraries(${target} PRIVATE Qt6::DBus)
    target_compile_definitions(${target} PRIVATE ${prefix}_SESSION_BUS)
  endif()
endfunction()
