# One helper per kind of target, so every library, test and benchmark gets
# the same flags, the shared precompiled header and the same registration.

set(TRELVO_WARNINGS -Wall -Wextra -Wno-unused-parameter -Winvalid-pch)

# Qt makes every object position-independent, and GCC then keeps each function with outside linkage open to
# being replaced at load time, so it inlines none of them into their callers in the same source: a record's
# many small field and cell helpers paid a call each. Nothing of ours is replaced from outside (the libraries
# are static), so the compiler may take each function as written.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-semantic-interposition)
endif()

# Linked with lld where it is installed, else gold: a program or test links in
# a fraction of the time of the default linker, and a change to one library
# pays that once for every program that links it. The programs behave the same.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TRELVO_HAS_LLD)
check_linker_flag(CXX -fuse-ld=gold TRELVO_HAS_GOLD)
if(TRELVO_HAS_LLD)
  add_link_options(-fuse-ld=lld)
elseif(TRELVO_HAS_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

# Shared precompiled headers: trelvo_pch_core (standard library, Qt Core) for
# the libraries without windows, trelvo_pch (the same and the common widget
# headers) for the window libraries (folders named ui), benchmarks and the
# program, trelvo_pch_test (trelvo_pch and GoogleTest) for the tests,
# made with the first test target. Each source loads its whole header, so a
# smaller one is cheaper for the many sources that need no widgets; and
# GoogleTest's header alone costs a test source as much as the rest of it.
# _trelvo_pch(name header libraries...)
function(_trelvo_pch name header)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  # Linked as the users link, so the header is built with their definitions.
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()
_trelvo_pch(trelvo_pch_core pch_core.h Qt6::Widgets)
_trelvo_pch(trelvo_pch pch.h Qt6::Widgets)

# A source that compiles only because a unity batch put another source's
# includes before it breaks every build without batching. With this option
# the target check_standalone compiles each source that a batch has others
# before on its own, for its syntax only, with the shared precompiled header
# (on clang where it is installed: cmake/syntax-only), at a fraction of the
# time of the build.
option(TRELVO_CHECK_STANDALONE "Add the target check_standalone" OFF)
if(TRELVO_CHECK_STANDALONE)
  add_custom_target(check_standalone)
endif()

function(_trelvo_standalone target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    # The source that opens a unity batch follows only the precompiled
    # header there, as it would alone: the build has checked it already.
    # CMake fills each batch in the order of the target's sources.
    get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
    if(NOT batch GREATER 0)
      set(batch 1000000) # one batch of every source
    endif()
    set(index 0)
    set(later)
    foreach(source IN LISTS sources)
      math(EXPR place "${index} % ${batch}")
      if(NOT place EQUAL 0)
        list(APPEND later ${source})
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    set(sources ${later})
  endif()
  if(NOT sources)
    return()
  endif()
  set(check ${target}_standalone)
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${sources})
  set_target_properties(${check} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF
    CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntax-only)
  target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs)
    target_link_libraries(${check} PRIVATE ${libs})
  endif()
  get_target_property(pch ${target} TRELVO_PCH)
  target_precompile_headers(${check} REUSE_FROM ${pch})
  add_dependencies(check_standalone ${check})
endfunction()

# _trelvo_common(target [CORE|TEST]): CORE for a library without windows,
# TEST for a test program.
function(_trelvo_common target)
  if(ARGV1 STREQUAL "CORE")
    set(pch trelvo_pch_core)
  elseif(ARGV1 STREQUAL "TEST")
    set(pch trelvo_pch_test)
    if(NOT TARGET ${pch})
      # Here, not with the others: GoogleTest is found by the tests' folder.
      _trelvo_pch(${pch} pch_test.h Qt6::Widgets GTest::gtest)
    endif()
  else()
    set(pch trelvo_pch)
  endif()
  target_compile_options(${target} PRIVATE ${TRELVO_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${target} REUSE_FROM ${pch})
  set_target_properties(${target} PROPERTIES TRELVO_PCH ${pch})
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 12)
  if(TRELVO_CHECK_STANDALONE)
    # Deferred: the target's own libraries come after this call (a deferred
    # call reads its arguments when it runs, hence the name baked in here).
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _trelvo_standalone [[${target}]])")
  endif()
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
  if(name MATCHES "(^|_)ui$")
    _trelvo_common(${name})
  else()
    _trelvo_common(${name} CORE)
  endif()
endfunction()

# Each test program runs as this many CTest tests, each a share of its cases
# (GoogleTest's sharding), so the suite spreads over every core while a
# program still makes its database templates once per share.
set(TRELVO_TEST_SHARDS 4 CACHE STRING "CTest tests per test program")

# The tests run under the locale the users' machines run (scripts/setup makes it where it is missing), so
# that what the C library and the libraries under it do with a Polish locale is what the tests see. A machine
# without it runs them under C, which the program's Polish conventions must overrule all the same.
execute_process(COMMAND locale -a OUTPUT_VARIABLE _trelvo_locale ERROR_QUIET)
if(_trelvo_locale MATCHES "(^|\n)pl_PL\\.(utf8|UTF-8)(\n|$)")
  set(TRELVO_LOCALE_TESTOW "pl_PL.UTF-8")
else()
  set(TRELVO_LOCALE_TESTOW "C.UTF-8")
  message(STATUS "pl_PL.UTF-8 is missing (scripts/setup makes it): the tests run under C.UTF-8")
