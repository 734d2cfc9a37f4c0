# Translation files: the texts are written in Russian in the sources, and
# each <name>_en.ts beside them holds their English.
#
#   interp_translations(TARGET TS_FILE SOURCES...)
# builds the .ts into a .qm at build time (lrelease) and puts it into the
# target's resources as ":/i18n/<name>_en.qm"; adds the target
# <TARGET>_lupdate that collects the texts of SOURCES into the .ts (run it
# after changing a text), and a test that fails while the .ts is not what
# that target would write or holds an unfinished translation.
#
#   interp_translation_table(OUTPUT TS_FILE NAME CONTEXT...)
# writes a C++ file with the translations of the named contexts as a table
# of platform::i18n::Entry (for the command-line programs, without Qt).

set(interp_lupdate_options -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE
    -source-language ru -target-language en -locations none -no-obsolete -no-ui-lines)

function(interp_translations target ts)
  set(sources ${ARGN})
  list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  get_filename_component(ts "${ts}" ABSOLUTE)
  qt_add_lrelease(${target} TS_FILES ${ts} QM_FILES_OUTPUT_VARIABLE qm NO_GLOBAL_TARGET)
  qt_add_resources(${target} "${target}_translations" PREFIX /i18n BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES ${qm})
  add_custom_target(${target}_lupdate
    COMMAND Qt6::lupdate ${interp_lupdate_options} ${sources} -ts ${ts}
    VERBATIM)
  if(BUILD_TESTING)
    add_test(NAME ${target}_translations_complete
      COMMAND ${CMAKE_COMMAND} "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>" "-DTS=${ts}"
              "-DOPTIONS=${interp_lupdate_options}" "-DSOURCES=${sources}"
              "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${target}_translations_check"
              -P ${PROJECT_SOURCE_DIR}/platform/i18n/check_translations.cmake)
  endif()
endfunction()

function(interp_translation_table output ts name)
  get_filename_component(ts "${ts}" ABSOLUTE)
  set(contexts ${ARGN})
  list(TRANSFORM contexts PREPEND "--context=")
  add_custom_command(OUTPUT ${output}
    COMMAND python3 ${PROJECT_SOURCE_DIR}/platform/i18n/translation_table.py ${ts} ${name} ${contexts} -o ${output}
    DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/platform/i18n/translation_table.py
    VERBATIM)
endfunction()
