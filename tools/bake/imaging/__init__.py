"""Flat pictures: rasterising SVG, packing sheets and writing PNG files."""
