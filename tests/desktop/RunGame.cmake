# Runs the desktop game for 3 s of frames (GAME: its path) and checks that it ends with 0 after the launch
# finished.
execute_process(COMMAND ${GAME} --quit-after 3 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
message("${out}${err}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "vellamoor --quit-after 3 ended with ${code}")
endif()
if(NOT "${out}${err}" MATCHES "GXUtils: applicationDidFinishLaunching: -- APP TARGET Google --")
  message(FATAL_ERROR "vellamoor did not log the end of its launch")
endif()
