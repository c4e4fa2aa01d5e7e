// The one vertex stage. What a fragment stage does not read is optimised away.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inNormalAndGlow;
layout(location = 3) in vec4 inColor;
layout(location = 4) in mat3x4 placement;

uniform vec4 tint;
uniform vec4 textureMapping;

void main() {
    vec3 position = vec4(inPosition, 1.0) * placement;
    gl_Position = toClip * vec4(position, 1.0);
#ifndef DEPTH_ONLY
    worldPosition = position;
    worldNormal = normalize(vec4(inNormalAndGlow.xyz, 0.0) * placement + 1e-6);
    // Looking the shadow up a little off the surface keeps the surface from shading itself.
    vec3 lifted = position + (worldNormal + toSun.xyz) * shadowBias;
    shadowPosition = (toShadowClip * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    uv = inUv * textureMapping.xy + textureMapping.zw;
    vertexColor = inColor * tint;
    glow = inNormalAndGlow.w;
    nearbyLight = pointLight(position);
#endif
}
