# Host build: the portable core and every window's behaviour, with the unit tests.
option(ORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

include(cmake/sources.cmake)
orvane_sources(ORVANE_COMMON_POSIX_SOURCES POSIX common/*)
add_library(orvane_common STATIC ${ORVANE_COMMON_SOURCES} ${ORVANE_COMMON_POSIX_SOURCES})
target_include_directories(orvane_common PUBLIC common ${CMAKE_SOURCE_DIR})
find_package(ZLIB REQUIRED)
target_link_libraries(orvane_common PUBLIC ZLIB::ZLIB)
add_library(jotline_core STATIC ${JOTLINE_CORE_SOURCES})
target_link_libraries(jotline_core PUBLIC orvane_common)
add_library(orvane_core STATIC ${ORVANE_CORE_SOURCES})
target_link_libraries(orvane_core PUBLIC orvane_common)
add_library(libroset_core STATIC ${LIBROSET_CORE_SOURCES})
target_link_libraries(libroset_core PUBLIC orvane_common)

# The help file, which a test opens with chmls.
include(cmake/help.cmake)

enable_testing()
find_package(GTest REQUIRED)
add_subdirectory(tests/unit)

# Draws Jotline's button bitmaps and icon; scripts/make-artwork runs it.
add_executable(make_artwork resources/artwork/make_artwork.cpp)

# Benchmarks of the record readers and the library scan, when Google Benchmark is installed;
# bench/records/run builds them optimised.
option(ORVANE_BENCH "Build the benchmarks when Google Benchmark is found" ON)
if(ORVANE_BENCH)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_subdirectory(bench/records)
    add_subdirectory(bench/datum_view)
    add_subdirectory(bench/datum)
    add_subdirectory(bench/search)
  endif()
  add_subdirectory(bench/backup)
endif()
