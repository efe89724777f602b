# Links the C++ runtime (libstdc++ and libgcc) into each program from its static archives,
# where the compiler has them, so that a command does not spend its start binding the C++
# library in the dynamic loader (about 40 % of a command-line report's instructions).
# COURTBOOK_STATIC_RUNTIME=OFF links them shared, for packagers whose policy wants that.
option(COURTBOOK_STATIC_RUNTIME "Link the C++ runtime statically where its archive exists" ON)
if(COURTBOOK_STATIC_RUNTIME)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a
                  OUTPUT_VARIABLE COURTBOOK_LIBSTDCXX_ARCHIVE OUTPUT_STRIP_TRAILING_WHITESPACE)
  # The compiler prints the bare name when it has no such file.
  if(IS_ABSOLUTE "${COURTBOOK_LIBSTDCXX_ARCHIVE}" AND EXISTS "${COURTBOOK_LIBSTDCXX_ARCHIVE}")
    add_link_options(-static-libstdc++ -static-libgcc)
  else()
    message(STATUS "No static libstdc++ archive: the C++ runtime is linked shared")
  endif()
endif()

# The program itself is linked wholly static (libc and libm too) where libc's archive and the
# ncursesw archives are installed: then no dynamic loader runs at its start, which took a
# quarter of a command-line report's time even with the C++ runtime linked in. Not in the
# sanitizer and fuzz builds, whose runtimes are shared libraries. The program uses neither the
# name service nor loadable character sets, which a static libc cannot load.
# COURTBOOK_STATIC_PROGRAM=OFF links libc shared.
if(COURTBOOK_SANITIZE OR COURTBOOK_FUZZ)
  set(COURTBOOK_STATIC_PROGRAM_DEFAULT OFF)
else()
  set(COURTBOOK_STATIC_PROGRAM_DEFAULT ON)
endif()
option(COURTBOOK_STATIC_PROGRAM "Link the program wholly static where the archives exist"
       ${COURTBOOK_STATIC_PROGRAM_DEFAULT})
set(COURTBOOK_WHOLLY_STATIC OFF)
if(COURTBOOK_STATIC_PROGRAM AND COURTBOOK_STATIC_RUNTIME)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.a
                  OUTPUT_VARIABLE COURTBOOK_LIBC_ARCHIVE OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${COURTBOOK_LIBC_ARCHIVE}" AND EXISTS "${COURTBOOK_LIBC_ARCHIVE}"
     AND NCURSESW_ARCHIVE AND TINFO_ARCHIVE)
    set(COURTBOOK_WHOLLY_STATIC ON)
  else()
    message(STATUS "No static libc or ncursesw archive: the program is linked with libc shared")
  endif()
endif()

# courtbook_static_program(TARGET): links TARGET as the program is linked.
function(courtbook_static_program target)
  if(COURTBOOK_WHOLLY_STATIC)
    target_link_options(${target} PRIVATE -static)
  endif()
  courtbook_code_order(${target})
  courtbook_written_whole(${target})
endfunction()
