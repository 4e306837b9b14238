# One call makes a folder's library, its tests, its benchmarks or a fuzz target.

# The .cpp files of the current folder and below, less the EXCLUDE ones and the fuzz targets.
function(folder_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER sources EXCLUDE REGEX "Fuzzer\\.cpp$")
    list(REMOVE_ITEM sources "" ${arg_EXCLUDE})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(add_child_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# add_folder_library(name [FUZZED] [EXCLUDE file...] [PUBLIC library...] [PRIVATE library...])
# FUZZED marks code that reads the peer's input: the fuzzers are guided by its coverage.
function(add_folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FUZZED" "" "EXCLUDE;PUBLIC;PRIVATE")
    folder_sources(sources EXCLUDE ${arg_EXCLUDE})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_FUZZED AND DOUDIZHU_FUZZERS)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# add_folder_tests(name [EXCLUDE file...] LINK library...): each test runs in a process of its own.
function(add_folder_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE;LINK")
    folder_sources(sources EXCLUDE ${arg_EXCLUDE})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR} PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()

# add_fuzzer(name source RUNS count LINK library...): a libFuzzer program, and a short seeded run of it as a test.
function(add_fuzzer name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "RUNS" "LINK")
    if(NOT DOUDIZHU_FUZZERS)
        return()
    endif()
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    add_test(NAME ${name} COMMAND ${name} -seed=1 -runs=${arg_RUNS} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()

# add_folder_benchmarks(name [EXCLUDE file...] LINK library...): the program, and a test that runs each of its
# benchmarks once at its trial size (see benchmarks/TrialRun.h), so that a change which breaks one fails the tests.
# Google Benchmark ends well after an error that a benchmark reports, so the test looks for the report. The tests
# are long beside the others, and start first.
function(add_folder_benchmarks name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE;LINK")
    folder_sources(sources EXCLUDE ${arg_EXCLUDE})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK} benchmark::benchmark_main)
    add_dependencies(benchmarks ${name})
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01 WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT DOUDIZHU_BENCHMARK_TRIAL=1
        FAIL_REGULAR_EXPRESSION "ERROR OCCURRED" TIMEOUT 300 PROCESSORS 2 COST 1000 LABELS benchmarks)
endfunction()
