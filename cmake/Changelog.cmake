# data/changelog, in Debian's format, is the one list of releases: the Debian package installs
# it as changelog.gz, the RPM package gets its entries in RPM's format, and its latest entry
# gives the release date the AppStream metainfo shows.
#
# Sets BUBBLE_CHANGELOG (the file), BUBBLE_RELEASE_DATE (YYYY-MM-DD of the latest entry) and
# BUBBLE_RPM_CHANGELOG (a file in the build directory, for CPACK_RPM_CHANGELOG_FILE). Stops when
# the latest entry is not for the project's version, so no package leaves without its entry.
set(BUBBLE_CHANGELOG ${PROJECT_SOURCE_DIR}/data/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BUBBLE_CHANGELOG})
file(READ ${BUBBLE_CHANGELOG} changelog_text)

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(rpm_changelog "")
set(entry_version "")
set(entry_lines "")
set(BUBBLE_RELEASE_VERSION "")
# Line by line, without making a CMake list of them: a line may hold ';' or brackets.
while(NOT changelog_text STREQUAL "")
  string(FIND "${changelog_text}" "\n" end)
  if(end EQUAL -1)
    set(line "${changelog_text}")
    set(changelog_text "")
  else()
    string(SUBSTRING "${changelog_text}" 0 ${end} line)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${changelog_text}" ${end} -1 changelog_text)
  endif()

  if(line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\) ")
    set(entry_version "${CMAKE_MATCH_1}")
    set(entry_lines "")
  elseif(line MATCHES "^  \\* (.*)$")
    string(APPEND entry_lines "- ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^    (.*)$")
    string(APPEND entry_lines "  ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^ -- (.+>)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(who "${CMAKE_MATCH_1}")
    set(weekday ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    set(month ${CMAKE_MATCH_4})
    set(year ${CMAKE_MATCH_5})
    if(BUBBLE_RELEASE_VERSION STREQUAL "")
      set(BUBBLE_RELEASE_VERSION ${entry_version})
      list(FIND months ${month} month_index)
      math(EXPR month_number "${month_index} + 1")
      string(REGEX REPLACE "^([0-9])$" "0\\1" month_number ${month_number})
      string(REGEX REPLACE "^([0-9])$" "0\\1" day_2 ${day})
      set(BUBBLE_RELEASE_DATE "${year}-${month_number}-${day_2}")
    endif()
    # RPM numbers its releases of one version; each of these is the first.
    string(APPEND rpm_changelog
      "* ${weekday} ${month} ${day} ${year} ${who} - ${entry_version}-1\n${entry_lines}\n")
  elseif(NOT line MATCHES "^ *$")
    message(FATAL_ERROR "${BUBBLE_CHANGELOG}: a line out of Debian's changelog format: ${line}")
  endif()
endwhile()

if(NOT BUBBLE_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${BUBBLE_CHANGELOG}: the latest entry is for version "
    "'${BUBBLE_RELEASE_VERSION}', the project's version is ${PROJECT_VERSION}: add an entry")
endif()
string(STRIP "${rpm_changelog}" rpm_changelog)
string(REPLACE "%" "%%" rpm_changelog "${rpm_changelog}") # no macros in the text
set(BUBBLE_RPM_CHANGELOG ${PROJECT_BINARY_DIR}/rpm-changelog)
file(WRITE ${BUBBLE_RPM_CHANGELOG} "${rpm_changelog}\n")
