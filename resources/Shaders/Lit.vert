#version 300 es
// Solid shapes lit by one light from far away, so that their form shows; baked ones also read their lightmap.
uniform mat4 u_ViewProjection;
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
in vec3 a_Normal;
in vec2 a_LightmapUv;
out vec4 v_Color;
out vec3 v_Normal;
out vec2 v_LightmapUv;

void main()
{
    v_Color = a_Color;
    v_Normal = a_Normal;
    v_LightmapUv = a_LightmapUv;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
