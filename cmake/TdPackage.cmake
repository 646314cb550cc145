# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# The Debian package (cpack -G DEB, see scripts/package.sh): everything the
# installation holds, with the Qt libraries the programs link as its
# dependencies (dpkg-shlibdeps reads them from the programs).
if(NOT UNIX OR APPLE OR CMAKE_CROSSCOMPILING)
  return()
endif()

set(td_deb_name vennaby-taskdialog)
set(td_deb_doc ${CMAKE_INSTALL_DATADIR}/doc/${td_deb_name})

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
install(FILES ${td_deb_docs} DESTINATION ${td_deb_doc})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian-copyright DESTINATION ${td_deb_doc} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${td_deb_name})
set(CPACK_PACKAGE_VENDOR "Vennaby")
set(CPACK_PACKAGE_CONTACT ${td_deb_contact})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "task dialogs for Qt programs and shell scripts")
set(CPACK_PACKAGE_DESCRIPTION "A task dialog component for C++ programs: a dialog with a main
instruction, content, expandable text, common and custom buttons or command
links, radio buttons, a verification check box and a progress bar, shown by
its own Qt Widgets form. The package holds the taskdialog command, which shows
one such dialog from a shell script and prints the answer, the demo that
composes dialogs from their settings, and the headers, shared libraries, CMake
package and pkg-config file to build programs with the component.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shared libraries: a shlibs file, so that programs built against them
# depend on this version or a later one, and the dynamic linker's cache
# refreshed by dpkg's trigger.
if(BUILD_SHARED_LIBS)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/triggers CONTENT "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/package/triggers)
endif()
# Qt finds its window-system plugins at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Building a program with the component needs Qt's development files too
# (the CMake package asks for Qt6 Widgets and Svg).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-base-dev, qt6-svg-dev, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_GENERATE_MD5SUMS ON)
include(CPack)
