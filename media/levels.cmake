# The levels, "scene.scene" and "tutorial.scene", written into media/levels/ by
# tools/levels/make_levels.py from the building descriptions beside it, each with its own
# building map. Made again only when the generator or a description changes.
file(GLOB level_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/levels/*.py)
set(QUELLMARK_LEVEL_SCENES ${QUELLMARK_DATA_DIR}/media/levels/scene.scene
                           ${QUELLMARK_DATA_DIR}/media/levels/tutorial.scene)
add_custom_command(OUTPUT ${QUELLMARK_LEVEL_SCENES}
  COMMAND ${QUELLMARK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/levels/make_levels.py
          --out ${QUELLMARK_DATA_DIR}/media/levels
  DEPENDS ${level_tools}
  COMMENT "Building the levels" VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${QUELLMARK_LEVEL_SCENES})
