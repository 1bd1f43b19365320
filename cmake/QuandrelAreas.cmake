# Folder-per-library build: sources are discovered, so adding a file or a
# folder needs no edit of any CMake file.

# Lists every folder below the given roots (the roots included) that holds
# C++ sources.
function(qd_collect_areas out)
  set(areas)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
         RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
    foreach(src IN LISTS srcs)
      get_filename_component(dir ${src} DIRECTORY)
      list(APPEND areas ${dir})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES areas)
  list(SORT areas)
  set(${out} ${areas} PARENT_SCOPE)
endfunction()

# With QD_UNITY, the sources are compiled in batches of <size>: each batch is
# one generated source that includes its members by their path from the
# source root. (CMake's own unity batches include them by absolute path, so a
# clone in another folder would never reuse what the compiler cache holds.)
# Every source still compiles on its own: scripts/check-standalone.py checks.
function(qd_unity_batches out prefix size)
  if(NOT QD_UNITY)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(batches)
  set(text)
  set(n 0)
  set(i 0)
  list(LENGTH ARGN total)
  foreach(src IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR n "${n} + 1")
    math(EXPR total "${total} - 1")
    if(n EQUAL size OR total EQUAL 0)
      set(batch ${CMAKE_BINARY_DIR}/unity/${prefix}_${i}.cpp)
      # Rewritten only when the text changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${text}")
      list(APPEND batches ${batch})
      set(text)
      set(n 0)
      math(EXPR i "${i} + 1")
    endif()
  endforeach()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

