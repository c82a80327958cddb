// The drawing primitives the pictures share: their font (Verdana, or the nearest sans-serif
// when it is missing), texts placed by their top-left corner, pixel boxes and colours.
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

#include "graphics/picture_items.h"

class QPainter;

namespace tervana {

// Verdana 8 pt as a screen of 96 dpi shows it: 11 pixels, so the texts keep their size on
// any device the painter's transform maps the picture onto.
QFont PictureFont();

QColor Rgb(std::uint32_t rgb);

// Text with its top-left corner at (x, y) in the painter's current pen colour.
void DrawPictureText(QPainter& painter, const PictureText& text);

// A box covering exactly the pixels of `r`, filled and outlined with the painter's brush and pen.
void DrawPixelBox(QPainter& painter, const PixelRect& r);

// Fills the whole picture with white.
void ClearPicture(QPainter& painter);

}  // namespace tervana
