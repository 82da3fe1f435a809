# How tests, their media, fuzz targets and benchmarks are declared.

enable_testing()

# Made by the linux preset, read by the tests of every build.
set(VYR_FIXTURES ${PROJECT_SOURCE_DIR}/build/fixtures)
# Loadable doubles and other programs that only tests use.
set(VYR_DOUBLES ${PROJECT_BINARY_DIR}/doubles)

add_custom_target(fixtures ALL)
add_custom_target(fuzzers)
add_custom_target(benchmarks)

# vyr_test(<name> [WRITES_REGISTRY] SOURCES <file>... [DEPENDS <target>...] [NEEDS <target>...])
#
# The GoogleTest program <name>_test. NEEDS names what it loads or starts at run time. Tests under
# Wine share one registry, so one that WRITES_REGISTRY runs alone there.
function(vyr_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WRITES_REGISTRY" "" "SOURCES;DEPENDS;NEEDS")
  vyr_program(${name}_test SOURCES ${arg_SOURCES} DEPENDS ${arg_DEPENDS} test_main)
  # Optimising the tests themselves would cost more time than it saves.
  target_compile_options(${name}_test PRIVATE -Og)
  add_dependencies(${name}_test fixtures ${arg_NEEDS})
  add_test(NAME ${name} COMMAND ${name}_test)
  vyr_wine_test(${name})
  if(WIN32 AND arg_WRITES_REGISTRY)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
  endif()
endfunction()

# vyr_wine_test(<test>)
#
# Under Wine, the test's programs have two processors each. The one Wine server that all tests share
# keeps descriptors for every thread of their programs, and a system may allow it no more than 1024.
function(vyr_wine_test name)
  if(WIN32)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT VYR_WINE_PROCESSORS=2)
  endif()
endfunction()

# vyr_fixture(<file> COMMAND <command>... [COMMAND <command>...]... [DEPENDS <file or target>...])
#
# A file for the tests, made by commands that run in the fixtures folder. Another fixture is named
# in DEPENDS by its file name.
function(vyr_fixture file)
  if(NOT VYR_MAKE_FIXTURES)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
  set(depends "")
  foreach(dependency IN LISTS arg_DEPENDS)
    if(NOT IS_ABSOLUTE ${dependency} AND dependency MATCHES "\\.")
      list(APPEND depends fixture_${dependency} ${VYR_FIXTURES}/${dependency})
    else()
      list(APPEND depends ${dependency})
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${VYR_FIXTURES})
  add_custom_command(OUTPUT ${VYR_FIXTURES}/${file} ${arg_UNPARSED_ARGUMENTS} DEPENDS ${depends}
                     WORKING_DIRECTORY ${VYR_FIXTURES} COMMENT "Making ${file}" VERBATIM)
  add_custom_target(fixture_${file} DEPENDS ${VYR_FIXTURES}/${file})
  add_dependencies(fixtures fixture_${file})
endfunction()

# vyr_fuzzer(<name> SOURCES <file>... [DEPENDS <target>...] [NEEDS <target>...] [SEEDS <path>...])
#
# The fuzz target <name>_fuzzer. SEEDS are valid inputs: files or folders, relative to the fixtures
# folder. Outside the fuzz preset it is a test that replays them and the inputs that once failed,
# which are kept in tests/fuzz/regressions/<name>/.
function(vyr_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS;NEEDS;SEEDS")
  if(WIN32 OR VYR_SANITIZE STREQUAL "thread")
    return()
  endif()
  file(GLOB inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/regressions/${name}/*)
  foreach(seed IN LISTS arg_SEEDS)
    cmake_path(ABSOLUTE_PATH seed BASE_DIRECTORY ${VYR_FIXTURES})
    list(APPEND inputs ${seed})
  endforeach()

  vyr_program(${name}_fuzzer SOURCES ${arg_SOURCES} DEPENDS ${arg_DEPENDS})
  add_dependencies(${name}_fuzzer fixtures ${arg_NEEDS})
  add_dependencies(fuzzers ${name}_fuzzer)
  if(VYR_FUZZ)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    list(JOIN inputs "\n" lines)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.seeds CONTENT "${lines}\n")
  else()
    target_link_libraries(${name}_fuzzer PUBLIC fuzz_replay)
    add_test(NAME ${name}_replay COMMAND ${name}_fuzzer ${inputs})
  endif()
endfunction()

# vyr_benchmark(<name> SOURCES <file>... [DEPENDS <target>...] [NEEDS <target>...])
#
# The Google Benchmark program <name>_bench, which scripts/bench runs.
function(vyr_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS;NEEDS")
  vyr_program(${name}_bench SOURCES ${arg_SOURCES} DEPENDS ${arg_DEPENDS} bench_support)
  add_dependencies(benchmarks ${name}_bench ${arg_NEEDS})
endfunction()
