# Sounds synthesised by tools/sounds/ into assets/sound/: music, interface, actions, level
# scripts, items and ambience, all listed in tools/sounds/catalogue.py. Made again only when
# a file of the tool or a level changes.
execute_process(COMMAND ${QUELLMARK_PYTHON} -c "import numpy" RESULT_VARIABLE QUELLMARK_NUMPY_MISSING
  OUTPUT_QUIET ERROR_QUIET)
if(QUELLMARK_NUMPY_MISSING)
  message(FATAL_ERROR "${QUELLMARK_PYTHON} cannot import numpy: install python3-numpy (the setup script does)")
endif()
find_program(QUELLMARK_OGGENC oggenc REQUIRED)
find_program(QUELLMARK_LAME lame REQUIRED)

file(GLOB sound_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sounds/*.py)
# The levels' items get lift and lay-down sounds after the meshes they are drawn with; the
# levels are made by levels.cmake, included before this file.
set(sound_levels ${QUELLMARK_LEVEL_SCENES})
set(sounds_stamp ${CMAKE_CURRENT_BINARY_DIR}/sounds.stamp)
cmake_host_system_information(RESULT sound_jobs QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_command(OUTPUT ${sounds_stamp}
  COMMAND ${QUELLMARK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/sounds/make_sounds.py
          --out ${QUELLMARK_DATA_DIR}/assets/sound --jobs ${sound_jobs} --stamp ${sounds_stamp}
          --oggenc ${QUELLMARK_OGGENC} --lame ${QUELLMARK_LAME} --levels ${sound_levels}
  DEPENDS ${sound_tools} ${sound_levels}
  COMMENT "Synthesising the game's sounds" VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${sounds_stamp})
