#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
// The colour faded to in rgb, how far the fade has gone (0 none, 1 all colour) in alpha.
uniform vec4 _Intensity;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    vec4 source = texture(_MainTex, v_TexCoord);
    fragColor = vec4(mix(source.rgb, _Intensity.rgb, clamp(_Intensity.a, 0.0, 1.0)), source.a);
}
