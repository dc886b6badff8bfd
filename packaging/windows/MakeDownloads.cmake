# Run at build time (cmake -P) on the portable folder: writes the zip, then
# the installer (MakeSetup.cmake) and the MSI (MakeMsi.cmake), from the same
# folder.
#   folder, zip, setup, nsi_template, ico, makensis, msi, wxs_template, wixl,
#   msi_version, and the version record
cmake_minimum_required(VERSION 3.25)
cmake_path(GET folder PARENT_PATH stage)
cmake_path(GET folder FILENAME name)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

set(work ${stage})
include(${CMAKE_CURRENT_LIST_DIR}/MakeSetup.cmake)

set(work ${stage}/msi)
include(${CMAKE_CURRENT_LIST_DIR}/MakeMsi.cmake)
