include(GoogleTest)

# The precompiled headers, which every target reuses. All of the JSON library stays out of them: what it instantiates
# would double the compile time of every source that has no use for it.
function(pellamor_precompile name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PRIVATE pellamor_options)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
        <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <nlohmann/json_fwd.hpp> ${ARGN})
endfunction()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
pellamor_precompile(pellamor_precompiled)
pellamor_precompile(pellamor_precompiled_tests <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(pellamor_precompiled_tests PRIVATE GTest::gmock)

# Checks the includes whenever a source has changed.
file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/layers.checked
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/layers.checked
    DEPENDS ${layer_sources} ${PROJECT_SOURCE_DIR}/scripts/check-layers
    COMMENT "Checking the layers")
add_custom_target(layers ALL DEPENDS ${PROJECT_BINARY_DIR}/layers.checked)

# Sets `out` to every source under `folder` but its main.cpp.
function(pellamor_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(pellamor_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PRIVATE pellamor_options PkgConfig::fmt)
    target_precompile_headers(${target} REUSE_FROM pellamor_precompiled)
endfunction()

# pellamor_library(<name> [FOLDER <folder>] [USES <our libraries>...] [NEEDS <third-party libraries>...])
# The static library pellamor_<name>, made of every source under the folder (the current one by default).
function(pellamor_library name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;NEEDS" ${ARGN})
    pellamor_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
    list(TRANSFORM ARG_USES PREPEND pellamor_)
    add_library(pellamor_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    pellamor_configure(pellamor_${name})
    target_link_libraries(pellamor_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_NEEDS})
endfunction()

# pellamor_program(<name> <libraries>...): the program whose main.cpp is in the current folder.
function(pellamor_program name)
    add_executable(${name} main.cpp)
    pellamor_configure(${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# pellamor_embed(<target> <function> <file>)
# Compiles a file into the target. Declare `std::string_view <function>();` in the namespace pellamor::embedded.
function(pellamor_embed target function file)
    cmake_path(ABSOLUTE_PATH file)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
    add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -Dfunction=${function} -Dfile=${file} -Dsource=${source} -P ${script}
        DEPENDS ${file} ${script} ${PROJECT_SOURCE_DIR}/cmake/Embedded.cpp.in
        COMMENT "Embedding ${function}" VERBATIM)
    set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${source})
endfunction()

# pellamor_tests(<name> [FOLDER <folder>] [USES <our libraries>...] [NEEDS <third-party libraries>...])
# The program <name>_tests, made of every source under tests/<folder> (tests/<name> by default).
function(pellamor_tests name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;NEEDS" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    pellamor_sources(sources ${PROJECT_SOURCE_DIR}/tests/${ARG_FOLDER})
    list(TRANSFORM ARG_USES PREPEND pellamor_)
    add_executable(${name}_tests ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    pellamor_configure(${name}_tests)
    set_target_properties(${name}_tests PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM pellamor_precompiled_tests)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARG_USES} ${ARG_NEEDS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
