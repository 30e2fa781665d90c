# The entries of an installed Trelvo outside its prefix, run by cmake --install and by the package's staging
# install: the menu entry and the link bin/trelvo under TRELVO_SYSTEM_DIR, both naming the program in the
# prefix this install was given; and, in the package only, the documents Debian wants of every package.
set(_wpis ${TRELVO_STAGE}/trelvo.desktop)
file(READ ${TRELVO_SOURCE}/trelvo.desktop.in _tresc)
string(REPLACE "@PROGRAM@" "${CMAKE_INSTALL_PREFIX}/trelvo" _tresc "${_tresc}")
file(WRITE ${_wpis} "${_tresc}")
file(INSTALL ${_wpis} DESTINATION ${TRELVO_SYSTEM_DIR}/share/applications
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(MAKE_DIRECTORY ${TRELVO_STAGE}/bin)
file(REMOVE ${TRELVO_STAGE}/bin/trelvo)
file(CREATE_LINK ${CMAKE_INSTALL_PREFIX}/trelvo ${TRELVO_STAGE}/bin/trelvo SYMBOLIC)
file(INSTALL ${TRELVO_STAGE}/bin/trelvo DESTINATION ${TRELVO_SYSTEM_DIR}/bin)

if(TRELVO_DEB)
  set(_doc ${TRELVO_SYSTEM_DIR}/share/doc/trelvo)
  execute_process(COMMAND gzip -9nc ${TRELVO_STAGE}/changelog
    OUTPUT_FILE ${TRELVO_STAGE}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL ${TRELVO_STAGE}/changelog.gz ${TRELVO_SOURCE}/copyright DESTINATION ${_doc}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(INSTALL ${TRELVO_SOURCE}/lintian-overrides DESTINATION ${TRELVO_SYSTEM_DIR}/share/lintian/overrides
    RENAME trelvo FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
