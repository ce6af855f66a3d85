# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package and packages through debian/ twice, from
# the release tarball, in two folders at two times, the second time without
# the build-time tests (the nocheck profile), and checks that both builds give
# the same bytes; then unpacks the package and
# checks what it holds: the files a desktop needs, dependencies computed from
# the binaries and those loaded at run time, stripped hardened binaries that
# run, their debugging symbols in pastillon-dbgsym, no build folder named in
# any file, a valid desktop entry and software centre data, and neither error
# nor warning from lintian.
# Usage: cmake -DSOURCE_DIR=<source tree> -DWORK=<dir> -P DebianPackage.cmake
if(NOT EXISTS ${SOURCE_DIR}/debian/control OR NOT EXISTS ${SOURCE_DIR}/.git)
  message("SKIP: no Debian packaging or no git here (a release tarball leaves both out)")
  return()
endif()
foreach(tool dpkg-buildpackage dpkg-deb dh lintian file appstreamcli desktop-file-validate perl git xz)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message("SKIP: ${tool} is missing (Debian packages dpkg-dev, debhelper, lintian, file, "
            "appstream, desktop-file-utils, git, xz-utils)")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)

# build(<folder> <extra DEB_BUILD_OPTIONS> <profiles>)
function(build folder options profiles)
  set(ENV{DEB_BUILD_OPTIONS} "parallel=${cores} ${options}")
  set(ENV{DEB_BUILD_PROFILES} "${profiles}")
  execute_process(COMMAND sh ${SOURCE_DIR}/tools/build-deb.sh ${folder}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the package build in ${folder} failed: ${result}\n${out}")
  endif()
endfunction()
build(${WORK}/one "" "")
build(${WORK}/second/build/two "nocheck" "nocheck")

set(debs)
foreach(package pastillon pastillon-dbgsym)
  file(GLOB deb ${WORK}/one/${package}_*_*.deb)
  list(LENGTH deb count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one ${package}_<version>_<arch>.deb, found: ${deb}")
  endif()
  get_filename_component(name ${deb} NAME)
  file(SHA256 ${deb} first)
  file(SHA256 ${WORK}/second/build/two/${name} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${name} differs between two builds of the same sources "
                        "(${WORK}/one, ${WORK}/second/build/two)")
  endif()
  list(APPEND debs ${deb})
  set(${package}_deb ${deb})
  execute_process(COMMAND dpkg-deb -x ${deb} ${WORK}/root RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x ${name} failed: ${result}")
  endif()
endforeach()
set(deb ${pastillon_deb})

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
  share/doc/pastillon/changelog.Debian.gz
  share/doc/pastillon/examples/eleves.csv
  share/doc/pastillon/examples/eleves-familles.csv
  share/doc/pastillon/examples/enseignants.csv
  share/doc/pastillon/examples/responsables.csv
  share/doc/pastillon/examples/responsables-familles.csv
  share/doc/pastillon/examples/planche-3x8.pst
  share/pastillon/planches/70x37-3x8.pst
  share/pastillon/planches/catalogue/avery-l7160.planche)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/pastillon.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "not in the package: /usr/${path}")
  endif()
endforeach()
file(GLOB symbols ${root}/lib/debug/.build-id/*/*.debug)
list(LENGTH symbols count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "pastillon-dbgsym should hold the symbols of the two programs: ${symbols}")
endif()
# Nothing outside /usr, nothing under /usr/local.
file(GLOB top RELATIVE ${WORK}/root ${WORK}/root/*)
if(NOT top STREQUAL "usr" OR EXISTS ${root}/local)
  message(FATAL_ERROR "the packages install outside /usr: ${top}")
endif()
# No file names the folders it was built in, nor the source tree, in bytes
# or in the UTF-16 of Qt's string literals.
execute_process(COMMAND find ${WORK}/root -type f -exec perl -0777 -ne [[
                  BEGIN { @names = map { ($_, s/(.)/$1\0/gsr) } splice(@ARGV, 0, 2) }
                  for $name (@names) { if (index($_, $name) >= 0) { print "$ARGV\n"; last } }
                ]] ${WORK} ${SOURCE_DIR} {} +
                OUTPUT_VARIABLE named)
if(named)
  message(FATAL_ERROR "files that name the build folder:\n${named}")
endif()

# What the programs link and the metrics of "Arial" are needed; the rest is
# only recommended: the program runs on X11 without the Wayland platform, and
# without Qt's French texts only Qt's own dialogs stay in English.
foreach(case "Depends;libqt6widgets6;libqt6printsupport6;libicu;fonts-liberation"
             "Recommends;qt6-translations-l10n;qt6-wayland;xdg-utils")
  list(POP_FRONT case field)
  execute_process(COMMAND dpkg-deb -f ${deb} ${field} OUTPUT_VARIABLE value)
  foreach(package IN LISTS case)
    string(FIND "${value}" "${package}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${package} missing from ${field}: ${value}")
    endif()
  endforeach()
endforeach()
execute_process(COMMAND dpkg-deb -f ${deb} Description OUTPUT_VARIABLE description)
if(NOT description MATCHES "^[^\n]*labels" OR NOT description MATCHES "prints address labels")
  message(FATAL_ERROR "the description is not the English one: ${description}")
endif()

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

# Lintian over the source and binary packages at its most thorough: no error,
# no warning but the Standards-Version newer than an older lintian knows
# (debian/README.source), and no missing hardening (only information to it).
file(GLOB changes ${WORK}/one/pastillon_*.changes)
execute_process(COMMAND lintian -EviIL +pedantic --fail-on error ${changes}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("lintian:\n${out}")
string(REGEX REPLACE "(^|\n)W: [^\n]*: newer-standards-version [^\n]*" "" unexpected "${out}")
if(NOT result EQUAL 0 OR unexpected MATCHES "(^|\n)[EW]: " OR out MATCHES ": hardening-")
  message(FATAL_ERROR "lintian found errors, warnings or missing hardening: ${result}\n${out}${err}")
endif()
