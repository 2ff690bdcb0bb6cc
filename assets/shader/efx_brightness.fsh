// The picture's shape in one colour, alpha not premultiplied. The target is cleared to the same colour at
// alpha 0, so filtering and blurring across the picture's edge keep the colour and fade only the alpha.
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform vec3 glowcolor;

void main() {
    gl_FragColor = vec4(glowcolor, texture2D(u_texture0, v_texCoord).a);
}
