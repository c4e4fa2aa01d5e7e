uniform float rimPower;
uniform float rimFill;

void main() {
    float grazing = 1.0 - abs(dot(normalize(worldNormal), toViewer.xyz));
#ifdef STEALTH
    float scanLines = 0.5 + 0.5 * sin(worldPosition.y * 0.45 - time * 6.0);
    pixel = vec4(mix(vertexColor.rgb, vec3(0.5, 0.9, 1.0), 0.7), 0.14 + 0.12 * scanLines + 0.6 * grazing * grazing);
#else
    pixel = surfaceColor();
    pixel.a *= mix(rimFill, 1.0, pow(max(grazing, 1e-4), rimPower > 0.0 ? rimPower : 2.0));
#endif
}
