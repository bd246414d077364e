# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all), for every
# target: the stack protector ("strong"), stack clash protection, control-flow protection
# (-fcf-protection on x86, branch protection on arm64), glibc's checked functions
# (_FORTIFY_SOURCE=2), format-string checks, and RELRO with immediate binding. The compilers
# Debian ships build position-independent executables without being asked.
#
# On by default, except in the sanitizer and fuzz builds: AddressSanitizer checks what the
# fortified functions would check, and misses faults when they do it first.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

set(bubble_harden_default ON)
if(BUBBLE_SANITIZE OR BUBBLE_FUZZ)
  set(bubble_harden_default OFF)
endif()
option(BUBBLE_HARDEN "Build with the hardening flags of Debian's packages" ${bubble_harden_default})

if(BUBBLE_HARDEN)
  set(flags -fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
    list(APPEND flags -fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    list(APPEND flags -mbranch-protection=standard)
  endif()
  foreach(flag IN LISTS flags)
    string(MAKE_C_IDENTIFIER "BUBBLE_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_compile_options(-Wformat -Werror=format-security)

  # glibc's checked functions need the optimiser: an unoptimised build would only get glibc's
  # warning that they are off. A _FORTIFY_SOURCE given in CXXFLAGS (e.g. by dpkg-buildflags)
  # wins; one the compiler defines by itself is replaced, without a redefinition warning.
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    set(optimised "$<NOT:$<CONFIG:Debug>>")
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=2>")
  endif()

  foreach(flag relro now)
    string(MAKE_C_IDENTIFIER "BUBBLE_HAS_Z_${flag}" has_flag)
    check_linker_flag(CXX "LINKER:-z,${flag}" ${has_flag})
    if(${has_flag})
      add_link_options("LINKER:-z,${flag}")
    endif()
  endforeach()
endif()
