# What `cmake --install` lays out under the prefix, where the game looks for it (app/settings.cpp):
# the program in bin, the stand-in libraries in lib/small-gestures, the content's sources and the
# baked pictures and sounds in share/small-gestures, and an icon and a desktop entry.
set(SG_SHARE share/small-gestures)

install(TARGETS small-gestures RUNTIME DESTINATION bin)
foreach(standin apm nimbaracore Quorra skiff_standin TesselCorvoAdapter)
  if(TARGET ${standin})
    install(TARGETS ${standin} LIBRARY DESTINATION lib/small-gestures)
  endif()
endforeach()

# The game reads its scenes, templates, stories and texts from the sources as they are.
foreach(part scenes templates stories locale)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/${part} DESTINATION ${SG_SHARE}/content)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${SG_SHARE}/baked
  FILES_MATCHING PATTERN "*.png" PATTERN "*.json" PATTERN "*.ogg"
  PATTERN "CMakeFiles" EXCLUDE)

# The icon at the size desktops ask for most, and as drawn.
set(SG_ICON ${PROJECT_SOURCE_DIR}/content/desktop/small-gestures.svg)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/desktop/small-gestures.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
  COMMAND rsvg-convert -w 256 -h 256 ${SG_ICON} -o ${CMAKE_BINARY_DIR}/desktop/small-gestures.png
  DEPENDS ${SG_ICON}
  VERBATIM)
add_custom_target(desktop_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/desktop/small-gestures.png)
install(FILES ${CMAKE_BINARY_DIR}/desktop/small-gestures.png
  DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${SG_ICON} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/content/desktop/small-gestures.desktop
  DESTINATION share/applications)
