# The target courtbook_ncursesw: ncursesw and its terminfo library, from their static archives
# where they are installed, else the shared libraries pkg-config names. Linked statically, a
# command-line report does not load and relocate two shared libraries it never calls.
find_package(PkgConfig REQUIRED)
pkg_check_modules(NCURSESW REQUIRED ncursesw)
find_library(NCURSESW_ARCHIVE NAMES libncursesw.a HINTS ${NCURSESW_LIBRARY_DIRS})
find_library(TINFO_ARCHIVE NAMES libtinfow.a libtinfo.a HINTS ${NCURSESW_LIBRARY_DIRS})
add_library(courtbook_ncursesw INTERFACE)
target_include_directories(courtbook_ncursesw INTERFACE ${NCURSESW_INCLUDE_DIRS})
target_compile_options(courtbook_ncursesw INTERFACE ${NCURSESW_CFLAGS_OTHER})
if(NCURSESW_ARCHIVE AND TINFO_ARCHIVE)
  target_link_libraries(courtbook_ncursesw INTERFACE ${NCURSESW_ARCHIVE} ${TINFO_ARCHIVE})
else()
  target_link_libraries(courtbook_ncursesw INTERFACE ${NCURSESW_LINK_LIBRARIES})
endif()
