# Writes the resource list of the database bundle.
# cmake -DQRC=<out.qrc> -DDB=<korvun5.fdb> -DVERSIONS=<versions.xml> -DSQL_DIR=<database/sql> -P bundle_qrc.cmake
#
# Layout inside the bundle:
#   :/database/korvun5.fdb, :/database/versions.xml
#   upgrade/<v>/...              -> :/upgrade_<v>/upgrade/<v>/...
#   upgrade/<v>/blobs/...        -> :/upgrade_<v>/blobs/...
#   upgrade_content/<c>/...      -> :/content_<c>/upgrade_content/<c>/...
#   upgrade_content/<c>/blobs/.. -> :/content_<c>/blobs/...
set(body "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/database\">\n")
string(APPEND body "  <file alias=\"korvun5.fdb\">${DB}</file>\n")
string(APPEND body "  <file alias=\"versions.xml\">${VERSIONS}</file>\n</qresource>\n")

foreach(kind upgrade upgrade_content)
  if(kind STREQUAL "upgrade")
    set(prefix "upgrade_")
  else()
    set(prefix "content_")
  endif()
  file(GLOB steps LIST_DIRECTORIES true "${SQL_DIR}/${kind}/*")
  list(SORT steps)
  foreach(step IN LISTS steps)
    if(NOT IS_DIRECTORY "${step}")
      continue()
    endif()
    get_filename_component(v "${step}" NAME)
    string(APPEND body "<qresource prefix=\"/${prefix}${v}\">\n")
    file(GLOB_RECURSE files RELATIVE "${step}" "${step}/*")
    list(SORT files)
    foreach(f IN LISTS files)
      if(f MATCHES "^blobs/")
        set(alias "${f}")
      else()
        set(alias "${kind}/${v}/${f}")
      endif()
      string(APPEND body "  <file alias=\"${alias}\">${step}/${f}</file>\n")
    endforeach()
    string(APPEND body "</qresource>\n")
  endforeach()
endforeach()
string(APPEND body "</RCC>\n")

# Rewrite only on change so rcc does not run needlessly.
if(EXISTS "${QRC}")
  file(READ "${QRC}" old)
  if(old STREQUAL body)
    return()
  endif()
endif()
file(WRITE "${QRC}" "${body}")
