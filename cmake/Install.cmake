# The game finds its assets at ../share/velmora from its own folder, so the prefix can be anywhere.
install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/velmora DESTINATION share PATTERN cache EXCLUDE)
install(FILES packaging/velmora.desktop DESTINATION share/applications)
install(FILES packaging/velmora.svg DESTINATION share/icons/hicolor/scalable/apps)
