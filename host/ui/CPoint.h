/*
 * Adds, subtracts and compares pixel positions field by field; the arithmetic returns new points
 * and leaves its operands unchanged.
 */
#pragma once

// A point in pixels.
struct CPoint {
  int x = 0;
  int y = 0;

  CPoint() = default;
  CPoint(int x, int y) : x(x), y(y) {}
  CPoint operator+(const CPoint& other) const { return {x + other.x, y + other.y}; }
  CPoint operator-(const CPoint& other) const { return {x - other.x, y - other.y}; }
  bool operator==(const CPoint&) const = default;
};
