#version 300 es
// Developer overlays: flat triangles in target pixels, tinted by the vertex colour.
uniform mat4 u_ViewProjection;
in vec2 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
out vec2 v_TexCoord;
out vec4 v_Color;

void main()
{
    v_TexCoord = a_TexCoord;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
