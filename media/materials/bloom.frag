#version 120
// The three steps of the bloom, chosen by `step`: 0 keeps the bright parts, 1 blurs along
// `direction` (in texels), 2 adds the blurred light back onto the scene.
uniform sampler2D source;
uniform sampler2D glow;
uniform vec4 texel;
uniform vec2 direction;
uniform float step;
uniform float threshold;
uniform float strength;
varying vec2 uv;

void main()
{
    if (step < 0.5)
    {
        vec3 colour = texture2D(source, uv).rgb;
        gl_FragColor = vec4(max(colour - vec3(threshold), 0.0) / (1.0 - threshold), 1.0);
    }
    else if (step < 1.5)
    {
        vec2 offset = direction * texel.xy;
        vec3 sum = texture2D(source, uv).rgb * 0.3;
        sum += (texture2D(source, uv + offset).rgb + texture2D(source, uv - offset).rgb) * 0.24;
        sum += (texture2D(source, uv + 2.5 * offset).rgb + texture2D(source, uv - 2.5 * offset).rgb) * 0.11;
        gl_FragColor = vec4(sum, 1.0);
    }
    else
    {
        vec3 scene = texture2D(source, uv).rgb;
        vec3 light = texture2D(glow, uv).rgb;
        gl_FragColor = vec4(scene + strength * light, 1.0);
    }
}
