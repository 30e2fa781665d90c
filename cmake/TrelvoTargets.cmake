# One helper per kind of target, so every library, test and benchmark gets
# the same flags, the shared precompiled header and the same registration.

set(TRELVO_WARNINGS -Wall -Wextra -Wno-unused-parameter -Winvalid-pch)

add_library(trelvo_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(trelvo_pch PUBLIC Qt6::Widgets)
target_precompile_headers(trelvo_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
set_target_properties(trelvo_pch PROPERTIES UNITY_BUILD OFF)

function(_trelvo_common target)
  target_compile_options(${target} PRIVATE ${TRELVO_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${target} REUSE_FROM trelvo_pch)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 12)
endfunction()

# Library name from the folder: platform/korvel -> korvel, framework/ui -> framework_ui.
function(_trelvo_folder_name out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^platform/" "" rel "${rel}")
  string(REPLACE "/" "_" rel "${rel}")
  set(${out} ${rel} PARENT_SCOPE)
endfunction()

# trelvo_library([NAME name] [DEPENDS targets...])
# A static library of every source in the calling folder (sub-folders have
# their own CMakeLists).
function(trelvo_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  if(ARG_NAME)
    set(name ${ARG_NAME})
  else()
    _trelvo_folder_name(name)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    # A folder whose first code has not arrived yet: dependents may still link it.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${ARG_DEPENDS})
  _trelvo_common(${name})
endfunction()

# trelvo_test(NAME name [DEPENDS targets...] [ENVIRONMENT VAR=value...])
# One test executable of every source in the calling folder, registered with
# CTest as one test; windows run offscreen.
function(trelvo_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  set(target test_${ARG_NAME})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE trelvo_testsupport ${ARG_DEPENDS}
    GTest::gtest GTest::gmock Qt6::Test)
  _trelvo_common(${target})
  target_compile_definitions(${target} PRIVATE
    TRELVO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${ARG_NAME} COMMAND ${target})
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}"
    TIMEOUT 900)
endfunction()

# trelvo_benchmark(NAME name SOURCES files... [DEPENDS targets...])
function(trelvo_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPENDS" ${ARGN})
  add_executable(bench_${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(bench_${ARG_NAME} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  _trelvo_common(bench_${ARG_NAME})
endfunction()
