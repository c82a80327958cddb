# What a Debian package must carry besides the program: the copyright, the change log made
# from the project's history, the manual pages made from the programs' own --help, the
# example projects with their README, and the notes for lintian. Everything under
# share/doc/tervana, share/man/man1 and share/lintian/overrides of the prefix.
set(TERVANA_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${TERVANA_PACKAGING_OUT})
set(TERVANA_PACKAGE_MAINTAINER "Molvik <programy@molvik.example>")
set(TERVANA_PACKAGE_REVISION 1)

# The change log is made at every build (the history moves without any file of the build
# changing); it is rewritten only when its text changes. Compressed as Debian wants it: at
# the highest level, without a name or a time in the header.
set(changelog ${TERVANA_PACKAGING_OUT}/changelog.Debian)
add_custom_target(tervana-changelog ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUT=${changelog}
          -DVERSION=${PROJECT_VERSION}-${TERVANA_PACKAGE_REVISION}
          "-DMAINTAINER=${TERVANA_PACKAGE_MAINTAINER}"
          -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMAND gzip -9nkf ${changelog}
  BYPRODUCTS ${changelog} ${changelog}.gz
  COMMENT "changelog.Debian from the project's history"
  VERBATIM)

# tervana(1) and tervana-cli(1) from what the built programs print for --help.
set(manual_pages "")
foreach(program tervana tervana-cli)
  set(others tervana tervana-cli)
  list(REMOVE_ITEM others ${program})
  set(page ${TERVANA_PACKAGING_OUT}/${program}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tervana-manpage> --out ${page}
            --source "Tervana Molvik ${PROJECT_VERSION}" --see-also ${others}
            -- $<TARGET_FILE:${program}> --help
    COMMAND gzip -9nf ${page}
    DEPENDS tervana-manpage ${program}
    COMMENT "Manual page ${program}(1)"
    VERBATIM)
  list(APPEND manual_pages ${page}.gz)
endforeach()
add_custom_target(tervana-manual-pages ALL DEPENDS ${manual_pages})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}.gz
        DESTINATION share/doc/tervana)
install(FILES ${manual_pages} DESTINATION share/man/man1)
file(GLOB example_projects ${PROJECT_SOURCE_DIR}/examples/*.pal)
install(FILES ${example_projects} DESTINATION share/doc/tervana/examples)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/examples-README
        DESTINATION share/doc/tervana/examples RENAME README)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION share/lintian/overrides RENAME tervana)
