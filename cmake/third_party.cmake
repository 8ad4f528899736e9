# Libraries that come from the build machine's packages.

# Gives the compiler one folder of the host's include path, and none of its neighbours.
function(orvane_host_headers name)
  set(root ${PROJECT_BINARY_DIR}/third_party/${name})
  if(NOT EXISTS ${root})
    file(COPY /usr/include/${name} DESTINATION ${root})
  endif()
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${root})
endfunction()

orvane_host_headers(rapidxml)
orvane_host_headers(rapidjson)
# This release of rapidjson has a member template that never compiles and is never instantiated,
# and its empty stacks do arithmetic on a null pointer.
target_compile_options(rapidjson INTERFACE
                       -fdelayed-template-parsing -Wno-delayed-template-parsing-in-cxx20
                       -fno-sanitize=pointer-overflow)
target_compile_definitions(rapidjson INTERFACE RAPIDJSON_HAS_STDSTRING=1)

if(ORVANE_CHECKED)
  set(root /usr/src/googletest)
  set(ORVANE_GTEST_FLAGS -isystem${root}/googletest/include -isystem${root}/googlemock/include)
  add_library(gtest STATIC EXCLUDE_FROM_ALL
              ${root}/googletest/src/gtest-all.cc ${root}/googlemock/src/gmock-all.cc)
  target_include_directories(gtest PRIVATE ${root}/googletest ${root}/googlemock)
  target_compile_options(gtest PRIVATE ${ORVANE_GTEST_FLAGS} -w)
endif()
