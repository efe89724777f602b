# Lays the functions a command runs side by side at the start of the program's code, where
# lld is installed: each function in its own section, and the linker puts the ones
# cmake/command_functions.txt names (bench/code_order.sh lists them from a run) first. A fresh process maps its code a few pages around each first touch; spread over the
# whole program, a report's few hundred functions cost about 20 page faults more than laid
# together. A name the list has and the program not (or no longer) is passed over.
# COURTBOOK_ORDER_CODE=OFF links with the default linker and order.
option(COURTBOOK_ORDER_CODE "Lay out the functions a command runs together, where lld exists" ON)
set(COURTBOOK_CODE_ORDER OFF)
if(COURTBOOK_ORDER_CODE AND NOT COURTBOOK_SANITIZE AND NOT COURTBOOK_FUZZ)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" COURTBOOK_HAS_LLD)
  if(COURTBOOK_HAS_LLD)
    set(COURTBOOK_CODE_ORDER ON)
    add_compile_options(-ffunction-sections)
  else()
    message(STATUS "No lld: the program's functions keep the default linker's order")
  endif()
endif()

# courtbook_code_order(TARGET): links TARGET with the command path's functions laid together.
function(courtbook_code_order target)
  if(COURTBOOK_CODE_ORDER)
    set(list ${PROJECT_SOURCE_DIR}/cmake/command_functions.txt)
    target_link_options(${target} PRIVATE -fuse-ld=lld -Wl,--symbol-ordering-file=${list}
                        -Wl,--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
  endif()
endfunction()

# A linker writes its output in small pieces, and the system then caches the file's pages one
# by one; a program file written in one pass (as a copy is, and as a file once read from the
# disk is cached) is cached in large pieces, which a fresh process maps at a fraction of the
# cost: about 70 us of a fresh report's 1.1 ms here. So each program that the benchmarks run
# fresh, the floors too, is copied over itself in one pass after its link, for the builds to
# run as installed programs do.
find_program(COURTBOOK_CP cp)
mark_as_advanced(COURTBOOK_CP)

# courtbook_written_whole(TARGET): rewrites TARGET's file in one pass after each link.
function(courtbook_written_whole target)
  if(COURTBOOK_CP)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${COURTBOOK_CP} $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.whole
      COMMAND ${CMAKE_COMMAND} -E rename $<TARGET_FILE:${target}>.whole $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
endfunction()
