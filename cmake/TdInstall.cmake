# What `cmake --install` puts under the prefix: the libraries with a package
# configuration (find_package(VennabyTaskDialog) and the targets
# VennabyTaskDialog::Core and VennabyTaskDialog::Widgets), a pkg-config file,
# the headers a host includes, and the two programs.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(td_package VennabyTaskDialog)
set(td_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${td_package})

# The umbrella targets a host links: the core alone, or everything a Qt
# Widgets program needs. In the build tree they carry the same names, so a
# project that adds this one as a subdirectory writes the same lines.
add_library(td_core_umbrella INTERFACE)
set_target_properties(td_core_umbrella PROPERTIES EXPORT_NAME Core)
target_link_libraries(td_core_umbrella INTERFACE tdcore)
add_library(${td_package}::Core ALIAS td_core_umbrella)
set(td_export_targets td_core_umbrella tddecs tdplatform tdcore)

# The headers of the host's API and every header they include, in their folders.
set(td_headers
  taskdialog/taskdialog.h
  taskdialog/taskdialogdecs.h
  taskdialog/emulatedlink.h
  platform/platform.h
  platform/safeopen.h
  platform/system.h
)
if(WIN32)
  list(APPEND td_headers platform/win32/win32platform.h)
else()
  list(APPEND td_headers platform/linux/standin.h)
endif()

if(TD_WITH_QT)
  add_library(td_widgets_umbrella INTERFACE)
  set_target_properties(td_widgets_umbrella PROPERTIES EXPORT_NAME Widgets)
  target_link_libraries(td_widgets_umbrella INTERFACE emulform tdqt tdcore tdicons)
  add_library(${td_package}::Widgets ALIAS td_widgets_umbrella)
  # The objects that register the icons and the catalogues at start-up.
  get_property(td_icon_resource_targets GLOBAL PROPERTY TD_ICON_RESOURCE_TARGETS)
  get_property(td_catalogue_resource_targets GLOBAL PROPERTY TD_CATALOGUE_RESOURCE_TARGETS)
  set(td_resource_targets ${td_icon_resource_targets} ${td_catalogue_resource_targets})
  list(APPEND td_export_targets td_widgets_umbrella tdqt emulcore emulform tdicons ${td_resource_targets})
  list(APPEND td_headers
    platform/qt/qtplatform.h
    emulform/setup.h
    emulform/emulform.h
    emulform/colours.h
    emulform/richtext.h
    emulform/icons/iconresources.h
    emulcore/emullayout.h
  )
  install(TARGETS taskdialog_cli vennabytaskdialog RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The library carries its catalogues; the files are there for tools and
  # for hosts that ship translations of their own.
  get_property(td_catalogue_files GLOBAL PROPERTY TD_CATALOGUE_FILES)
  install(FILES ${td_catalogue_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/vennabytaskdialog/translations)

  # pkg-config cannot name an object library: the objects that register the
  # resources at start-up are installed by name and listed in Libs.
  set(td_pc_objects)
  foreach(target IN LISTS td_resource_targets)
    install(FILES $<TARGET_OBJECTS:${target}> DESTINATION ${CMAKE_INSTALL_LIBDIR}/${td_package})
    string(APPEND td_pc_objects " \${objectdir}/$<JOIN:$<PATH:GET_FILENAME,$<TARGET_OBJECTS:${target}>>, \${objectdir}/>")
  endforeach()
  file(RELATIVE_PATH td_pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/vennabytaskdialog.pc.in ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc.in @ONLY)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc INPUT ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc.in)
  install(FILES ${CMAKE_BINARY_DIR}/vennabytaskdialog.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

foreach(header IN LISTS td_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/generated/taskdialog/version.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/taskdialog)

install(TARGETS ${td_export_targets}
  EXPORT ${td_package}Targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/${td_package}-objects
)
install(EXPORT ${td_package}Targets NAMESPACE ${td_package}:: DESTINATION ${td_package_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${td_package}Config.cmake.in
  ${CMAKE_BINARY_DIR}/${td_package}Config.cmake
  INSTALL_DESTINATION ${td_package_dir}
)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/${td_package}ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/${td_package}Config.cmake ${CMAKE_BINARY_DIR}/${td_package}ConfigVersion.cmake
  DESTINATION ${td_package_dir}
)
