# moc 6.4 trips over the standard and JSON headers, which it has no need to read.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")
set(CMAKE_AUTOMOC_MOC_OPTIONS -DINCLUDE_NLOHMANN_JSON_HPP_)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

option(VELQORA_PRECOMPILE_QML "Compile QML when building; off makes the build quicker and screens slower to open" ON)
if(NOT VELQORA_PRECOMPILE_QML)
    set(qml_options NO_CACHEGEN)
endif()

# What every Qt target shares, the precompiled header included.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp CONTENT "")
add_library(velqora_qt STATIC ${PROJECT_BINARY_DIR}/generated/precompiled.cpp)
target_link_libraries(velqora_qt PUBLIC Qt6::Quick Qt6::Network nlohmann_json::nlohmann_json)
target_precompile_headers(velqora_qt PRIVATE
    <QAbstractListModel> <QColor> <QDateTime> <QDir> <QImage> <QLoggingCategory> <QPointer> <QQmlEngine>
    <QQuickItem> <QRegularExpression> <QTimer> <QUrl> <QtQml/qqml.h> <nlohmann/json.hpp>
    <chrono> <coroutine> <deque> <optional> <random> <set>)

# The current folder's files that match the patterns, subfolders included.
function(velqora_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes the current folder the library velqora_<name> and the QML module Velqora.<Name>.
function(velqora_module Name)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    string(TOLOWER velqora_${Name} target)
    velqora_glob(sources *.cpp *.h)
    velqora_glob(views *.qml *.js)
    list(REMOVE_ITEM sources main.cpp)

    # The type registrar needs to know the modules in which our base classes live.
    set(dependencies QtQuick)
    foreach(link IN LISTS arg_LINKS)
        if(link MATCHES "^velqora_")
            get_target_property(below ${link} VELQORA_QML_MODULES)
            if(below)
                list(APPEND dependencies ${below})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES dependencies)

    qt_add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON
        QT_QMLCACHEGEN_ARGUMENTS --only-bytecode
        VELQORA_QML_MODULES "${dependencies};Velqora.${Name}")
    # Or moc would miss a new header until some older file of the module changes.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_link_libraries(${target} PUBLIC velqora_qt ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM velqora_qt)
    qt_add_qml_module(${target} URI Velqora.${Name} VERSION 1.0 RESOURCE_PREFIX / NO_LINT NO_IMPORT_SCAN
        ${qml_options} DEPENDENCIES ${dependencies} QML_FILES ${views})
    set_property(GLOBAL APPEND PROPERTY VELQORA_QML_PLUGINS ${target}plugin)

    # The generated registration includes each header by its bare name.
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()

# Links the whole game, with its QML modules, into an executable.
function(velqora_link_game target)
    get_property(plugins GLOBAL PROPERTY VELQORA_QML_PLUGINS)
    target_link_libraries(${target} PRIVATE velqora_app ${plugins})
    add_dependencies(${target} velqora_resources)
endfunction()
