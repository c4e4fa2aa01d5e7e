void main() {
    pixel = surfaceColor();
#ifdef CUT_OUT
    if (pixel.a < 0.02) discard;
#endif
}
