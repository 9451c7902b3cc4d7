#version 300 es
precision highp float;
// Three layers of flakes drifting down and sideways with the wind, swaying as they fall; _Size makes them
// larger, _Speed faster. The game clock comes from _Time.
uniform sampler2D _MainTex;
uniform sampler2D _FlakeTex;
uniform float _Speed;
uniform float _DirectionX;
uniform float _Size;
uniform vec4 _Time;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    vec4 colour = texture(_MainTex, v_TexCoord);
    float snow = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        float layer = float(i);
        float tiles = (3.0 + layer * 2.0) / max(_Size, 0.05);
        float t = _Time.y * _Speed * (0.12 - layer * 0.03);
        vec2 q = v_TexCoord * tiles;
        q.y += t * tiles;
        q.x += -_DirectionX * t * tiles + 0.15 * sin(q.y * 1.7 + layer * 2.1) + layer * 0.43;
        vec4 flake = texture(_FlakeTex, fract(q));
        snow += flake.r * flake.a * (1.0 - layer * 0.2);
    }
    colour.rgb = mix(colour.rgb, vec3(0.95, 0.97, 1.0), clamp(snow, 0.0, 1.0));
    fragColor = colour;
}
