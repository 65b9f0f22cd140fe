# Makes the engine's empty security database (no user yet) with the engine's
# own script, as its package does: the service copies it into each engine
# folder and sets the owner's password there.
# cmake -DISQL=... -DSCRIPT=<security.sql> -DOUT=<security3.fdb> -DWORK=<folder> -P makesecurity.cmake
foreach(v ISQL SCRIPT OUT WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "makesecurity.cmake: ${v} not set")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK}/lock" "${WORK}/tmp")
set(ENV{FIREBIRD_LOCK} "${WORK}/lock")
set(ENV{FIREBIRD_TMP} "${WORK}/tmp")
unset(ENV{FIREBIRD})
set(temp "${WORK}/security.building.fdb")
file(REMOVE "${temp}")
file(WRITE "${WORK}/create.sql" "CREATE DATABASE '${temp}' USER 'SYSDBA';\n")
execute_process(COMMAND "${ISQL}" -q -b -i "${WORK}/create.sql"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Cannot create ${temp}:\n${out}")
endif()
execute_process(COMMAND "${ISQL}" -q -b -user SYSDBA -i "${SCRIPT}" "${temp}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  file(REMOVE "${temp}")
  message(FATAL_ERROR "The engine's security script failed:\n${out}")
endif()
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(RENAME "${temp}" "${OUT}")
