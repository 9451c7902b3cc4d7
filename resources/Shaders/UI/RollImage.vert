#version 300 es
// A picture whose texture rolls across it: "_Speed" xy is how far it moves in texture widths a second.
uniform mat4 u_ViewProjection;
uniform vec4 _Speed;
uniform vec4 _Time;
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
out vec2 v_TexCoord;
out vec4 v_Color;

void main()
{
    v_TexCoord = a_TexCoord + _Speed.xy * _Time.y;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
