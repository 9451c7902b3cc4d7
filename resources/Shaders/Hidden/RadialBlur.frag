#version 300 es
precision highp float;
// Smears the picture along lines through its centre; _BlurFactor is how far, as a fraction of the distance.
uniform sampler2D _MainTex;
uniform float _BlurFactor;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    vec2 toCentre = v_TexCoord - vec2(0.5);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 12; ++i)
        sum += texture(_MainTex, v_TexCoord - toCentre * _BlurFactor * (float(i) / 11.0));
    fragColor = sum / 12.0;
}
