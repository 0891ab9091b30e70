# Precompiled headers. Most of the time of compiling a source of the suite goes into
# parsing Qt's headers, so each layer parses its usual headers (precompiled/) once:
# one set for the Qt-Core-only targets and one for those that link Qt Widgets, so
# that a Qt-Core-only library still sees no widget header; the tests add Qt Test to
# them. Qt Test writes each test's folders into its macros: every test is given the
# same build folder, and none finds data by its source folder (QFINDTESTDATA), so
# that one set serves them all.
# Each library is also compiled in batches of its sources (a unity build), so that
# a batch parses the headers of its sources once, unless its sources keep file-local
# names that another of its sources uses too (SUITE_SEPARATE_SOURCES).
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DSUITE_UNITY=OFF builds without either, to
# check that every source includes what it uses.
option(SUITE_UNITY "Compile each library in batches of its sources" ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
set(SUITE_PRECOMPILED ${CMAKE_CURRENT_LIST_DIR}/precompiled)

# suite_precompiled_origin(<name> <library> <header>): the target that builds the
# header once for the targets that reuse it; it links only what the header needs.
function(suite_precompiled_origin name library header)
  add_library(${name} OBJECT ${SUITE_PRECOMPILED}/origin.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  target_precompile_headers(${name} PRIVATE ${SUITE_PRECOMPILED}/${header})
endfunction()

suite_precompiled_origin(suite_pch_core Qt6::Core core.h)
suite_precompiled_origin(suite_pch_widgets Qt6::Widgets widgets.h)

# suite_skip_moc_sources(<target>): the moc sources that the build writes for the
# target compile without the headers: most are empty.
function(suite_skip_moc_sources target)
  get_target_property(built ${target} BINARY_DIR)
  set_source_files_properties(${built}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# suite_test_folders(<target>): Qt Test's folder macros, the same for every test.
function(suite_test_folders target)
  set_target_properties(${target} PROPERTIES QT_TESTCASE_BUILDDIR ${CMAKE_BINARY_DIR})
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_SOURCEDIR)
endfunction()

# suite_test_precompiled(<test> <support library> <header>): the test reuses the
# headers built once for the tests that link the same support library.
function(suite_test_precompiled name support header)
  set(origin suite_pch_${support})
  if(NOT TARGET ${origin})
    suite_precompiled_origin(${origin} ${support} ${header})
    suite_test_folders(${origin})
  endif()
  suite_test_folders(${name})
  target_precompile_headers(${name} REUSE_FROM ${origin})
  suite_skip_moc_sources(${name})
endfunction()

# suite_links_widgets(<target> <out>): whether the target links Qt Widgets, itself
# or through the libraries it links.
function(suite_links_widgets target out)
  set(pending ${target})
  set(seen)
  set(${out} OFF PARENT_SCOPE)
  while(pending)
    list(POP_FRONT pending current)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" current "${current}")
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6?::Widgets$")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
endfunction()

# suite_defines_macros(<target> <out>): whether a library that the target links sets
# macros on its command line (pkg-config's -D_REENTRANT for SDL and PulseAudio): the
# shared sets were built without them and cannot serve it.
function(suite_defines_macros target out)
  set(${out} OFF PARENT_SCOPE)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link ${links})
    if(TARGET ${link})
      get_target_property(options ${link} INTERFACE_COMPILE_OPTIONS)
      if(options MATCHES "(^|;)-D")
        set(${out} ON PARENT_SCOPE)
      endif()
    endif()
  endforeach()
endfunction()

# suite_precompile_tree(<folder>): every program, library and test below the folder
# that has no precompiled headers of its own reuses those of its layer, unless a library it links sets macros; every library is built in
# batches, unless its sources stay separate.
function(suite_precompile_tree folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(separate ${target} SUITE_SEPARATE_SOURCES)
    if(SUITE_UNITY AND type STREQUAL "STATIC_LIBRARY" AND NOT separate)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    endif()
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR reused OR own
       OR NOT sources)
      continue()
    endif()
    suite_defines_macros(${target} macros)
    if(macros)
      continue()
    endif()
    suite_skip_moc_sources(${target})
    suite_links_widgets(${target} widgets)
    if(widgets)
      target_precompile_headers(${target} REUSE_FROM suite_pch_widgets)
    else()
      target_precompile_headers(${target} REUSE_FROM suite_pch_core)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${folders})
    suite_precompile_tree(${subfolder})
  endforeach()
endfunction()
