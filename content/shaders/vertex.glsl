// The one vertex stage. What a fragment stage does not read is optimised away.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inNormalAndGlow;
layout(location = 3) in vec4 inColor;
layout(location = 4) in mat3x4 placement;
// The point lights on the whole drawable, which the renderer works out where a shader does not light each vertex.
layout(location = 7) in vec4 inObjectLight;

uniform vec4 tint;
uniform vec4 textureMapping;

void main() {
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
    nearbyLight = inObjectLight.rgb;
#endif
#endif
}
