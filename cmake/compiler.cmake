# The options that every target is compiled with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# No fused multiply-add: a picture must not depend on the instruction set that made it.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)  # GCC 12 sees an overlap in "text" + std::string.
endif()

if(WIN32)
  set(VYR_OS windows)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
  # GCC cannot align the Windows stack to 32 bytes, yet spills AVX registers as if it had.
  add_compile_options(-Wa,-muse-unaligned-vector-move)
  # The package needs no compiler runtime beside it.
  add_link_options(-static -s)
else()
  set(VYR_OS posix)
  add_compile_options(-fno-semantic-interposition)
  add_link_options(-pthread LINKER:--as-needed)
endif()

if(VYR_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
  add_compile_options(-fsanitize=${VYR_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VYR_SANITIZE})
endif()

if(VYR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
