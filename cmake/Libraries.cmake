# Third-party libraries. cmake/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ThirdParty REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 bullet-float64 openal libcurl cpp-httplib zlib openssl sqlite3
    libsecret-1 libzip yaml-cpp fmt)
pkg_check_modules(Testing REQUIRED IMPORTED_TARGET gtest_main gmock)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
find_library(KORVEX_SQLITECPP SQLiteCpp REQUIRED)
find_library(KORVEX_BENCHMARK_MAIN benchmark_main REQUIRED)

# The keyring's library (engine/storage/Secrets.cpp) and SDL with its image library (engine/render/SdlLibrary.cpp) are
# compiled against but loaded only when first wanted: linked, they and the libraries under them would load into every
# program at its start.
get_target_property(linked PkgConfig::ThirdParty INTERFACE_LINK_LIBRARIES)
list(FILTER linked EXCLUDE REGEX "/lib(secret-1|gio-2\\.0|gobject-2\\.0|glib-2\\.0|SDL2|SDL2_image)\\.so$")
set_target_properties(PkgConfig::ThirdParty PROPERTIES INTERFACE_LINK_LIBRARIES "${linked}")

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE ${KORVEX_SQLITECPP} PkgConfig::ThirdParty)
