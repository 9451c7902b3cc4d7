#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    vec4 color = texture(_MainTex, v_TexCoord);
    fragColor = vec4(1.0 - color.rgb, 1.0);
}
