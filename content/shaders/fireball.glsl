// A cartoon fireball: a pale hot core that cools through the flame's own colour to a dark rim, shaded from the sun's
// side, and that cools from the rim inward, tearing into shreds that turn to smoke before they go.
uniform float age;
uniform float sootiness;

void main() {
    vec3 normal = normalize(worldNormal);
    vec2 place = normal.xz * 0.3 + normal.y * vec2(0.17, 0.23) + worldPosition.xz * 0.0004 + uv * 0.35;
    vec3 noise = texture(detailTexture, place).rgb;
    float lumps = noise.r * 0.35 + noise.g * 0.65;
    float facing = abs(dot(normal, toViewer.xyz));
    float heat = facing * 0.75 + lumps * 0.6 - age * 1.75;
    // The smoke outlives the fire a little, so that the shreds darken before they go.
    if (heat < -0.14) discard;

    vec3 flame = vertexColor.rgb;
    vec3 rim = flame * mix(vec3(0.78), vec3(0.5, 0.3, 0.26), sootiness);
    vec3 hot = mix(flame, vec3(1.0, 0.86, 0.32), 0.55);
    vec3 core = mix(flame, vec3(1.0, 0.97, 0.74), 0.85);
    // The middle, seen through the most fire, stays hot longest; the colour cools faster than the shape tears.
    float glow = heat + facing * facing * 0.35 - age * 0.5;
    vec3 color = mix(rim, flame, smoothstep(0.08, 0.28, glow));
    color = mix(color, hot, smoothstep(0.42, 0.62, glow));
    color = mix(color, core, smoothstep(0.72, 0.95, glow));

    // Billows: the lumps of the noise stand out, lit on the sun's side and in shade on the other. The hot core glows
    // of itself and takes the least of it.
    float sun = clamp(dot(normal, toSun.xyz) * 0.5 + 0.5, 0.0, 1.0);
    float shade = 0.5 + 0.62 * sun + (lumps - 0.5) * 0.6;
    color *= mix(shade, 1.0, smoothstep(0.55, 1.0, glow)) * mix(0.72, 1.0, smoothstep(0.05, 0.45, facing));

    float smoke = sootiness * (1.0 - smoothstep(0.0, 0.3, glow)) * smoothstep(0.12, 0.42, age);
    color = mix(color, vec3(0.33, 0.29, 0.31) * (0.7 + 0.45 * sun), smoke);
    pixel = vec4(color, min(vertexColor.a, 1.0) * smoothstep(-0.14, -0.04, heat) * smoothstep(0.0, 0.25, facing));
}
