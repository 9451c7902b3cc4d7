#version 300 es
precision highp float;
// Two comic panels: a slanted line through the centre, of slope _Slope on the screen (_Screen is its height over
// its width), with the first picture above it and the second below, parted by a white gutter inked in black.
uniform sampler2D _MainTex;
uniform sampler2D _SecondTex;
uniform float _Screen;
uniform float _Slope;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    vec2 p = v_TexCoord - vec2(0.5);
    p.y *= _Screen;
    float side = (p.y - _Slope * p.x) / sqrt(1.0 + _Slope * _Slope);
    vec4 picture = side > 0.0 ? texture(_MainTex, v_TexCoord) : texture(_SecondTex, v_TexCoord);
    float gutter = abs(side);
    vec4 ink = vec4(0.0, 0.0, 0.0, 1.0);
    vec4 paper = vec4(1.0);
    fragColor = gutter < 0.008 ? paper : (gutter < 0.014 ? ink : picture);
}
