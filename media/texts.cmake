# What the survivors say: media/texts/texts.xml, copied as it is into assets/texts/.
set(texts_source ${CMAKE_CURRENT_SOURCE_DIR}/texts/texts.xml)
set(texts_output ${QUELLMARK_DATA_DIR}/assets/texts/texts.xml)
add_custom_command(OUTPUT ${texts_output}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${texts_source} ${texts_output}
  DEPENDS ${texts_source} VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${texts_output})
