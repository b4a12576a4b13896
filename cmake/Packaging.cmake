# Installing Vocarelle as a desktop program, and its Debian package.
#
#   cmake --install build --prefix P   programs in P/bin, the resource tree and the corpus in
#                                      P/share/vocarelle, desktop entry, icons, AppStream, man pages
#   make package                       the .deb (CPack), from the same install rules

include(GNUInstallDirs)

set(VOCARELLE_APP_ID org.vocarelle.Vocarelle)
set(VOCARELLE_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)

install(FILES ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/man/vocarelle.6 ${CMAKE_SOURCE_DIR}/data/man/vocarelle-setup.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The 256 px icon is drawn from the scalable one.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(VOCARELLE_ICON_PNG ${CMAKE_BINARY_DIR}/icons/${VOCARELLE_APP_ID}.png)
    add_custom_command(OUTPUT ${VOCARELLE_ICON_PNG}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
                       COMMAND ${RSVG_CONVERT} -w 256 -h 256 ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.svg
                               -o ${VOCARELLE_ICON_PNG}
                       DEPENDS ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.svg
                       VERBATIM)
    add_custom_target(vocarelle_icon ALL DEPENDS ${VOCARELLE_ICON_PNG})
    install(FILES ${VOCARELLE_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

# The resource tree is generated, never kept in the sources: the install brings the build's tree up to
# date with the setup program (it only makes what is missing or out of date), then copies it.
set(VOCARELLE_STAGED_RESOURCES ${CMAKE_BINARY_DIR}/resources)
install(CODE "
    execute_process(COMMAND \"${CMAKE_BINARY_DIR}/bin/vocarelle-setup\" --only corpus,resources
                            --resources \"${VOCARELLE_STAGED_RESOURCES}\"
                    RESULT_VARIABLE vocarelle_setup_status)
    if(NOT vocarelle_setup_status EQUAL 0)
        message(FATAL_ERROR \"vocarelle-setup failed (\${vocarelle_setup_status})\")
    endif()
")
install(DIRECTORY ${VOCARELLE_STAGED_RESOURCES}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vocarelle
        USE_SOURCE_PERMISSIONS)

# Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vocarelle)
set(CPACK_PACKAGE_VENDOR Vocarelle)
set(CPACK_PACKAGE_CONTACT "Vocarelle <equipe@vocarelle.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary in five languages through word games")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vocarelle teaches vocabulary in Chinese (pinyin with tone marks and the characters), German,
Spanish, French and English through eight word games, with sound, a screen-less listening mode
and per-learner statistics. Its interface is in French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not seen by shlibdeps: the SQLite driver of Qt, the sound back end, the writer
# of exported programmes, the speech data of the setup program and the fonts the pictures are drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libsndfile1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "espeak-ng-data, fonts-noto-cjk")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
include(CPack)
