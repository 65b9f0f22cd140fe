# Builds the local database file from the project's scripts.
# cmake -DISQL=... -DGFIX=... -DOUTPUT=<file.fdb> -DWORK=<folder> -DSCRIPTS=<a;b;...> -DGRANTS=<file> -P build_database.cmake
# The scripts run into a temporary file that replaces OUTPUT only when every
# one of them succeeded.
foreach(v ISQL GFIX OUTPUT WORK GRANTS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "build_database.cmake: ${v} not set")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK}/lock" "${WORK}/tmp")
set(ENV{FIREBIRD_LOCK} "${WORK}/lock")
set(ENV{FIREBIRD_TMP} "${WORK}/tmp")

set(temp "${WORK}/korvun5.building.fdb")
file(REMOVE "${temp}")

file(WRITE "${WORK}/create.sql"
  "SET SQL DIALECT 3;\nCREATE DATABASE '${temp}' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n")
execute_process(COMMAND "${ISQL}" -q -b -i "${WORK}/create.sql"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Cannot create the database file ${temp}:\n${out}")
endif()

# write_mode(async|sync): the temporary file's writes; a failure keeps no file
function(write_mode mode)
  execute_process(COMMAND "${GFIX}" -write ${mode} -user SYSDBA "${temp}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    file(REMOVE "${temp}")
    message(FATAL_ERROR "Cannot set the writes of ${temp} to ${mode}:\n${out}")
  endif()
endfunction()

# the scripts run without a flush to disk at every commit (the build's
# slowest wait); the file kept has forced writes again
write_mode(async)

list(APPEND SCRIPTS "${GRANTS}")
foreach(script IN LISTS SCRIPTS)
  file(SIZE "${script}" size)
  if(size EQUAL 0)
    continue()
  endif()
  # Each script runs in its own session and is committed at its end.
  file(WRITE "${WORK}/run.sql" "INPUT '${script}';\nCOMMIT;\n")
  execute_process(COMMAND "${ISQL}" -q -b -ch UTF8 -user SYSDBA "${temp}" -i "${WORK}/run.sql"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    file(REMOVE "${temp}")
    message(FATAL_ERROR "Database script failed: ${script}\n${out}")
  endif()
endforeach()

write_mode(sync)

file(RENAME "${temp}" "${OUTPUT}")
