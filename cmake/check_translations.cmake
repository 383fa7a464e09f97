# SPDX-License-Identifier: MIT
# Run by CTest (cmake -P): lupdate reads the window's sources into a copy of
# each .ts file; the check fails when that adds a text (a tr() with no entry
# in the translation) or retires one (an entry whose text the sources no
# longer have). The .ts files themselves are never written here.
#   LUPDATE     path of lupdate
#   SOURCE_DIR  the sources to read
#   TS_FILES    the .ts files, separated by "|"
#   WORK_DIR    where the copies go

# How many entries of the given type a .ts text holds, and their source texts.
function(entries_of_type ts_text type out_count out_sources)
  string(REPLACE ";" "\\;" ts_text "${ts_text}")
  string(REPLACE "\n" ";" lines "${ts_text}")
  set(count 0)
  set(sources "")
  set(last_source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(last_source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<translation type=\"${type}\"")
      math(EXPR count "${count} + 1")
      string(APPEND sources "    \"${last_source}\"\n")
    endif()
  endforeach()
  set(${out_count} ${count} PARENT_SCOPE)
  set(${out_sources} "${sources}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(problems "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  # English, the sources' language, holds only the plural forms.
  set(only_plurals "")
  if(name MATCHES "_en\\.ts$")
    set(only_plurals -pluralonly)
  endif()
  execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -no-ui-lines ${only_plurals} "${SOURCE_DIR}" -ts "${copy}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name} (${status}):\n${output}")
  endif()
  file(READ "${ts}" before)
  file(READ "${copy}" after)
  entries_of_type("${before}" unfinished unfinished_before _)
  entries_of_type("${after}" unfinished unfinished_after new_sources)
  entries_of_type("${after}" vanished vanished_count vanished_sources)
  if(unfinished_after GREATER unfinished_before)
    string(APPEND problems "${name}: texts of the sources without an entry:\n${new_sources}")
  endif()
  if(vanished_count GREATER 0)
    string(APPEND problems "${name}: entries whose text the sources no longer have:\n${vanished_sources}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "${problems}"
    "Run scripts/update_translations.sh, then translate the new entries in each .ts file "
    "(the README says how).")
endif()
message(STATUS "Every text of ${SOURCE_DIR} has an entry in each translation, and no entry is stale.")
