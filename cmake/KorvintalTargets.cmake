# Interface targets every Korvintal target links, and the helper that turns
# source folders into one library.

add_library(korvintal_warnings INTERFACE)
target_compile_options(korvintal_warnings INTERFACE -Wall -Wextra)
if(KORVINTAL_WERROR)
  target_compile_options(korvintal_warnings INTERFACE -Werror)
endif()

add_library(korvintal_sanitizers INTERFACE)
if(KORVINTAL_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(korvintal_sanitizers INTERFACE ${_san})
  target_link_options(korvintal_sanitizers INTERFACE ${_san})
endif()

add_library(korvintal_options INTERFACE)
target_link_libraries(korvintal_options INTERFACE korvintal_warnings korvintal_sanitizers)
target_include_directories(korvintal_options INTERFACE ${PROJECT_SOURCE_DIR})

# korvintal_folder_library(NAME FOLDERS dir... [EXCLUDE file...] [DEPS target...])
# One library for the .cpp files of the given folders; an interface library
# while they hold headers only. New files are picked up at the next build.
function(korvintal_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE;DEPS")
  set(_sources "")
  foreach(_dir IN LISTS arg_FOLDERS)
    file(GLOB _found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${_dir}/*.cpp)
    list(APPEND _sources ${_found})
  endforeach()
  foreach(_file IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM _sources ${PROJECT_SOURCE_DIR}/${_file})
  endforeach()
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_link_libraries(${name} PUBLIC korvintal_options ${arg_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE korvintal_options ${arg_DEPS})
  endif()
endfunction()
