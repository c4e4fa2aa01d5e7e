// Goes before both stages of every shader.
precision highp float;
precision highp int;

layout(std140) uniform View {
    mat4 toClip;
    mat4 toShadowClip;
    vec4 toViewer;
    vec4 toSun;
    vec4 toHighlight;
    vec4 sunColor;
    vec4 skyColor;
    vec4 bounceColor;
    vec4 pointPlaces[4];
    vec4 pointColors[4];
    float time;
    float shadowTexel;
    float shadowBias;
    int pointLightCount;
};

#ifndef DEPTH_ONLY
// The rasteriser interpolates these four at a time, so every value left out of a lit model's set counts.
VARYING vec3 worldPosition;
// Its length carries the glow; see vertex.glsl.
VARYING vec3 worldNormal;
VARYING vec3 shadowPosition;
VARYING vec2 uv;
#ifdef OPAQUE
// Without blending the alpha goes nowhere.
VARYING vec3 vertexRgb;
#else
VARYING vec4 vertexColor;
#endif
VARYING vec3 nearbyLight;
#if defined(SUN_PER_VERTEX) && !defined(FINE)
// Where the light is taken at the vertices, the sun's share of it, for the shadow looked up at each pixel to scale.
VARYING vec3 sunShare;
#endif

// Sun and sky together light level ground at about its own colour.
const vec3 sunWarmth = vec3(0.64, 0.56, 0.40);

vec3 skyLightOn(vec3 normal) {
    return mix(bounceColor.rgb, skyColor.rgb, normal.y * 0.5 + 0.5);
}

/// Out of shadow.
vec3 sunLightOn(vec3 normal) {
    float facing = clamp(dot(normal, toSun.xyz) * 0.9 + 0.1, 0.0, 1.0);
    return sunColor.rgb * sunWarmth * facing;
}

vec3 pointLight(vec3 place) {
    vec3 sum = vec3(0.0);
    // All of them, the unused ones black: the software rasteriser indexes a block far faster by a number it knows
    // when it compiles than by a loop's counter.
    for (int i = 0; i < pointPlaces.length(); ++i) {
        vec3 offset = (pointPlaces[i].xyz - place) * pointPlaces[i].w;
        float nearness = max(0.0, 1.0 - dot(offset, offset));
        sum += pointColors[i].rgb * nearness * nearness;
    }
    // However many guns flash at once, the ground keeps its colour.
    return 0.7 * sum / (1.0 + sum);
}
#endif
