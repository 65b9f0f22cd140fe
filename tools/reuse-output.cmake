# Makes the folder of a build step's output, and notes in it the command that
# made it; a second build tree of the same sources (the fuzz targets') copies
# the folder of another tree (the normal one) instead where that is alike:
#
#   cmake [-DFROM=<the other tree's output>] -DTO=<this tree's output>
#         -DTREE=<this tree> "-DINPUTS=<files the output is made from>"
#         "-DRUN=<command|args>" -P reuse-output.cmake
#
# (INPUTS and RUN with "|" between their items). FROM's folder is copied when
# FROM is newer than every one of INPUTS and its note names the same command
# (each tree's own folder written as "<tree>"); otherwise RUN runs.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
string(REPLACE "|" ";" RUN "${RUN}")
string(REPLACE "${TREE}/" "<tree>/" command "${RUN}")
get_filename_component(to_dir "${TO}" DIRECTORY)
set(reuse OFF)
if(FROM AND EXISTS "${FROM}")
  get_filename_component(from_dir "${FROM}" DIRECTORY)
  set(note "${from_dir}/.made-by")
  if(EXISTS "${note}")
    file(READ "${note}" made_by)
    if(made_by STREQUAL command)
      set(reuse ON)
    endif()
  endif()
  foreach(input IN LISTS INPUTS)
    # true also when the input is missing or of the same time
    if("${input}" IS_NEWER_THAN "${FROM}")
      set(reuse OFF)
    endif()
  endforeach()
endif()
if(reuse)
  file(REMOVE_RECURSE "${to_dir}")
  file(COPY "${from_dir}/" DESTINATION "${to_dir}")
  # newer than the step's inputs in this tree, as if made here
  file(TOUCH "${TO}")
  return()
endif()
file(MAKE_DIRECTORY "${to_dir}")
file(REMOVE "${to_dir}/.made-by")
execute_process(COMMAND ${RUN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${RUN}: ${status}")
endif()
file(WRITE "${to_dir}/.made-by" "${command}")
