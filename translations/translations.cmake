# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# The component's catalogues: the texts it supplies itself (the dialogs' own
# captions and questions, the taskdialog command's messages and help) in the
# languages of translations/*.ts. Included by the emulated form's folder:
# lrelease's catalogues are compiled into that library (tdcatalogues.qrc),
# which installTranslations finds in the build tree and in every host alike;
# they are installed beside the package's other files too.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(td_catalogue_languages de fr es pt_BR ru ar he ja zh_CN)
set(td_ts_files)
foreach(language IN LISTS td_catalogue_languages)
  list(APPEND td_ts_files ${PROJECT_SOURCE_DIR}/translations/vennabytaskdialog_${language}.ts)
endforeach()

# The files lupdate reads for texts (read only, never built). The core marks
# its texts with TD_TRANSLATE_NOOP, which lupdate reads as QT_TRANSLATE_NOOP.
file(GLOB td_translated_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/decs/*.h ${PROJECT_SOURCE_DIR}/decs/include/VennabyTaskDialog/*.h
  ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/core/*.h
  ${PROJECT_SOURCE_DIR}/qt/adapter/*.cpp ${PROJECT_SOURCE_DIR}/qt/emulform/*.cpp
  ${PROJECT_SOURCE_DIR}/apps/cli/*.cpp
)
# `cmake --build <dir> --target update_translations` brings the .ts files up
# to date with the sources; without line numbers they change only with the texts.
qt_add_lupdate(emulform
  TS_FILES ${td_ts_files}
  SOURCES ${td_translated_sources}
  OPTIONS -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TD_TRANSLATE_NOOP
)
qt_add_lrelease(emulform
  TS_FILES ${td_ts_files}
  QM_FILES_OUTPUT_VARIABLE td_qm_files
  OPTIONS -silent -nounfinished
)
set(td_catalogue_qrc ${CMAKE_CURRENT_BINARY_DIR}/tdcatalogues.qrc)
set(td_qrc_entries)
foreach(qm IN LISTS td_qm_files)
  get_filename_component(name ${qm} NAME)
  string(APPEND td_qrc_entries "    <file alias=\"${name}\">${qm}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${td_catalogue_qrc} CONTENT
  "<RCC>\n  <qresource prefix=\"/vennabytaskdialog/translations\">\n${td_qrc_entries}  </qresource>\n</RCC>\n")
qt_add_resources(td_catalogue_sources ${td_catalogue_qrc})
target_sources(emulform PRIVATE ${td_catalogue_sources})
set_property(GLOBAL PROPERTY TD_CATALOGUE_FILES ${td_qm_files})
