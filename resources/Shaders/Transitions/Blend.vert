#version 300 es
// One picture fading into another.
in vec2 a_Position;
in vec2 a_TexCoord;
out vec2 v_TexCoord;

void main()
{
    v_TexCoord = a_TexCoord;
    gl_Position = vec4(a_Position, 0.0, 1.0);
}
