// The one vertex stage. What a fragment stage does not read is optimised away.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inNormalAndGlow;
layout(location = 3) in vec4 inColor;
// Which placement below: a merged member's own, or the first of an instanced mesh's copies.
layout(location = 4) in highp uint inMember;

layout(std140) uniform Placements {
    // Four rows for each: three of the transposed placement, then the point lights on the whole drawable, which the
    // renderer works out where a shader does not light each vertex.
    vec4 placements[4 * MOST_PLACEMENTS];
};

uniform vec4 tint;
uniform vec4 textureMapping;

void main() {
    int first = 4 * (int(inMember) + gl_InstanceID);
    mat3x4 placement = mat3x4(placements[first], placements[first + 1], placements[first + 2]);
    vec3 position = vec4(inPosition, 1.0) * placement;
    gl_Position = toClip * vec4(position, 1.0);
#ifndef DEPTH_ONLY
    worldPosition = position;
    vec3 normal = normalize(vec4(inNormalAndGlow.xyz, 0.0) * placement + 1e-6);
    // Every stage that reads the normal throws its length away, so the glow rides on it: 1 where lit, 4 where unlit.
    // Glow is 0 or 1 over a whole model part, so between a glowing triangle's corners the length stays above 2.
    worldNormal = normal * (1.0 + 3.0 * inNormalAndGlow.w);
    // Looking the shadow up a little off the surface keeps the surface from shading itself.
    vec3 lifted = position + (normal + toSun.xyz) * shadowBias;
    shadowPosition = (toShadowClip * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    uv = inUv * textureMapping.xy + textureMapping.zw;
#ifdef OPAQUE
    vertexRgb = inColor.rgb * tint.rgb;
#else
    vertexColor = inColor * tint;
#endif
#ifdef LIGHT_PER_VERTEX
    nearbyLight = pointLight(position);
#else
    nearbyLight = placements[first + 3].rgb;
#endif
#if defined(SUN_PER_VERTEX) && !defined(FINE)
    vec3 paint = inColor.rgb * tint.rgb;
    nearbyLight = paint * (skyLightOn(normal) + nearbyLight);
    sunShare = paint * sunLightOn(normal);
#endif
#endif
}
