// The mesh's colours give the water's hue and opacity; two drifting layers of noise add ripples and glints.
void main() {
    vec2 place = worldPosition.xz / 620.0;
    float first = texture(detailTexture, place + time * vec2(0.011, 0.007)).g;
    float second = texture(detailTexture, place.yx * 1.37 - time * vec2(0.013, 0.009)).g;
    float crest = smoothstep(0.035, 0.0, abs(first - second));
    float sun = sunlight();

    pixel = surfaceColor();
    pixel.rgb *= lightOn(vec3(0.0, 1.0, 0.0), sun) * (0.9 + 0.1 * (first + second));
    pixel.rgb += crest * first * (0.06 + 0.2 * sun);
}
