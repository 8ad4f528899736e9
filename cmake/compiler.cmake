# Flags, output folders and the compiler cache.

# Programs, libraries and packed resources lie side by side, as they do in an installation.
set(ORVANE_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${ORVANE_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX_CXX "")

# Response files would hide the paths from the compile database, and thin archives copy nothing.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# What a precompiled header and the files that use it must agree on.
set(ORVANE_LANGUAGE_FLAGS
    -std=c++20 -femulated-tls -fms-extensions -pthread -gline-tables-only
    -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN -DWINVER=0x0A00 -D_WIN32_WINNT=0x0A00)
if(ORVANE_CHECKED)
  # The two checks left out need type information that a COM object of the system does not have.
  list(APPEND ORVANE_LANGUAGE_FLAGS
       -DORVANE_CHECKED -D_GLIBCXX_ASSERTIONS
       -fsanitize=undefined -fno-sanitize=function,vptr -fsanitize-trap=undefined)
else()
  list(APPEND ORVANE_LANGUAGE_FLAGS -O2 -DNDEBUG -ffunction-sections -fdata-sections)
  add_link_options(LINKER:--gc-sections)
endif()

list(JOIN ORVANE_LANGUAGE_FLAGS " " CMAKE_CXX_FLAGS)
# A build that notes the first call of each function, which scripts/start-order makes and reads.
option(ORVANE_TRACE_CALLS "Note the first call of each function (cmake/first_calls.cc)" OFF)
if(ORVANE_TRACE_CALLS)
  string(APPEND CMAKE_CXX_FLAGS " -finstrument-functions-after-inlining")
endif()
string(APPEND CMAKE_CXX_FLAGS
       " -Wall -Wextra -Werror -Wimplicit-fallthrough -Wno-unused-parameter"
       " -Wno-missing-field-initializers -Wno-missing-designated-field-initializers")

if(DEFINED ENV{XDG_CACHE_HOME})
  set(ORVANE_CACHE_DIR $ENV{XDG_CACHE_HOME}/orvane)
else()
  set(ORVANE_CACHE_DIR $ENV{HOME}/.cache/orvane)
endif()

# No object holds the checkout's path, so a file compiled in one checkout is cached for all.
find_program(CCACHE ccache REQUIRED)
string(APPEND CMAKE_CXX_FLAGS " -fdebug-compilation-dir=. -fno-file-reproducible"
       " \"-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=\"")
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=10G
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,locale
    ${CCACHE})

# Every binary of ours loads the same C++ runtime from the folder that it lies in.
if(ORVANE_ARCH STREQUAL "i686")
  set(unwinder libgcc_s_dw2-1.dll)
else()
  set(unwinder libgcc_s_seh-1.dll)
endif()
# Their sections are laid on pages in the file, as ours are, so that Wine maps them and the processes
# share them instead of each reading a private copy.
file(MAKE_DIRECTORY ${ORVANE_BIN_DIR} ${PROJECT_BINARY_DIR}/paged)
foreach(dll libstdc++-6.dll ${unwinder} libwinpthread-1.dll)
  if(NOT EXISTS ${PROJECT_BINARY_DIR}/paged/${dll})
    execute_process(COMMAND ${ORVANE_TRIPLE}-g++-posix -print-file-name=${dll}
                    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${ORVANE_TRIPLE}-strip ${source} -o ${ORVANE_BIN_DIR}/${dll}.stripped
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${ORVANE_TRIPLE}-objcopy --file-alignment 0x1000
                            ${ORVANE_BIN_DIR}/${dll}.stripped ${ORVANE_BIN_DIR}/${dll}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${ORVANE_BIN_DIR}/${dll}.stripped)
    file(TOUCH ${PROJECT_BINARY_DIR}/paged/${dll})
  endif()
endforeach()

# A file's initialiser of its globals lies beside its code, so that at a start, which runs them all,
# the pages of every screen would be read. The linker lays them side by side instead, by the names
# that the compiler gives them, one for each file that has any.
file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cc ${PROJECT_SOURCE_DIR}/platform/*.cc
     ${PROJECT_SOURCE_DIR}/demo/*.cc ${PROJECT_SOURCE_DIR}/launcher/*.cc)
set(initializers "")
if(ORVANE_ARCH STREQUAL "i686")
  set(prefix _)  # The 32-bit linker's names of C symbols start with one.
endif()
foreach(source ${sources})
  get_filename_component(file ${source} NAME)
  string(APPEND initializers "${prefix}_GLOBAL__sub_I_${file}\n")
endforeach()
# After them come the functions that a start runs until home shows, in the order of their first
# calls, so that home's code lies on few pages and not on most pages of the DLL, and the objects of
# type information, which the C++ runtime's fix-ups write into at every load. scripts/start-order
# makes that list anew from a traced start. A name that a DLL does not have is passed over.
set(start_order ${PROJECT_SOURCE_DIR}/cmake/start.order)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${start_order})
file(READ ${start_order} started)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/link.order CONTENT "${initializers}${started}"
     @ONLY)
