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
