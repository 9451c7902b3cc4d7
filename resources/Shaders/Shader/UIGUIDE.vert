#version 300 es
// The tutorial's spotlight: placed as flat pictures are, and also handing the fragment its place in the top
// canvas's space, where the circle is measured.
uniform mat4 u_ViewProjection;
uniform mat4 _CanvasFromWorld;
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
out vec2 v_TexCoord;
out vec4 v_Color;
out vec2 v_CanvasPosition;

void main()
{
    v_TexCoord = a_TexCoord;
    v_Color = a_Color;
    v_CanvasPosition = (_CanvasFromWorld * vec4(a_Position, 1.0)).xy;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
