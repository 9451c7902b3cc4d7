#version 300 es
precision highp float;
// Three layers of falling streaks, nearer layers larger and faster, slanted by the wind; each streak bends the
// picture behind it a little, as water on glass does.
uniform sampler2D _MainTex;
uniform sampler2D _RainDropTex;
uniform float _TimeX;
uniform float _Intensity;
uniform float _DirectionX;
uniform float _Speed;
uniform float _Size;
uniform float _Distortion;
uniform vec4 _ScreenResolution;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    float aspect = _ScreenResolution.x / max(_ScreenResolution.y, 1.0);
    vec2 p = vec2(v_TexCoord.x * aspect, v_TexCoord.y);
    float rain = 0.0;
    float bend = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        float layer = float(i);
        float tiles = (3.0 - layer) * max(_Size, 0.05);
        vec2 q = p * tiles;
        q.x += q.y * _DirectionX + layer * 0.37;
        q.y += _TimeX * _Speed * (6.0 + layer * 3.0);
        vec4 drop = texture(_RainDropTex, fract(q * vec2(2.0, 0.5)));
        float streak = drop.r * drop.a * (1.0 - layer * 0.25);
        rain += streak;
        bend += streak;
    }
    vec2 shifted = v_TexCoord + vec2(bend * _Distortion * 0.5, -bend * _Distortion);
    vec4 colour = texture(_MainTex, shifted);
    colour.rgb *= 1.0 - 0.2 * clamp(_Intensity, 0.0, 1.0);
    colour.rgb = mix(colour.rgb, vec3(0.78, 0.84, 0.95), clamp(rain * _Intensity, 0.0, 1.0));
    fragColor = colour;
}
