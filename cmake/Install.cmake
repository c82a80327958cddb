# The installed program. The executables and their read-only data lie together in
# <prefix>/lib/tervana, where the program finds them beside itself (the documents of the menu
# "Pomoc", the folders Source and Rysunki), with links to both programs in <prefix>/bin; the
# desktop entry, the icons and the ".pal" type go under <prefix>/share. What the program
# writes (setup.ini, its lock) goes to the user's own folders: lib/tervana/Source is not the
# user's to write under /usr. In a prefix the user owns it is, and setup.ini stays there.
set(TERVANA_PROGRAM_DIR lib/tervana)
set(programs tervana tervana-cli)
# Where the command-line tool hands its spreadsheet and PDF commands to a second program, that
# one lies beside it, where it looks.
if(TARGET tervana-cli-full)
  list(APPEND programs tervana-cli-full)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION ${TERVANA_PROGRAM_DIR})
install(FILES ${TERVANA_DOC_OUT}/Instrukcja.pdf ${TERVANA_DOC_OUT}/Zmiany.pdf
        DESTINATION ${TERVANA_PROGRAM_DIR})
# Source: the portable settings folder; Rysunki: the firm's pile drawings, added on site.
install(DIRECTORY DESTINATION ${TERVANA_PROGRAM_DIR}/Source)
install(DIRECTORY DESTINATION ${TERVANA_PROGRAM_DIR}/Rysunki)
install(DIRECTORY ${TERVANA_SHARE_OUT}/ DESTINATION share)
install(CODE [[
  foreach(program tervana tervana-cli)
    set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(REMOVE "${link}")
    file(CREATE_LINK "../lib/tervana/${program}" "${link}" SYMBOLIC)
    message(STATUS "Installing: ${link} -> ../lib/tervana/${program}")
  endforeach()
]])

# The browser edition, as scripts/build-web.sh leaves it in TERVANA_WEB_DIR: the page and its
# module, without the compiler's files. A build without it installs the rest.
set(TERVANA_WEB_DIR "${PROJECT_SOURCE_DIR}/build-web" CACHE PATH "The built browser edition")
foreach(file index.html app.js workbook.js style.css tervana.js)
  install(FILES "${TERVANA_WEB_DIR}/${file}" DESTINATION share/tervana/web OPTIONAL)
endforeach()
# Its menu "Pomoc" opens the desktop's documents from the folder Pomoc beside the page.
install(FILES ${TERVANA_DOC_OUT}/Instrukcja.pdf ${TERVANA_DOC_OUT}/Zmiany.pdf
        DESTINATION share/tervana/web/Pomoc)

# The package's documents: copyright, change log, manual pages, examples (a file of its own).
include(${CMAKE_CURRENT_LIST_DIR}/PackageDocuments.cmake)

# The Debian package tervana_3.0-1_amd64.deb (cpack in the build folder). The libraries come
# from dpkg-shlibdeps; the window system's plugins and the desktop's opener of documents are
# no linked libraries, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Molvik)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nośność pali fundamentowych wg PN-83/B-02482")
# The first line of the description is the summary above; CPack indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Program oblicza nośność pala pojedynczego i pala w grupie na wciskanie i na
wyciąganie dla każdej możliwej długości pala, sprawdza warunki normowe
zagłębienia pala w warstwie nośnej i warunki gruntowe pod jego podstawą,
a wyniki pokazuje, drukuje i eksportuje. Zawiera program tervana-cli do
obliczeń z wiersza poleceń.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TERVANA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TERVANA_PACKAGE_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printed report and the sheet are measured for DejaVu Sans Condensed: without it their
# header words fill the cells edge to edge.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-extra")
# The manual and the change history of the menu "Pomoc" are PDF documents.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, qt6-translations-l10n, evince | okular | atril | mupdf | qpdfview")
include(CPack)
