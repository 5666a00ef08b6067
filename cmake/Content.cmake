# Compiles the library in `folder` (relative to the project) to `package`. Further arguments go to the compiler.
function(pellamor_pack_library folder package)
    string(MAKE_C_IDENTIFIER ${folder} name)
    set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${name}.d)
    add_custom_command(OUTPUT ${package}
        COMMAND pellamor-pack ${folder} --output ${package} --depfile ${depfile} ${ARGN}
        DEPENDS pellamor-pack ${PROJECT_SOURCE_DIR}/${folder}/library.jsonnet
        DEPFILE ${depfile}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Packing ${folder}")
endfunction()

# pellamor_content(<target> <folder> <output folder> [PREFIX <prefix>])
# Makes the target build every library in the folder. Each also gets a target <target>-<prefix><library>.
function(pellamor_content target folder output)
    cmake_parse_arguments(ARG "" "PREFIX" "" ${ARGN})
    if(NOT TARGET ${target})
        add_custom_target(${target} ALL)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*/library.jsonnet)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH library)
        cmake_path(GET library FILENAME name)
        pellamor_pack_library(${folder}/${name} ${output}/${name}.zkb --share-icons ${output}/shareicons)
        add_custom_target(${target}-${ARG_PREFIX}${name} DEPENDS ${output}/${name}.zkb)
        add_dependencies(${target} ${target}-${ARG_PREFIX}${name})
    endforeach()
endfunction()

# pellamor_embed_library(<target> <function> <name>)
# Compiles the package of content/embedded/<name> into the target, as pellamor_embed does a file.
function(pellamor_embed_library target function name)
    set(package ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.zkb)
    pellamor_pack_library(content/embedded/${name} ${package})
    pellamor_embed(${target} ${function} ${package})
endfunction()
