# How the product's libraries, loadable modules and resources are declared.

set(VYR_DIST ${PROJECT_BINARY_DIR}/dist)
set(VYR_DIST_LIB ${VYR_DIST}/VyrVRPluginLib)

# Builds everything in dist/.
add_custom_target(dist)

# Gives a target its sources, dependencies and include roots. Only files named x86/*_avx2.cpp and
# x86/*_sse41.cpp are compiled for those instruction sets, so that all else runs on any processor.
function(vyr_configure_target target sources depends)
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC ${depends})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  foreach(source IN LISTS sources)
    if(source MATCHES "x86/.*_avx2\\.cpp$")
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -mavx2)
    elseif(source MATCHES "x86/.*_sse41\\.cpp$")
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -msse4.1)
    endif()
  endforeach()
endfunction()

# vyr_library(<name> SOURCES <file>... [DEPENDS <target>...])
function(vyr_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
  add_library(${name} STATIC)
  vyr_configure_target(${name} "${arg_SOURCES}" "${arg_DEPENDS}")
endfunction()

# vyr_program(<name> [FOLDER <folder>] SOURCES <file>... [DEPENDS <target>...])
function(vyr_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;DEPENDS")
  add_executable(${name})
  vyr_configure_target(${name} "${arg_SOURCES}" "${arg_DEPENDS}")
  if(arg_FOLDER)
    vyr_place(${name} ${arg_FOLDER})
  endif()
endfunction()

# vyr_loadable(<name> FILE <path> [EXPORTS <symbol>...] [SOURCES <file>...] [DEPENDS <target>...])
#
# A library that is loaded at run time. It exports exactly the extern "C" functions listed and has
# the same file name in every build.
function(vyr_loadable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE" "EXPORTS;SOURCES;DEPENDS")
  add_library(${name} MODULE)
  vyr_configure_target(${name} "${arg_SOURCES}" "${arg_DEPENDS}")
  cmake_path(GET arg_FILE FILENAME file)
  cmake_path(GET arg_FILE PARENT_PATH folder)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${file} PREFIX "" SUFFIX ""
                                           LINKER_LANGUAGE CXX)
  vyr_place(${name} ${folder})

  if(WIN32)
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    list(JOIN arg_EXPORTS "\n" symbols)
    file(CONFIGURE OUTPUT ${exports} CONTENT "LIBRARY \"${file}\"\nEXPORTS\n${symbols}\n")
    target_link_options(${name} PRIVATE ${exports} LINKER:--exclude-all-symbols)
  else()
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    list(TRANSFORM arg_EXPORTS REPLACE "(.+)" "\\1\\\; ")
    list(JOIN arg_EXPORTS "" symbols)
    if(symbols)
      set(symbols "global: ${symbols}")
    endif()
    file(CONFIGURE OUTPUT ${exports} CONTENT "{ ${symbols}local: *; };\n")
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
    if(NOT VYR_FUZZ)
      target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
  endif()
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${exports})
endfunction()

# Builds a target into a folder; whatever goes below dist/ belongs to the package.
function(vyr_place target folder)
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${folder}
                                             RUNTIME_OUTPUT_DIRECTORY ${folder})
  cmake_path(IS_PREFIX VYR_DIST ${folder} packaged)
  if(packaged)
    add_dependencies(dist ${target})
  endif()
endfunction()

find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)

# vyr_resources(<target> [VERSION <a.b.c.d> DESCRIPTION <text>] [SCRIPTS <file.rc>...])
#
# Gives a target its resources; call it once, where the target is declared. Scripts are UTF-8 and
# include no headers. An ELF file carries the compiled resources in its section ".rsrc", where the
# POSIX platform layer finds them.
function(vyr_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION;DESCRIPTION" "SCRIPTS")
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(scripts "")
  foreach(script IN LISTS arg_SCRIPTS)
    cmake_path(ABSOLUTE_PATH script)
    list(APPEND scripts ${script})
  endforeach()
  if(arg_VERSION)
    string(REPLACE "." "," numbers ${arg_VERSION})
    configure_file(${PROJECT_SOURCE_DIR}/resources/version.rc.in ${base}_version.rc @ONLY)
    list(APPEND scripts ${base}_version.rc)
  endif()

  set(compile ${WINDRES} --preprocessor=cat --codepage=65001 -i ${base}.rc)
  if(WIN32)
    set(commands COMMAND ${compile} -O coff -o ${base}.o)
  else()
    file(CONFIGURE OUTPUT ${base}.s CONTENT
         ".section .rsrc\n.incbin \"${base}.res\"\n.section .note.GNU-stack\n")
    set(commands COMMAND ${compile} -O res -o ${base}.res COMMAND as ${base}.s -o ${base}.o)
  endif()
  add_custom_command(OUTPUT ${base}.o DEPENDS ${scripts} VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E cat ${scripts} > ${base}.rc ${commands})
  target_sources(${target} PRIVATE ${base}.o)
endfunction()
