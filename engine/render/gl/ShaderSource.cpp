/*
 * Supplies the GLSL of both stages: the vertex stage places each vertex by model matrix, bones or
 * shadow projection and works out its light, and the fragment stage textures, shades, masks and
 * clips, or copies and blurs an image. The `v_` outputs of the first are the inputs of the second,
 * so both lists must change together. Both stages need the same defines, because the fragment
 * stage relies on what `BLENDED`, `CUTOUT` and `TOON` made the vertex stage do to the colour and
 * the normal.
 */
#include "engine/render/gl/ShaderSource.h"

namespace Engine::Gl {

const char* const kVertexSource = R"glsl(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec3 a_Normal;
layout(location = 4) in vec2 a_Uv2;
layout(location = 5) in uvec2 a_Bones;
layout(location = 6) in float a_SecondWeight;

uniform mat4 u_ViewProjection;
uniform mat4 u_Model;
uniform vec4 u_Tint;
uniform vec4 u_UvTransform;
uniform vec4 u_Clip;
uniform vec3 u_Eye, u_ToLight, u_Direct, u_Sky, u_Ground;
uniform vec4 _Color;
#ifdef SKINNED
uniform vec4 u_Bones[MAX_BONES * 3];  // the top three rows of each matrix
#endif
#ifdef SHADOW
uniform mat4 u_Flatten;
uniform float u_ShadowStrength, _MoundPosX, _MoundPosZ;
uniform vec4 _MoundCalcCoeff;
const float kMoundTopRadius = 0.9, kMoundRadius = 2.74, kShadowLift = 0.012;
#endif

out vec4 v_Color;
out vec2 v_Uv, v_MaskUv, v_ClipPosition;
out vec3 v_Normal, v_ToEye;

void main() {
    vec4 position = vec4(a_Position, 1.0);
#ifdef SKINNED
    uvec2 at = min(a_Bones, uvec2(MAX_BONES - 1)) * 3u;
    mat3x4 skin = mat3x4(mix(u_Bones[at.x], u_Bones[at.y], a_SecondWeight),
                         mix(u_Bones[at.x + 1u], u_Bones[at.y + 1u], a_SecondWeight),
                         mix(u_Bones[at.x + 2u], u_Bones[at.y + 2u], a_SecondWeight));
    vec3 world = position * skin;
    vec3 normal = vec4(a_Normal, 0.0) * skin;
#else
    vec3 world = (u_Model * position).xyz;
    // Dividing by the squared scale keeps normals upright on a stretched mesh.
    mat3 basis = mat3(u_Model);
    vec3 scale = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
    vec3 normal = basis * (a_Normal / max(scale, 1e-12));
#endif
    normal = normalize(normal);
    vec4 color = a_Color * _Color * u_Tint;

#if defined(LIT)
    color.rgb *= mix(u_Ground, u_Sky, normal.y * 0.5 + 0.5) + u_Direct * max(dot(normal, u_ToLight), 0.0);
#elif defined(TOON)
    // The default highlight colour is 0.8: in full light a figure shows its own colours.
    color.rgb *= min(u_Sky + u_Direct, 1.0) * 1.25;
    v_Normal = normal;
    v_ToEye = normalize(u_Eye - world);
#elif defined(SHADOW)
    vec4 flattened = u_Flatten * vec4(world, 1.0);
    world = flattened.xyz / flattened.w;
    float fromMound = distance(world.xz, vec2(_MoundPosX, _MoundPosZ));
    world.y += kShadowLift + _MoundCalcCoeff.z * (1.0 - smoothstep(kMoundTopRadius, kMoundRadius, fromMound));
    color = vec4(0.02, 0.04, 0.1, _MoundCalcCoeff.w * u_ShadowStrength);
#endif

#if defined(BLENDED) || defined(CUTOUT)
    v_Color = vec4(color.rgb * color.a, color.a);
#else
    v_Color = color;
#endif
    v_Uv = a_Uv * u_UvTransform.xy + u_UvTransform.zw;
    v_MaskUv = a_Uv2;
    v_ClipPosition = a_Position.xy - u_Clip.xy;
    gl_Position = u_ViewProjection * vec4(world, 1.0);
#ifdef BACKGROUND
    gl_Position.z = gl_Position.w * 0.999999;
#endif
}
)glsl";

