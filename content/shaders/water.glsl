// The mesh's colours give the water's hue and opacity. Its first texture coordinate is the distance from the shore,
// in hundreds of units, and its second says how much the water shines by itself.
const vec3 foamColor = vec3(0.95, 1.0, 0.98);

void main() {
    vec2 place = worldPosition.xz / 760.0;
    vec3 first = texture(detailTexture, place + time * vec2(0.011, 0.007)).rgb;
    vec3 second = texture(detailTexture, place.yx * 1.37 - time * vec2(0.013, 0.009)).rgb;
    float shine = uv.y;
    float sun = sunlight();
    vec3 light = mix(lightOn(vec3(0.0, 1.0, 0.0), sun) * atmosphere(), vec3(1.05), shine);

    // The edge laps up and down the beach, and lines of foam roll in behind it.
    float tide = time * 1.1 + first.r * 5.0;
    float depth = uv.x + 0.07 * sin(tide) + 0.16 * (second.g - 0.5);
    float edge = smoothstep(0.15, 0.11, depth + 0.1 * (first.b - 0.5));
    float roller = smoothstep(0.80, 0.93, sin(depth * 13.0 + tide) - 0.5 * first.g + 0.25) * smoothstep(1.05, 0.2, depth);
    float crest = smoothstep(0.03, 0.0, abs(first.g - second.g)) * smoothstep(0.35, 0.75, second.r);
    float foam = max(edge * 0.9, roller * 0.6) + crest * (0.08 + 0.17 * sun);

    vec3 body = vertexColor.rgb * (0.92 + 0.08 * (first.g + second.g) + 0.1 * shine * (first.g - second.g));
    // Slime and lava are thick: dark clots drift on them, parted by bright veins.
    float thickness = smoothstep(0.2, 0.5, shine) * smoothstep(0.1, 0.45, depth);
    body *= 1.0 + thickness * (0.14 - 0.42 * smoothstep(0.02, 0.2, abs(first.g - second.g)));
    vec3 froth = mix(foamColor, vertexColor.rgb * 1.3 + 0.2, min(shine * 8.0, 1.0));
    pixel = vec4(mix(body, froth, foam) * light, max(vertexColor.a, foam) * smoothstep(-0.015, 0.015, depth));
}
