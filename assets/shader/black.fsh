// The picture's shape in black: the texture's coverage times the vertex alpha (the sprite's opacity).
// The colour is 0, so the result is the same under premultiplied and straight-alpha blending.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;

void main() {
    gl_FragColor = vec4(0.0, 0.0, 0.0, texture2D(u_texture0, v_texCoord).a * v_fragmentColor.a);
}
