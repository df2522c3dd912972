# Places the shipped file only where the user has none, so a rebuild never
# overwrites settings or tank names.
if(NOT EXISTS "${DST}" AND EXISTS "${SRC}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
