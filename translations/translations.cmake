# The component's catalogues: the texts it supplies itself (the dialogs' own
# captions and questions, the taskdialog command's messages and help) in the
# languages of translations/*.ts. Included by the emulated form's folder, so
# that lrelease's catalogues are built into that library's resources, where
# installTranslations finds them in the build tree and in every host alike;
# they are installed beside the package's other files too.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(td_catalogue_languages de fr es pt_BR ru ar he ja zh_CN)
set(td_ts_files)
foreach(language IN LISTS td_catalogue_languages)
  list(APPEND td_ts_files ${PROJECT_SOURCE_DIR}/translations/vennabytaskdialog_${language}.ts)
endforeach()

# The sources whose texts the catalogues hold. The core marks its texts with
# TD_TRANSLATE_NOOP, which lupdate reads as QT_TRANSLATE_NOOP.
file(GLOB td_translated_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/taskdialog/*.cpp ${PROJECT_SOURCE_DIR}/taskdialog/*.h
  ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/platform/qt/*.cpp
  ${PROJECT_SOURCE_DIR}/emulform/*.cpp
  ${PROJECT_SOURCE_DIR}/cli/*.cpp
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
qt_add_resources(emulform "tdcatalogues"
  PREFIX "/vennabytaskdialog/translations"
  BASE ${CMAKE_CURRENT_BINARY_DIR}
  OUTPUT_TARGETS td_catalogue_resource_targets
  FILES ${td_qm_files}
)
set_property(GLOBAL PROPERTY TD_CATALOGUE_RESOURCE_TARGETS ${td_catalogue_resource_targets})
set_property(GLOBAL PROPERTY TD_CATALOGUE_FILES ${td_qm_files})