// `CUTOUT` discards before it divides by alpha, and the floor of 0.004 keeps that divisor above
// zero even when `_Cutoff` is 0. The division undoes the multiplied-in alpha, which would
// otherwise leave opaque edges too dark. `GLOSSY` uses the `normal` declared under `TOON`, so it
// must be defined together with it. Mask and clip scale all four channels, which keeps blended
// colour premultiplied. The `max` calls in ramp and rim keep the two edges of `smoothstep` apart,
// since equal edges are undefined. The last blur passes weigh their taps to 0.22 + 2 * (0.19 +
// 0.13 + 0.07) = 1, which keeps the brightness.
const char* const kFragmentSource = R"glsl(
uniform sampler2D _MainTex, _MaskTex, _ReflectTex, _BaseTex;
uniform vec4 u_Clip;  // centre and half size
uniform vec2 u_ClipSharpness, u_Texel;
uniform mat4 u_View;
uniform vec3 u_ToLight;
uniform vec4 _HColor, _SColor, _RimColor, _ReflectColor, _Parameter;
uniform float _RampThreshold, _RampSmooth, _RimMin, _RimMax, _Cutoff, _BlurRate;

in vec4 v_Color;
in vec2 v_Uv, v_MaskUv, v_ClipPosition;
in vec3 v_Normal, v_ToEye;
out vec4 o_Color;

#if defined(COPY)
void main() {
    o_Color = texture(_MainTex, v_Uv);
}

#elif defined(BLUR)
vec4 Pair(vec2 offset) {
    return texture(_MainTex, v_Uv + offset) + texture(_MainTex, v_Uv - offset);
}

void main() {
#if PASS == 0
    o_Color = mix(texture(_BaseTex, v_Uv), texture(_MainTex, v_Uv), _BlurRate);
#elif PASS == 1
    o_Color = (Pair(u_Texel) + Pair(vec2(u_Texel.x, -u_Texel.y))) * 0.25;
#else
    vec2 stride = u_Texel * _Parameter.x * (PASS == 2 ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
    o_Color = texture(_MainTex, v_Uv) * 0.22 + Pair(stride) * 0.19 + Pair(stride * 2.0) * 0.13 +
              Pair(stride * 3.0) * 0.07;
#endif
}

#else
void main() {
    vec4 color = v_Color;
#ifdef TEXTURED
    color *= texture(_MainTex, v_Uv);
#endif
#ifdef CUTOUT
    if (color.a < max(_Cutoff, 0.004)) discard;
    color.rgb /= color.a;
#endif

#ifdef TOON
    vec3 normal = normalize(v_Normal);
    float edge = max(_RampSmooth, 0.001) * 0.5;
    float lit = smoothstep(_RampThreshold - edge, _RampThreshold + edge, dot(normal, u_ToLight) * 0.5 + 0.5);
    color.rgb *= mix(_SColor.rgb * _HColor.rgb * 1.1, _HColor.rgb, lit);
    float rim = smoothstep(_RimMin, max(_RimMax, _RimMin + 0.001), 1.0 - max(dot(normal, v_ToEye), 0.0));
    color.rgb += _RimColor.rgb * rim * (0.3 + 0.3 * lit);
#endif
#ifdef GLOSSY
    vec3 mirrored = vec3(smoothstep(0.965, 0.98, dot(normal, normalize(u_ToLight + v_ToEye))));
#ifdef SPHERE_MAP
    mirrored += texture(_ReflectTex, (mat3(u_View) * normal).xy * 0.49 + 0.5).rgb * 0.5;
#endif
    color.rgb += mirrored * _ReflectColor.rgb;
#endif

#ifdef MASKED
    color *= texture(_MaskTex, v_MaskUv).a;
#endif
#ifdef CLIPPED
    vec2 inside = clamp((u_Clip.zw - abs(v_ClipPosition)) * u_ClipSharpness, 0.0, 1.0);
    color *= min(inside.x, inside.y);
#endif
#ifndef BLENDED
    color.a = 1.0;
#endif
    o_Color = color;
}
#endif
)glsl";

}  // namespace Engine::Gl
