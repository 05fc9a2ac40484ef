# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later

cmake_minimum_required(VERSION 3.25)

# Installs the build tree into a fresh prefix, builds one guide program of the API
# reference against the installed package and runs it as its reader would.
# cmake -DGUIDE=<widget-application|qml-application|backend-plugin> -DBUILD_DIR=... -DWORK_DIR=...
#       -DGUIDES_DIR=... -DGENERATOR=... -DCXX_COMPILER=... -DQT_DIR=... -DPLUGIN_DIR=<relative>
#       -DQML_DIR=<relative> [-DCXX_FLAGS=...] -P guidetest.cmake
foreach(var GUIDE BUILD_DIR WORK_DIR GUIDES_DIR GENERATOR CXX_COMPILER QT_DIR PLUGIN_DIR QML_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

# Runs a command; fails unless it exits with one of the codes in EXPECT (default 0).
# Its output is left in the variable named by OUTPUT.
function(run)
    cmake_parse_arguments(ARG "" "OUTPUT;INPUT_FILE" "EXPECT;COMMAND" ${ARGN})
    if(NOT ARG_EXPECT)
        set(ARG_EXPECT 0)
    endif()
    set(input)
    if(ARG_INPUT_FILE)
        set(input INPUT_FILE "${ARG_INPUT_FILE}")
    endif()
    execute_process(COMMAND ${ARG_COMMAND} ${input} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result IN_LIST ARG_EXPECT)
        message(FATAL_ERROR "Failed (${result}, expected ${ARG_EXPECT}): ${ARG_COMMAND}\n${output}\n${errors}")
    endif()
    message(STATUS "${output}${errors}")
    if(ARG_OUTPUT)
        set(${ARG_OUTPUT} "${output}" PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(guide_build "${WORK_DIR}/build")
set(home "${WORK_DIR}/home")
file(MAKE_DIRECTORY "${home}/runtime")
file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

run(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
run(COMMAND "${CMAKE_COMMAND}" -S "${GUIDES_DIR}/${GUIDE}" -B "${guide_build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_INSTALL_PREFIX=${prefix}"
    "-DQt6_DIR=${QT_DIR}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_MODULE_LINKER_FLAGS=${CXX_FLAGS}" "-DWORDLIST_PLUGIN_DIR=${prefix}/${PLUGIN_DIR}")
run(COMMAND "${CMAKE_COMMAND}" --build "${guide_build}")

# The user's configuration and dictionaries stay out of reach; the package's own
# backends and QML module come from the prefix.
set(environment "XDG_CONFIG_HOME=${home}/config" "XDG_DATA_HOME=${home}/data" "XDG_CACHE_HOME=${home}/cache"
    "XDG_RUNTIME_DIR=${home}/runtime"
    "QT_PLUGIN_PATH=${prefix}/${PLUGIN_DIR}" "QML_IMPORT_PATH=${prefix}/${QML_DIR}" "QT_QPA_PLATFORM=offscreen")

if(GUIDE STREQUAL "backend-plugin")
    # Installed beside the package's backends, the plugin serves Latin to every program.
    run(COMMAND "${CMAKE_COMMAND}" --install "${guide_build}")
    file(WRITE "${WORK_DIR}/latin.txt" "Lorem ipsum dolor sit amot\n")
    run(COMMAND "${CMAKE_COMMAND}" -E env ${environment} "${prefix}/bin/orthel-check" --list OUTPUT listing)
    if(NOT listing MATCHES "WordList")
        message(FATAL_ERROR "orthel-check --list does not show the WordList backend:\n${listing}")
    endif()
    run(COMMAND "${CMAKE_COMMAND}" -E env ${environment} "${prefix}/bin/orthel-check" -l la --suggest
        INPUT_FILE "${WORK_DIR}/latin.txt" EXPECT 1 OUTPUT report)
    if(NOT report MATCHES "^<stdin>:1:23: amot -> amet\n$")
        message(FATAL_ERROR "unexpected report of the WordList backend:\n${report}")
    endif()
else()
    # An application runs until its window is closed: one that is still running after a
    # few seconds came up (timeout's status 124); any other status is a failure at start.
    if(GUIDE STREQUAL "widget-application")
        set(program "${guide_build}/widget-guide")
    else()
        set(program "${guide_build}/qml-guide")
    endif()
    run(COMMAND "${CMAKE_COMMAND}" -E env ${environment} timeout 5 "${program}" EXPECT 124)
endif()

if(GUIDE STREQUAL "widget-application")
    # The same program built without CMake, from the package's pkg-config files.
    file(GLOB pc_dir LIST_DIRECTORIES true "${prefix}/lib/*pkgconfig" "${prefix}/lib/*/pkgconfig")
    run(COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${pc_dir}" pkg-config --cflags --libs orthel-ui OUTPUT flags)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    separate_arguments(extra_flags UNIX_COMMAND "${CXX_FLAGS}")
    run(COMMAND "${CXX_COMPILER}" -std=c++17 -fPIC ${extra_flags} "${GUIDES_DIR}/${GUIDE}/main.cpp" ${flags}
        -o "${WORK_DIR}/widget-guide-pkgconfig")
    file(GLOB lib_dir "${prefix}/lib*/libOrthelUi.so" "${prefix}/lib/*/libOrthelUi.so")
    get_filename_component(lib_dir "${lib_dir}" DIRECTORY)
    run(COMMAND "${CMAKE_COMMAND}" -E env ${environment} "LD_LIBRARY_PATH=${lib_dir}" timeout 5
        "${WORK_DIR}/widget-guide-pkgconfig" EXPECT 124)
endif()
