# Precompiled headers: the Qt and test-framework headers nearly every file of a target includes, parsed
# once per target instead of once per file. Only outside headers go in, so that changing one of the game's
# own headers never rebuilds a precompiled header.

# The rules: the standard library.
function(tycorra_precompile_std_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <vector>)
endfunction()

# The screens and everything built on them.
function(tycorra_precompile_qt_headers target)
  target_precompile_headers(${target} PRIVATE
    <QApplication> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPixmap>
    <QString> <QTimer> <QWidget> <algorithm> <array> <functional> <memory> <string> <vector>)
endfunction()

# Screen tests: the same, with Qt Test.
function(tycorra_precompile_qt_test_headers target)
  target_precompile_headers(${target} PRIVATE
    <QApplication> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPixmap>
    <QString> <QTimer> <QWidget> <QtTest> <algorithm> <array> <functional> <memory> <string> <vector>)
endfunction()

# Tests of the rules: GoogleTest.
function(tycorra_precompile_gtest_headers target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <algorithm> <array> <map> <memory> <string> <vector>)
endfunction()
