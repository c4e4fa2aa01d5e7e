// A cartoon fireball: white-hot at first, it cools from the rim inward in flat bands and tears into shreds.
uniform float age;
uniform float sootiness;

void main() {
    vec3 normal = normalize(worldNormal);
    vec2 place = normal.xz * 0.3 + normal.y * vec2(0.17, 0.23) + worldPosition.xz * 0.0004 + uv * 0.35;
    vec3 noise = texture(detailTexture, place).rgb;
    float lumps = noise.r * 0.35 + noise.g * 0.65;
    float facing = abs(dot(normal, toViewer.xyz));
    float heat = facing * 0.75 + lumps * 0.6 - age * 1.75;
    if (heat < 0.0) discard;

    vec3 flame = vertexColor.rgb;
    vec3 color = mix(flame * mix(0.8, 0.35, sootiness), flame, smoothstep(0.14, 0.2, heat));
    color = mix(color, mix(flame, vec3(1.0), 0.25) * 1.45, smoothstep(0.42, 0.48, heat));
    color = mix(color, vec3(1.0, 1.0, 0.94), smoothstep(0.78, 0.86, heat));
    pixel = vec4(color, min(vertexColor.a, 1.0) * smoothstep(0.0, 0.1, heat) * smoothstep(0.0, 0.25, facing));
}
