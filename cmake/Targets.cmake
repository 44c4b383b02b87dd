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

# Makes the current folder a part of libqvTradeView.so. Such a part cannot see Qt.
function(qv_add_library_part name)
    add_library(${name} OBJECT)
    qv_add_folder_sources(${name})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
    target_link_libraries(qvTradeView PRIVATE ${name})
endfunction()

function(qv_use_qt target)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM qt_headers)
endfunction()
