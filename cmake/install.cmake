# Where `cmake --install` and the Debian package put kavro:
#   the UDF module kavro.so        the engine's UDF folder              (KAVRO_UDF_DIR)
#   the UDR module libkavro_udr.so the engine's plugins/udr folder      (KAVRO_UDR_DIR)
#   scripts, reference, README     <prefix>/share/kavro                 (sql/, docs/)
# The engine folders are absolute: the engine looks there whatever the install prefix.
include(GNUInstallDirs)

# Debian keeps each engine under /usr/lib/<multiarch triplet>/firebird/<version>.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(kavro_engine_dir /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/firebird/${KAVRO_FIREBIRD_VERSION})
else()
    set(kavro_engine_dir /usr/lib/firebird/${KAVRO_FIREBIRD_VERSION})
endif()
set(KAVRO_UDF_DIR ${kavro_engine_dir}/UDF CACHE PATH "The engine's UDF folder, for kavro.so")
set(KAVRO_UDR_DIR ${kavro_engine_dir}/plugins/udr CACHE PATH
    "The engine's UDR folder, for libkavro_udr.so")
# The engine's own folder, two up from its UDR folder, tells whether that engine is installed;
# its UDF folder need not exist (Debian 13 ships none; the install makes it).
get_filename_component(kavro_udr_engine ${KAVRO_UDR_DIR} DIRECTORY)
get_filename_component(kavro_udr_engine ${kavro_udr_engine} DIRECTORY)
if(NOT IS_DIRECTORY ${kavro_udr_engine})
    message(STATUS "kavro: no Firebird engine in ${kavro_udr_engine}; set KAVRO_UDR_DIR and "
                   "KAVRO_UDF_DIR for an engine elsewhere")
endif()

set(kavro_share ${CMAKE_INSTALL_DATADIR}/kavro)
install(TARGETS kavro LIBRARY DESTINATION ${KAVRO_UDF_DIR})
if(TARGET kavro_udr)
    install(TARGETS kavro_udr LIBRARY DESTINATION ${KAVRO_UDR_DIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/sql/ DESTINATION ${kavro_share}/sql)
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/docs)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${kavro_share}/docs)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${kavro_share})

# cpack -G DEB: the same files in a package that needs the engine it was built for.
set(CPACK_PACKAGE_NAME kavro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "SQL functions for Firebird: dates, strings, blobs, numbers, MD5, UUIDs, units")
set(CPACK_PACKAGE_DESCRIPTION
    "kavro is a library of about 500 SQL functions for the Firebird ${KAVRO_FIREBIRD_VERSION} engine, \
in two modules built from the same code: libkavro_udr.so, a UDR module that the engine loads as \
shipped, declared by the scripts in /usr/share/kavro/sql/udr; and kavro.so, a legacy UDF module, \
declared by the scripts in /usr/share/kavro/sql, which the engine loads only from a folder that \
UdfAccess in firebird.conf allows. /usr/share/kavro/docs/install.md tells how to declare them.")
set(CPACK_PACKAGE_CONTACT "kavro maintainers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird${KAVRO_FIREBIRD_VERSION}-server-core")
# The shared libraries' packages and versions, where dpkg-dev is there to find them; the engine
# depends on the same libraries in any case.
find_program(KAVRO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KAVRO_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
