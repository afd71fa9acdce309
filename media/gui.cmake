# The GUI skin, font and layout in media/gui/, and the overlay fonts in media/fonts/.
# TaharezLook comes from Debian's CEGUI data; the game's cursors are drawn into a copy of its
# picture (the pictures step draws gui/TaharezLookSkin.png), and tools/media/pictures/gui.py
# writes the image set and the scheme that name them.

pkg_get_variable(QUELLMARK_CEGUI_DATA CEGUI-0 datafiles)
if(NOT EXISTS ${QUELLMARK_CEGUI_DATA}/looknfeel/TaharezLook.looknfeel)
  message(FATAL_ERROR "CEGUI's TaharezLook data is not in '${QUELLMARK_CEGUI_DATA}': install libcegui-mk2-data")
endif()

set(gui_dir ${QUELLMARK_DATA_DIR}/media/gui)
file(MAKE_DIRECTORY ${gui_dir})

set(gui_skin ${gui_dir}/TaharezLookSkin.imageset ${gui_dir}/TaharezLookSkin.scheme)
add_custom_command(OUTPUT ${gui_skin}
  COMMAND ${QUELLMARK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/media/pictures/gui.py
          --cegui-data ${QUELLMARK_CEGUI_DATA} --out ${gui_dir}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/media/pictures/gui.py
          ${QUELLMARK_CEGUI_DATA}/imagesets/TaharezLook.imageset
          ${QUELLMARK_CEGUI_DATA}/schemes/TaharezLook.scheme
  COMMENT "Writing the GUI skin" VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${gui_skin})

set(gui_copies ${QUELLMARK_CEGUI_DATA}/looknfeel/TaharezLook.looknfeel)
file(GLOB gui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gui/*)
file(GLOB font_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fonts/*)
foreach(source ${gui_copies} ${gui_sources} ${font_sources})
  get_filename_component(name ${source} NAME)
  if(source IN_LIST font_sources)
    set(output ${QUELLMARK_DATA_DIR}/media/fonts/${name})
  else()
    set(output ${gui_dir}/${name})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND QUELLMARK_MEDIA_OUTPUTS ${output})
endforeach()
