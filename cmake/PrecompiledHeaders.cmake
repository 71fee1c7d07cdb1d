# Precompiled headers live in the user's cache folder, outside any checkout: with CMake's own, which live in the
# build folder, the compiler cache never hits across checkouts.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache_home $ENV{XDG_CACHE_HOME})
elseif(DEFINED ENV{HOME})
    set(cache_home $ENV{HOME}/.cache)
else()
    set(cache_home ${PROJECT_BINARY_DIR})
endif()
set(KORVEX_PCH_DIR ${cache_home}/korvex-build CACHE PATH "Where precompiled headers are kept")

# Builds `header` unless a usable copy exists, and defines the interface target `name` that applies it. Further
# arguments are flags that come after the configuration's, and that the files using it must be compiled with too.
function(korvex_precompile name header)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    list(APPEND flags ${KORVEX_FLAGS} ${ARGN})

    file(GLOB headers ${PROJECT_SOURCE_DIR}/cmake/pch/*.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
    set(identity "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_VERSION} ${flags}")
    foreach(file IN LISTS headers)
        file(SHA1 ${file} digest)
        string(APPEND identity ${digest})
    endforeach()
    string(SHA1 identity "${identity}")
    set(folder ${KORVEX_PCH_DIR}/${identity})
    cmake_path(GET header FILENAME file)
    set(pch ${folder}/${file}.pch)

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    # The compiler refuses a precompiled header that is missing or older than a system update.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${pch} -fsyntax-only -x c++ /dev/null
                    RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
    if(unusable)
        message(STATUS "Precompiling ${header}")
        file(COPY ${headers} DESTINATION ${folder})
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                                -x c++-header ${folder}/${file} -o ${pch}
                        WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
        file(SHA1 ${pch} digest)
        file(WRITE ${pch}.sum ${digest})  # ccache hashes this in place of the large file
    endif()

    add_library(${name} INTERFACE)
    target_compile_options(${name} INTERFACE "SHELL:-include-pch \"${pch}\"")
endfunction()
