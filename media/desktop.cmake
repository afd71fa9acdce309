# The desktop's menu entry and the game's icon, made into share/ as a desktop looks for them
# once installed: applications/quellmark.desktop and icons/hicolor/SIZExSIZE/apps/quellmark.png,
# drawn by tools/media/make_icon.py. Installed as the component "desktop", with the manual page.
set(QUELLMARK_INSTALLED_GAME ${CMAKE_INSTALL_FULL_BINDIR}/quellmark)
set(desktop_entry ${CMAKE_BINARY_DIR}/share/applications/quellmark.desktop)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/desktop/quellmark.desktop.in ${desktop_entry} @ONLY)

set(icon_folder ${CMAKE_BINARY_DIR}/share/icons/hicolor)
set(icon_sizes 16 24 32 48 64 128 256)
set(icons)
foreach(size ${icon_sizes})
  list(APPEND icons ${icon_folder}/${size}x${size}/apps/quellmark.png)
endforeach()
add_custom_command(OUTPUT ${icons}
  COMMAND ${QUELLMARK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/media/make_icon.py --out ${icon_folder} --sizes ${icon_sizes}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/media/make_icon.py ${PROJECT_SOURCE_DIR}/tools/media/pictures/_draw.py
          ${PROJECT_SOURCE_DIR}/tools/media/pictures/_style.py
  COMMENT "Drawing the game's icon" VERBATIM)
list(APPEND QUELLMARK_MEDIA_OUTPUTS ${icons})

install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(DIRECTORY ${icon_folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT desktop)
