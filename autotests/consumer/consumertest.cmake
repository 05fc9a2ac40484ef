# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# Installs the build tree into a fresh prefix, builds the consumer project against the
# installed package and runs it with a test backend.
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DPLUGIN_BASE=... -DGENERATOR=...
#       -DCXX_COMPILER=... -DQT_DIR=... [-DCXX_FLAGS=...] -P consumertest.cmake
foreach(var BUILD_DIR WORK_DIR SOURCE_DIR PLUGIN_BASE GENERATOR CXX_COMPILER QT_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Failed (${result}): ${ARGN}\n${output}")
    endif()
    message(STATUS "${output}")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(consumer_build "${WORK_DIR}/build")
set(home "${WORK_DIR}/home")
file(MAKE_DIRECTORY "${home}")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${consumer_build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${prefix}" "-DQt6_DIR=${QT_DIR}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}")

# The package must come from the prefix, not from the build tree or the system.
file(STRINGS "${consumer_build}/CMakeCache.txt" orthel_dir REGEX "^Orthel_DIR:")
string(REGEX REPLACE "^Orthel_DIR:[A-Z]+=" "" orthel_dir "${orthel_dir}")
string(FIND "${orthel_dir}" "${prefix}/" at)
if(NOT at EQUAL 0)
    message(FATAL_ERROR "Orthel was found in ${orthel_dir}, not below ${prefix}")
endif()

run("${CMAKE_COMMAND}" --build "${consumer_build}")
run("${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "XDG_CONFIG_HOME=${home}/config" "XDG_DATA_HOME=${home}/data" "XDG_CACHE_HOME=${home}/cache"
    "${consumer_build}/orthel-consumer" "${PLUGIN_BASE}" hello helo)
