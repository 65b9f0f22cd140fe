# Removes the other languages' folders (<xx_YY>/) from the copy of the
# English help pages in DIR.
file(GLOB dirs LIST_DIRECTORIES true "${DIR}/*_*")
foreach(d IN LISTS dirs)
  get_filename_component(name "${d}" NAME)
  if(IS_DIRECTORY "${d}" AND name MATCHES "^[a-z][a-z]_[A-Z][A-Z]$")
    file(REMOVE_RECURSE "${d}")
  endif()
endforeach()
