# Meshes and skeletons, written by tools/meshgen with the engine's own serializers. The tool
# reruns only when it is rebuilt; the stamp lists every file it wrote.
set(meshes_stamp ${CMAKE_CURRENT_BINARY_DIR}/meshes.stamp)
add_custom_command(OUTPUT ${meshes_stamp}
  COMMAND quellmark-meshgen --out ${QUELLMARK_DATA_DIR}/media/meshes --stamp ${meshes_stamp}
  DEPENDS quellmark-meshgen
  COMMENT "Building the game's meshes and skeletons" VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${meshes_stamp})
