// Goes before every fragment stage.
#ifndef DEPTH_ONLY
uniform sampler2D mainTexture;
// Unless the material has its own: tiling noise, coarse in red, medium in green, fine in blue.
uniform sampler2D detailTexture;
uniform highp sampler2DShadow shadowMap;
uniform bool receivesShadows;

out vec4 pixel;

#ifdef OPAQUE
#define vertexColor vec4(vertexRgb, 1.0)
#endif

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
    // Without a graphics card each look-up is dear, so each pixel of a 2x2 block looks a little aside of the others
    // and the block shares the four answers through the derivatives: an edge as soft as four look-ups, for one.
    // The shares assume derivatives taken within each row and each column of the block, as software renderers do.
    vec2 side = 1.0 - 2.0 * mod(floor(gl_FragCoord.xy), 2.0);
    vec2 aside = -0.6 * side * shadowTexel;
    // Turned off the texels' rows, so that no edge runs between the four.
    float own = texture(shadowMap, place + vec3(aside.x * 0.92 - aside.y * 0.38, aside.x * 0.38 + aside.y * 0.92, 0.0));
    float across = dFdx(own), down = dFdy(own);
    return clamp(own + 0.5 * (side.x * across + side.y * down) + 0.25 * side.x * side.y * dFdy(across), 0.0, 1.0);
#endif
}

// What the landscape is multiplied by: the shade of drifting clouds, and a dusk that gathers in the screen's corners.
// Units go without it, and so stand out.
vec3 atmosphere() {
#ifdef FINE
    if (shadowTexel == 0.0) return vec3(1.0);
    float cloud = texture(detailTexture, worldPosition.xz / 3400.0 + time * vec2(0.004, 0.0015)).r;
    vec4 clip = toClip * vec4(worldPosition, 1.0);
    float corner = smoothstep(0.45, 1.5, length(clip.xy / clip.w));
    vec3 weather = mix(vec3(1.07), vec3(0.88, 0.91, 0.98), smoothstep(0.48, 0.72, cloud));
    return weather * mix(vec3(1.0), vec3(0.7, 0.73, 0.84), corner);
#else
    return vec3(1.0);
#endif
}

vec3 lightOn(vec3 normal, float sun) {
    vec3 ambient = skyLightOn(normal);
#ifdef FINE
    ambient += pointLight(worldPosition);
#else
    ambient += nearbyLight;
#endif
    return ambient + sunLightOn(normal) * sun;
}
#endif
