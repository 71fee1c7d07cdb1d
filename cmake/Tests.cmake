# korvex-tests, korvex-bench and the fuzzers.

korvex_glob(test_sources tests)
set(fuzzers ${test_sources})
list(FILTER fuzzers INCLUDE REGEX "^tests/fuzz/")
# The include check's trees under scripts/ are sources to read, not to compile.
list(FILTER test_sources EXCLUDE REGEX "^tests/(support|fuzz|content|scripts)/")
if(KORVEX_TEST_FOLDERS)
    list(JOIN KORVEX_TEST_FOLDERS "|" folders)
    list(FILTER test_sources INCLUDE REGEX "^tests/(${folders})(/|\\.cpp$)")
endif()
korvex_program(korvex-tests MAIN ${test_sources} LAYERS ${everything} pack PCH testing_pch
               LIBRARIES PkgConfig::Testing)
# The real-time matches that scripts/record-match recorded, which the server's tests play again, lie in the source tree.
set_source_files_properties(tests/server/RecordedMatch.cpp tests/server/referee/RefereeRecordedFeedTest.cpp PROPERTIES COMPILE_DEFINITIONS
                            "KORVEX_RECORDED_MATCHES=\"${PROJECT_SOURCE_DIR}/tests/server/recorded\"")

korvex_glob(bench_sources bench)
korvex_program(korvex-bench MAIN ${bench_sources} LAYERS ${everything}
               LIBRARIES ${KORVEX_BENCHMARK_MAIN} PkgConfig::Benchmark PkgConfig::Testing)

if(KORVEX_FUZZ)
    foreach(source IN LISTS fuzzers)
        cmake_path(GET source STEM name)
        korvex_program(${name} MAIN ${source} LAYERS engine game server LIBRARIES -fsanitize=fuzzer)
    endforeach()
endif()
