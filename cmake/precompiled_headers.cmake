# Precompiled system headers.
#
# CMake's own precompiled headers record the checkout's path, which makes every object that uses
# them a cache miss in a second checkout. These hold system headers only and are built once for the
# machine, in the user's cache folder, under a name made from everything that they depend on.

set(ORVANE_PCH_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
file(GLOB ORVANE_PCH_SOURCES ${ORVANE_PCH_SOURCE_DIR}/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVANE_PCH_SOURCES})

# Clang rejects a precompiled header after an upgrade of the compiler or of a header in it.
file(REAL_PATH ${CMAKE_CXX_COMPILER} compiler)
foreach(file ${compiler} /usr/${ORVANE_TRIPLE}/include/windows.h
             /usr/lib/gcc/${ORVANE_TRIPLE}/12-posix/include/c++/vector)
  file(TIMESTAMP ${file} time UTC)
  string(APPEND ORVANE_TOOLCHAIN_STAMP ${time})
endforeach()

# Compiles `target` with cmake/pch/<name>.h. Further arguments are flags for both.
function(orvane_use_precompiled_header target name)
  set(flags --target=${ORVANE_TRIPLE} ${ORVANE_LANGUAGE_FLAGS} ${ARGN})
  set(text "")
  foreach(source ${ORVANE_PCH_SOURCES})
    file(READ ${source} content)
    string(APPEND text "${content}")
  endforeach()
  string(MD5 key "${name};${flags};${ORVANE_TOOLCHAIN_STAMP};${text}")
  set(folder ${ORVANE_CACHE_DIR}/pch/${key})
  set(pch ${folder}/${name}.h.pch)

  # The checksum is written last. The compiler cache reads it in place of the large file.
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${pch}.sum)
    message(STATUS "Precompiling ${name}.h ${ARGN}")
    file(COPY ${ORVANE_PCH_SOURCES} DESTINATION ${folder})
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
              -x c++-header ${folder}/${name}.h -o ${pch}
      WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${pch}.sum ${key})
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pch}.sum)

  foreach(flag ${ARGN} "SHELL:-include-pch ${pch}")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${flag}>)
  endforeach()
endfunction()
