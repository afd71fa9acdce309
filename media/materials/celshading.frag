#version 120
// Bands from the three ramps (diffuse, specular, edge) over the item's own picture.
uniform sampler2D diffuseRamp;
uniform sampler2D specularRamp;
uniform sampler2D edgeRamp;
uniform sampler2D picture;

varying float diffuseIn;
varying float specularIn;
varying float edgeIn;
varying vec2 uv;

void main()
{
    vec3 diffuse = texture2D(diffuseRamp, vec2(diffuseIn, 0.5)).rgb;
    vec3 specular = texture2D(specularRamp, vec2(specularIn, 0.5)).rgb;
    vec3 edge = texture2D(edgeRamp, vec2(edgeIn, 0.5)).rgb;
    vec4 colour = texture2D(picture, uv);
    gl_FragColor = vec4((diffuse * colour.rgb + specular) * edge, colour.a);
}
