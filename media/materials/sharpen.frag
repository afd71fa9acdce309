#version 120
// Sharpens the picture and inks its strongest edges, from the pixel and its four neighbours.
uniform sampler2D scene;
uniform vec4 texel;
uniform float amount;
varying vec2 uv;

void main()
{
    vec3 centre = texture2D(scene, uv).rgb;
    vec3 left = texture2D(scene, uv - vec2(texel.x, 0.0)).rgb;
    vec3 right = texture2D(scene, uv + vec2(texel.x, 0.0)).rgb;
    vec3 up = texture2D(scene, uv - vec2(0.0, texel.y)).rgb;
    vec3 down = texture2D(scene, uv + vec2(0.0, texel.y)).rgb;
    vec3 sharp = centre + amount * (4.0 * centre - left - right - up - down);
    const vec3 luma = vec3(0.299, 0.587, 0.114);
    float gradient = abs(dot(right - left, luma)) + abs(dot(down - up, luma));
    float ink = 1.0 - 0.45 * smoothstep(0.25, 0.6, gradient);
    gl_FragColor = vec4(clamp(sharp * ink, 0.0, 1.0), 1.0);
}