function(qd_area_name out dir)
  string(REPLACE "/" "_" name ${dir})
  string(REPLACE "-" "_" name ${name})
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# One object library per folder, folded into the combined library.
# host/main.cpp is the program entry and stays out of the library.
function(qd_add_area dir combined)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  file(GLOB qrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
  list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/host/main.cpp)
  if(NOT srcs)
    return()
  endif()
  qd_area_name(name ${dir})
  # QML in resources is compiled ahead of time, so a start needs no QML
  # compile (a fresh user has no QML disk cache yet).
  find_package(Qt5QuickCompiler QUIET)
  if(qrcs AND Qt5QuickCompiler_FOUND)
    qtquick_compiler_add_resources(compiled ${qrcs})
    set(qrcs ${compiled})
  endif()
  qd_unity_batches(srcs area_${name} 16 ${srcs})
  add_library(area_${name} OBJECT ${srcs} ${hdrs} ${qrcs})
  target_include_directories(area_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(area_${name} PUBLIC
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Qml Qt5::Quick Qt5::Network Qt5::Svg
    ZLIB::ZLIB EXPAT::EXPAT)
  set_target_properties(area_${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_sources(${combined} PRIVATE $<TARGET_OBJECTS:area_${name}>)
endfunction()

# tests/<folder>/ mirrors the source tree: one test program per folder that
# holds test sources, registered with ctest.
# A test program that waits for ever (a modal box nobody answers) fails
# after this many seconds instead of holding the run; the longest entry
# takes some three minutes under the sanitizers on a busy machine.
set(QD_TEST_TIMEOUT 900 CACHE STRING "Seconds a test entry may run")

function(qd_add_tests root)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_SOURCE_DIR}/${root} ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  set(dirs)
  foreach(src IN LISTS srcs)
    get_filename_component(dir ${src} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  if(NOT dirs)
    return()
  endif()
  list(REMOVE_DUPLICATES dirs)
  # The source root, for the tests that read the sources: generated into a
  # file of its own, so that no other object depends on the clone's path.
  configure_file(${CMAKE_SOURCE_DIR}/cmake/SourceRoot.cpp.in ${CMAKE_BINARY_DIR}/generated/SourceRoot.cpp @ONLY)
  add_library(test_source_root STATIC ${CMAKE_BINARY_DIR}/generated/SourceRoot.cpp)
  target_include_directories(test_source_root PRIVATE ${CMAKE_SOURCE_DIR}/${root})
  foreach(dir IN LISTS dirs)
    file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/${dir}/*.cpp)
    if(NOT tsrcs)
      continue()
    endif()
    qd_area_name(name ${dir})
    # Sixteen test sources a batch: each batch parses the test framework,
    # Qt and the fixtures once, the larger share of a test source's
    # compile. The financial tests name their fields as the engine's own
    # tests name its functions, file by file: they keep batches of eight.
    set(tbatch 16)
    if(name STREQUAL "apps_financial")
      set(tbatch 8)
    endif()
    qd_unity_batches(tsrcs test_${name} ${tbatch} ${tsrcs})
    add_executable(test_${name} ${tsrcs})
    target_link_libraries(test_${name} PRIVATE quandrel_system test_source_root GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/${root})
    # The tests' own moc needs nothing of the library: without this, their
    # objects would wait until the whole library is linked.
    set_target_properties(test_${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # Assertion macros are costly to optimise, and the tests are quick
    # anyway: under the sanitizers they are compiled unoptimised (at the
    # library's -O1 the sanitizer build took three quarters more processor
    # time, and the tests ran no quicker), in an optimised build lightly (at -O3 they took three quarters of its
    # compile time; -Og, which keeps the warnings that need the flow of
    # values, takes 40 % less than -O1). The library they test keeps its
    # own flags.
    if(QD_SANITIZE)
      target_compile_options(test_${name} PRIVATE -O0)
    elseif(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
      target_compile_options(test_${name} PRIVATE -Og)
    endif()
    # The fuzzers' coverage hooks serve the library and the fuzz targets;
    # in the tests' own code they only cost compile time.
    if(QD_FUZZ)
      target_compile_options(test_${name} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
    # An empty folder of their own, not the build folder: the tests must not
    # depend on the folder they run in.
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-run)
    # A long test program runs as several ctest entries, each a share of
    # its tests, so that they run side by side.
    set(shards 1)
    foreach(entry IN LISTS QD_TEST_SHARDS)
      if(entry MATCHES "^${dir}=([0-9]+)$")
        set(shards ${CMAKE_MATCH_1})
      endif()
    endforeach()
    # A program each of whose tests starts the calculator afresh leans on
    # no state an earlier test left: a second round in one process (which
    # the test command asks of the release) would only double its time.
    set(once "")
    if("${dir}" IN_LIST QD_TESTS_RUN_ONCE)
      set(once ";GTEST_REPEAT=1")
    endif()
    if(shards EQUAL 1)
      add_test(NAME ${dir} COMMAND test_${name})
      set_tests_properties(${dir} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/test-run
        TIMEOUT ${QD_TEST_TIMEOUT})
    else()
      math(EXPR last "${shards} - 1")
      foreach(i RANGE ${last})
        math(EXPR n "${i} + 1")
        add_test(NAME ${dir}/${n}of${shards} COMMAND test_${name})
        set_tests_properties(${dir}/${n}of${shards} PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}${once}"
          WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/test-run
          TIMEOUT ${QD_TEST_TIMEOUT}
          # The longest entries start first (ctest starts the costliest
          # first, and a fresh build has no record of earlier times).
          COST 100)
      endforeach()
    endif()
  endforeach()
endfunction()

# benchmarks/<name>.cpp: one Google Benchmark program each.
# benchmarks/helpers/<name>.cpp: programs a benchmark runs as a yardstick,
# built beside it; they link Qt alone, not the calculator.
function(qd_add_benchmarks root)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  foreach(src IN LISTS srcs)
    get_filename_component(name ${src} NAME_WE)
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE quandrel_system benchmark::benchmark benchmark::benchmark_main)
    if(QD_FUZZ)
      target_compile_options(bench_${name} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
  endforeach()
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/helpers/*.cpp)
  foreach(src IN LISTS helpers)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE Qt5::Gui Qt5::Qml Qt5::Quick)
  endforeach()
endfunction()

# tools/<name>/: one command-line program per folder.
function(qd_add_tools root)
  file(GLOB dirs CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${root}/*)
  foreach(dir IN LISTS dirs)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
      continue()
    endif()
    get_filename_component(name ${dir} NAME)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE quandrel_system)
  endforeach()
endfunction()

# fuzz/<name>.cpp: one libFuzzer target each (fuzz_<name>), registered with
# ctest as a short bounded run over its seed corpus fuzz/corpus/<name>/.
# New inputs go to a work folder in the build tree, never into the seeds.
# A short run spends its time mutating rather than weighing rare features
# (the entropic schedule's bookkeeping took most of a run of the larger
# targets), so it runs with the plain schedule.
function(qd_add_fuzzers root)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  foreach(src IN LISTS srcs)
    get_filename_component(name ${src} NAME_WE)
    add_executable(fuzz_${name} ${src})
    target_link_libraries(fuzz_${name} PRIVATE quandrel_system)
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/${root})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set(work ${CMAKE_BINARY_DIR}/fuzz-work/${name})
    file(MAKE_DIRECTORY ${work} ${CMAKE_BINARY_DIR}/fuzz-artifacts)
    add_test(NAME fuzz/${name}
             COMMAND fuzz_${name} -max_total_time=${QD_FUZZ_SECONDS} -seed=1 -timeout=30 -entropic=0
                     -rss_limit_mb=4096 -print_final_stats=1
                     -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz-artifacts/${name}-
                     ${work} ${CMAKE_SOURCE_DIR}/${root}/corpus/${name})
    set_tests_properties(fuzz/${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endforeach()
endfunction()

# host/qml/language_<code>.ts: translation sources, compiled by lrelease at
# build time and embedded as the resources ":/language/language_<code>.qm".
function(qd_add_translations combined root)
  file(GLOB tss CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/language_*.ts)
  if(NOT tss)
    return()
  endif()
  get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
  get_filename_component(qtbin ${qmake} DIRECTORY)
  find_program(QD_LRELEASE NAMES lrelease lrelease-qt5 HINTS ${qtbin} NO_DEFAULT_PATH)
  find_program(QD_LRELEASE NAMES lrelease-qt5 lrelease)
  if(NOT QD_LRELEASE)
    message(FATAL_ERROR "lrelease (the Qt linguist tools) is needed to build the translations")
  endif()
  set(outdir ${CMAKE_BINARY_DIR}/generated/language)
  set(qms)
  set(entries)
  foreach(ts IN LISTS tss)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${outdir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${QD_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND qms ${qm})
    string(APPEND entries "    <file>${name}.qm</file>\n")
  endforeach()
  set(qrc ${outdir}/languages.qrc)
  file(WRITE ${qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/language\">\n${entries}</qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  set(cpp ${outdir}/qrc_languages.cpp)
  get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
  add_custom_command(OUTPUT ${cpp}
    COMMAND ${rcc} --name languages --output ${cpp} ${qrc}
    DEPENDS ${qrc} ${qms} VERBATIM)
  target_sources(${combined} PRIVATE ${cpp})
  set_property(GLOBAL APPEND PROPERTY QD_TRANSLATION_SOURCES ${cpp})
endfunction()
