# Builds the Debian package from the build, unpacks it into a throw-away root
# and checks what it holds: the files a desktop needs, dependencies computed
# from the binaries and those loaded at run time, stripped binaries that run,
# valid desktop entry and software centre data, and no lintian error.
# Usage: cmake -DBUILD_DIR=<build> -DWORK=<dir> -P DebianPackage.cmake
foreach(tool dpkg-deb dpkg-shlibdeps lintian file appstreamcli desktop-file-validate)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message("SKIP: ${tool} is missing (Debian packages dpkg-dev, lintian, file, appstream, "
            "desktop-file-utils)")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake
                        -B ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}\n${out}")
endif()
file(GLOB debs ${WORK}/pastillon_*_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one pastillon_<version>_<arch>.deb, found: ${debs}")
endif()
set(deb ${debs})

execute_process(COMMAND dpkg-deb -x ${deb} ${WORK}/root RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed: ${result}")
endif()
set(root ${WORK}/root/usr)
set(expected
  bin/pastillon
  bin/pastillon-pdf
  share/applications/pastillon.desktop
  share/metainfo/org.example.pastillon.metainfo.xml
  share/icons/hicolor/scalable/apps/pastillon.svg
  share/man/man1/pastillon.1.gz
  share/man/man1/pastillon-pdf.1.gz
  share/man/fr/man1/pastillon.1.gz
  share/man/fr/man1/pastillon-pdf.1.gz
  share/doc/pastillon/copyright
  share/doc/pastillon/changelog.gz
  share/pastillon/eleves.csv
  share/pastillon/responsables.csv
  share/pastillon/planche-3x8.pst)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/pastillon.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "not in the package: /usr/${path}")
  endif()
endforeach()
# Nothing outside /usr, nothing under /usr/local.
file(GLOB top RELATIVE ${WORK}/root ${WORK}/root/*)
if(NOT top STREQUAL "usr" OR EXISTS ${root}/local)
  message(FATAL_ERROR "the package installs outside /usr: ${top}")
endif()

execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
foreach(package libqt6widgets6 libqt6printsupport6 libicu fonts-liberation
                qt6-translations-l10n qt6-wayland)
  string(FIND "${depends}" "${package}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${package} missing from Depends: ${depends}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -f ${deb} Description OUTPUT_VARIABLE description)
foreach(words "prints address and name labels" "imprime des étiquettes")
  string(FIND "${description}" "${words}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the description lacks \"${words}\": ${description}")
  endif()
endforeach()

foreach(program pastillon pastillon-pdf)
  execute_process(COMMAND file -b ${root}/bin/${program} OUTPUT_VARIABLE kind)
  if(NOT kind MATCHES ", stripped")
    message(FATAL_ERROR "${program} is not stripped: ${kind}")
  endif()
  execute_process(COMMAND ${root}/bin/${program} --version OUTPUT_VARIABLE version
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT version MATCHES "^${program} ")
    message(FATAL_ERROR "${program} --version from the package: ${result} ${version}")
  endif()
endforeach()

execute_process(COMMAND appstreamcli validate --no-net
                        ${root}/share/metainfo/org.example.pastillon.metainfo.xml
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${result}\n${out}")
endif()
execute_process(COMMAND desktop-file-validate ${root}/share/applications/pastillon.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out)
  message(FATAL_ERROR "desktop-file-validate: ${result}\n${out}")
endif()

execute_process(COMMAND lintian --fail-on error ${deb}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("lintian:\n${out}")
if(NOT result EQUAL 0 OR out MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian found errors: ${result}\n${out}${err}")
endif()
