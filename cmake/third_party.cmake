# Third-party libraries, under the same names in every build:
# third_party::avcodec, ::avutil, ::jpeg, ::lcms2, ::z and ::eigen.

if(WIN32)
  # scripts/lib/windows_libraries.sh leaves static libraries here.
  if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(windows_libraries $ENV{XDG_CACHE_HOME}/vyr-vr-plugin/windows)
  else()
    set(windows_libraries $ENV{HOME}/.cache/vyr-vr-plugin/windows)
  endif()
endif()

foreach(name avcodec avutil jpeg lcms2)
  add_library(third_party::${name} INTERFACE IMPORTED)
  if(WIN32)
    target_include_directories(third_party::${name} INTERFACE ${windows_libraries}/include)
    target_link_libraries(third_party::${name} INTERFACE ${windows_libraries}/lib/lib${name}.a)
  else()
    target_link_libraries(third_party::${name} INTERFACE ${name})
  endif()
endforeach()
target_link_libraries(third_party::avcodec INTERFACE third_party::avutil)
if(WIN32)
  target_link_libraries(third_party::avutil INTERFACE bcrypt)
endif()

# Debian has zlib for both builds.
add_library(third_party::z INTERFACE IMPORTED)
target_link_libraries(third_party::z INTERFACE z)

find_path(EIGEN_INCLUDE_DIR Eigen/Core PATHS /usr/include/eigen3 REQUIRED)
add_library(third_party::eigen INTERFACE IMPORTED)
target_include_directories(third_party::eigen INTERFACE ${EIGEN_INCLUDE_DIR})
