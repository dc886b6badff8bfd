# Writes the installer from the portable folder: its file lists are written
# from the folder itself, so that the uninstaller removes exactly what was
# installed. Included by MakeDownloads.cmake, or run alone (cmake -P) for an
# installer of another version.
#   folder, setup, nsi_template, ico, makensis, work (a folder for the
#   sources), and the version record
cmake_minimum_required(VERSION 3.25)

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

file(MAKE_DIRECTORY ${work})
set(files_nsh ${work}/files.nsh)
set(uninstall_nsh ${work}/uninstall.nsh)
file(WRITE ${files_nsh} "${install_lines}")
file(WRITE ${uninstall_nsh} "${uninstall_lines}")
configure_file(${nsi_template} ${work}/curvista.nsi @ONLY)
file(REMOVE ${setup})
cmake_path(GET setup PARENT_PATH setup_directory)
file(MAKE_DIRECTORY ${setup_directory})
execute_process(COMMAND ${makensis} -V2 -INPUTCHARSET UTF8 ${work}/curvista.nsi COMMAND_ERROR_IS_FATAL ANY)
