#version 120
// Cel shading, per vertex: how much the surface faces the light, the half vector and the eye.
uniform mat4 worldViewProj;
uniform vec4 lightPosition;
uniform vec4 eyePosition;
uniform float shininess;

varying float diffuseIn;
varying float specularIn;
varying float edgeIn;
varying vec2 uv;

void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    vec3 normal = normalize(gl_Normal);
    vec3 toLight = normalize(lightPosition.xyz - gl_Vertex.xyz * lightPosition.w);
    vec3 toEye = normalize(eyePosition.xyz - gl_Vertex.xyz);
    diffuseIn = max(dot(normal, toLight), 0.0);
    specularIn = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), shininess);
    edgeIn = max(dot(normal, toEye), 0.0);
    uv = gl_MultiTexCoord0.xy;
}
