#version 300 es
precision mediump float;
uniform vec4 _Color;
// The direction the light travels in; without a global value the light comes from the upper left, behind the viewer.
uniform vec4 _LightDirection;
in vec4 v_Color;
in vec3 v_Normal;
out vec4 fragColor;

void main()
{
    vec3 travel = dot(_LightDirection.xyz, _LightDirection.xyz) > 0.0 ? normalize(_LightDirection.xyz)
                                                                      : normalize(vec3(0.4, -0.6, 0.7));
    float light = 0.35 + 0.65 * max(dot(normalize(v_Normal), -travel), 0.0);
    vec4 color = v_Color * _Color;
    fragColor = vec4(color.rgb * light, color.a);
}
