#pragma once
// What the picture module offers the program: a picture's SVG file drawn with Qt Svg. The module is
// built from svg_drawing.cpp and loaded at the first picture that must be drawn from its SVG; a start
// that finds the menu's pictures kept from an earlier one opens the menu without loading Qt Svg at all.

class QPainter;

// Draws the SVG file at path (UTF-8) over the whole of the painter's device; false when the file is
// missing or not a valid SVG, and then nothing is drawn.
extern "C" bool TycorraDrawSvg(const char* path, QPainter* painter);
