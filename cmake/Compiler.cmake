# The compiler, the flags that every file gets, and the compiler cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    # GCC 12 destroys a temporary inside co_await twice, which the game's routines do not survive.
    message(FATAL_ERROR "Korvex needs Clang 19 or later. Use a preset: cmake --preset release")
endif()

# A plain list, because the precompiled headers must be built with exactly the same flags.
set(KORVEX_FLAGS
    -std=c++20 -pthread -fwrapv -ffp-contract=off -D_GLIBCXX_ASSERTIONS -DGTEST_HAS_PTHREAD=1
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-deprecated-declarations  # libstdc++ 12 trips it inside std::stable_sort
    -fdebug-compilation-dir=.)
# The release build keeps each object's intermediate code beside its machine code, so that the programs that play
# matches can be optimised across files when they are linked (see korvex_program) while the others link the machine
# code as usual and are built that much sooner.
option(KORVEX_LTO "Optimise the game and the driver across files when they are linked" OFF)
if(KORVEX_LTO)
    list(APPEND KORVEX_FLAGS -flto=thin -ffat-lto-objects)
endif()
# The release build is also laid out by a profile of the program at work (which branches are taken, which calls are
# hot), recorded by scripts/train-profile from an instrumented build that plays matches and a new player's road. A
# function changed since the profile was recorded is simply compiled without it.
set(KORVEX_PROFILE "" CACHE FILEPATH "Profile of the program at work that the optimiser follows, none if empty")
option(KORVEX_PROFILE_GENERATE "Instrument the programs to record such a profile as they run" OFF)
if(KORVEX_PROFILE_GENERATE)
    list(APPEND KORVEX_FLAGS -fprofile-instr-generate)
    add_link_options(-fprofile-instr-generate)
elseif(KORVEX_PROFILE)
    if(NOT EXISTS ${KORVEX_PROFILE})
        message(FATAL_ERROR "No profile at ${KORVEX_PROFILE}: record one with scripts/train-profile")
    endif()
    # Named by its digest in the build folder, so that a new profile changes the flags and every object is rebuilt.
    file(MD5 ${KORVEX_PROFILE} profile_digest)
    set(profile_copy ${PROJECT_BINARY_DIR}/profile-${profile_digest}.profdata)
    configure_file(${KORVEX_PROFILE} ${profile_copy} COPYONLY)
    list(APPEND KORVEX_FLAGS -fprofile-instr-use=${profile_copy} -Wno-profile-instr-unprofiled
         -Wno-profile-instr-out-of-date)
endif()
add_compile_options(${KORVEX_FLAGS})
add_link_options(-pthread -fuse-ld=mold LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(CMAKE_BUILD_TYPE STREQUAL "Dev")
    # Not tracking system headers makes a cache hit several times cheaper.
    set(CMAKE_DEPFILE_FLAGS_CXX "-MMD -MT <DEP_TARGET> -MF <DEP_FILE>")
endif()

# Paths are hashed relative to the checkout, so a second checkout builds from the cache. The cache keeps its check of
# headers changed during a compile: without it, a header edited mid-build is stored under its new contents with an
# object made from the old ones.
find_program(KORVEX_CCACHE ccache)
if(KORVEX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_MAXSIZE=20G CCACHE_SLOPPINESS=pch_defines,time_macros ${KORVEX_CCACHE})
endif()
