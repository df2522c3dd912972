# cmake -DFROM=... -DTO=... -P copy_when_missing.cmake: copies FROM to TO only
# when TO is not there, so the user's settings in TO are never replaced.
if(NOT EXISTS "${TO}")
  configure_file("${FROM}" "${TO}" COPYONLY)
endif()
