# What an administrator installs (cmake --install) and what the Debian package holds (cpack), from the same
# rules. The program finds what it reads beside itself, so the prefix keeps the build's layout of build/app/:
# trelvo and trelvo-ediftp at its top, the print templates in Raporty/ and Dokumenty/ (installed by their own
# folders). Outside the prefix go only the desktop's menu entry and the link that puts trelvo on the shell's
# path: under TRELVO_SYSTEM_DIR (/usr/local for cmake --install, /usr in the package).

install(TARGETS trelvo trelvo-ediftp RUNTIME DESTINATION .)
# Beside the program it tells an installed program from a build: installed, the program writes nothing into
# its folder (the name is TKatalogPracy::ZnacznikInstalacji).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/Trelvo_Instalacja.txt DESTINATION .)

set(TRELVO_SYSTEM_DIR /usr/local CACHE PATH
  "Where cmake --install puts the menu entry (share/applications) and the link bin/trelvo")
set(TRELVO_MAINTAINER "Zespół Trelvo <pakiety@trelvo.example.org>" CACHE STRING "The package's Maintainer field")
set(_trelvo_stage ${PROJECT_BINARY_DIR}/instalacja)
string(TIMESTAMP _trelvo_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${_trelvo_stage}/changelog @ONLY)
# Both values are read when the install runs: the package's staging install names its own system folder, and
# the menu entry and the link point at the prefix the install was given.
install(CODE "
  if(NOT DEFINED TRELVO_SYSTEM_DIR)
    set(TRELVO_SYSTEM_DIR \"${TRELVO_SYSTEM_DIR}\")
  endif()
  set(TRELVO_STAGE \"${_trelvo_stage}\")
  set(TRELVO_SOURCE \"${CMAKE_CURRENT_LIST_DIR}\")" COMPONENT system)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallSystem.cmake COMPONENT system)

# The Debian package: its place is the README's /opt/trelvo whatever the build's own prefix, its
# dependencies are those dpkg-shlibdeps finds in the binaries and what the program starts or relies on
# without linking it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trelvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Trelvo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "zaplecze sklepu: import i eksport towarów i kontrahentów")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Trelvo utrzymuje towary i kontrahentów sklepu lub sieci w zgodzie z plikami
z zewnątrz (format własny, tekst rozdzielany lub o stałej szerokości, tabele
dBase III) w polskich stronach kodowych, na bazie SQLite lub PostgreSQL.
Import kontrahentów działa także bez okna, uruchamiany z harmonogramu.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TRELVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /opt/trelvo)
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/trelvo)
set(CPACK_CUSTOM_INSTALL_VARIABLES "TRELVO_SYSTEM_DIR=/usr" "TRELVO_DEB=ON")
# Directories as Debian has them, whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# xdg-utils: the mail program is started through xdg-email; fonts-liberation2: the family the windows map
# "Arial" and the other font names to; qt6-translations-l10n: Qt's own texts of the standard dialogs in Polish.
set(_trelvo_depends xdg-utils fonts-liberation2 qt6-translations-l10n)
# The Qt platforms the program starts on, a desktop's (xcb) and a scheduler's (offscreen), load as plugins,
# which no binary links: their packages from dpkg, since the distributions ship them in different ones.
find_program(TRELVO_DPKG_QUERY dpkg-query)
foreach(plugin libqxcb.so libqoffscreen.so)
  if(TRELVO_DPKG_QUERY)
    execute_process(COMMAND ${TRELVO_DPKG_QUERY} -S ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/${plugin}
      OUTPUT_VARIABLE _pakiet ERROR_QUIET RESULT_VARIABLE _wynik)
    if(_wynik EQUAL 0)
      string(REGEX REPLACE "[:,].*" "" _pakiet "${_pakiet}")
      list(APPEND _trelvo_depends ${_pakiet})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES _trelvo_depends)
list(JOIN _trelvo_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
