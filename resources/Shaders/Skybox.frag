#version 300 es
precision highp float;
// The camera's view and projection, without its position, inverted: turns a screen point into a view direction.
uniform mat4 _InverseViewProjection;
uniform vec4 _SkyTint;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
// Colour of the sun's disc; alpha 0 hides it. The sun sits against the main light's direction.
uniform vec4 _SunColor;
uniform float _SunSize;
uniform vec4 _LightDirection;
in vec2 v_Screen;
out vec4 fragColor;

void main()
{
    vec4 far = _InverseViewProjection * vec4(v_Screen, 1.0, 1.0);
    vec3 view = normalize(far.xyz / far.w);
    float height = view.y;
    vec3 sky = height >= 0.0 ? mix(_HorizonColor.rgb, _SkyTint.rgb, pow(clamp(height, 0.0, 1.0), 0.6))
                             : mix(_HorizonColor.rgb, _GroundColor.rgb, clamp(-height * 4.0, 0.0, 1.0));
    vec3 toSun = dot(_LightDirection.xyz, _LightDirection.xyz) > 0.0 ? -normalize(_LightDirection.xyz)
                                                                     : normalize(vec3(-0.4, 0.6, -0.7));
    float size = max(_SunSize, 0.001);
    float disc = smoothstep(1.0 - size, 1.0 - size * 0.6, dot(view, toSun));
    float glow = pow(max(dot(view, toSun), 0.0), 8.0) * 0.35;
    sky += _SunColor.rgb * _SunColor.a * (disc + glow);
    fragColor = vec4(sky, 1.0);
}
