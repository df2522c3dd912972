# Each folder under src/ is one static library (a layer) that links only the
# layers it names, and a layer can name only layers declared before it, so the
# layers form no cycle. The check below refuses a source that includes a
# header of a folder its layer does not name.
set(VANTREL_LAYER_RULES)
set(VANTREL_LAYERS)

function(vantrel_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPENDS;LINKS" ${ARGN})
  foreach(dep IN LISTS LAYER_DEPENDS)
    if(NOT dep IN_LIST VANTREL_LAYERS)
      message(FATAL_ERROR "layer ${name} names ${dep}, which is not declared before it")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${name}/main.cpp)
  # A platform's half of a seam: NAME_posix.cpp or NAME_win.cpp beside NAME.h.
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win\\.cpp$")
  endif()
  add_library(vantrel_${name} STATIC ${sources})
  target_include_directories(vantrel_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  list(TRANSFORM LAYER_DEPENDS PREPEND vantrel_ OUTPUT_VARIABLE dep_targets)
  target_link_libraries(vantrel_${name} PUBLIC Qt6::Core ${dep_targets} ${LAYER_LINKS})
  add_dependencies(vantrel_${name} vantrel_layer_check)
  string(REPLACE ";" "," deps "${LAYER_DEPENDS}")
  set(VANTREL_LAYERS ${VANTREL_LAYERS} ${name} PARENT_SCOPE)
  set(VANTREL_LAYER_RULES ${VANTREL_LAYER_RULES} "${name}:${deps}" PARENT_SCOPE)
endfunction()

# Runs on every build, before any layer compiles; the rules are written once
# all layers are declared (vantrel_layer_rules_done).
add_custom_target(vantrel_layer_check
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -DRULES=${CMAKE_BINARY_DIR}/layer_rules.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
  COMMENT "Checking that no source includes a header of a layer above its own")

macro(vantrel_layer_rules_done)
  string(REPLACE ";" "\n" rules "${VANTREL_LAYER_RULES}")
  file(WRITE ${CMAKE_BINARY_DIR}/layer_rules.txt "${rules}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -DRULES=${CMAKE_BINARY_DIR}/layer_rules.txt
                  -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake RESULT_VARIABLE layer_check)
  if(NOT layer_check EQUAL 0)
    message(FATAL_ERROR "an include runs against the layers (see above)")
  endif()
endmacro()
