# Camera scripts of the menu and end screens, written by tools/media/camera_scripts.py into
# assets/scripts/: "menu_animation.dat" and "end_animation_" + four flags + ".dat" for every
# escape. Written again only when the generator changes; the stamp lists the scripts.
set(scripts_stamp ${CMAKE_CURRENT_BINARY_DIR}/scripts.stamp)
add_custom_command(OUTPUT ${scripts_stamp}
  COMMAND ${QUELLMARK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/media/camera_scripts.py
          --out ${QUELLMARK_DATA_DIR}/assets/scripts --stamp ${scripts_stamp}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/media/camera_scripts.py
  COMMENT "Writing the camera scripts" VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${scripts_stamp})
