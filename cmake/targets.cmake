# Every source below the given folder, relative to the calling CMakeLists.txt.
function(tavrinel_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tavrinel_library(name [FOLDER dir] [EXCLUDE regex] [HOT] [WHOLE] [PUBLIC libs...] [PRIVATE libs...])
# HOT marks code in which the game spends its time; it is optimised harder.
# WHOLE links every file, for libraries whose components only scenes refer to.
function(tavrinel_library name)
    cmake_parse_arguments(ARG "HOT;WHOLE" "FOLDER;EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    tavrinel_sources(sources ${ARG_FOLDER})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(ARG_WHOLE)
        target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
    endif()
    if(ARG_HOT AND NOT TAVRINEL_SANITIZE)
        target_compile_options(${name} PRIVATE -O2)
    endif()
endfunction()

# Most of the time that a screen takes to compile goes into these headers.
function(tavrinel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
        <string> <variant> <vector> <boost/describe/class.hpp> <fmt/core.h> <glm/ext/quaternion_float.hpp>
        <glm/geometric.hpp> <glm/mat4x4.hpp> ${ARGN})
endfunction()

# tavrinel_tests(name libs...) makes tests/<name>/ the program <name>_tests.
function(tavrinel_tests name)
    tavrinel_sources(sources ${name})
    list(FILTER sources EXCLUDE REGEX /harness/)
    if(NOT sources)
        return()
    endif()
    if(TAVRINEL_SANITIZE)
        list(APPEND sources testing/keep_libraries.cpp)
    endif()
    add_executable(${name}_tests ${sources})
    if(TAVRINEL_SANITIZE)
        set_target_properties(${name}_tests PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/sanitized_run)
    endif()
    target_compile_options(${name}_tests PRIVATE -O0)
    target_link_libraries(${name}_tests PRIVATE testing ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

# tavrinel_code_hash(result patterns...) gives a hash that follows the content of the matching files.
function(tavrinel_code_hash result)
    file(GLOB files CONFIGURE_DEPENDS ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    set(hashes "")
    foreach(file IN LISTS files)
        file(SHA256 ${file} hash)
        string(APPEND hashes ${hash})
    endforeach()
    string(SHA256 hash "${hashes}")
    set(${result} ${hash} PARENT_SCOPE)
endfunction()
