# The files below a folder, as paths relative to it, and every folder that
# holds them (each parent too), both sorted; shared by the installers, which
# must install and remove exactly what the folder holds.
function(folder_contents folder files_out directories_out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(directories "")
  foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH directory)
    while(directory)
      list(APPEND directories ${directory})
      cmake_path(GET directory PARENT_PATH directory)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES directories)
  list(SORT directories)
  set(${files_out} ${files} PARENT_SCOPE)
  set(${directories_out} ${directories} PARENT_SCOPE)
endfunction()
