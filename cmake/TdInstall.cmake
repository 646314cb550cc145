# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# What `cmake --install` puts under the prefix: the libraries, named after
# the project, with a package configuration (find_package(VennabyTaskDialog)
# and its two targets VennabyTaskDialog::Core and VennabyTaskDialog::Widgets),
# a pkg-config file, the headers of the host's API under
# include/VennabyTaskDialog, the catalogues and the two programs.
#
# Each file belongs to one component, as the Debian packages split them
# (cmake/TdPackage.cmake): td_runtime (the shared libraries and the
# catalogues), td_dev (what building a host needs), td_command (taskdialog)
# and td_demo (the demo). A plain `cmake --install` installs them all.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(td_package VennabyTaskDialog)
set(td_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${td_package})

# td_umbrella(<target> <export name> <libraries>...): the target a host
# links. In the build tree it stands for the project's own targets; the
# install exports it alone, naming the installed archives in link order, so
# that nothing internal is exported.
function(td_umbrella target name)
  add_library(${target} INTERFACE)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  add_library(${td_package}::${name} ALIAS ${target})
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  foreach(library IN LISTS ARGN)
    # The export keeps generator expressions as they are: the archive's name
    # is written out here.
    get_target_property(name ${library} OUTPUT_NAME)
    set(archive ${CMAKE_STATIC_LIBRARY_PREFIX}${name}${CMAKE_STATIC_LIBRARY_SUFFIX})
    target_link_libraries(${target} INTERFACE $<BUILD_INTERFACE:${library}>
      "$<INSTALL_INTERFACE:$<INSTALL_PREFIX>/${CMAKE_INSTALL_LIBDIR}/${archive}>")
  endforeach()
endfunction()

# A shared build installs the two shared objects, exported as they are; the
# archives they are made of stay in the build. A static build installs the
# archives behind the two umbrella targets.
set(td_core_libraries tdcore tdsystem)
if(BUILD_SHARED_LIBS)
  set(td_export_targets td_core_lib)
  set(td_header_libraries ${td_core_libraries} tddecs)
  set(td_installed_libraries)
else()
  td_umbrella(td_core_umbrella Core ${td_core_libraries})
  if(WIN32)
    target_link_libraries(td_core_umbrella INTERFACE shell32 user32)
  endif()
  set(td_export_targets td_core_umbrella)
  set(td_installed_libraries ${td_core_libraries} tddecs)
endif()

if(TD_WITH_QT)
  set(td_widgets_libraries emulform tdqt tdicons emulcore)
  if(BUILD_SHARED_LIBS)
    list(APPEND td_export_targets td_widgets_lib)
    list(APPEND td_header_libraries ${td_widgets_libraries})
  else()
    td_umbrella(td_widgets_umbrella Widgets ${td_widgets_libraries})
    target_link_libraries(td_widgets_umbrella INTERFACE td_core_umbrella Qt6::Widgets Qt6::Svg)
    list(APPEND td_export_targets td_widgets_umbrella)
    list(APPEND td_installed_libraries ${td_widgets_libraries})
  endif()
  install(TARGETS taskdialog_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT td_command)
  install(TARGETS vennabytaskdialog RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT td_demo)
  # The demo in the desktop's menu, with the program's icon.
  install(FILES ${PROJECT_SOURCE_DIR}/apps/demo/vennabytaskdialog.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT td_demo)
  install(FILES ${CMAKE_BINARY_DIR}/man/vennabytaskdialog.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT td_demo)
  install(FILES ${PROJECT_SOURCE_DIR}/qt/icons/mainicon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vennabytaskdialog.svg COMPONENT td_demo)
  # The library carries its catalogues; the files are there for tools and
  # for hosts that ship translations of their own.
  get_property(td_catalogue_files GLOBAL PROPERTY TD_CATALOGUE_FILES)
  install(FILES ${td_catalogue_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/vennabytaskdialog/translations
    COMPONENT td_runtime)
  # The command's manual page and bash completion, where man and bash-completion look.
  if(td_manual_page)
    install(FILES ${td_manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT td_command)
  endif()
  if(td_bash_completion)
    install(FILES ${td_bash_completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
      COMPONENT td_command)
  endif()

  set(td_pc_libs)
  set(td_pc_libraries ${td_widgets_libraries} ${td_core_libraries})
  if(BUILD_SHARED_LIBS)
    set(td_pc_libraries td_widgets_lib td_core_lib)
  endif()
  foreach(library IN LISTS td_pc_libraries)
    string(APPEND td_pc_libs " -l$<TARGET_PROPERTY:${library},OUTPUT_NAME>")
  endforeach()
  file(RELATIVE_PATH td_pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/vennabytaskdialog.pc.in ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc.in @ONLY)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc INPUT ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc.in)
  install(FILES ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT td_dev)
endif()

# The archives and the public headers (each target's HEADERS file set; the
# shared headers stay in the build).
if(td_installed_libraries)
  install(TARGETS ${td_installed_libraries}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT td_dev
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT td_dev
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT td_dev
    FILE_SET generated DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT td_dev
  )
  install(TARGETS ${td_export_targets} EXPORT ${td_package}Targets COMPONENT td_dev)
else()
  # The headers only: the archives are not installed beside the shared objects.
  install(TARGETS ${td_header_libraries}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT td_archives EXCLUDE_FROM_ALL
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT td_dev
    FILE_SET generated DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT td_dev
  )
  install(TARGETS ${td_export_targets} EXPORT ${td_package}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT td_runtime NAMELINK_COMPONENT td_dev
  )
endif()
install(EXPORT ${td_package}Targets NAMESPACE ${td_package}:: DESTINATION ${td_package_dir} COMPONENT td_dev)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${td_package}Config.cmake.in
  ${CMAKE_BINARY_DIR}/${td_package}Config.cmake
  INSTALL_DESTINATION ${td_package_dir}
)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/${td_package}ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/${td_package}Config.cmake ${CMAKE_BINARY_DIR}/${td_package}ConfigVersion.cmake
  DESTINATION ${td_package_dir} COMPONENT td_dev
)
