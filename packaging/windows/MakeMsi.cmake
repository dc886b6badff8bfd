# Writes the MSI from the portable folder: wixl installs only the files it is
# given, so the list is written from the folder itself, and what the folder
# holds is what the MSI installs and removes. Included by MakeDownloads.cmake,
# or run alone (cmake -P) for an MSI of another version.
#   folder, msi, wxs_template, ico, wixl, work (a folder for the sources),
#   msi_version (three numbers), and the version record
cmake_minimum_required(VERSION 3.25)

# Identifiers from paths: the same file keeps its component from one version
# to the next.
function(msi_id prefix path out)
  string(MD5 hash "${path}")
  string(TOUPPER "${prefix}${hash}" id)
  set(${out} ${id} PARENT_SCOPE)
endfunction()

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# wixl takes no absolute paths: the sources are named from the work folder.
file(MAKE_DIRECTORY ${work})
file(COPY_FILE ${ico} ${work}/curvista.ico ONLY_IF_DIFFERENT)
cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${work} OUTPUT_VARIABLE msi_folder)
include(${CMAKE_CURRENT_LIST_DIR}/FolderContents.cmake)
folder_contents(${folder} msi_files msi_directories)
# The program is in the template, with its shortcut and lesson type.
list(REMOVE_ITEM msi_files curvista.exe)

set(fragment "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
string(APPEND fragment "<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n  <Fragment>\n")
foreach(directory IN LISTS msi_directories)
  cmake_path(GET directory PARENT_PATH parent)
  cmake_path(GET directory FILENAME name)
  set(parent_id INSTALLDIR)
  if(parent)
    msi_id(D "${parent}" parent_id)
  endif()
  msi_id(D "${directory}" id)
  xml_escape("${name}" name)
  string(APPEND fragment "    <DirectoryRef Id=\"${parent_id}\"><Directory Id=\"${id}\" Name=\"${name}\"/></DirectoryRef>\n")
endforeach()
set(references "")
foreach(file IN LISTS msi_files)
  cmake_path(GET file PARENT_PATH directory)
  set(directory_id INSTALLDIR)
  if(directory)
    msi_id(D "${directory}" directory_id)
  endif()
  msi_id(C "${file}" component)
  msi_id(F "${file}" id)
  xml_escape("${msi_folder}/${file}" source)
  string(APPEND fragment "    <DirectoryRef Id=\"${directory_id}\">\n"
                         "      <Component Id=\"${component}\" Guid=\"*\" Win64=\"yes\">\n"
                         "        <File Id=\"${id}\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
                         "      </Component>\n    </DirectoryRef>\n")
  string(APPEND references "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
string(APPEND fragment "    <ComponentGroup Id=\"folder\">\n${references}    </ComponentGroup>\n")
string(APPEND fragment "  </Fragment>\n</Wix>\n")

file(WRITE ${work}/files.wxs "${fragment}")
configure_file(${wxs_template} ${work}/curvista.wxs @ONLY)
file(REMOVE ${msi})
cmake_path(GET msi PARENT_PATH msi_directory)
file(MAKE_DIRECTORY ${msi_directory})
execute_process(COMMAND ${wixl} --arch x64 --output ${msi} curvista.wxs files.wxs
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# wixl ends with 0 even when it could not write the MSI.
if(NOT EXISTS ${msi})
  message(FATAL_ERROR "wixl wrote no ${msi}")
endif()
