# The installed program and its Debian package: `cmake --install` puts the
# product, its desktop entry, its icons and its AppStream metadata in their
# freedesktop places; `cpack` (DEB) makes the package of the same files.
include(GNUInstallDirs)

set(ORV_MAINTENEUR "ORV Lumesse <contact@orv-lumesse.fr>" CACHE STRING
    "Maintainer of the Debian package (name and address)")
set(ORV_ADRESSE_CAPTURES "https://orv-lumesse.fr/captures" CACHE STRING
    "Web address where the screenshots named in the AppStream metadata are published")

# The date of this version, for the metadata and the package's change log:
# the last commit's, so that the package does not change from one build to the next.
execute_process(COMMAND git log -1 --format=%cs WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE ORV_DATE_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git log -1 --format=%cD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE ORV_DATE_CHANGELOG OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT ORV_DATE_VERSION)
  string(TIMESTAMP ORV_DATE_VERSION "%Y-%m-%d" UTC)
  string(TIMESTAMP ORV_DATE_CHANGELOG "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()

set(ORV_PAQUET_GEN ${CMAKE_BINARY_DIR}/paquet)
configure_file(paquet/fr.orv-lumesse.desktop.metainfo.xml ${ORV_PAQUET_GEN}/fr.orv-lumesse.desktop.metainfo.xml
               @ONLY)
configure_file(paquet/changelog.in ${ORV_PAQUET_GEN}/changelog @ONLY)
configure_file(paquet/orv-lumesse.1 ${ORV_PAQUET_GEN}/orv-lumesse.1 @ONLY)

# The icon at the sizes the desktop asks for, reduced from the 512 px drawing.
set(ORV_ICONES)
foreach(taille 32 128 256)
  set(icone ${ORV_PAQUET_GEN}/icones/${taille}x${taille}/orv-lumesse.png)
  add_custom_command(
    OUTPUT ${icone}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORV_PAQUET_GEN}/icones/${taille}x${taille}
    COMMAND ${CMAKE_SOURCE_DIR}/assets/reduire-icone.sh ${CMAKE_SOURCE_DIR}/assets/icone.png ${taille} ${icone}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/icone.png ${CMAKE_SOURCE_DIR}/assets/reduire-icone.sh
    COMMENT "Icône ${taille} × ${taille}"
    VERBATIM)
  list(APPEND ORV_ICONES ${icone})
  install(FILES ${icone} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
endforeach()

# The change log, compressed as Debian keeps it (no name or date in the gzip header).
set(ORV_CHANGELOG_GZ ${ORV_PAQUET_GEN}/changelog.gz)
add_custom_command(
  OUTPUT ${ORV_CHANGELOG_GZ}
  COMMAND gzip -9nc ${ORV_PAQUET_GEN}/changelog > ${ORV_CHANGELOG_GZ}
  DEPENDS ${ORV_PAQUET_GEN}/changelog
  VERBATIM)
# The manual page, compressed the same way.
set(ORV_MANUEL_GZ ${ORV_PAQUET_GEN}/orv-lumesse.1.gz)
add_custom_command(
  OUTPUT ${ORV_MANUEL_GZ}
  COMMAND gzip -9nc ${ORV_PAQUET_GEN}/orv-lumesse.1 > ${ORV_MANUEL_GZ}
  DEPENDS ${ORV_PAQUET_GEN}/orv-lumesse.1
  VERBATIM)
add_custom_target(orv_fichiers_paquet ALL DEPENDS ${ORV_ICONES} ${ORV_CHANGELOG_GZ} ${ORV_MANUEL_GZ})

install(TARGETS orv-lumesse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES paquet/fr.orv-lumesse.desktop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icone.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME orv-lumesse.svg)
install(FILES ${ORV_PAQUET_GEN}/fr.orv-lumesse.desktop.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES paquet/licence-lumesse.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orv-lumesse RENAME copyright)
install(FILES ${ORV_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orv-lumesse)
install(FILES ${ORV_MANUEL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orv-lumesse)
set(CPACK_PACKAGE_VENDOR "ORV Lumesse")
set(CPACK_PACKAGE_CONTACT "${ORV_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "put administrative and financial life in order")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquet-deb)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/paquet/licence-lumesse.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORV_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ORV Lumesse helps a person, or a social worker who follows several people,
keep their papers and budget: income by source and month, charges, debts,
savings, the household, documents, letters, the calendar, tax-return and
family-benefit preparation, and each month's balance and what is left to
live on. Everything stays on the computer; nothing is sent anywhere.")
# The run-time libraries come from the executable's own links; the intro film
# needs GStreamer's MP4 demuxer and H.264 decoder, and the interface's lighter
# weights DejaVu Sans where the Windows faces are missing: no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
