#version 300 es
precision highp float;
// One direction of a separable Gaussian blur; _Direction is the step between taps in texels.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Direction;
uniform float _Kind;
in vec2 v_TexCoord;
out vec4 fragColor;

void main()
{
    vec2 step = _Direction.xy * _MainTex_TexelSize.xy;
    vec4 sum = vec4(0.0);
    if (_Kind < 0.5)
    {
        float weights[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
        sum = texture(_MainTex, v_TexCoord) * weights[0];
        for (int i = 1; i < 4; ++i)
        {
            vec2 offset = step * float(i);
            sum += (texture(_MainTex, v_TexCoord + offset) + texture(_MainTex, v_TexCoord - offset)) * weights[i];
        }
    }
    else
    {
        // Fewer taps placed between texels, so that bilinear filtering averages two at once.
        float weights[3] = float[3](0.4026, 0.2442, 0.0545);
        sum = texture(_MainTex, v_TexCoord) * weights[0];
        for (int i = 1; i < 3; ++i)
        {
            vec2 offset = step * (float(i) * 1.5);
            sum += (texture(_MainTex, v_TexCoord + offset) + texture(_MainTex, v_TexCoord - offset)) * weights[i];
        }
    }
    fragColor = sum;
}
