# The distribution's usual hardening, in every build: the Debian package is
# made from the build folder, so what the tests run is what the package holds.
# Stack protector and stack-clash probes, checked copies of the C library's
# buffer functions (which need the optimiser), a position-independent
# executable, and relocations made read-only once resolved at start.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(
  $<$<COMPILE_LANGUAGE:CXX>:-fstack-protector-strong>
  $<$<COMPILE_LANGUAGE:CXX>:-fstack-clash-protection>
  # The distribution's level of optimisation, also for a release build.
  $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Release>>:-O2>
  $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-U_FORTIFY_SOURCE>
  $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Warnings stop the developers' builds and the test build; a release build
# (a distribution's, perhaps with another compiler whose warnings differ)
# reports them without stopping.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(ORV_DEFAUT_BLOQUANTS OFF)
else()
  set(ORV_DEFAUT_BLOQUANTS ON)
endif()
option(ORV_AVERTISSEMENTS_BLOQUANTS "Compiler warnings stop the build" ${ORV_DEFAUT_BLOQUANTS})
set(ORV_AVERTISSEMENTS -Wall -Wextra)
if(ORV_AVERTISSEMENTS_BLOQUANTS)
  list(APPEND ORV_AVERTISSEMENTS -Werror)
endif()
