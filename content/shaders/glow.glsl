// Takes colours meant to be added, where black is nothing, but blends them: added to pale sand they all turn white.
void main() {
    float brightness = max(max(vertexColor.r, vertexColor.g), max(vertexColor.b, 1e-4));
    float strength = max(brightness * vertexColor.a, 0.0);
    vec3 hue = vertexColor.rgb / brightness;
#ifdef FEATHERED
    // A line fades out towards its edges in both colour and opacity, so its strength falls with the square of the
    // distance from its middle; its fourth root spreads that into a halo as wide as the line.
    float opacity = min(sqrt(sqrt(strength)) * 1.7, 1.0);
    // The halo is paler than the hue, so that it still lights up ground of its own colour as it fades.
    float whiteness = 0.3 + 0.6 * smoothstep(0.3, 1.0, strength);
#else
    float opacity = min(sqrt(strength) * 1.2, 1.0);
    float whiteness = 0.8 * smoothstep(0.35, 1.0, strength);
#endif
    pixel = vec4(mix(hue, vec3(1.0), whiteness), opacity);
}
