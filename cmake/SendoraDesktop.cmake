# Desktop integration, installed with the program: the desktop entry, the icon in the
# hicolor theme (scalable and rendered at 48 and 256 px), the AppStream metainfo and the
# manual pages of the window and of the command-line submitter, and the shared MIME type
# of project files.
add_executable(sendora-render-icon ${CMAKE_SOURCE_DIR}/src/tools/RenderIcon.cpp)
target_link_libraries(sendora-render-icon PRIVATE sendora_options Qt6::Gui Qt6::Svg)

set(_icon_svg "${CMAKE_SOURCE_DIR}/resources/images/sendora.svg")
set(_icon_pngs)
foreach(size IN ITEMS 48 256)
    set(_png "${CMAKE_BINARY_DIR}/icons/${size}x${size}/sendora.png")
    add_custom_command(OUTPUT "${_png}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}x${size}"
        COMMAND sendora-render-icon "${_icon_svg}" ${size} "${_png}"
        DEPENDS sendora-render-icon "${_icon_svg}" VERBATIM)
    list(APPEND _icon_pngs "${_png}")
    install(FILES "${_png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(sendora_icons ALL DEPENDS ${_icon_pngs})

install(FILES "${_icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# The desktop entry is named after the AppStream id, as the metainfo's launchable says.
install(FILES "${CMAKE_SOURCE_DIR}/resources/desktop/io.github.sendora.Sendora.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The shared MIME type of project files (*.sit) that the desktop entry opens.
install(FILES "${CMAKE_SOURCE_DIR}/resources/desktop/io.github.sendora.Sendora.mime.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(FILES "${CMAKE_SOURCE_DIR}/resources/desktop/io.github.sendora.Sendora.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/docs/man/sendora.1" "${CMAKE_SOURCE_DIR}/docs/man/sendora-cli.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
