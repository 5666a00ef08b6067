set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Both presets share these folders.
set(PELLAMOR_CONTENT_DIR ${PROJECT_SOURCE_DIR}/build/content)
set(PELLAMOR_TEST_CONTENT_DIR ${PROJECT_SOURCE_DIR}/build/test-content)
set(PELLAMOR_SCREENS_DIR ${PROJECT_SOURCE_DIR}/build/screens)

# The seeded generator's sequence depends on products and sums being rounded apart.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Woverloaded-virtual -Wsuggest-override -Wno-missing-field-initializers)
# g++ 12 raises these inside the standard library's own strings and optionals once they are inlined.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# Some libraries ask for these, and the precompiled header only serves sources that agree with it on them.
add_compile_options(-pthread)
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)

# How our code is compiled in the chosen preset.
add_library(pellamor_options INTERFACE)
if(PELLAMOR_CHECKED)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(pellamor_options INTERFACE -Og -g1 -fno-omit-frame-pointer -Werror ${sanitizers})
    target_compile_definitions(pellamor_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(pellamor_options INTERFACE ${sanitizers})
elseif(PELLAMOR_FUZZ)
    # Every layer is instrumented, so the fuzzers steer by coverage of our code as well as catching its faults.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(pellamor_options INTERFACE -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link
        ${sanitizers})
    target_compile_definitions(pellamor_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(pellamor_options INTERFACE ${sanitizers})
else()
    target_compile_options(pellamor_options INTERFACE -O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
