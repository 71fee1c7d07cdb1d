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

# With KORVEX_SHARED_CORE (the dev preset), the engine and the game are one shared library that every program loads,
# and a program is not linked again when only that library has changed: a change to a source of the game then links
# the library alone, where it linked each of the programs, each holding all of the game. What both a program and the
# library define (an inline function and its statics) the linker exports from the program, so that there is one copy.
option(KORVEX_SHARED_CORE "Build the engine and the game as one shared library that the programs load" OFF)
set(KORVEX_CORE_FLAGS "")
if(KORVEX_SHARED_CORE)
    set(KORVEX_CORE_FLAGS -fPIC)
    set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
endif()

# korvex_core(LAYERS...): with KORVEX_SHARED_CORE, the library korvex_core made of those layers.
function(korvex_core)
    set_property(GLOBAL PROPERTY KORVEX_CORE_LAYERS ${ARGN})
    if(NOT KORVEX_SHARED_CORE)
        return()
    endif()
    add_library(korvex_core SHARED)
    foreach(layer IN LISTS ARGN)
        target_sources(korvex_core PRIVATE $<TARGET_OBJECTS:korvex_${layer}>)
    endforeach()
    target_link_libraries(korvex_core PRIVATE third_party)
    target_link_options(korvex_core PRIVATE LINKER:--no-undefined)
endfunction()

# With KORVEX_LTO, a WHOLE_PROGRAM is optimised across files as it is linked, by the LLVM linker: told to, it takes the
# intermediate code of the objects (mold would take their machine code), and it reads them and writes the program in a
# fraction of GNU ld's time. The cache in the build folder keeps the work done for each file between links, so that a
# link after a change does again only the files that the change reaches; one such link at a time, where two at once
# would each do all of it. Each link spreads its work over all the cores. It is the driver's, whose matches the
# benchmarks time: the game's window linked so too played its game thread some 10 % faster (the same nine-inning
# matches, 7.3 s of the driver's processor time against 8.1 s), but its link was the longest step of a fresh checkout's
# first build, near two minutes on three cores at the end of it with nothing else left to build.
# The program's relocations are packed, which the loader reads at every start: the driver's list of them shrinks from
# 1.7 MB, all of it resident for the whole run, to 0.2 MB. Functions of the same machine code whose address nothing
# takes are kept once: its code shrinks from 18.1 MB to 17.5 MB.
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
    get_property(core_layers GLOBAL PROPERTY KORVEX_CORE_LAYERS)
    foreach(layer IN LISTS arg_LAYERS)
        if(KORVEX_SHARED_CORE AND layer IN_LIST core_layers)
            set(uses_core TRUE)
        elseif(TARGET korvex_${layer})
            target_sources(${name} PRIVATE $<TARGET_OBJECTS:korvex_${layer}>)
        endif()
    endforeach()
    if(uses_core)
        target_link_libraries(${name} PRIVATE korvex_core)
        set_property(TARGET ${name} PROPERTY LINK_DEPENDS_NO_SHARED ON)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} third_party ${arg_PCH})
    add_dependencies(${name} message_ids)
    if(arg_WHOLE_PROGRAM AND KORVEX_LTO)
        target_link_options(${name} PRIVATE -fuse-ld=lld -flto=thin LINKER:--fat-lto-objects
                            LINKER:--thinlto-cache-dir=${PROJECT_BINARY_DIR}/lto-cache LINKER:-z,pack-relative-relocs
                            LINKER:--icf=safe)
        set_property(TARGET ${name} PROPERTY JOB_POOL_LINK whole_program_link)
    endif()
endfunction()
