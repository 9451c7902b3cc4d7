#version 300 es
precision mediump float;
// The tinted texture's brightness in grey, its alpha kept: a control that cannot be used.
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_TexCoord;
in vec4 v_Color;
out vec4 fragColor;

void main()
{
    vec4 tinted = texture(_MainTex, v_TexCoord) * v_Color * _Color;
    float grey = dot(tinted.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), tinted.a);
}
