# Installing Vocarelle as a desktop program, and its Debian package.
#
#   cmake --install build --prefix P   programs in P/bin, the pictures, the corpus and the sources of what
#                                      is spoken in P/share/vocarelle, desktop entry, icons, AppStream,
#                                      man pages, copyright and changelog
#   make package                       the .deb (CPack), from the same install rules
#
# Nothing spoken is installed: the sounds of the texts and the French voices are 190 MB of WAV that
# espeak-ng speaks in a few seconds. The package's postinst has vocarelle-setup speak them into the
# system's tree, /var/lib/vocarelle (P/var/lib/vocarelle for another prefix), which links every other
# file to the one installed here; the program runs on that tree once it is complete.

include(GNUInstallDirs)

set(VOCARELLE_APP_ID org.vocarelle.Vocarelle)
set(VOCARELLE_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(VOCARELLE_PACKAGE_DIR ${CMAKE_SOURCE_DIR}/data/package)

install(FILES ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VOCARELLE_DESKTOP_DIR}/${VOCARELLE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man pages and the changelog, compressed as Debian wants them (-n: no name or date inside, so
# that the same text gives the same file).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(VOCARELLE_GZIPPED)
foreach(source data/man/vocarelle.1 data/man/vocarelle-setup.1 data/package/changelog)
    get_filename_component(name ${source} NAME)
    set(gz ${CMAKE_BINARY_DIR}/gzipped/${name}.gz)
    add_custom_command(OUTPUT ${gz}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gzipped
                       COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/${source} > ${gz}
                       DEPENDS ${CMAKE_SOURCE_DIR}/${source}
                       VERBATIM)
    list(APPEND VOCARELLE_GZIPPED ${gz})
endforeach()
add_custom_target(vocarelle_gzipped ALL DEPENDS ${VOCARELLE_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/gzipped/vocarelle.1.gz ${CMAKE_BINARY_DIR}/gzipped/vocarelle-setup.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(VOCARELLE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vocarelle)
install(FILES ${CMAKE_BINARY_DIR}/gzipped/changelog.gz ${VOCARELLE_PACKAGE_DIR}/copyright
        DESTINATION ${VOCARELLE_DOC_DIR})
# What a teacher reads to write his own texts: the format, and a worked example to start from.
install(FILES ${CMAKE_SOURCE_DIR}/data/corpus/README.md DESTINATION ${VOCARELLE_DOC_DIR} RENAME format-des-textes.md)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/exemple/ DESTINATION ${VOCARELLE_DOC_DIR}/exemple)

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

# The sources of what vocarelle-setup makes on the learner's machine: the texts (also what a teacher's
# texts are compiled with) and the scripts of the voices.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/corpus/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vocarelle/sources/textes
        FILES_MATCHING PATTERN "*.txt")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/voices/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vocarelle/sources/voix
        FILES_MATCHING PATTERN "*.txt")

# The resource tree is generated, never kept in the sources: the install brings the build's tree up to
# date with the setup program (it only makes what is missing or out of date), then copies all of it but
# the sounds, with a manifest of what it copies: the recipes the system's tree is linked by.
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
        USE_SOURCE_PERMISSIONS
        REGEX "\\.[wW][aA][vV]$" EXCLUDE
        REGEX "/Sons[^/]*$" EXCLUDE
        REGEX "/X25$" EXCLUDE
        REGEX "/(manifest\\.tsv|arbre-complet\\.txt|[^/]*\\.part|[^/]*\\.lien)$" EXCLUDE)
install(CODE "
    set(shipped \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/vocarelle\")
    file(STRINGS \"${VOCARELLE_STAGED_RESOURCES}/manifest.tsv\" lines ENCODING UTF-8)
    set(kept \"\")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES \"^[^\\t]*\\\\.[wW][aA][vV]\\t\")
            string(APPEND kept \"\${line}\\n\")
        endif()
    endforeach()
    file(WRITE \"\${shipped}/manifest.tsv\" \"\${kept}\")
")

# Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vocarelle)
set(CPACK_PACKAGE_VENDOR Vocarelle)
set(CPACK_PACKAGE_CONTACT "Vocarelle <equipe@vocarelle.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary in five languages through word games")
# Wrapped at 80 columns, as Debian reads it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vocarelle teaches vocabulary in Chinese (pinyin with tone marks and the
characters), German, Spanish, French and English through eight word games,
with sound, a screen-less listening mode and per-learner statistics. Its
interface is in French. The sounds are spoken on the machine at installation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A learning program, with its programs in /usr/bin (the games section would want them in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not seen by shlibdeps: the SQLite driver of Qt, the sound back end, the writer
# of exported programmes, and the speech data the sounds are spoken with at installation. The fonts are
# only needed to draw the pictures of a teacher's own texts: vocarelle-setup names the one it misses.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libsndfile1, espeak-ng-data")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk, fonts-noto-color-emoji")
# postinst speaks the sounds, postrm removes them; these replace the ldconfig calls CPack would add for
# the sound module, which is opened by its path and needs no cache.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VOCARELLE_PACKAGE_DIR}/postinst ${VOCARELLE_PACKAGE_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)
set(CPACK_STRIP_FILES ON)
include(CPack)
