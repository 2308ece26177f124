# The one version of the programs (project(... VERSION ...)), for their
# --version, the package metadata and the checks that the changelog and the
# manual pages name the same.
configure_file(${CMAKE_CURRENT_LIST_DIR}/program_version.h.in
               ${CMAKE_BINARY_DIR}/generated/program_version.h @ONLY)
add_library(program_version INTERFACE)
target_include_directories(program_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
