# The functions that a folder's CMakeLists.txt calls.
#
# Each takes the .cc, .rc and .def files below the calling folder, except those of sub-folders that
# have a CMakeLists.txt of their own; these are added by themselves. All accept:
#
#   LINKS <target or system library>...   what the code uses
#   NEEDS <target>...                     what it loads or starts at run time
#   SOURCES <file>...                     these files in place of the folder's
#   OPTIMIZED                             -O2 in the checked build too, for pixel loops

# Adds each folder if it has a CMakeLists.txt, and every such folder below it.
function(orvane_add_folders)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    list(SORT lists)
    foreach(directory ${lists})
      add_subdirectory(${directory})
    endforeach()
  endforeach()
endfunction()

# A library with its public headers in include/. With OUTPUT_NAME it is a DLL, else a static
# library, or only headers if it has no sources. "<name>/export.h" defines <NAME>_EXPORT.
function(orvane_library name)
  _orvane_parse_arguments(${ARGN})
  set(includes include)
  if(arg_OUTPUT_NAME)
    string(TOUPPER ${name} NAME)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/export.h.in include/${name}/export.h @ONLY)
    list(APPEND includes ${CMAKE_CURRENT_BINARY_DIR}/include)
  endif()

  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${includes})
    target_link_libraries(${name} INTERFACE ${arg_LINKS})
    return()
  endif()

  if(arg_OUTPUT_NAME)
    add_library(${name} SHARED ${sources})
    _orvane_configure_binary(${name})
    _orvane_place_library(${name})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL ${NAME}_IMPLEMENTATION)
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${includes} PRIVATE src ..)
  _orvane_configure_code(${name} PUBLIC system)
endfunction()

# A program. WINDOWED starts at wWinMain and has no console. TEST_ONLY is for a tool or a child
# process of the tests, which is not shipped.
function(orvane_executable name)
  _orvane_parse_arguments(${ARGN})
  add_executable(${name} ${sources})
  if(arg_WINDOWED)
    target_link_options(${name} PRIVATE -mwindows -municode)
  endif()
  target_include_directories(${name} PRIVATE ..)
  _orvane_configure_binary(${name})
  _orvane_configure_code(${name} PRIVATE system)
endfunction()

# Declares `module`, the code under src/. It is linked whole, because its factories register
# themselves and nothing else refers to them.
function(orvane_module_library)
  _orvane_parse_arguments(SOURCES ${PROJECT_BINARY_DIR}/module.cc ${ARGN})
  file(CONFIGURE OUTPUT ${sources} CONTENT "")
  add_library(module_interface INTERFACE)
  target_include_directories(module_interface INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(module_interface INTERFACE ${arg_LINKS})
  add_library(module_archive STATIC ${sources})
  add_library(module INTERFACE)
  target_link_libraries(module INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,module_archive>
                        module_interface)
endfunction()

# A folder of src/, whose code becomes part of `module`.
function(orvane_module_folder)
  _orvane_parse_arguments(${ARGN})
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER ${path} name)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE module_interface)
  _orvane_configure_code(${name} PRIVATE system)
  target_sources(module_archive PRIVATE $<TARGET_OBJECTS:${name}>)
  target_link_libraries(module_archive PRIVATE ${arg_LINKS})
endfunction()

# tests/<area>, which becomes the program <area>_tests. GUI is for tests that show windows or use
# the focus, the pointer or the clipboard: they get the driver, and a desktop that no other process
# uses meanwhile. ISOLATED also gives every test a process of its own, as starting the client needs.
# TIME_ZONES names the computer's zones, as TZ names, that scripts/test runs every test under.
function(orvane_tests)
  _orvane_parse_arguments(${ARGN})
  get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(name ${area}_tests)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_main)
  if(arg_GUI OR arg_ISOLATED)
    target_link_libraries(${name} PRIVATE test_gui)
  endif()
  if(module IN_LIST arg_LINKS)
    target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,test_module>)
  endif()
  set(arg_TEST_ONLY TRUE)
  _orvane_configure_binary(${name})
  _orvane_configure_code(${name} PRIVATE testing ${ORVANE_GTEST_FLAGS})
endfunction()

# Code that several test areas share.
function(orvane_test_library name)
  _orvane_parse_arguments(${ARGN})
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC gtest)
  _orvane_configure_code(${name} PUBLIC testing ${ORVANE_GTEST_FLAGS})
endfunction()

# CMake's own spelling uses --push-state, which this linker does not know.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    LINKER:--whole-archive <LINK_ITEM> LINKER:--no-whole-archive)
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Everything that is shipped.
add_custom_target(client)

if(ORVANE_TRACE_CALLS)
  add_library(first_calls STATIC ${PROJECT_SOURCE_DIR}/cmake/first_calls.cc)
  target_link_libraries(first_calls PRIVATE user32)
endif()

