# The Debian package, made by "cmake --build build --target package": what
# the install rules put in place, under /usr, stripped, with the runtime
# dependencies of the binaries computed by dpkg-shlibdeps and those that the
# program loads by itself named here.
include(GNUInstallDirs)
set(PASTILLON_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/pastillon)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND ${GZIP} -9 -n -k -f ${CMAKE_BINARY_DIR}/packaging/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${PASTILLON_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pastillon)
set(CPACK_PACKAGE_VENDOR "Pastillon")
set(CPACK_PACKAGE_CONTACT "Pastillon <${PASTILLON_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "étiquettes d'une extraction Base-Elèves / labels from Base-Eleves")
# The long description, French then English, as Debian's control file holds
# one; CPack puts the summary before it and makes each line a continuation.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Pastillon imprime des étiquettes d'adresses et des étiquettes nominatives à
partir d'une extraction de Base-Elèves : la liste des élèves ou celle des
responsables, exportée au format CSV. Il reconnaît le type d'extraction,
écarte les doublons, trie par nom, permet de cocher des personnes ou des
classes entières, règle la planche d'étiquettes A4 avec deux aperçus et
imprime une étiquette par personne, sur l'imprimante ou dans un fichier PDF.
pastillon-pdf fait de même en ligne de commande.

Pastillon prints address and name labels from an extraction of the French
school database Base-Eleves: the list of pupils or of guardians, exported as
a semicolon-separated file. It recognises the kind of extraction, drops
duplicate persons, sorts them by name, lets the user tick persons or whole
classes, sets up an A4 label sheet with two previews and prints one label a
person, on a printer or into a PDF file. pastillon-pdf does the same from the
command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PASTILLON_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked: the metrics of "Arial", the French
# texts of Qt's dialogs, the Wayland platform; the mail link goes through
# xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
