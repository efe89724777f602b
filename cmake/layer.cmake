# courtbook_library(NAME SOURCES files... LINKS targets...): the static library of one src/
# folder, built from the files listed and linked only to the layers below it. Its public include
# folder holds its own folder alone (as a link named like it), so a source sees the headers of
# its own layer and of the layers it links, and an include that reaches up fails to compile.
function(courtbook_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  add_library(${name} STATIC ${arg_SOURCES})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# courtbook_test(NAME SOURCES files... LINKS targets...): one GoogleTest executable; CTest runs
# each of its cases as a test of its own, so a failure names its case.
function(courtbook_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    COURTBOOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    COURTBOOK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} PROPERTIES TIMEOUT 300 DISCOVERY_TIMEOUT 120)
endfunction()

# courtbook_forbid_links(TARGET libraries...): fails the configuration when TARGET links any of
# the libraries, directly or through another, so that nobody adds one to make it link.
function(courtbook_forbid_links target)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  foreach(forbidden IN LISTS ARGN)
    if(forbidden IN_LIST seen)
      message(FATAL_ERROR "${target} links ${forbidden}, which it must do without")
    endif()
  endforeach()
endfunction()
