# The libraries, all from the packages that scripts/setup installs.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET fontconfig freetype2)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Unibreak REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour)

# The instruments that scores are baked with.
find_file(VELMORA_SOUND_FONT TimGM6mb.sf2 PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/sounds/sf2 REQUIRED)
