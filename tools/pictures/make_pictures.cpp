// Renders the pictures stored with the main window: the logo (230 x 114) and the four board
// backgrounds (360 x 424): two textures (oak planks, marble) and two photo-like renderings
// (a mountain lake at dusk, a pebble beach seen from above). Writes PNG files into the folder
// given on the command line; tools/make-pictures.sh turns them into the JPEGs in assets/.
// Everything is procedural with a fixed seed, so the output is the same on every run.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// These are the board pictures' size in pixels, used by all four background renderers.
constexpr int kBoardW = 360;
constexpr int kBoardH = 424;

// ---------------------------------------------------------------------------------------------
// Small maths: colours, random numbers, gradient noise.

struct Vec3 {
    // The same type holds colours as r, g, b and directions as x, y, z. The product with another
    // Vec3 multiplies component by component; it is not a dot product.
    double x = 0, y = 0, z = 0;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    Vec3 operator*(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
};

double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Normalize(const Vec3& v) {
    // A zero vector is returned unchanged instead of dividing by a length of zero.
    const double l = std::sqrt(Dot(v, v));
    return l > 0 ? v * (1.0 / l) : v;
}
double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}
Vec3 Mix(const Vec3& a, const Vec3& b, double t) {
    return a + (b - a) * t;
}
double Smooth(double e0, double e1, double x) {
    // A Hermite step: 0 below e0, 1 above e1, with a smooth ease between. Smooth(0.6, 0.88, 0.74)
    // has t = 0.5 and gives 0.5.
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
Vec3 Rgb(int r, int g, int b) {
    // Scales 0..255 channels into 0..1 with no gamma; Lin applies the curve afterwards.
    return {r / 255.0, g / 255.0, b / 255.0};
}

// Linear light to an sRGB-ish 8-bit value (gamma 2.2).
int ToByte(double linear) {
    // The clamp keeps sums above 1 from overflowing the byte. Linear 0.5 gives 0.5^(1/2.2) ≈ 0.73,
    // and 0.73 * 255 rounds to 186.
    return int(std::lround(std::pow(Clamp01(linear), 1.0 / 2.2) * 255.0));
}
QRgb ToRgb(const Vec3& c) {
    return qRgb(ToByte(c.x), ToByte(c.y), ToByte(c.z));
}
// Colours below are given in sRGB and turned into linear light for shading.
Vec3 Lin(const Vec3& srgb) {
    // Lin is the inverse of ToByte's curve, so an sRGB colour passed through Lin and ToRgb comes
    // back with about the same bytes.
    return {std::pow(srgb.x, 2.2), std::pow(srgb.y, 2.2), std::pow(srgb.z, 2.2)};
}

class Random {
public:
    // The generator is fully determined by its seed, so each renderer gets the same numbers on
    // every run.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        // Each call advances the state by a fixed odd step, then mixes the result with xor-shifts
        // and multiplies, so neighbouring states give unrelated outputs.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits of Next are scaled into the half-open range 0..1; Range maps that onto
    // lo..hi.
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint64_t state_;
};

// 2-D and 3-D gradient noise (Perlin), values about -1..1.
class Noise {
public:
    explicit Noise(std::uint64_t seed) {
        // The table 0..255 is shuffled by swapping each entry with a random earlier one. The copy
        // into the upper half lets At index up to 511 without wrapping: a = perm_[xi] + yi is at
        // most 510, and a + 1 is at most 511.
        Random rnd(seed);
        for (int i = 0; i < 256; ++i)
            perm_[i] = i;
        for (int i = 255; i > 0; --i)
            std::swap(perm_[i], perm_[rnd.Next() % (i + 1)]);
        for (int i = 0; i < 256; ++i)
            perm_[256 + i] = perm_[i];
    }

    double At(double x, double y, double z = 0.0) const {
        // The lattice cell is taken modulo 256, so the noise repeats every 256 units along each
        // axis.
        const int xi = int(std::floor(x)) & 255;
        const int yi = int(std::floor(y)) & 255;
        const int zi = int(std::floor(z)) & 255;
        const double xf = x - std::floor(x);
        const double yf = y - std::floor(y);
        const double zf = z - std::floor(z);
        // Fade weights blend the eight corner gradients. At integer coordinates the weights pick
        // one corner whose offset is zero, so the value there is 0.
        const double u = Fade(xf), v = Fade(yf), w = Fade(zf);
        const int a = perm_[xi] + yi, aa = perm_[a] + zi, ab = perm_[a + 1] + zi;
        const int b = perm_[xi + 1] + yi, ba = perm_[b] + zi, bb = perm_[b + 1] + zi;
        return Mix(Mix(Mix(Grad(perm_[aa], xf, yf, zf), Grad(perm_[ba], xf - 1, yf, zf), u),
                       Mix(Grad(perm_[ab], xf, yf - 1, zf), Grad(perm_[bb], xf - 1, yf - 1, zf), u),
                       v),
                   Mix(Mix(Grad(perm_[aa + 1], xf, yf, zf - 1),
                           Grad(perm_[ba + 1], xf - 1, yf, zf - 1), u),
                       Mix(Grad(perm_[ab + 1], xf, yf - 1, zf - 1),
                           Grad(perm_[bb + 1], xf - 1, yf - 1, zf - 1), u),
                       v),
                   w);
    }

    // Fractal sum of `octaves` octaves.
    double Fbm(double x, double y, int octaves, double z = 0.0, double gain = 0.5) const {
        // Frequency grows by 2.03 per octave and amplitude falls by the gain. Each octave reads a
        // different z slice, 17.3 apart. Dividing by the summed amplitudes keeps the range near
        // that of At: for 3 octaves at gain 0.5 the divisor is 1.75.
        double sum = 0, amp = 1, norm = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amp * At(x, y, z + i * 17.3);
            norm += amp;
            amp *= gain;
            x *= 2.03;
            y *= 2.03;
        }
        return sum / norm;
    }

    // Sum of absolute values: billowy turbulence, 0..1.
    double Turbulence(double x, double y, int octaves, double z = 0.0) const {
        // Same scheme as Fbm, with absolute values, doubling frequency, halving amplitude and z
        // slices 7.1 apart. Folding at zero gives creases where the noise crosses zero.
        double sum = 0, amp = 1, norm = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amp * std::fabs(At(x, y, z + i * 7.1));
            norm += amp;
            amp *= 0.5;
            x *= 2.0;
            y *= 2.0;
        }
        return sum / norm;
    }

