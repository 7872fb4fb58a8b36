# Shared compile settings and the one-library-per-folder helper.

add_library(zeq_warnings INTERFACE)
target_compile_options(zeq_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
if(ZEQ_WERROR)
  target_compile_options(zeq_warnings INTERFACE -Werror)
endif()

# Every sanitizer report ends the program with an error: a report that only prints is lost in a
# run that passes. zeq_sanitizer_check makes one on purpose; CI expects it to fail.
set(zeq_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(ZEQ_SANITIZE)
  add_compile_options(${zeq_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZEQ_FUZZ)
  # Libraries are instrumented for coverage; each fuzz target links the libFuzzer driver.
  add_compile_options(-fsanitize=fuzzer-no-link ${zeq_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZEQ_SANITIZE OR ZEQ_FUZZ)
  add_executable(zeq_sanitizer_check "${CMAKE_CURRENT_LIST_DIR}/sanitizer_check.cpp")
endif()

# zeq_folder_library(NAME DEPS...): every .cpp of the calling folder becomes library NAME.
# Sources are globbed so that adding a file needs no edit here.
function(zeq_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE zeq_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
