# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# The Debian packages (cpack -G DEB, see scripts/package.sh), split as
# Debian ships a library: one package for each install component
# (cmake/TdInstall.cmake). The programs' dependencies on Qt's libraries come
# from dpkg-shlibdeps.
if(NOT UNIX OR APPLE OR CMAKE_CROSSCOMPILING)
  return()
endif()

set(td_deb_runtime libvennabytaskdialog${PROJECT_VERSION_MAJOR})
set(td_deb_components td_runtime td_dev td_command td_demo)
set(td_deb_td_runtime_name ${td_deb_runtime})
set(td_deb_td_dev_name libvennabytaskdialog-dev)
set(td_deb_td_command_name taskdialog)
set(td_deb_td_demo_name vennabytaskdialog-demo)
set(td_deb_name vennaby-taskdialog)

# What Debian asks of every package besides the files: the copyright and a
# changelog in its own format, compressed as its policy wants them. The
# project's account of its changes goes beside it.
set(td_deb_contact "Vennaby developer <dev@vennaby.invalid>")
# The day only, so that configuring again on the same day changes nothing;
# SOURCE_DATE_EPOCH, when set, gives the day.
string(TIMESTAMP td_deb_day "%a, %d %b %Y" UTC)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/changelog CONTENT
"${td_deb_name} (${PROJECT_VERSION}) unstable; urgency=medium

  * Version ${PROJECT_VERSION}; the changes are listed in CHANGELOG.md.gz beside
    this file.

 -- ${td_deb_contact}  ${td_deb_day} 00:00:00 +0000
")
set(td_deb_docs ${CMAKE_BINARY_DIR}/package/changelog.gz ${CMAKE_BINARY_DIR}/package/CHANGELOG.md.gz)
add_custom_command(OUTPUT ${td_deb_docs}
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_BINARY_DIR}/package/changelog
    ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    ${CMAKE_BINARY_DIR}/package/CHANGELOG.md.gz
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  VERBATIM)
add_custom_target(td_package_docs ALL DEPENDS ${td_deb_docs})
# Every package has its own documentation folder with both.
foreach(component IN LISTS td_deb_components)
  set(doc ${CMAKE_INSTALL_DATADIR}/doc/${td_deb_${component}_name})
  install(FILES ${td_deb_docs} DESTINATION ${doc} COMPONENT ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian-copyright DESTINATION ${doc} RENAME copyright COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${td_deb_components})
set(CPACK_PACKAGE_NAME ${td_deb_name})
set(CPACK_PACKAGE_VENDOR "Vennaby")
set(CPACK_PACKAGE_CONTACT ${td_deb_contact})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "task dialogs for Qt programs and shell scripts")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_GENERATE_MD5SUMS ON)
foreach(component IN LISTS td_deb_components)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${td_deb_${component}_name})
endforeach()

set(td_deb_about "A task dialog shows a main instruction, content, expandable text, common
and custom buttons or command links, radio buttons, a verification check
box and a progress bar, in its own Qt Widgets form.")

set(CPACK_DEBIAN_TD_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_TD_RUNTIME_DESCRIPTION "task dialogs for Qt programs - shared libraries
${td_deb_about}
.
This package holds the shared libraries and their translations.")
# The shared libraries: a shlibs file, so that programs built against them
# depend on this version or a later one, and the dynamic linker's cache
# refreshed by dpkg's trigger. The file is written here rather than by
# CPack, which would add maintainer scripts calling ldconfig as well.
if(BUILD_SHARED_LIBS)
  set(td_deb_control ${CMAKE_BINARY_DIR}/package/control)
  file(CONFIGURE OUTPUT ${td_deb_control}/triggers CONTENT "activate-noawait ldconfig\n")
  file(CONFIGURE OUTPUT ${td_deb_control}/shlibs CONTENT
"libVennabyTaskDialogCore ${PROJECT_VERSION_MAJOR} ${td_deb_runtime} (>= ${PROJECT_VERSION})
libVennabyTaskDialogWidgets ${PROJECT_VERSION_MAJOR} ${td_deb_runtime} (>= ${PROJECT_VERSION})
")
  set(CPACK_DEBIAN_TD_RUNTIME_PACKAGE_CONTROL_EXTRA ${td_deb_control}/triggers ${td_deb_control}/shlibs)
  # What lintian is told to accept, with the reasons; the file goes into the
  # package only, not into a plain installation.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/lintian/${td_deb_runtime} CONTENT
"# Both libraries share one version and change together.
${td_deb_runtime}: package-name-doesnt-match-sonames libVennabyTaskDialogCore${PROJECT_VERSION_MAJOR} libVennabyTaskDialogWidgets${PROJECT_VERSION_MAJOR}
# Built with _FORTIFY_SOURCE (scripts/package.sh); the library copies only
# into buffers whose size the compiler cannot know, so no call is fortified.
${td_deb_runtime}: hardening-no-fortify-functions [usr/${CMAKE_INSTALL_LIBDIR}/libVennabyTaskDialogWidgets.so.${PROJECT_VERSION}]
")
  install(FILES ${CMAKE_BINARY_DIR}/package/lintian/${td_deb_runtime} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    COMPONENT td_runtime EXCLUDE_FROM_ALL)
endif()
# Qt finds its window-system plugins at run time, so no library names them.
set(CPACK_DEBIAN_TD_RUNTIME_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_TD_RUNTIME_PACKAGE_RECOMMENDS "qt6-translations-l10n")

set(CPACK_DEBIAN_TD_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_TD_DEV_DESCRIPTION "task dialogs for Qt programs - development files
${td_deb_about}
.
This package holds the headers, the CMake package and the pkg-config file
to build programs with the component.")
# The CMake package asks for Qt6 Widgets and Svg.
set(CPACK_DEBIAN_TD_DEV_PACKAGE_DEPENDS "${td_deb_runtime} (= ${PROJECT_VERSION}), qt6-base-dev, qt6-svg-dev")

# The programs link the shared libraries of the runtime package, which
# dpkg-shlibdeps finds in the build (scripts/package.sh points it there) but
# cannot name: the dependency is written here, as the shlibs file gives it.
set(CPACK_DEBIAN_TD_COMMAND_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TD_COMMAND_DESCRIPTION "show a task dialog from a shell script
${td_deb_about}
.
The taskdialog command shows one such dialog from a shell script and prints
the answer. This package holds the command, its manual page and its bash
completion.")
set(CPACK_DEBIAN_TD_COMMAND_PACKAGE_DEPENDS "${td_deb_runtime} (>= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_TD_DEMO_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_TD_DEMO_DESCRIPTION "compose task dialogs from their settings
${td_deb_about}
.
The demo composes dialogs from their settings and shows them. This package
holds the demo, its desktop entry, icon and manual page.")
set(CPACK_DEBIAN_TD_DEMO_PACKAGE_DEPENDS "${td_deb_runtime} (>= ${PROJECT_VERSION})")
include(CPack)
