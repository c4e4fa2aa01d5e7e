// Goes before every fragment stage.
#ifndef DEPTH_ONLY
uniform sampler2D mainTexture;
// Unless the material has its own: tiling noise, coarse in red, medium in green, fine in blue.
uniform sampler2D detailTexture;
uniform highp sampler2DShadow shadowMap;
uniform bool receivesShadows;

out vec4 pixel;

// Sun and sky together light level ground at about its own colour.
const vec3 sunWarmth = vec3(0.64, 0.56, 0.40);

vec4 surfaceColor() {
#ifdef TEXTURED
    // The bias keeps text and thin frames crisp when they are drawn a little smaller than they were made.
    return texture(mainTexture, uv, -0.45) * vertexColor;
#else
    return vertexColor;
#endif
}

// 1 in the sun, 0 in shadow.
float sunlight() {
    if (shadowTexel == 0.0 || !receivesShadows) return 1.0;
    vec3 place = vec3(shadowPosition.xy, min(shadowPosition.z, 1.0));
#ifdef FINE
    vec2 tap = vec2(1.3, 0.55) * shadowTexel;
    return 0.25 * (texture(shadowMap, place + vec3(tap.x, tap.y, 0.0)) + texture(shadowMap, place + vec3(-tap.y, tap.x, 0.0)) +
                   texture(shadowMap, place - vec3(tap.x, tap.y, 0.0)) + texture(shadowMap, place + vec3(tap.y, -tap.x, 0.0)));
#else
    return texture(shadowMap, place);
#endif
}

vec3 lightOn(vec3 normal, float sun) {
    vec3 ambient = mix(bounceColor.rgb, skyColor.rgb, normal.y * 0.5 + 0.5);
    float facing = clamp(dot(normal, toSun.xyz) * 0.9 + 0.1, 0.0, 1.0);
#ifdef FINE
    ambient += pointLight(worldPosition);
#else
    ambient += nearbyLight;
#endif
    return ambient + sunColor.rgb * sunWarmth * facing * sun;
}
#endif
