#version 300 es
precision mediump float;
uniform vec4 _Color;
// The direction the light travels in; without a global value the light comes from the upper left, behind the viewer.
uniform vec4 _LightDirection;
// The main light's colour times its intensity, alpha 1; alpha 0 while the scene has no light (then plain white).
uniform vec4 _LightColor;
// How much light the surroundings give back.
uniform float _LightBounce;
uniform float _LightmapOn;
uniform float _LightmapDirOn;
// Baked light at half strength, so that a texel of 1 doubles the surface's colour.
uniform sampler2D _Lightmap;
// The main direction of the baked light, xyz packed into 0..1, its share of the light in alpha.
uniform sampler2D _LightmapDir;
in vec4 v_Color;
in vec3 v_Normal;
in vec2 v_LightmapUv;
out vec4 fragColor;

vec3 Baked(vec3 normal)
{
    vec3 baked = texture(_Lightmap, v_LightmapUv).rgb * 2.0;
    if (_LightmapDirOn > 0.5)
    {
        vec4 stored = texture(_LightmapDir, v_LightmapUv);
        vec3 from = stored.xyz * 2.0 - 1.0;
        float toward = dot(from, from) > 0.0 ? dot(normal, normalize(from)) * 0.5 + 0.5 : 0.5;
        baked *= mix(1.0, toward * 2.0, stored.a);
    }
    return baked;
}

void main()
{
    vec3 travel = dot(_LightDirection.xyz, _LightDirection.xyz) > 0.0 ? normalize(_LightDirection.xyz)
                                                                      : normalize(vec3(0.4, -0.6, 0.7));
    vec3 normal = normalize(v_Normal);
    float facing = max(dot(normal, -travel), 0.0);
    bool lit = _LightColor.a > 0.0;
    vec3 direct = lit ? _LightColor.rgb : vec3(1.0);
    float bounce = lit ? _LightBounce : 1.0;
    vec3 light = _LightmapOn > 0.5 ? Baked(normal) * (0.5 + 0.5 * bounce) + direct * (0.25 * facing)
                                   : vec3(0.35 * bounce) + direct * (0.65 * facing);
    vec4 color = v_Color * _Color;
    fragColor = vec4(color.rgb * light, color.a);
}
