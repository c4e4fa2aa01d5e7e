// A see-through shell: its texture's pattern over a thin veil, a bright outline, and a band of light that climbs it.
void main() {
    float pattern = texture(mainTexture, uv).a;
    float grazing = 1.0 - abs(dot(normalize(worldNormal), toViewer.xyz));
    float outline = smoothstep(0.45, 0.85, grazing);
    float sweep = pow(0.5 + 0.5 * sin(worldPosition.y * 0.022 - time * 3.0), 6.0);
    float density = 0.3 + 0.9 * outline + pattern * (0.55 + 0.9 * sweep);
    vec3 color = mix(vertexColor.rgb, vec3(1.0), pattern * (0.25 + 0.45 * sweep) + 0.2 * outline);
    pixel = vec4(color, min(density * vertexColor.a, 0.92));
}
