#version 300 es
// A sky at infinity over the whole view: each corner passes on where it lies on the screen.
in vec2 a_Position;
in vec2 a_TexCoord;
out vec2 v_Screen;

void main()
{
    v_Screen = a_Position;
    gl_Position = vec4(a_Position, 0.0, 1.0);
}
