#include "platform/png.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

namespace qv {

namespace {

// The fastest deflate level on unfiltered rows: a game frame packs about six times quicker than with libpng's
// defaults, into a file about an eighth larger, every pixel the same.
constexpr int kCompressionLevel = 1;
constexpr int kRawDeflate = -15;  // a 32 KiB window and no header: the bands are joined into one stream
constexpr int kMemoryLevel = 8;
constexpr int kFewestRowsPerBand = 64;
constexpr unsigned kMostBands = 4;

// A run of rows packed on its own thread, as parallel gzip does: every band but the last ends on a byte
// boundary without closing the stream, so the bands put end to end make one deflate stream.
struct Band {
    int firstRow = 0, rows = 0;
    bool last = false;
    std::vector<Bytef> filtered;  // each row: filter type 0, then the pixels in PNG order
    std::vector<Bytef> packed;
    uLong adler = 0;
    bool ok = false;
};

// One row's pixels in PNG order; the channel layout is fixed at compile time so the loop stays tight.
template <int Channels, bool Bgra>
void copyRow(const std::uint8_t* row, int width, Bytef* out) {
    for (int x = 0; x < width; ++x, row += 4, out += Channels) {
        out[0] = row[Bgra ? 2 : 0];
        out[1] = row[1];
        out[2] = row[Bgra ? 0 : 2];
        if constexpr (Channels == 4) out[3] = row[3];
    }
}

void filterRows(const PixelRows& image, Band& band) {
    const int channels = image.opaque ? 3 : 4;
    const bool bgra = image.order == PixelOrder::Bgra;
    const auto copy = image.opaque ? (bgra ? copyRow<3, true> : copyRow<3, false>)
                                   : (bgra ? copyRow<4, true> : copyRow<4, false>);
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(image.width) * channels;
    band.filtered.resize(static_cast<std::size_t>(band.rows) * rowBytes);
    for (int k = 0; k < band.rows; ++k) {
        Bytef* out = band.filtered.data() + k * rowBytes;
        out[0] = 0;  // filter type: none
        copy(image.pixels + (band.firstRow + k) * image.stride, image.width, out + 1);
    }
}

void packBand(const PixelRows& image, Band& band) {
    filterRows(image, band);
    band.adler = adler32(adler32(0, nullptr, 0), band.filtered.data(), static_cast<uInt>(band.filtered.size()));
    z_stream z{};
    if (deflateInit2(&z, kCompressionLevel, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) return;
    // Room for the worst case and the few bytes a flush adds.
    band.packed.resize(deflateBound(&z, static_cast<uLong>(band.filtered.size())) + 64);
    z.next_in = band.filtered.data();
    z.avail_in = static_cast<uInt>(band.filtered.size());
    z.next_out = band.packed.data();
    z.avail_out = static_cast<uInt>(band.packed.size());
    const int result = deflate(&z, band.last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = (band.last ? result == Z_STREAM_END : result == Z_OK) && z.avail_in == 0 && z.avail_out > 0;
    band.packed.resize(z.total_out);
    deflateEnd(&z);
    band.filtered = {};
}

// Bands of whole rows, one for each processor up to a few, none too thin to be worth a thread.
std::vector<Band> bandsFor(const PixelRows& image) {
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const int count = std::clamp(image.height / kFewestRowsPerBand, 1, static_cast<int>(std::min(processors, kMostBands)));
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        bands[k].firstRow = image.height * k / count;
        bands[k].rows = image.height * (k + 1) / count - bands[k].firstRow;
    }
    bands.back().last = true;
    return bands;
}

void packAll(const PixelRows& image, std::vector<Band>& bands) {
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < bands.size(); ++k) {
        try {
            helpers.emplace_back(packBand, std::cref(image), std::ref(bands[k]));
        } catch (const std::system_error&) {
            packBand(image, bands[k]);  // no thread to be had: this one does it
        }
    }
    packBand(image, bands[0]);
    for (std::thread& t : helpers) t.join();
}

void appendBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void appendChunk(std::string& out, const char (&type)[5], const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    appendBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), checked, static_cast<uInt>(4 + data.size()))));
}

bool fail(const PixelRows& image, const char* reason) {
    std::fprintf(stderr, "quintavel: cannot encode a %dx%d PNG: %s\n", image.width, image.height, reason);
    return false;
}

}  // namespace

std::optional<std::string> encodePng(const PixelRows& image) {
    // The rows must fit zlib's 32-bit counts even as one band.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(std::max(image.width, 0)) * 4;
    if (image.width < 1 || image.height < 1 || !image.pixels || rowBytes * image.height > UINT_MAX / 2) {
        fail(image, "no pixels, or too many");
        return std::nullopt;
    }
    std::vector<Band> bands = bandsFor(image);
    packAll(image, bands);

    std::string stream = {0x78, 0x01};  // deflate, 32 KiB window, fastest level
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
        if (!band.ok) {
            fail(image, "the compressor failed");
            return std::nullopt;
        }
        stream.append(reinterpret_cast<const char*>(band.packed.data()), band.packed.size());
        const std::size_t size = static_cast<std::size_t>(band.rows) * (rowBytes - (image.opaque ? image.width : 0));
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(size));
    }
    appendBigEndian(stream, static_cast<std::uint32_t>(adler));

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    const char colourType = image.opaque ? 2 : 6;  // RGB or RGBA
    header += {8, colourType, 0, 0, 0};             // 8 bits a channel, deflate, no filter choice, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", stream);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace qv
