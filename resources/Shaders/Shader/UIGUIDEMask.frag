#version 300 es
precision mediump float;
// Dims with the tinted picture everywhere but inside the screen rectangle _MaskCull (left, lower, right, upper
// in pixels from the bottom left), once _bNeedSet is 1.
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _MaskCull;
uniform float _bNeedSet;
in vec2 v_TexCoord;
in vec4 v_Color;
out vec4 fragColor;

void main()
{
    vec4 tinted = texture(_MainTex, v_TexCoord) * v_Color * _Color;
    vec2 at = gl_FragCoord.xy;
    bool inside = at.x >= _MaskCull.x && at.x <= _MaskCull.z && at.y >= _MaskCull.y && at.y <= _MaskCull.w;
    fragColor = (inside && _bNeedSet > 0.5) ? vec4(0.0) : tinted;
}
