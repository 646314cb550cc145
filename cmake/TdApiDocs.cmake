# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# The API reference: HTML in <build>/api-docs/html, made by the api-docs
# target from the installed headers alone. Every declaration there must be
# documented: a missing comment fails the target. Without doxygen the build
# goes on without the target.
find_package(Doxygen 1.9 QUIET)
if(NOT DOXYGEN_FOUND)
  message(STATUS "doxygen not found: no api-docs target")
  return()
endif()

set(td_api_headers
  ${PROJECT_SOURCE_DIR}/decs/include/VennabyTaskDialog/taskdialogdecs.h
  ${CMAKE_BINARY_DIR}/generated/include/VennabyTaskDialog/version.h
  ${PROJECT_SOURCE_DIR}/core/include/VennabyTaskDialog/taskdialog.h)
if(TD_WITH_QT)
  list(APPEND td_api_headers ${PROJECT_SOURCE_DIR}/qt/emulform/include/VennabyTaskDialog/setup.h)
endif()

set(DOXYGEN_PROJECT_NAME "Vennaby task dialog")
set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
set(DOXYGEN_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/api-docs)
set(DOXYGEN_GENERATE_HTML YES)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_EXTRACT_ALL NO)
set(DOXYGEN_EXTRACT_PRIVATE NO)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
# A comment over a group of declarations (///@{ ... ///@}) is each one's.
set(DOXYGEN_DISTRIBUTE_GROUP_DOC YES)
set(DOXYGEN_WARN_IF_DOC_ERROR YES)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(DOXYGEN_QUIET YES)
# The headers name the installed paths (VennabyTaskDialog/...), not the
# build's folders.
set(DOXYGEN_FULL_PATH_NAMES YES)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated/include)
set(DOXYGEN_STRIP_FROM_INC_PATH
  ${PROJECT_SOURCE_DIR}/decs/include ${PROJECT_SOURCE_DIR}/core/include
  ${PROJECT_SOURCE_DIR}/qt/emulform/include ${CMAKE_BINARY_DIR}/generated/include)
# The export macros only mark what the shared libraries export.
set(DOXYGEN_ENABLE_PREPROCESSING YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED TD_CORE_EXPORT= TD_WIDGETS_EXPORT=)
set(DOXYGEN_EXCLUDE_SYMBOLS TTaskDialogPrivate)

doxygen_add_docs(api-docs ${td_api_headers}
  COMMENT "API reference from the installed headers")
