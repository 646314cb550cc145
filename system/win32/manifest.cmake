# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# The application manifest of Windows programs. It asks for version 6 of the
# common controls, the version that offers the task dialog service; without it
# the component falls back to the classic message box.
#
# td_embed_manifest(target) adds it to a program as resource 1 of type
# RT_MANIFEST (24). The program's directory must enable the RC language.
function(td_embed_manifest target)
  # The processor architecture must be the program's own, or Windows refuses
  # to activate the dependency: X86 for 32-bit programs, amd64 for 64-bit ones.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(TD_MANIFEST_ARCH amd64)
  else()
    set(TD_MANIFEST_ARCH X86)
  endif()
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_manifest.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/application.manifest.in ${manifest} @ONLY)
  file(CONFIGURE OUTPUT ${resource} CONTENT "1 24 \"${manifest}\"\n")
  # The resource compiler does not report the manifest as a dependency.
  set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS ${manifest})
  target_sources(${target} PRIVATE ${resource})
endfunction()
