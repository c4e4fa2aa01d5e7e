uniform float grainSize;

void main() {
#if defined(SUN_PER_VERTEX) && !defined(FINE)
    // The vertex colour and all the light but the shadow came from the vertices.
#ifdef TEXTURED
    vec3 painted = texture(mainTexture, uv, -0.45).rgb;
#else
    vec3 painted = vec3(1.0);
#endif
    pixel = vec4(painted * (nearbyLight + sunShare * sunlight()), 1.0);
#else
    vec3 color = surfaceColor().rgb;
#ifdef FINE
    // The painted tiles are coarse; grain keeps the ground crisp when the camera comes close.
    color *= 0.965 + 0.07 * texture(detailTexture, worldPosition.xz / (grainSize > 0.0 ? grainSize : 330.0)).b;
#endif
    pixel = vec4(color * lightOn(normalize(worldNormal), sunlight()) * atmosphere(), 1.0);
#endif
}
