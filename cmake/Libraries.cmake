# Third-party libraries. cmake/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ThirdParty REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 bullet-float64 openal libcurl cpp-httplib zlib openssl sqlite3
    libsecret-1 libzip yaml-cpp fmt)
pkg_check_modules(Testing REQUIRED IMPORTED_TARGET gtest_main gmock)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
find_library(KORVEX_SQLITECPP SQLiteCpp REQUIRED)
find_library(KORVEX_BENCHMARK_MAIN benchmark_main REQUIRED)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE ${KORVEX_SQLITECPP} PkgConfig::ThirdParty)
