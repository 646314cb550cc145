# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# The taskdialog command's manual page and bash completion, written at build
# time from what the built command prints for --help-all and --help, so that
# neither lists an option the command lacks or misses one it has. Both need
# to run the command, so a cross build has neither; without help2man the
# build says so and goes on without the page. The sections the help does
# not give (examples, the exit statuses, the environment) come from
# apps/cli/taskdialog.h2m.
set(td_manual_page "")
set(td_bash_completion "")
if(TARGET taskdialog_cli AND NOT CMAKE_CROSSCOMPILING AND UNIX)
  find_program(TD_HELP2MAN help2man)
  # The command in English, from its folder on the path, so that the page
  # names it "taskdialog" and not by the build's path.
  set(td_run_command ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0
    "PATH=$<TARGET_FILE_DIR:taskdialog_cli>:$ENV{PATH}")
  set(td_manual_outputs)
  if(TD_HELP2MAN)
    set(td_manual_page ${CMAKE_BINARY_DIR}/man/taskdialog.1)
    # Installed compressed, as Debian's policy asks and man reads everywhere.
    add_custom_command(OUTPUT ${td_manual_page} ${td_manual_page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${td_run_command} ${TD_HELP2MAN} --no-info --section=1 --help-option=--help-all
        "--name=show a task dialog from a script and print the answer"
        --include=${PROJECT_SOURCE_DIR}/apps/cli/taskdialog.h2m
        --output=${td_manual_page} $<TARGET_FILE_NAME:taskdialog_cli>
      COMMAND gzip -9nkf ${td_manual_page}
      DEPENDS taskdialog_cli ${PROJECT_SOURCE_DIR}/apps/cli/taskdialog.h2m
      COMMENT "Writing the manual page of taskdialog"
      VERBATIM)
    list(APPEND td_manual_outputs ${td_manual_page})
  else()
    message(STATUS "help2man not found: the taskdialog command gets no manual page")
  endif()
  set(td_bash_completion ${CMAKE_BINARY_DIR}/completion/taskdialog)
  add_custom_command(OUTPUT ${td_bash_completion}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/completion
    COMMAND ${td_run_command} ${PROJECT_SOURCE_DIR}/cmake/bash-completion.sh $<TARGET_FILE:taskdialog_cli>
      ${td_bash_completion}
    DEPENDS taskdialog_cli ${PROJECT_SOURCE_DIR}/cmake/bash-completion.sh
    COMMENT "Writing the bash completion of taskdialog"
    VERBATIM)
  list(APPEND td_manual_outputs ${td_bash_completion})
  add_custom_target(taskdialog_manual ALL DEPENDS ${td_manual_outputs})
endif()
