# The kinds of target that the tree is made of, and the precompiled headers behind them.
set(QV_STANDARD_HEADERS <algorithm> <any> <array> <cmath> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <tuple> <unordered_map> <unordered_set> <variant> <vector>)
set(QV_QT_HEADERS <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPainter> <QPointer>
    <QPushButton> <QTableView> <QTimer>)

# An empty target that only compiles a header for other targets to reuse.
function(qv_add_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

qv_add_precompiled_header(standard_headers HEADERS ${QV_STANDARD_HEADERS})
qv_add_precompiled_header(qt_headers HEADERS ${QV_STANDARD_HEADERS} ${QV_QT_HEADERS} LIBRARIES Qt6::Widgets)

# Adds every source file in and below the current folder to a target.
function(qv_add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Compiles a target of a shared library so that the library exports only what is marked QV_EXPORT
# (platform/base/Export.h).
function(qv_hide_internals target)
    if(QV_HIDE_INTERNALS)
        set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    endif()
endfunction()

# Makes an object library of the given sources a part of libqvTradeView.so. Such a part cannot see Qt. A program that
# needs the library's internals links qvTradeViewObjects, which holds the same objects, in place of the library.
function(qv_add_library_objects name)
    add_library(${name} OBJECT ${ARGN})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
    qv_hide_internals(${name})
    target_link_libraries(qvTradeView PRIVATE ${name})
    target_link_libraries(qvTradeViewObjects INTERFACE ${name})
    target_sources(qvTradeViewObjects INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# Makes the current folder a part of libqvTradeView.so.
function(qv_add_library_part name)
    qv_add_library_objects(${name})
    qv_add_folder_sources(${name})
endfunction()

function(qv_use_qt target)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM qt_headers)
endfunction()
