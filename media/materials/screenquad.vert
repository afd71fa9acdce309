#version 120
// The compositors' full-screen quad: positions as given, picture coordinates passed on.
uniform mat4 worldViewProj;
varying vec2 uv;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    uv = gl_MultiTexCoord0.xy;
}
