// Box blur of the glow texture, which holds a picture of `resolution` points in the middle of twice its
// size at one pixel per point. Samples lie on a grid of (2 sampleNum + 1) squared points reaching
// `blurRadius` points from the centre on each axis (sampleNum at most 4); radius 0 copies the texel.
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

const int MAX_SAMPLES = 4;

void main() {
    float samples = clamp(floor(sampleNum), 0.0, float(MAX_SAMPLES));
    vec2 spacing = blurRadius / (max(samples, 1.0) * 2.0 * resolution);
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (int i = -MAX_SAMPLES; i <= MAX_SAMPLES; ++i) {
        if (abs(float(i)) > samples) continue;
        for (int j = -MAX_SAMPLES; j <= MAX_SAMPLES; ++j) {
            if (abs(float(j)) > samples) continue;
            sum += texture2D(u_texture0, v_texCoord + vec2(float(i), float(j)) * spacing);
            count += 1.0;
        }
    }
    gl_FragColor = sum / count;
}
