#version 300 es
// Textured shapes without lighting; `_MainTex_ST` chooses the part of the texture shown (scale xy, offset zw).
uniform mat4 u_ViewProjection;
uniform vec4 _MainTex_ST;
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
out vec2 v_TexCoord;
out vec4 v_Color;

void main()
{
    vec4 placement = dot(_MainTex_ST, _MainTex_ST) > 0.0 ? _MainTex_ST : vec4(1.0, 1.0, 0.0, 0.0);
    v_TexCoord = a_TexCoord * placement.xy + placement.zw;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