macro(_orvane_parse_arguments)
  cmake_parse_arguments(arg "OPTIMIZED;WINDOWED;TEST_ONLY;GUI;ISOLATED" "OUTPUT_NAME"
                        "LINKS;NEEDS;SOURCES;TIME_ZONES" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "Unknown arguments: ${arg_UNPARSED_ARGUMENTS}. See cmake/targets.cmake.")
  endif()
  set(sources ${arg_SOURCES})
  if(NOT sources)
    _orvane_find_sources(sources)
  endif()
endmacro()

function(_orvane_find_sources result)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cc *.rc *.def)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  list(TRANSFORM lists REPLACE "CMakeLists.txt$" "")
  foreach(folder ${lists})
    list(FILTER files EXCLUDE REGEX "^${folder}")
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# `header` is the precompiled header to use; further arguments are the flags that it needs.
function(_orvane_configure_code name link_scope header)
  set(flags ${ARGN})
  if(arg_OPTIMIZED AND ORVANE_CHECKED)
    list(APPEND flags -O2)
  endif()
  orvane_use_precompiled_header(${name} ${header} ${flags})
  target_link_libraries(${name} ${link_scope} ${arg_LINKS})
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
endfunction()

# Gives each DLL an address of its own to be loaded at. At the linker's default they all ask for the
# same one, and the loader moves all but the first, writing into every page that holds an address.
function(_orvane_place_library name)
  get_property(placed GLOBAL PROPERTY ORVANE_PLACED_LIBRARIES)
  list(LENGTH placed index)
  set_property(GLOBAL APPEND PROPERTY ORVANE_PLACED_LIBRARIES ${name})
  if(ORVANE_ARCH STREQUAL "i686")
    math(EXPR base "0x10000000 + ${index} * 0x4000000" OUTPUT_FORMAT HEXADECIMAL)
  else()
    math(EXPR base "0x200000000 + ${index} * 0x10000000" OUTPUT_FORMAT HEXADECIMAL)
  endif()
  target_link_options(${name} PRIVATE LINKER:--image-base=${base}
                      LINKER:--Xlink=-order:@${PROJECT_BINARY_DIR}/link.order
                      LINKER:--Xlink=-ignore:4037)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/link.order)
endfunction()

function(_orvane_configure_binary name)
  if(arg_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME})
  endif()
  if(NOT arg_TEST_ONLY)
    add_dependencies(client ${name})
    # Wine maps a section straight from the file only where it starts on a page there; otherwise
    # it reads all of them, line tables included, whenever a process loads the binary.
    target_link_options(${name} PRIVATE LINKER:--file-alignment=0x1000)
  endif()
  if(ORVANE_CHECKED)
    target_link_libraries(${name} PRIVATE checked_heap)
  endif()
  if(ORVANE_TRACE_CALLS)
    target_link_libraries(${name} PRIVATE first_calls)
  endif()
  if(ORVANE_ARCH STREQUAL "i686")
    # Exports keep their plain names, as they have at 64 bits.
    target_link_options(${name} PRIVATE LINKER:--kill-at LINKER:--enable-stdcall-fixup)
  endif()
endfunction()

# Loads DLLs when the target first calls them rather than with it, as the launcher's process does
# to start the client before it loads user32, which takes a process tens of milliseconds under
# Wine. TARGETS are DLLs of ours; SYSTEM names system libraries such as user32, which are then
# left out of LINKS. The linker delays only imports of the short format, so for a system library
# one is made from the names in the system's import library; at 32 bits, whose names are
# decorated, those are linked as usual.
function(orvane_delay_load target)
  cmake_parse_arguments(arg "" "" "TARGETS;SYSTEM" ${ARGN})
  foreach(dll ${arg_TARGETS})
    target_link_options(${target} PRIVATE LINKER:--delayload=$<TARGET_FILE_NAME:${dll}>)
  endforeach()
  if(NOT ORVANE_ARCH STREQUAL "x86_64")
    target_link_libraries(${target} PRIVATE ${arg_SYSTEM})
    return()
  endif()
  foreach(name ${arg_SYSTEM})
    set(library ${PROJECT_BINARY_DIR}/delayed/lib${name}.a)
    if(NOT TARGET delayed_${name})
      set(system_library ${CMAKE_FIND_ROOT_PATH}/lib/lib${name}.a)
      set(names ${PROJECT_BINARY_DIR}/delayed/${name}.def)
      add_custom_command(OUTPUT ${library} DEPENDS ${system_library}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/delayed
        COMMAND sh -c "{ echo 'LIBRARY ${name}.dll'; echo EXPORTS; ${ORVANE_NM} -j --defined-only \
                       ${system_library} | sed -n 's/^__imp_//p' | sort -u; } > ${names}"
        COMMAND ${ORVANE_DLLTOOL} -m i386:x86-64 -d ${names} -l ${library}
        VERBATIM)
      add_custom_target(delayed_${name} DEPENDS ${library})
    endif()
    add_dependencies(${target} delayed_${name})
    # Ahead of the system's own, which the compiler adds at the end.
    target_link_libraries(${target} PRIVATE ${library})
    target_link_options(${target} PRIVATE LINKER:--delayload=${name}.dll)
  endforeach()
endfunction()
