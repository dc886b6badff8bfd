# Run at build time (cmake -P) on the portable folder: writes the zip, then
# the installer, whose file lists are written from the folder itself so that
# the uninstaller removes exactly what was installed, then the MSI
# (MakeMsi.cmake), from the same folder.
#   folder, zip, setup, nsi_template, ico, makensis, msi, wxs_template, wixl,
#   msi_version, and the version record
cmake_minimum_required(VERSION 3.25)
cmake_path(GET folder PARENT_PATH stage)
cmake_path(GET folder FILENAME name)
file(REMOVE ${zip} ${setup})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

include(${CMAKE_CURRENT_LIST_DIR}/FolderContents.cmake)
folder_contents(${folder} files directories)
set(install_lines "")
set(uninstall_lines "")
set(size 0)
foreach(file IN LISTS files)
  cmake_path(GET file PARENT_PATH directory)
  string(REPLACE "/" "\\" windows_directory "${directory}")
  string(REPLACE "/" "\\" windows_file "${file}")
  string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_directory}\"\n  File \"${folder}/${file}\"\n")
  string(APPEND uninstall_lines "  Delete \"$INSTDIR\\${windows_file}\"\n")
  file(SIZE ${folder}/${file} bytes)
  math(EXPR size "${size} + ${bytes}")
endforeach()
string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n")
# The deepest first: a folder goes once it is empty.
list(REVERSE directories)
foreach(directory IN LISTS directories)
  string(REPLACE "/" "\\" windows_directory "${directory}")
  string(APPEND uninstall_lines "  RMDir \"$INSTDIR\\${windows_directory}\"\n")
endforeach()
math(EXPR size_kb "(${size} + 1023) / 1024")

set(files_nsh ${stage}/files.nsh)
set(uninstall_nsh ${stage}/uninstall.nsh)
file(WRITE ${files_nsh} "${install_lines}")
file(WRITE ${uninstall_nsh} "${uninstall_lines}")
configure_file(${nsi_template} ${stage}/curvista.nsi @ONLY)
execute_process(COMMAND ${makensis} -V2 -INPUTCHARSET UTF8 ${stage}/curvista.nsi COMMAND_ERROR_IS_FATAL ANY)

set(work ${stage}/msi)
include(${CMAKE_CURRENT_LIST_DIR}/MakeMsi.cmake)
