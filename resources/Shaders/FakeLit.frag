#version 300 es
precision mediump float;
uniform vec4 _Color;
// The direction the pretended light travels in; without one the shape is lit evenly by the shadow band.
uniform vec4 _FakeLightDir;
// The lit band's colour, and the colour the shadow band keeps of it.
uniform vec4 _LightTint;
uniform vec4 _ShadowTint;
in vec4 v_Color;
in vec3 v_Normal;
out vec4 fragColor;

void main()
{
    vec3 travel = _FakeLightDir.xyz;
    float facing = dot(travel, travel) > 0.0 ? dot(normalize(v_Normal), -normalize(travel)) : -1.0;
    // Two bands with a soft edge between them, as a painted figure would have.
    float lit = smoothstep(0.0, 0.12, facing);
    vec3 light = _LightTint.a > 0.0 ? _LightTint.rgb : vec3(1.0);
    vec3 shadow = _ShadowTint.a > 0.0 ? _ShadowTint.rgb : vec3(0.45);
    vec4 color = v_Color * _Color;
    fragColor = vec4(color.rgb * mix(shadow, light, lit), color.a);
}
