#version 300 es
precision highp float;
// Dims with the tinted picture everywhere but inside the circle of radius _Silder about _Center, whose edge is
// softened over two units so that the shrinking circle does not crawl.
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Center;
uniform float _Silder;
in vec2 v_TexCoord;
in vec4 v_Color;
in vec2 v_CanvasPosition;
out vec4 fragColor;

void main()
{
    vec4 tinted = texture(_MainTex, v_TexCoord) * v_Color * _Color;
    float outside = smoothstep(_Silder - 1.0, _Silder + 1.0, distance(v_CanvasPosition, _Center.xy));
    fragColor = vec4(tinted.rgb, tinted.a * outside);
}
