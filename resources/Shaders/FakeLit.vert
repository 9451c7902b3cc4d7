#version 300 es
// Solid shapes lit in two soft bands from a direction of their own ("_FakeLightDir"), not from the scene light.
uniform mat4 u_ViewProjection;
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
in vec3 a_Normal;
out vec4 v_Color;
out vec3 v_Normal;

void main()
{
    v_Color = a_Color;
    v_Normal = a_Normal;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
