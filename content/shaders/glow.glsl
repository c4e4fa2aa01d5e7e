// Takes colours meant to be added, where black is nothing, but blends them: added to pale sand they all turn white.
void main() {
    float brightness = max(max(vertexColor.r, vertexColor.g), max(vertexColor.b, 1e-4));
    float strength = max(brightness * vertexColor.a, 0.0);
    vec3 hue = vertexColor.rgb / brightness;
#ifdef FEATHERED
    // A line fades out towards its edges in both colour and opacity, so its strength falls with the square of the
    // distance from its middle; its fourth root spreads that into a halo as wide as the line.
    float opacity = min(sqrt(sqrt(strength)) * 1.4, 1.0);
#else
    float opacity = min(sqrt(strength) * 1.2, 1.0);
#endif
    pixel = vec4(mix(hue, vec3(1.0), 0.8 * smoothstep(0.35, 1.0, strength)), opacity);
}
