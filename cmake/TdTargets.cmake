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

# td_export_header(<library> <name>): VennabyTaskDialog/<name>_export.h in
# the build's generated headers, which defines TD_<NAME>_EXPORT for the
# declarations that a shared library exports (nothing for an archive).
# <library> is the installed library: the shared object or the archive.
include(GenerateExportHeader)
include(GNUInstallDirs)
function(td_export_header library name)
  string(TOUPPER ${name} upper)
  set(header ${CMAKE_BINARY_DIR}/generated/include/VennabyTaskDialog/${name}_export.h)
  generate_export_header(${library} BASE_NAME TD_${upper} EXPORT_MACRO_NAME TD_${upper}_EXPORT
    EXPORT_FILE_NAME ${header})
endfunction()

# td_shared_library(<target> <name> <archives>...): the installed shared
# library VennabyTaskDialog<name>, SONAME .so.<major>, made of the archives
# linked whole. Only the archives' compile-time requirements pass on (in the
# build), so that a program linking it gets no second copy of their code; the
# caller links what the archives need.
function(td_shared_library target name)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp
    CONTENT "// The library's code comes from its archives, linked whole.\n")
  add_library(${target} SHARED ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  add_library(VennabyTaskDialog::${name} ALIAS ${target})
  string(TOUPPER ${name} upper)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME VennabyTaskDialog${name} EXPORT_NAME ${name}
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} DEFINE_SYMBOL TD_${upper}_EXPORTS)
  # The archives by file: as targets they would bring their own links along,
  # and the Widgets archives' link to the core is the Core library here.
  set(files)
  foreach(archive IN LISTS ARGN)
    list(APPEND files $<TARGET_FILE:${archive}>)
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive)
  add_dependencies(${target} ${ARGN})
  target_link_options(${target} PRIVATE LINKER:--no-undefined)
  foreach(archive IN LISTS ARGN)
    target_compile_definitions(${archive} PRIVATE TD_${upper}_EXPORTS)
    target_include_directories(${target} PUBLIC
      "$<BUILD_INTERFACE:$<TARGET_PROPERTY:${archive},INTERFACE_INCLUDE_DIRECTORIES>>")
  endforeach()
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endfunction()
