# Lays out share/velqora beside the programs: links in the build tree, copies when installed.
set(share ${PROJECT_BINARY_DIR}/share/velqora)
set(installed ${CMAKE_INSTALL_DATADIR}/velqora)
set(npm ${PROJECT_SOURCE_DIR}/node_modules)
file(MAKE_DIRECTORY ${share}/fonts)

function(velqora_resource source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing. Run ./dev build, which installs it.")
    endif()
    file(CREATE_LINK ${source} ${share}/${name} SYMBOLIC)
    if(IS_DIRECTORY ${source})
        install(DIRECTORY ${source}/ DESTINATION ${installed}/${name})
    else()
        file(REAL_PATH ${source} real)
        install(FILES ${real} DESTINATION ${installed} RENAME ${name})
    endif()
endfunction()

foreach(folder adverts drawings questions tables texts video webgames)
    velqora_resource(${PROJECT_SOURCE_DIR}/content/${folder} ${folder})
endforeach()
velqora_resource(${npm}/@lobehub/fluent-emoji-3d/assets emoji)
velqora_resource(${npm}/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf fonts/Vazirmatn.ttf)
velqora_resource(${npm}/vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf fonts/Vazirmatn-Bold.ttf)
velqora_resource(/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf fonts/Icons.ttf)

find_program(NODE node REQUIRED)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.mjs)
add_custom_command(OUTPUT ${share}/sounds/click.wav
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/content/sounds/render.mjs ${share}/sounds
    DEPENDS ${recipes}
    COMMENT "Synthesising the sounds")

# The title font as published draws its ellipsis as one stop, so a cut title would read as ended.
set(lalezar ${npm}/@expo-google-fonts/lalezar/Lalezar_400Regular.ttf)
if(NOT EXISTS ${lalezar})
    message(FATAL_ERROR "${lalezar} is missing. Run ./dev build, which installs it.")
endif()
add_custom_command(OUTPUT ${share}/fonts/Lalezar.ttf
    # An older build tree links it to the published font, which the mend must not write through.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${share}/fonts/Lalezar.ttf
    COMMAND ${PROJECT_SOURCE_DIR}/tools/mend-ellipsis ${lalezar} ${share}/fonts/Lalezar.ttf
    DEPENDS ${lalezar} ${PROJECT_SOURCE_DIR}/tools/mend-ellipsis
    COMMENT "Mending the title font's ellipsis")
install(FILES ${share}/fonts/Lalezar.ttf DESTINATION ${installed}/fonts)

add_custom_target(velqora_resources ALL DEPENDS ${share}/sounds/click.wav ${share}/fonts/Lalezar.ttf)
install(DIRECTORY ${share}/sounds DESTINATION ${installed})

install(FILES ${PROJECT_SOURCE_DIR}/content/velqora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/content/drawings/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME velqora.svg)

# The fonts' and pictures' licences ask that their notices travel with every copy.
install(FILES ${PROJECT_SOURCE_DIR}/docs/credits.md ${npm}/vazirmatn/OFL.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velqora)
install(FILES /usr/share/doc/fonts-material-design-icons-iconfont/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velqora RENAME material-design-icons-copyright)
