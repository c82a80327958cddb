# cmake -DSOURCE_DIR=... -DOUT=... -DVERSION=3.0-1 -DMAINTAINER="Name <mail>" -P DebianChangelog.cmake
#
# Writes the package's changelog.Debian (plain; the build compresses it) from the project's
# history: one entry for the package's version, one line per commit subject, newest first, and
# the date of the newest commit, so the same sources always give the same file. A shallow
# clone gives the commits it holds; a tree without git history gives one line and the date of
# SOURCE_DATE_EPOCH (or of the build). The file is rewritten only when its text changes.
foreach(var SOURCE_DIR OUT VERSION MAINTAINER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "DebianChangelog.cmake: ${var} is not set")
  endif()
endforeach()

string(ASCII 30 separator)
set(subjects "")
set(date "")
find_program(GIT git)
if(GIT)
  # NOTE: %aD is git's own RFC 2822 form (English names whatever the locale); the subjects are
  # separated by a byte that no commit subject holds.
  execute_process(
    COMMAND ${GIT} -C ${SOURCE_DIR} log --no-merges --format=%aD -1
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE date_status
    ERROR_QUIET)
  execute_process(
    COMMAND ${GIT} -C ${SOURCE_DIR} log --no-merges --format=%s%x1e
    OUTPUT_VARIABLE log RESULT_VARIABLE log_status ERROR_QUIET)
  if(NOT (date_status EQUAL 0 AND log_status EQUAL 0))
    set(date "")
  endif()
  string(REPLACE "\n" "" subjects "${log}")
  if(subjects STREQUAL "")
    set(date "")
  endif()
endif()
if(date STREQUAL "")
  # No history to read: the date of the sources when the builder gives one.
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  string(REGEX REPLACE "-[^-]*$" "" upstream "${VERSION}")
  set(subjects "Wydanie ${upstream}.${separator}")
endif()
# Debian writes the day of the month with two digits.
string(REGEX REPLACE "^([A-Za-z]+), ([0-9]) " "\\1, 0\\2 " date "${date}")

# Each subject as one item, wrapped at blanks within 80 columns. NOTE: walked by hand rather
# than as CMake lists, which a subject holding ";" or an unpaired "[" would cut wrongly.
set(text "tervana (${VERSION}) unstable; urgency=medium\n\n")
while(NOT subjects STREQUAL "")
  string(FIND "${subjects}" "${separator}" end)
  if(end LESS 0)
    string(LENGTH "${subjects}" end)
  endif()
  string(SUBSTRING "${subjects}" 0 ${end} subject)
  math(EXPR next "${end} + 1")
  string(LENGTH "${subjects}" length)
  if(next GREATER length)
    set(next ${length})
  endif()
  string(SUBSTRING "${subjects}" ${next} -1 subjects)
  string(STRIP "${subject}" subject)
  if(subject STREQUAL "")
    continue()
  endif()
  set(line "  *")
  set(fresh TRUE)
  while(NOT subject STREQUAL "")
    string(FIND "${subject}" " " blank)
    if(blank LESS 0)
      set(word "${subject}")
      set(subject "")
    else()
      string(SUBSTRING "${subject}" 0 ${blank} word)
      math(EXPR blank "${blank} + 1")
      string(SUBSTRING "${subject}" ${blank} -1 subject)
    endif()
    if(word STREQUAL "")
      continue()
    endif()
    string(LENGTH "${line} ${word}" width)
    if(width GREATER 80 AND NOT fresh)
      string(APPEND text "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
    set(fresh FALSE)
  endwhile()
  string(APPEND text "${line}\n")
endwhile()
string(APPEND text "\n -- ${MAINTAINER}  ${date}\n")

file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
