#version 300 es
// A storm with lightning over the whole picture.
in vec2 a_Position;
in vec2 a_TexCoord;
out vec2 v_TexCoord;

void main()
{
    v_TexCoord = a_TexCoord;
    gl_Position = vec4(a_Position, 0.0, 1.0);
}
