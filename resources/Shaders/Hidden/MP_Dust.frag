#version 300 es
precision highp float;
// A sandy haze: noise scrolled by the wind, thick where the noise is high; _DustOpacity moves the haze between
// its light level (_LowDensity) and full.
uniform sampler2D _MainTex;
uniform sampler2D _NoiseTex;
uniform float _DustOpacity;
uniform float _TimeX;
uniform vec4 _Color;
uniform float _Size;
uniform float _Speed;
uniform float _VSpeed;
uniform float _Density;
uniform float _LowDensity;
uniform vec4 _Time;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    vec4 colour = texture(_MainTex, v_TexCoord);
    float t = _Time.y + _TimeX;
    vec2 q = v_TexCoord / max(_Size * 5.0, 0.01);
    float near = texture(_NoiseTex, fract(q + t * vec2(_Speed, _VSpeed))).r;
    float far = texture(_NoiseTex, fract(q * 2.3 + t * vec2(_Speed, _VSpeed) * 0.6 + 0.5)).r;
    float thickness = clamp((near * 0.65 + far * 0.35) * _Density * 0.5, 0.0, 1.0);
    float haze = thickness * mix(_LowDensity, 1.0, clamp(_DustOpacity, 0.0, 1.0));
    colour.rgb = mix(colour.rgb, _Color.rgb, clamp(haze * _Color.a, 0.0, 1.0));
    fragColor = colour;
}
