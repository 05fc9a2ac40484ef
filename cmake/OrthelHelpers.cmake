# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# The one include root of the package: every library's public headers go to
# <prefix>/include/Orthel/, so <Orthel/speller.h> and <speller.h> both work.
set(ORTHEL_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/Orthel")
# The build tree offers the same: <build>/include/Orthel/ forwards to the sources.
set(ORTHEL_BUILD_INCLUDEDIR "${CMAKE_BINARY_DIR}/include")

# Compile definitions and warnings every target of our own code gets.
function(orthel_target_defaults target)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS QT_NO_FOREACH QT_USE_QSTRINGBUILDER
        QT_NO_URL_CAST_FROM_STRING)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${ORTHEL_WERROR}>:-Werror>)
endfunction()

# orthel_add_library(<target> EXPORT_NAME <name> PUBLIC_HEADERS <headers...> SOURCES <files...>)
# A shared library of the package, Orthel::<name> in the build tree and once installed:
# versioned, exporting through <target in lower case>_export.h, its public headers and
# the export header installed under the one include root.
function(orthel_add_library target)
    cmake_parse_arguments(ARG "" "EXPORT_NAME" "PUBLIC_HEADERS;SOURCES" ${ARGN})
    add_library(${target} SHARED)
    add_library(Orthel::${ARG_EXPORT_NAME} ALIAS ${target})
    target_sources(${target} PRIVATE ${ARG_PUBLIC_HEADERS} ${ARG_SOURCES})

    string(TOLOWER ${target} base_name)
    set(export_header "${CMAKE_CURRENT_BINARY_DIR}/${base_name}_export.h")
    generate_export_header(${target} BASE_NAME ${base_name} EXPORT_FILE_NAME "${export_header}")

    set(forwarded "${ORTHEL_BUILD_INCLUDEDIR}/Orthel")
    file(MAKE_DIRECTORY "${forwarded}")
    foreach(header ${ARG_PUBLIC_HEADERS})
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${forwarded}/${header}" SYMBOLIC)
    endforeach()
    file(CREATE_LINK "${export_header}" "${forwarded}/${base_name}_export.h" SYMBOLIC)

    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>"
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>"
        "$<BUILD_INTERFACE:${ORTHEL_BUILD_INCLUDEDIR}>"
        "$<INSTALL_INTERFACE:${ORTHEL_INSTALL_INCLUDEDIR}>"
        "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
    orthel_target_defaults(${target})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        EXPORT_NAME ${ARG_EXPORT_NAME})

    install(TARGETS ${target} EXPORT OrthelTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${ARG_PUBLIC_HEADERS} "${export_header}" DESTINATION ${ORTHEL_INSTALL_INCLUDEDIR})
endfunction()
