#version 300 es
precision highp float;
// A storm: the scene darkened and streaked with rain (Texture2); every few seconds a flash lights it and a bolt
// forks down from the top. _Value2 is how strong the storm is, _Value7 turns the flashes on (1) or off (0).
uniform sampler2D _MainTex;
uniform sampler2D Texture2;
uniform float _TimeX;
uniform float _Value2;
uniform float _Value7;
in vec2 v_TexCoord;
out vec4 fragColor;

float Flash(float t)
{
    float sinceStrike = fract(t / 3.0) * 3.0;
    return exp(-sinceStrike * 6.0) * (0.8 + 0.2 * sin(t * 47.0));
}

float Hash(float n)
{
    return fract(sin(n * 12.9898) * 43758.5453);
}

// The bolt's x at height y: a zigzag through random points, one every twelfth of the height, that wanders off
// from a random start at the top.
float BoltX(float y, float strike, float seed)
{
    float steps = (1.0 - y) * 12.0;
    float step = floor(steps);
    float x = 0.3 + 0.4 * Hash(strike + seed);
    float previous = x;
    for (int i = 0; i < 12; ++i)
    {
        if (float(i) > step)
            break;
        previous = x;
        x += (Hash(strike * 7.0 + seed + float(i)) - 0.5) * 0.09;
    }
    return mix(previous, x, fract(steps));
}

float Bolt(vec2 uv, float t)
{
    float strike = floor(t / 3.0);
    // A fork leaves the main bolt a third of the way down and ends before the ground.
    float mainX = BoltX(uv.y, strike, 0.0);
    float forkX = mainX + BoltX(uv.y, strike, 5.0) - BoltX(0.66, strike, 5.0) + (0.66 - uv.y) * 0.3;
    float core = abs(uv.x - mainX);
    float fork = abs(uv.x - forkX);
    float forkShown = step(uv.y, 0.66) * smoothstep(0.2, 0.4, uv.y);
    float glow = exp(-core * 90.0) + exp(-fork * 120.0) * forkShown * 0.7;
    return glow * smoothstep(0.05, 0.3, uv.y);
}

void main()
{
    float strength = clamp(_Value2, 0.0, 1.0);
    vec4 colour = texture(_MainTex, v_TexCoord);
    vec4 streaks = texture(Texture2, fract(vec2(v_TexCoord.x * 3.0 + v_TexCoord.y * 0.3, v_TexCoord.y + _TimeX * 2.5)));
    colour.rgb *= 1.0 - 0.45 * strength;
    colour.rgb = mix(colour.rgb, vec3(0.7, 0.75, 0.85), streaks.r * streaks.a * strength * 0.6);
    float flash = Flash(_TimeX) * strength * step(0.5, _Value7);
    colour.rgb += flash * vec3(0.85, 0.9, 1.0);
    colour.rgb = mix(colour.rgb, vec3(1.0), clamp(Bolt(v_TexCoord, _TimeX) * flash * 2.0, 0.0, 1.0));
    fragColor = vec4(clamp(colour.rgb, 0.0, 1.0), colour.a);
}
