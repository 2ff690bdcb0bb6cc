// Hue, saturation and lightness shift of the textured, coloured picture; premultiplied colours in and out.
// uH turns the hue by that many degrees; uS and uL are added to saturation and lightness (each 0..1, the
// sums clamped to it). 0, 0, 0 keeps the colour.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform float uH;
uniform float uS;
uniform float uL;

vec3 rgbToHsl(vec3 c) {
    float high = max(max(c.r, c.g), c.b);
    float low = min(min(c.r, c.g), c.b);
    float l = (high + low) * 0.5;
    float range = high - low;
    if (range <= 0.0) return vec3(0.0, 0.0, l);
    float s = l > 0.5 ? range / (2.0 - high - low) : range / (high + low);
    float h;
    if (high == c.r) {
        h = (c.g - c.b) / range + (c.g < c.b ? 6.0 : 0.0);
    } else if (high == c.g) {
        h = (c.b - c.r) / range + 2.0;
    } else {
        h = (c.r - c.g) / range + 4.0;
    }
    return vec3(h / 6.0, s, l);
}

float hueChannel(float p, float q, float t) {
    t = fract(t);
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

vec3 hslToRgb(vec3 hsl) {
    if (hsl.y <= 0.0) return vec3(hsl.z);
    float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    float p = 2.0 * hsl.z - q;
    return vec3(hueChannel(p, q, hsl.x + 1.0 / 3.0), hueChannel(p, q, hsl.x), hueChannel(p, q, hsl.x - 1.0 / 3.0));
}

void main() {
    vec4 texel = v_fragmentColor * texture2D(u_texture0, v_texCoord);
    if (texel.a <= 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec3 hsl = rgbToHsl(min(texel.rgb / texel.a, 1.0));
    hsl.x = fract(hsl.x + uH / 360.0);
    hsl.y = clamp(hsl.y + uS, 0.0, 1.0);
    hsl.z = clamp(hsl.z + uL, 0.0, 1.0);
    gl_FragColor = vec4(hslToRgb(hsl) * texel.a, texel.a);
}
