# Helpers that turn folders into targets. Sources are globbed, so adding a file edits no list.

function(korvex_glob result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The object library korvex_<name>: every source under FOLDER except main.cpp and those that match EXCLUDE.
function(korvex_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCLUDE;PCH" "EXTRA")
    korvex_glob(sources ${arg_FOLDER})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    if(NOT arg_PCH)
        set(arg_PCH standard_pch)
    endif()
    if(sources OR arg_EXTRA)
        add_library(korvex_${name} OBJECT ${sources} ${arg_EXTRA})
        target_link_libraries(korvex_${name} PRIVATE third_party ${arg_PCH})
        add_dependencies(korvex_${name} message_ids)
    endif()
endfunction()

# With KORVEX_LTO, a WHOLE_PROGRAM is optimised across files as it is linked, by the LLVM linker: told to, it takes the
# intermediate code of the objects (mold would take their machine code), and it reads them and writes the program in a
# fraction of GNU ld's time. The cache in the build folder keeps the work done for each file between links, and most
# files of the game come out of it the same in the game and the driver: one such link at a time lets the second find
# them there, where two at once would each do all of it. Each link spreads its work over all the cores.
if(KORVEX_LTO)
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS whole_program_link=1)
endif()

# A program made of MAIN (one or more sources) and whole LAYERS.
function(korvex_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WHOLE_PROGRAM" "PCH" "MAIN;LAYERS;LIBRARIES")
    if(NOT arg_MAIN)
        return()
    endif()
    list(GET arg_MAIN 0 first)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${first})
        return()
    endif()
    if(NOT arg_PCH)
        set(arg_PCH standard_pch)
    endif()
    add_executable(${name} ${arg_MAIN})
    foreach(layer IN LISTS arg_LAYERS)
        if(TARGET korvex_${layer})
            target_sources(${name} PRIVATE $<TARGET_OBJECTS:korvex_${layer}>)
        endif()
    endforeach()
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} third_party ${arg_PCH})
    add_dependencies(${name} message_ids)
    if(arg_WHOLE_PROGRAM AND KORVEX_LTO)
        target_link_options(${name} PRIVATE -fuse-ld=lld -flto=thin LINKER:--fat-lto-objects
                            LINKER:--thinlto-cache-dir=${PROJECT_BINARY_DIR}/lto-cache)
        set_property(TARGET ${name} PROPERTY JOB_POOL_LINK whole_program_link)
    endif()
endfunction()