endif()
set(TRELVO_OTOCZENIE_LOCALE "LANG=${TRELVO_LOCALE_TESTOW};LC_ALL=${TRELVO_LOCALE_TESTOW}")

# The families a user's machine may draw "Arial" in, each with the Debian package that has it:
# the program's own stand-in and the two that fontconfig picks most often without it.
set(TRELVO_CZCIONKI_TESTOW
  "DejaVu Sans|dejavu|fonts-dejavu-core"
  "Liberation Sans|liberation|fonts-liberation2"
  "Nimbus Sans|nimbus|fonts-urw-base35")

# trelvo_czcionki_testu(out name FAMILIES families... [ARIAL family])
# Writes a fontconfig file into the calling test folder's build folder under
# which the machine's fonts show only the given families (their TrueType and
# OpenType files), so that every other name falls back to them; with ARIAL,
# fontconfig itself also sends "Arial" to that family, as the print fonts'
# aliases do. Sets out to the file's path.
function(trelvo_czcionki_testu out name)
  cmake_parse_arguments(ARG "" "ARIAL" "FAMILIES" ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/czcionki/${name})
  set(cache ${folder}/cache)
  set(przyjmij "")
  foreach(family IN LISTS ARG_FAMILIES)
    foreach(format TrueType CFF)
      string(APPEND przyjmij "    <acceptfont><pattern><patelt name=\"family\"><string>${family}</string></patelt>"
        "<patelt name=\"fontformat\"><string>${format}</string></patelt></pattern></acceptfont>\n")
    endforeach()
  endforeach()
  set(alias "")
  if(ARG_ARIAL)
    set(alias "  <alias binding=\"same\"><family>Arial</family><prefer><family>${ARG_ARIAL}</family></prefer></alias>")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/tests/support/czcionki.conf.in ${folder}/fonts.conf @ONLY)
  set(${out} ${folder}/fonts.conf PARENT_SCOPE)
endfunction()

# trelvo_test(NAME name [TIMEOUT seconds] [DEPENDS targets...] [ENVIRONMENT VAR=value...] [CZCIONKI filter])
# One test executable of every source in the calling folder, registered with
# CTest as TRELVO_TEST_SHARDS tests (name/1 .. name/N); windows run offscreen,
# under the users' locale (TRELVO_LOCALE_TESTOW).
# CZCIONKI names the window tests (a GoogleTest filter) that also run under
# each family of TRELVO_CZCIONKI_TESTOW alone (name/dejavu, ...), skipped
# where the family is not installed.
function(trelvo_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT;CZCIONKI" "DEPENDS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  set(target test_${ARG_NAME})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE trelvo_testsupport ${ARG_DEPENDS}
    GTest::gtest GTest::gmock Qt6::Test)
  _trelvo_common(${target} TEST)
  target_compile_definitions(${target} PRIVATE
    TRELVO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  foreach(shard RANGE 1 ${TRELVO_TEST_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${ARG_NAME}/${shard} COMMAND ${target})
    set_tests_properties(${ARG_NAME}/${shard} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TRELVO_OTOCZENIE_LOCALE};GTEST_TOTAL_SHARDS=${TRELVO_TEST_SHARDS};GTEST_SHARD_INDEX=${index};${ARG_ENVIRONMENT}"
      LABELS ${ARG_NAME}
      TIMEOUT ${ARG_TIMEOUT})
  endforeach()
  if(ARG_CZCIONKI)
    foreach(entry IN LISTS TRELVO_CZCIONKI_TESTOW)
      string(REPLACE "|" ";" entry "${entry}")
      list(GET entry 0 family)
      list(GET entry 1 slug)
      list(GET entry 2 package)
      trelvo_czcionki_testu(fonts ${slug} FAMILIES "${family}")
      add_test(NAME ${ARG_NAME}/${slug} COMMAND ${target})
      set_tests_properties(${ARG_NAME}/${slug} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TRELVO_OTOCZENIE_LOCALE};GTEST_FILTER=${ARG_CZCIONKI};FONTCONFIG_FILE=${fonts};TRELVO_CZCIONKA_TESTU=${family};TRELVO_PAKIET_CZCIONKI=${package};${ARG_ENVIRONMENT}"
        LABELS "${ARG_NAME};czcionki"
        TIMEOUT ${ARG_TIMEOUT})
    endforeach()
  endif()
endfunction()

# trelvo_benchmark(NAME name SOURCES files... [DEPENDS targets...])
function(trelvo_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPENDS" ${ARGN})
  add_executable(bench_${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(bench_${ARG_NAME} PRIVATE ${ARG_DEPENDS} bench_support benchmark::benchmark)
  _trelvo_common(bench_${ARG_NAME})
  trelvo_allocator(bench_${ARG_NAME})
endfunction()

# trelvo_allocator(target): the program allocates through tcmalloc. An import makes many short-lived blocks
# just above glibc's per-thread cache (SQLite's statement journal of a savepoint per record takes 1 KB chunks;
# Qt's strings and variants), which glibc serves from its shared bins. Not under the sanitizers, which bring
# their own allocator.
function(trelvo_allocator target)
  if(NOT TRELVO_BUILD_FUZZ)
    # Nothing calls it by name, so the linker must be told to keep it.
    target_link_libraries(${target} PRIVATE "-Wl,--no-as-needed" PkgConfig::TCMALLOC "-Wl,--as-needed")
  endif()
endfunction()
