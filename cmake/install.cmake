# The game looks for its data in ../share/braxo, seen from the program, so the installed tree can be moved.
install(TARGETS braxo RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/braxo)
install(SCRIPT cmake/desktop_entry.cmake)
install(FILES ${PROJECT_BINARY_DIR}/data/textures/icon_small.png DESTINATION share/icons/hicolor/48x48/apps RENAME braxo.png)
install(FILES ${PROJECT_BINARY_DIR}/data/textures/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME braxo.png)
# The typefaces, the sound bank and a voice are baked into the data, so their licences go with it, as their packages
# give them.
foreach(package fonts-gemunu-libre fonts-play musescore-general-soundfont-small festvox-us-slt-hts)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/braxo/licences RENAME ${package}.txt)
endforeach()