private:
    // This is 6t^5 - 15t^4 + 10t^3. Its first and second derivatives vanish at 0 and 1, so cell
    // borders do not show.
    static double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static double Grad(int hash, double x, double y, double z) {
        // The low four bits choose one of the gradient directions, and the result is ±u ± v. Hash
        // 5 gives u = x, v = z and the sum -x + z.
        const int h = hash & 15;
        const double u = h < 8 ? x : y;
        const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
        return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
    }
    std::array<int, 512> perm_{};
};

// Renders width x height with `samples` x `samples` supersampling; `shade` gets pixel-space
// coordinates and returns linear colour.
template <typename Shade> QImage Render(int width, int height, int samples, Shade shade) {
    // The samples lie at subpixel centres: with 3 samples the offsets are 1/6, 1/2 and 5/6. They
    // are averaged in linear light before the gamma in ToRgb, so the edges blend evenly.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Vec3 sum;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    sum = sum + shade(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
            line[x] = ToRgb(sum * (1.0 / (samples * samples)));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Textúra 1: oak planks with growth rings, fibres and a satin varnish.

QImage RenderOak() {
    const Noise noise(11);
    const Noise fibre(12);
    constexpr int kPlanks = 4;
    // Four planks of 90 pixels across the 360-pixel width.
    const double plankWidth = double(kBoardW) / kPlanks;
    // Each plank is a row of boards with staggered end joints; every board was cut at its own
    // place in its log: the pith lies at `depth` under the surface, rising along the board
    // (`rise`), which draws the arches of flat-sawn oak.
    struct Board {
        // start is where the board begins along the plank. pith and depth place the log's centre
        // across and under the surface. rise tilts it along the board, tone shifts the brightness,
        // and shift offsets the noise so that boards differ.
        double start, pith, depth, rise, tone, shift;
    };
    std::array<std::vector<Board>, kPlanks> planks;
    Random rnd(13);
    for (int i = 0; i < kPlanks; ++i) {
        // The first board starts up to 300 pixels above the picture, so the first end joint does
        // not always fall at the top. Boards are 260..520 long and are added until one starts
        // below the picture, so each list is sorted by start.
        double y = -rnd.Range(0, 300);
        while (y < kBoardH) {
            planks[i].push_back({y, rnd.Range(-25, 25), rnd.Range(10, 40), rnd.Range(0.025, 0.07),
                                 rnd.Range(-0.07, 0.07), rnd.Range(0, 900)});
            y += rnd.Range(260, 520);
        }
    }
    const Vec3 early = Lin(Rgb(206, 166, 116));
    const Vec3 late = Lin(Rgb(148, 102, 60));
    return Render(kBoardW, kBoardH, 3, [&](double x, double y) {
        // The clamp keeps the index in 0..3 even for x at the far edge.
        const int index = std::min(int(x / plankWidth), kPlanks - 1);
        size_t b = 0;
        // Finds the last board whose start is at or above y. The first start is never below 0, so
        // b = 0 is always valid.
        while (b + 1 < planks[index].size() && planks[index][b + 1].start <= y)
            ++b;
        const Board& board = planks[index][b];
        const double across = x - (index + 0.5) * plankWidth;
        const double along = y - board.start;
        const double wobble = 14.0 * noise.Fbm((along + board.shift) * 0.006, index * 3.1 + b, 4);
        const double dx = across - board.pith - wobble;
        const double dz = board.depth + board.rise * along;
        // r is the distance from the pith in the board's cross-section. Growing dz along the board
        // makes equal r curve into the arches of flat-sawn grain.
        double r = std::sqrt(dx * dx + dz * dz);
        r += 2.4 * noise.Fbm(x * 0.05, (along + board.shift) * 0.02, 5, index * 5.0 + b);
        const double spacing = 4.2 + 1.6 * noise.At(r * 0.04, index + b * 0.7, 30.0);
        // ring is the fraction of the current year, 0..1. The spacing varies with noise, so rings
        // are not evenly spaced.
        const double ring = r / spacing - std::floor(r / spacing);
        // Late wood is a sharp darker band at the end of each year's growth.
        const double band = Smooth(0.6, 0.88, ring) * (1.0 - Smooth(0.92, 1.0, ring));
        Vec3 c = Mix(early, late, 0.7 * band);
        // Fine fibres and pores stretched along the grain.
        const double f = fibre.Fbm(x * 0.9, (along + board.shift) * 0.03, 3, index * 2.0 + b);
        c = c * (1.0 + 0.12 * f + board.tone +
                 0.08 * noise.Fbm(x * 0.01, (along + board.shift) * 0.004, 3, 77.0 + b));
        const double pores = fibre.At(x * 1.7, (along + board.shift) * 0.14, 40.0 + index + b);
        c = c * (1.0 - 0.22 * Smooth(0.5, 0.8, pores));
        // Joints: a dark groove with slightly rounded edges, along and across the planks.
        const double side = std::min(x - index * plankWidth, (index + 1) * plankWidth - x);
        const double end =
            std::min(along, b + 1 < planks[index].size() ? planks[index][b + 1].start - y : 1e9);
        const double edge = std::min(index == 0 ? 1e9 : side, end);
        const double sideRight = (index + 1 == kPlanks) ? 1e9 : side;
        const double joint = std::min(edge, sideRight);
        // At a joint the colour drops to 35%, and from 1.2 pixels away it is back to full. The
        // next line adds a wider, 10% shading out to 5 pixels.
        c = c * (0.35 + 0.65 * Smooth(0.0, 1.2, joint));
        c = c * (0.9 + 0.1 * Smooth(1.0, 5.0, joint));
        // Satin varnish: a soft light from the upper left.
        const double sheen =
            0.05 * std::exp(-((x - 80) * (x - 80) + (y - 60) * (y - 60)) / 60000.0);
        // The sheen peaks at 0.05 at 80,60 and falls off with squared distance.
        return c * 0.92 + Vec3{sheen, sheen, sheen};
    });
}

// ---------------------------------------------------------------------------------------------
// Textúra 2: polished light marble with grey veins and a few warm threads.

QImage RenderMarble() {
    // Two fields with separate seeds, so the cloudy shading and the veins are not aligned.
    const Noise noise(21);
    const Noise cloud(22);
    const Vec3 base = Lin(Rgb(226, 222, 214));
    const Vec3 shade = Lin(Rgb(196, 194, 190));
    const Vec3 vein = Lin(Rgb(112, 114, 118));
    const Vec3 gold = Lin(Rgb(182, 150, 102));
    return Render(kBoardW, kBoardH, 3, [&](double x, double y) {
        // One noise unit spans 160 pixels.
        const double u = x / 160.0;
        const double v = y / 160.0;
        const double clouds = cloud.Fbm(u * 1.3, v * 1.3, 5);
        Vec3 c = Mix(base, shade, Clamp01(0.5 + 0.9 * clouds));
        // Veins: level lines of a turbulent field, thin where it crosses zero.
        const double t =
            noise.Fbm(u * 0.7, v * 0.7, 5) + 0.25 * noise.Turbulence(u * 2.0, v * 2.0, 3);
        const double fine = noise.Fbm(u * 6.0, v * 6.0, 3, 5.0);
        // Veins lie where this sine of a slanted ramp, distorted by t, crosses zero. main is thin,
        // since field 0.1 already gives exp(-0.9) ≈ 0.41, and soft is its broad halo.
        const double field = std::sin((u * 1.0 + v * 1.6) * 2.4 + 5.0 * t + 0.15 * fine);
        const double main = std::exp(-field * field * 90.0);
        const double soft = std::exp(-field * field * 8.0);
        const double thin =
            std::exp(-std::pow(std::sin((u * 2.6 - v * 0.9) * 3.0 + 6.0 * t), 2) * 260.0);
        c = Mix(c, shade * 0.92, 0.35 * soft);
        c = Mix(c, vein, 0.5 * main + 0.18 * thin * Smooth(-0.1, 0.3, clouds));
        const double warm =
            std::exp(-std::pow(std::sin((u * 0.7 + v * 1.7) * 2.3 + 4.0 * t + 1.0), 2) * 400.0);
        c = Mix(c, gold, 0.35 * warm);
        // Polish: a broad soft reflection.
        const double gloss =
            0.04 * std::exp(-((x - 250) * (x - 250) + (y - 90) * (y - 90)) / 40000.0);
        // The gloss is added, not mixed, peaking at 0.04 at 250,90.
        return c + Vec3{gloss, gloss, gloss};
    });
}

// ---------------------------------------------------------------------------------------------
// Foto 1: a mountain lake after sunset. The terrain is a height field drawn column by column
// from near to far (each column keeps the highest point drawn so far); the lake mirrors it.

class LakeScene {
public:
    // The scene is drawn at three times the size in both directions, then each 3 x 3 block is
    // averaged.
    static constexpr int kSs = 3; // supersampling in both directions
    // Camera height in metres above the water, which is height 0 in Ground.
    static constexpr double kCameraHeight = 10.0;

    // At the board size: w_ 1080, h_ 1272, horizon at row about 674, focal 1026, all in
    // supersampled pixels.
    LakeScene() : w_(kBoardW * kSs), h_(kBoardH * kSs), horizon_(0.53 * h_), focal_(0.95 * w_) {}

    // Three passes run in order. DrawColumn draws land and sky and records each column's shore
    // row; the water is then mirrored from those rows; finally the buffer is averaged down. The
    // water pass needs every column finished first, since ripples read from neighbouring columns.
    QImage Render() {
        std::vector<Vec3> buffer(size_t(w_) * h_);
        // h_ means no water in the column, until DrawColumn sets a shore.
        std::vector<int> shore(size_t(w_), h_);
        for (int x = 0; x < w_; ++x)
            DrawColumn(x, buffer, shore[size_t(x)]);
        // Water below the nearest shore of each column: the mirrored scene, rippled.
        for (int x = 0; x < w_; ++x) {
            const int line = shore[size_t(x)];
            for (int y = line; y < h_; ++y) {
                // Water rows start at or below the horizon, so depth is not negative here.
                const double depth = (y - horizon_) / kSs; // pixels below the horizon
                // The ripple scale grows with depth, so waves look larger near the viewer at the
                // bottom.
                const double scale = 0.2 + depth / 50.0;
                const double wx = ripples_.Fbm(x / (kSs * 22.0 * scale), depth / (2.2 * scale), 3);
                const double wy =
                    ripples_.Fbm(x / (kSs * 26.0 * scale) + 7, depth / (2.6 * scale), 3);
                const int mx = std::clamp(int(x + wx * kSs * (0.8 + depth * 0.06)), 0, w_ - 1);
                // 2 * line - y reflects about the shore row. The upper clamp keeps the sample
                // above the mirrored column's shore, so it reads land or sky from the first pass
                // and never water being written now.
                const int my = std::clamp(int(2 * line - y - wy * kSs * (0.5 + depth * 0.03)), 0,
                                          std::max(0, shore[size_t(mx)] - 1));
                const Vec3 mirror = buffer[size_t(my) * w_ + mx];
                // Reflection falls from 0.92 at the horizon towards 0.62 near the viewer, with a
                // dark water colour showing through.
                const double fresnel = 0.62 + 0.3 * std::exp(-depth / 45.0);
                Vec3 c = Mix(Lin(Rgb(14, 26, 36)), mirror, fresnel);
                // Faint light streaks where the ripples face the bright sky.
                const double streak =
                    Smooth(0.35, 0.7, ripples_.At(x / (kSs * 30.0), depth / 1.2, 3.0));
                // Streaks fade with depth over a scale of 150 pixels.
                c = c + Lin(Rgb(150, 140, 150)) * (0.05 * streak * std::exp(-depth / 150.0));
                buffer[size_t(y) * w_ + x] = c;
            }
        }
        QImage image(kBoardW, kBoardH, QImage::Format_RGB32);
        for (int y = 0; y < kBoardH; ++y)
            for (int x = 0; x < kBoardW; ++x) {
                Vec3 sum;
                for (int sy = 0; sy < kSs; ++sy)
                    for (int sx = 0; sx < kSs; ++sx)
                        sum = sum + buffer[size_t(y * kSs + sy) * w_ + x * kSs + sx];
                image.setPixel(x, y, ToRgb(sum * (1.0 / (kSs * kSs))));
            }
        return image;
    }

private:
    // Ridged multifractal: sharp crests, 0..1.
    double Ridged(double x, double z) const {
        // Each octave turns noise into a crest, 1 - |n| squared, weighted by the previous octave's
        // crest. Fine detail therefore gathers on ridges and stays off the valleys. The result is
        // divided by the summed amplitudes to keep it in 0..1.
        double sum = 0, amp = 0.5, weight = 1, norm = 0;
        for (int i = 0; i < 7; ++i) {
            double n = 1.0 - std::fabs(terrain_.At(x, z, i * 3.3));
            n *= n;
            n *= weight;
            weight = Clamp01(n * 1.6);
            sum += n * amp;
            norm += amp;
            amp *= 0.5;
            x *= 2.1;
            z *= 2.1;
        }
        return sum / norm;
    }

    // How far the land has risen from the lake: 0 on the water, 1 on the far shore.
    double Land(double x, double z) const {
        // The shore band is z 560..700, shifted by up to about 90 m by noise, so the shoreline
        // wanders.
        return Smooth(560, 700, z + 90 * terrain_.Fbm(x / 500.0, z / 500.0, 3, 50.0));
    }

    // Height of the ground (without trees) in metres; negative under the lake.
    double Ground(double x, double z) const {
        // Land 0 gives -4, under water. Hills up to 190 fade in over z 600..1000, and the ridged
        // range up to 820 fades in over 850..1900.
        const double land = Land(x, z);
        const double hills =
            190 * std::pow(0.5 + 0.5 * terrain_.Fbm(x / 420.0, z / 420.0, 6, 20.0), 1.6) *
            Smooth(600, 1000, z);
        const double range =
            Smooth(850, 1900, z) * 820 * std::pow(Ridged(x / 1300.0 + 3.7, z / 1300.0), 1.5);
        return -4 + land * (6 + hills + range);
    }

    // Pines: a spiky canopy on the lower slopes.
    double Trees(double x, double z, double ground) const {
        // Forest grows only where the land is mostly risen, below about 220..330 m, and in noisy
        // patches. Crowns are 6..19 m high, scaled by that mask.
        const double forest = Smooth(0.5, 0.8, Land(x, z)) * (1.0 - Smooth(220, 330, ground)) *
                              Smooth(-0.45, -0.1, trees_.Fbm(x / 220.0, z / 220.0, 3));
        // Returns early so that ground without forest does not pay for the crown noise.
        if (forest <= 0)
            return 0;
        const double n = trees_.At(x / 5.5, z / 5.5, 1.0);
        return forest * (6 + 13 * std::pow(Clamp01(0.5 + n), 2.5));
    }

    Vec3 SkyAt(double y) const {
        // t goes from 0 at the top row to 1 at the horizon. The sky is deep blue, lavender by t
        // 0.7, and warm from 0.6 to 1.
        const double t = Clamp01(y / horizon_);
        Vec3 c = Mix(Lin(Rgb(36, 56, 104)), Lin(Rgb(120, 118, 160)), Smooth(0.0, 0.7, t));
        c = Mix(c, Lin(Rgb(236, 170, 128)), Smooth(0.6, 1.0, t));
        return c;
    }

    Vec3 Sky(double x, double y) const {
        Vec3 c = SkyAt(y);
        const double t = Clamp01(y / horizon_);
        // Noise stretched far more horizontally (150) than vertically (22) gives flat cloud
        // streaks.
        const double k = clouds_.Fbm(x / (kSs * 150.0), y / (kSs * 22.0), 5);
        // Clouds appear only in the band t 0.1..0.95. Their colour turns warm towards the horizon.
        const double cover =
            Smooth(0.08, 0.5, k) * Smooth(0.1, 0.35, t) * (1.0 - Smooth(0.7, 0.95, t));
        const Vec3 cloud =
            Mix(Lin(Rgb(96, 84, 110)), Lin(Rgb(246, 178, 150)), Smooth(0.25, 0.85, t));
        return Mix(c, cloud, 0.7 * cover);
    }

    Vec3 TerrainColour(double x, double z, double ground, double total) const {
        // The gradient step grows with distance, 1.5 m near and about 19.5 m at z 9000, so far
        // pixels sample ground at their own scale. The normal (-gx, 2e, -gz) has y up.
        const double e = 1.5 + z * 0.002;
        const double gx = Ground(x + e, z) - Ground(x - e, z);
        const double gz = Ground(x, z + e) - Ground(x, z - e);
        const Vec3 n = Normalize({-gx, 2 * e, -gz});
        // Alpenglow from the low sun behind the viewer, on the left.
        const Vec3 sun = Normalize({-0.85, 0.38, -0.3});
        // The sun term is Lambertian. sky is 1 for flat ground and 0.5 for a vertical face.
        const double diffuse = std::max(0.0, Dot(n, sun));
        const double sky = 0.5 + 0.5 * n.y;
        const double rock = terrain_.Fbm(x / 40.0, z / 40.0, 4, 70.0);
        Vec3 albedo = Mix(Lin(Rgb(92, 84, 82)), Lin(Rgb(150, 136, 126)), Clamp01(0.5 + rock));
        // Meadow covers low, flat ground.
        const double meadow = (1.0 - Smooth(160, 380, ground)) * Smooth(0.5, 0.8, n.y);
        albedo = Mix(albedo, Mix(Lin(Rgb(64, 76, 44)), Lin(Rgb(104, 108, 60)), Clamp01(0.5 + rock)),
                     meadow);
        const double snowLine = 430 + 90 * terrain_.Fbm(x / 160.0, z / 160.0, 4, 90.0);
        // Snow needs both height above a line that varies between about 340 and 520 m, and a
        // fairly flat face.
        const double snow = Smooth(snowLine, snowLine + 60, ground) * Smooth(0.45, 0.7, n.y);
        albedo = Mix(albedo, Lin(Rgb(236, 236, 244)), snow);
        double lightFactor = diffuse;
        // The 0.5 m margin tells a crown from bare ground. Crown light is raised by 0.35 and
        // tilted by the height difference across the crown.
        if (total > ground + 0.5) { // a pine crown: its sunny side faces left
            albedo = Lin(Rgb(38, 60, 40)) *
                     (0.85 + 0.3 * Clamp01(0.5 + trees_.At(x / 3.0, z / 3.0, 5.0)));
            const double side = Trees(x + 1.5, z, ground) - Trees(x - 1.5, z, ground);
            lightFactor = Clamp01(0.35 + 0.5 * diffuse + 0.08 * side);
        }
        Vec3 c = albedo * (Lin(Rgb(255, 190, 150)) * (1.5 * lightFactor) +
                           Lin(Rgb(110, 120, 170)) * (0.55 * sky));
        // Aerial perspective: far land fades into the haze at the horizon.
        const double fog = 1.0 - std::exp(-z / 5200.0);
        return Mix(c, Lin(Rgb(176, 150, 162)), fog);
    }

    void DrawColumn(int x, std::vector<Vec3>& buffer, int& shore) const {
        // cx is the column's direction, so a point at depth z lies at world x = cx * z.
        const double cx = (x + 0.5 - w_ / 2.0) / focal_;
        // Land is drawn front to back, keeping for each column the highest row already filled. A
        // farther sample paints only the rows it shows above that.
        int lowest = h_; // first row still free above the drawn land
        bool shoreSeen = false;
        // The step grows by 0.25% of z, so far samples are spaced to roughly match pixel size.
        for (double z = 40; z < 9000; z += 0.4 + z * 0.0025) {
            const double xw = cx * z;
            const double ground = Ground(xw, z);
            // Water before the first land is skipped; it is filled later by the mirror pass.
            if (ground <= 0 && !shoreSeen)
                continue;
            const double total = std::max(ground, 0.0) + Trees(xw, z, ground);
            // A point 10 m high, the camera height, projects onto the horizon at any distance.
            const double sy = horizon_ - (total - kCameraHeight) * focal_ / z;
            const int top = std::max(0, int(std::ceil(sy)));
            if (!shoreSeen && ground > 0) {
                shoreSeen = true;
                // At the first land, the water line is where height 0 projects at that z. At z 600
                // it is 674.16 + 10 * 1026 / 600 ≈ 691.3, so row 692 becomes both the first limit
                // and the shore.
                const double waterLine = horizon_ + kCameraHeight * focal_ / z;
                lowest = std::min(lowest, int(std::ceil(waterLine)));
                shore = lowest;
            }
            if (top < lowest) {
                const Vec3 c = TerrainColour(xw, z, ground, total);
                for (int y = top; y < lowest; ++y)
                    buffer[size_t(y) * w_ + x] = c;
                lowest = top;
            }
            // A column filled to the top row cannot show anything farther away.
            if (lowest == 0)
                break;
        }
        // With no land in the column, water begins at the horizon row. Rows above the lower of the
        // land limit and the shore get sky.
        if (!shoreSeen)
            shore = int(std::ceil(horizon_));
        for (int y = 0; y < std::min(lowest, shore); ++y)
            buffer[size_t(y) * w_ + x] = Sky(x, y);
    }

    int w_, h_;
    double horizon_, focal_;
    Noise terrain_{31};
    Noise trees_{34};
    Noise clouds_{32};
    Noise ripples_{33};
};

QImage RenderLake() {
    LakeScene scene;
    return scene.Render();
}

// ---------------------------------------------------------------------------------------------
// Foto 2: a pebble beach seen from above, low afternoon light, soft shadows.

QImage RenderPebbles() {
    // The height field and shading run at 720 x 848, then each 2 x 2 block is averaged.
    constexpr int kScale = 2; // the height field is built at twice the size, then reduced
    const int w = kBoardW * kScale;
    const int h = kBoardH * kScale;
    const Noise noise(41);
    const Noise grain(42);
    Random rnd(43);

    struct Pebble {
        // rx is the long radius and ry the short one. height is the dome's peak, and vein and
        // veinAngle give an optional white vein.
        double cx, cy, rx, ry, angle, height;
        Vec3 colour;
        double vein, veinAngle;
    };
    const std::array<Vec3, 6> tones = {Lin(Rgb(150, 146, 140)), Lin(Rgb(120, 112, 104)),
                                       Lin(Rgb(176, 166, 150)), Lin(Rgb(96, 98, 102)),
                                       Lin(Rgb(160, 128, 108)), Lin(Rgb(198, 192, 180))};
    std::vector<Pebble> pebbles;
    // Dart throwing: larger pebbles first, then smaller ones in the gaps.
    for (int attempt = 0; attempt < 60000 && pebbles.size() < 420; ++attempt) {
        const double progress = double(attempt) / 60000.0;
        const double size = Mix(46.0, 12.0, std::sqrt(progress)) * kScale * rnd.Range(0.8, 1.15);
        Pebble p;
        // Centres may lie 20 samples outside, so pebbles are cut by the picture edge.
        p.cx = rnd.Range(-20, w + 20);
        p.cy = rnd.Range(-20, h + 20);
        p.rx = size;
        p.ry = size * rnd.Range(0.6, 0.9);
        p.angle = rnd.Range(0, M_PI);
        p.height = size * rnd.Range(0.35, 0.55);
        p.colour = tones[rnd.Next() % tones.size()] * rnd.Range(0.85, 1.12);
        // 18% of pebbles get a vein offset in -0.5..0.5. The others get 9.0, which the shading
        // treats as no vein.
        p.vein = rnd.Uniform() < 0.18 ? rnd.Range(-0.5, 0.5) : 9.0;
        p.veinAngle = rnd.Range(0, M_PI);
        bool free = true;
        for (const Pebble& q : pebbles) {
            const double d = std::hypot(p.cx - q.cx, p.cy - q.cy);
            // Spacing uses the short radii at 92% plus 4 samples, so pebbles may slightly overlap
            // along their long axes; the height field sorts that out.
            if (d < (p.ry + q.ry) * 0.92 + 2 * kScale) {
                free = false;
                break;
            }
        }
        if (free)
            pebbles.push_back(p);
    }

    // Height field and the pebble (or sand, -1) under each sample.
    std::vector<double> height(size_t(w) * h);
    // -1 marks sand.
    std::vector<int> owner(size_t(w) * h, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            height[size_t(y) * w + x] =
                1.5 * kScale * noise.Fbm(x / (14.0 * kScale), y / (14.0 * kScale), 4) +
                0.4 * kScale * grain.At(x / 1.3, y / 1.3);
    for (size_t i = 0; i < pebbles.size(); ++i) {
        const Pebble& p = pebbles[i];
        const double c = std::cos(p.angle), s = std::sin(p.angle);
        // The box uses rx on both axes, since the rotated ellipse lies inside a circle of its long
        // radius.
        const int x0 = std::max(0, int(p.cx - p.rx - 1)),
                  x1 = std::min(w - 1, int(p.cx + p.rx + 1));
        const int y0 = std::max(0, int(p.cy - p.rx - 1)),
                  y1 = std::min(h - 1, int(p.cy + p.rx + 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double dx = x - p.cx, dy = y - p.cy;
                // u and v are coordinates in the pebble's own frame, scaled by its radii; d2 < 1
                // is inside the outline.
                const double u = (dx * c + dy * s) / p.rx;
                const double v = (-dx * s + dy * c) / p.ry;
                const double d2 = u * u + v * v;
                if (d2 >= 1.0)
                    continue;
                // Flattened dome: steep rim, broad flat top, slight surface unevenness.
                const double z =
                    p.height * std::pow(1.0 - d2, 0.45) *
                    (1.0 + 0.03 * noise.At(x / (8.0 * kScale), y / (8.0 * kScale), double(i)));
                const size_t k = size_t(y) * w + x;
                // The highest surface owns the sample, so overlaps and sand resolve by height.
                if (z > height[k]) {
                    height[k] = z;
                    owner[k] = int(i);
                }
            }
    }

    auto H = [&](int x, int y) {
        // Reads outside the field repeat the edge sample.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return height[size_t(y) * w + x];
    };
    // x is right, y is down the image and z is up out of the ground, so the light comes from the
    // upper left and above.
    const Vec3 light = Normalize({-0.55, -0.45, 0.70}); // from the upper left
    const Vec3 sun = Lin(Rgb(255, 244, 226)) * 1.05;
    const Vec3 skyFill = Lin(Rgb(170, 190, 220)) * 0.32;
    const Vec3 sand = Lin(Rgb(190, 172, 146));

    QImage big(w, h, QImage::Format_RGB32);
    std::vector<Vec3> colour(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t k = size_t(y) * w + x;
            // Central differences span 2 samples, which matches the 2.0 z component.
            const Vec3 n = Normalize({H(x - 1, y) - H(x + 1, y), H(x, y - 1) - H(x, y + 1), 2.0});
            // Shadow: march towards the light through the height field.
            double lit = 1.0;
            const double z0 = height[k];
            // The ray goes up to 69 steps of 1.5 samples along the light's horizontal direction,
            // rising by its slope. Ground above the ray dims linearly: 1.2 units above leaves lit
            // 0.5, and 2.4 units gives full shadow.
            for (int step = 1; step < 70; ++step) {
                const double t = step * 1.5;
                const double sx = x + light.x * t / std::hypot(light.x, light.y);
                const double sy = y + light.y * t / std::hypot(light.x, light.y);
                const double rise = t * light.z / std::hypot(light.x, light.y);
                const double above = H(int(sx), int(sy)) - (z0 + rise);
                if (above > 0) {
                    lit = std::min(lit, Clamp01(1.0 - above / (1.2 * kScale)));
                    if (lit <= 0)
                        break;
                }
            }
            // Cavity: darker where the neighbourhood rises above the point.
            double around = 0;
            // Averages the heights 3, 6, 9 and 12 samples away in four directions. The amount this
            // average lies above the point darkens it, reaching black at 20 units.
            for (int r = 3; r <= 12; r += 3)
                around += (H(x - r, y) + H(x + r, y) + H(x, y - r) + H(x, y + r)) / 4.0;
            const double cavity = Clamp01(1.0 - std::max(0.0, around / 4.0 - z0) / (10.0 * kScale));

            Vec3 albedo;
            double gloss = 0.0;
            const int id = owner[k];
            if (id >= 0) {
                const Pebble& p = pebbles[size_t(id)];
                const double speck = grain.At(x / 1.6, y / 1.6, id * 3.0);
                const double mottle =
                    noise.Fbm(x / (6.0 * kScale), y / (6.0 * kScale), 3, id * 1.7);
                albedo = p.colour * (1.0 + 0.18 * mottle + 0.10 * speck);
                // Only veined pebbles have a vein below 5. along is the distance across the vein
                // line in units of rx, so exp(-900 along²) is a narrow white band.
                if (p.vein < 5.0) {
                    const double ax = std::cos(p.veinAngle), ay = std::sin(p.veinAngle);
                    const double along = ((x - p.cx) * ax + (y - p.cy) * ay) / p.rx - p.vein +
                                         0.08 * noise.At(x / 10.0, y / 10.0, id * 2.0);
                    albedo = Mix(albedo, Lin(Rgb(235, 232, 226)), std::exp(-along * along * 900.0));
                }
                gloss = 0.05;
            } else {
                const double g = grain.At(x / 1.1, y / 1.1, 3.0);
                albedo = sand * (0.9 + 0.12 * g + 0.08 * noise.Fbm(x / 40.0, y / 40.0, 3, 9.0));
            }
            const double diffuse = std::max(0.0, Dot(n, light));
            // The half vector assumes a viewer straight above. Only pebbles get gloss, and the
            // highlight is shadowed like the sun.
            const Vec3 half = Normalize(light + Vec3{0, 0, 1});
            const double specular = gloss * std::pow(std::max(0.0, Dot(n, half)), 40.0) * lit;
            Vec3 c = albedo * (sun * (diffuse * lit) + skyFill * (0.6 + 0.4 * n.z)) * cavity;
            c = c + Vec3{specular, specular, specular};
            // The 0.95 dims the whole picture slightly before averaging.
            colour[k] = c * 0.95;
        }
    QImage image(kBoardW, kBoardH, QImage::Format_RGB32);
    for (int y = 0; y < kBoardH; ++y)
        for (int x = 0; x < kBoardW; ++x) {
            Vec3 sum;
            for (int sy = 0; sy < kScale; ++sy)
                for (int sx = 0; sx < kScale; ++sx)
                    sum = sum + colour[size_t(y * kScale + sy) * w + x * kScale + sx];
            image.setPixel(x, y, ToRgb(sum * (1.0 / (kScale * kScale))));
        }
    return image;
}

// ---------------------------------------------------------------------------------------------
// The logo: the name over a deep blue field, a row of cubes and the answer pegs.

void DrawBevelBox(QPainter& p, const QRect& r, const QColor& fill, int width, bool raised) {
    // Fills the box, then draws width rings, each inset by one pixel. The top and left are light,
    // the right and bottom dark, and raised false swaps the two colours. The top line stops one
    // pixel short and the left starts one pixel down, so the dark edges own those corners.
    p.fillRect(r, fill);
    const QColor light = raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor dark = raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
    QRect f = r;
    for (int i = 0; i < width; ++i) {
        p.fillRect(f.left(), f.top(), f.width() - 1, 1, light);
        p.fillRect(f.left(), f.top() + 1, 1, f.height() - 2, light);
        p.fillRect(f.right(), f.top(), 1, f.height(), dark);
        p.fillRect(f.left(), f.bottom(), f.width() - 1, 1, dark);
        f.adjust(1, 1, -1, -1);
    }
}

QImage RenderLogo(const QString& fontFamily) {
    QImage image(230, 114, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient field(0, 0, 0, 114);
    field.setColorAt(0.0, QColor(24, 42, 86));
    field.setColorAt(0.55, QColor(16, 30, 64));
    field.setColorAt(1.0, QColor(8, 16, 38));
    p.fillRect(image.rect(), field);
    // A soft light behind the name.
    QRadialGradient glow(QPointF(115, 36), 110);
    glow.setColorAt(0.0, QColor(90, 130, 200, 120));
    glow.setColorAt(1.0, QColor(90, 130, 200, 0));
    p.fillRect(image.rect(), glow);

    // The name, with a shadow and a light-to-gold face.
    QFont font(fontFamily);
    font.setPixelSize(44);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    QPainterPath text;
    // The path is built with its baseline at y 0. It is then moved so it is centred horizontally
    // with the baseline at y 52.
    text.addText(0, 0, font, QStringLiteral("Mervolan"));
    const QRectF bounds = text.boundingRect();
    text.translate((230 - bounds.width()) / 2 - bounds.left(), 52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // A translucent black copy offset by 2,2 is drawn first, as the shadow.
    p.drawPath(text.translated(2, 2));
    QLinearGradient face(0, 52 - bounds.height(), 0, 54);
    face.setColorAt(0.0, QColor(255, 252, 236));
    face.setColorAt(0.55, QColor(250, 220, 140));
    face.setColorAt(1.0, QColor(214, 160, 60));
    p.setBrush(face);
    p.setPen(QPen(QColor(90, 56, 10), 0.8));
    p.drawPath(text);

    // A row of cubes in the game's colours, and its answer: two hits and a miss.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor cubes[] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 128, 0),
                            QColor(0, 0, 255), QColor(255, 0, 255)};
    const int cubeW = 29, cubeH = 20, pitch = 32;
    const int pegW = 8, pegPitch = 11;
    // total = 157 for five cubes (4 * 32 + 29), plus a 9-pixel gap, plus 30 for three pegs (2 * 11
    // + 8), giving 196. x starts at 17, so the row is centred.
    const int total = 5 * pitch - 3 + 9 + 3 * pegPitch - 3;
    int x = (230 - total) / 2;
    const int top = 72;
    // A sunken groove under the row, like the board.
    const QRect groove(x - 4, top - 4, total + 8, cubeH + 8);
    p.fillRect(groove, QColor(10, 18, 42));
    p.fillRect(groove.left(), groove.bottom(), groove.width(), 1, QColor(70, 96, 150));
    p.fillRect(groove.right(), groove.top(), 1, groove.height(), QColor(70, 96, 150));
    for (const QColor& c : cubes) {
        DrawBevelBox(p, QRect(x, top, cubeW, cubeH), c, 2, true);
        x += pitch;
    }
    x += 6; // the last pitch already left a 3-pixel gap
    const QColor pegs[] = {QColor(0, 0, 0), QColor(0, 0, 0), QColor(255, 255, 255)};
    for (const QColor& c : pegs) {
        DrawBevelBox(p, QRect(x, top, pegW, cubeH), c, 1, true);
        // A lowered bevel inside the raised one gives each peg a hollow look.
        QRect inner(x + 1, top + 1, pegW - 2, cubeH - 2);
        DrawBevelBox(p, inner, c, 1, false);
        x += pegPitch;
    }

    // A thin frame.
    p.setPen(QColor(120, 150, 210));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 229, 113);
    p.setPen(QColor(4, 8, 20));
    p.drawRect(1, 1, 227, 111);
    p.end();
    return image;
}

bool Save(const QImage& image, const QDir& dir, const char* name) {
    // Prints the path and size on success and an error on failure. The result lets main report
    // failure.
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The application object comes before the font database and any text drawing. A wrong argument
    // count exits with 2, and a font that cannot be loaded exits with 1.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures <font.ttf> <output folder>\n");
        return 2;
    }
    const int fontId = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (fontId < 0) {
        std::fprintf(stderr, "cannot load font %s\n", argv[1]);
        return 1;
    }
    // The logo uses the first family the loaded font file provides.
    const QString family = QFontDatabase::applicationFontFamilies(fontId).value(0);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    bool ok = Save(RenderLogo(family), out, "logo.png");
    // Each Save runs before "&& ok", so one failed picture does not skip the rest. Any failure
    // makes the exit code 1.
    ok = Save(RenderOak(), out, "texture1.png") && ok;
    ok = Save(RenderMarble(), out, "texture2.png") && ok;
    ok = Save(RenderLake(), out, "photo1.png") && ok;
    ok = Save(RenderPebbles(), out, "photo2.png") && ok;
    return ok ? 0 : 1;
}
