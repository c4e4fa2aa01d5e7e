void main() {
    // The bias keeps text and thin frames crisp when they are drawn a little smaller than they were made.
    pixel = texture(mainTexture, uv, -0.45) * vertexColor;
#ifdef CUT_OUT
    if (pixel.a < 0.02) discard;
#endif
}
