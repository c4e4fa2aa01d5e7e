// Takes colours meant to be added, where black is nothing, but blends them: added to pale sand they all turn white.
void main() {
    float brightness = max(max(vertexColor.r, vertexColor.g), max(vertexColor.b, 1e-4));
    float strength = brightness * vertexColor.a;
    vec3 hue = vertexColor.rgb / brightness;
    pixel = vec4(mix(hue, vec3(1.0), 0.8 * smoothstep(0.35, 1.0, strength)), min(sqrt(max(strength, 0.0)) * 1.2, 1.0));
}
