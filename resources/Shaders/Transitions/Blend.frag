#version 300 es
precision mediump float;
// The first picture (_MainTex) fading into the second as _Alpha goes from 0 to 1.
uniform sampler2D _MainTex;
uniform sampler2D _SecondTex;
uniform float _Alpha;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    fragColor = mix(texture(_MainTex, v_TexCoord), texture(_SecondTex, v_TexCoord), clamp(_Alpha, 0.0, 1.0));
}
