# The levels, "scene.scene" and "tutorial.scene", written into media/levels/ by
# tools/levels/make_levels.py from the building descriptions beside it. The doors' barricade
# markers are placed on the map overlay's room rectangles, so the overlay is a source too.
# Made again only when the generator, a description or the map changes.
file(GLOB level_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/levels/*.py)
set(level_map ${CMAKE_CURRENT_SOURCE_DIR}/overlays/map.overlay)
set(QUELLMARK_LEVEL_SCENES ${QUELLMARK_DATA_DIR}/media/levels/scene.scene
                           ${QUELLMARK_DATA_DIR}/media/levels/tutorial.scene)
add_custom_command(OUTPUT ${QUELLMARK_LEVEL_SCENES}
  COMMAND ${QUELLMARK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/levels/make_levels.py
          --out ${QUELLMARK_DATA_DIR}/media/levels --map-overlay ${level_map}
  DEPENDS ${level_tools} ${level_map}
  COMMENT "Building the levels" VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${QUELLMARK_LEVEL_SCENES})
