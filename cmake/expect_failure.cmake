# cmake -DCOMMAND=<program|arg|...> -DEXPECT=<regex> -P expect_failure.cmake
# Passes when the command fails and its output matches EXPECT, so a check that
# breaks for another reason (a missing file, a typo) does not pass for it.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "expected to fail, but succeeded: ${command}\n${output}")
endif()
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "failed, but not with \"${EXPECT}\":\n${output}")
endif()
message(STATUS "failed as expected: ${CMAKE_MATCH_0}")
