# Runs the desktop game on the stand-in art the build wrote (GAME: the game, ART: its folder) long enough for
# the welcome page's intro to end, and checks that the title screen's play button shows its stand-in colour.
# Its frames run unpaced in a small window: the colour is read from the scene drawn at the design size.
# The play button stands at (681, 200) of the title layout, 220 points high; 70 points above its centre is its
# face, above its label.
execute_process(COMMAND ${GAME} --art ${ART} --quit-after 40 --print-pixel 681,498 --unpaced --window 341x192
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "vellamoor on the stand-ins ended with ${code}")
endif()
# The welcome page's colour (235, 140, 60), lightened by half towards white for a button's face.
if(NOT out MATCHES "pixel 681,498: 245 197 157 255")
  message(FATAL_ERROR "the welcome page's play button does not show its stand-in")
endif()
# In its first second the splash, which draws nothing, is covered by the desktop's launch screen.
execute_process(COMMAND ${GAME} --art ${ART} --quit-after 1 --print-pixel 10,10 --unpaced --window 341x192
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code STREQUAL "0" OR NOT out MATCHES "pixel 10,10: 250 236 214 255")
  message("${out}${err}")
  message(FATAL_ERROR "the splash is not covered by the launch screen")
endif()
