# velmora_sources(<variable> <folder>...): every source file below the folders.
function(velmora_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# What nearly every file includes. Only names in angle brackets, so that ccache can share the result between checkouts.
set(VELMORA_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h>)

# velmora_layer(<name>): the library of src/<name>. Its include path is a folder that shows src/<name> alone, so a
# file that includes from a layer which its own does not link fails to build.
function(velmora_layer name)
    velmora_sources(sources ${name})
    add_library(${name} STATIC ${sources})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${view})
    target_precompile_headers(${name} PRIVATE ${VELMORA_COMMON_HEADERS})
    velmora_batch(${name})
endfunction()

# velmora_batch(<target>): in the optimised presets, compiles the target's sources a folder at a time, which takes a
# fraction of the time. The debug preset compiles them singly, and so shows a missing include.
function(velmora_batch target)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
