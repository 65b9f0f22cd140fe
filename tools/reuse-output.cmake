# Makes the folder of a build step's output as another build tree of the same
# sources made it (the fuzz targets' tree copies the normal tree's), else by
# running the step itself:
#
#   cmake -DFROM=<the other tree's output> -DTO=<this tree's output>
#         "-DINPUTS=<files the output is made from>" "-DRUN=<command|args>"
#         -P reuse-output.cmake
#
# (INPUTS and RUN with "|" between their items)
#
# FROM's folder is copied when FROM is newer than every one of INPUTS;
# otherwise RUN runs, TO's folder made first.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
string(REPLACE "|" ";" RUN "${RUN}")
set(reuse OFF)
if(FROM AND EXISTS "${FROM}")
  set(reuse ON)
  foreach(input IN LISTS INPUTS)
    # true also when the input is missing or of the same time
    if("${input}" IS_NEWER_THAN "${FROM}")
      set(reuse OFF)
    endif()
  endforeach()
endif()
get_filename_component(to_dir "${TO}" DIRECTORY)
if(reuse)
  get_filename_component(from_dir "${FROM}" DIRECTORY)
  file(REMOVE_RECURSE "${to_dir}")
  file(COPY "${from_dir}/" DESTINATION "${to_dir}")
  # newer than the step's inputs in this tree, as if made here
  file(TOUCH "${TO}")
  return()
endif()
file(MAKE_DIRECTORY "${to_dir}")
execute_process(COMMAND ${RUN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${RUN}: ${status}")
endif()
