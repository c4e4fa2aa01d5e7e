// Painted plastic: a broad highlight, and a rim of sky on the edges that face up.
uniform float dissolve;
uniform float EmissiveColor;

const vec3 emberColor = vec3(0.75, 1.0, 0.35);

void main() {
    vec4 surface = surfaceColor();
    float normalLength = length(worldNormal);
    vec3 normal = (gl_FrontFacing ? worldNormal : -worldNormal) / normalLength;
    float glow = smoothstep(1.25, 2.0, normalLength);
    float sun = sunlight();
    vec3 color = surface.rgb * lightOn(normal, sun);

    float grazing = 1.0 - max(dot(normal, toViewer.xyz), 0.0);
    float rim = grazing * grazing * grazing * clamp(normal.y + 0.45, 0.0, 1.0);
#ifdef SCENERY
    color += skyColor.rgb * surface.rgb * rim * 0.35;
    color *= atmosphere();
#else
    // Units are lit a little from the viewer's side too, so that they stand out from the ground.
    color += surface.rgb * (1.0 - grazing) * 0.12;
    float highlight = max(dot(normal, toHighlight.xyz), 0.0);
    for (int i = 0; i < 5; ++i) highlight *= highlight;
    color += (skyColor.rgb * rim * 0.55 + sunColor.rgb * highlight * sun * 0.2) * (0.45 + surface.rgb);
    // A dark edge below the sky rim: where a crowd overlaps, one body is told from the next.
    color *= 1.0 - 0.45 * smoothstep(0.72, 0.96, grazing) * clamp(0.35 - normal.y, 0.0, 1.0) * (1.0 - glow);
#endif
    // White armour in full sun keeps its shape.
    color -= 0.6 * max(color - 0.85, 0.0);
    color = mix(color, surface.rgb * 1.1, glow);

#ifdef HIT_FLASH
    // A hit lights the body up in its own colours, warmed toward impact yellow, and leaves its dark edge alone: a
    // white rim would melt into pale ground, and a unit under steady fire would look like a ghost of itself.
    vec3 struck = color * (1.0 + 0.9 * EmissiveColor) + surface.rgb * vec3(0.3, 0.22, 0.08) * EmissiveColor;
    // Dimmed as a whole rather than clipped channel by channel, which would bleach every colour toward white.
    color = struck / max(1.0, max(struck.r, max(struck.g, struck.b)));
#endif
#ifdef DISSOLVE
    float remaining = texture(detailTexture, (worldPosition.xz + worldPosition.y * vec2(0.7, -0.6)) / 260.0).g - dissolve;
    if (remaining < 0.0) discard;
    color = mix(emberColor, color, smoothstep(0.03, 0.1, remaining));
#endif
    pixel = vec4(color, surface.a);
}
