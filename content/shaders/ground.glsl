uniform float grainSize;

void main() {
    vec3 color = surfaceColor().rgb;
#ifdef FINE
    // The painted tiles are coarse; grain keeps the ground crisp when the camera comes close.
    color *= 0.965 + 0.07 * texture(detailTexture, worldPosition.xz / (grainSize > 0.0 ? grainSize : 330.0)).b;
#endif
    pixel = vec4(color * lightOn(normalize(worldNormal), sunlight()) * atmosphere(), 1.0);
}
