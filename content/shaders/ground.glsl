uniform float grainSize;

void main() {
    // The painted tiles are coarse; grain keeps the ground crisp when the camera comes close.
    vec3 grain = texture(detailTexture, worldPosition.xz / (grainSize > 0.0 ? grainSize : 330.0)).rgb;
    vec3 color = surfaceColor().rgb * (0.965 + 0.07 * grain.b);
    pixel = vec4(color * lightOn(normalize(worldNormal), sunlight()), 1.0);
}
